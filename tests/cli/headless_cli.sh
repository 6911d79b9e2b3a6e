#!/usr/bin/env bash
# The game binary run the way scripts run it: headless, the automation protocol on standard input.
set -euo pipefail
game="$1"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

out=$(printf '%s\n' \
  '{"do":"frames","n":3}' \
  '{"do":"find","path":"Canvas/Question/AnswerArea/AnswerSpace/Answer0"}' \
  '{"do":"inspect","component":"GameManager"}' \
  '{"do":"wait","seconds":30,"until":{"live":true}}' \
  '{"do":"bogus"}' \
  '{"do":"quit"}' \
  '{"do":"frames","n":1}' |
  "$game" --headless --script - --scene GameScreen --country 3 --data-dir "$data" --quiet)
lines=$(printf '%s\n' "$out" | wc -l)
[ "$lines" -eq 6 ] || fail "expected one answer per command up to quit, got $lines: $out"
printf '%s\n' "$out" | sed -n 1,4p | grep -vq '"ok":true' && fail "a good command failed: $out"
printf '%s\n' "$out" | sed -n 4p | grep -q '"met":true' || fail "the first question never went live: $out"
bad=$(printf '%s\n' "$out" | sed -n 5p)
case "$bad" in *'"ok":false'*'unknown command'* | *'unknown command'*'"ok":false'*) ;; *) fail "a bad command must say why: $bad" ;; esac
[ -f "$data/save.db" ] || fail "the save was not written to --data-dir"

"$game" --headless --script /nonexistent --data-dir "$data" --quiet && fail "a missing script must fail"
"$game" --bogus 2>/dev/null && fail "an unknown option must fail"
"$game" --headless --script - --scene Nowhere --data-dir "$data" --quiet </dev/null 2>/dev/null && fail "an unknown scene must fail"
"$game" --headless --script - --scene GameScreen --country 999 --data-dir "$data" --quiet </dev/null 2>/dev/null &&
  fail "an unknown country must fail"
echo "headless command line: ok"
