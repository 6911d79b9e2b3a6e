#!/usr/bin/env bash
# Runs the content generator's own tests. Its npm packages are installed first (npm ci, exact versions
# from package-lock.json) whenever the lock file differs from the one last installed; every test has a
# time limit of its own, and the whole run one more.
set -euo pipefail
cd "$(dirname "$0")"
installed=node_modules/.installed-package-lock.json
if ! cmp -s package-lock.json "$installed"; then
  npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json "$installed"
fi
timeout 600 node --test test/
