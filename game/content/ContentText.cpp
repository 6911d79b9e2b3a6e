#include "game/content/ContentText.h"

namespace atlas {
namespace {

// The normalised text with, for each of its characters, the file line that character came from, and for
// each "%" the file line that the text goes on from after it: the same line after a literal "%", the
// next one after a line break.
struct Normalised {
  std::string text;
  std::vector<int> lineOf;
  std::vector<int> lineAfter;
  std::vector<int> vanished;  // file lines of empty lines that the rule swallowed
};

bool isSeparator(char c) { return c == '\n' || c == '\r' || c == '%'; }

// One pass doing all three steps: a line break or "%" becomes "%", and a "%" that the next character
// would double is written once.
Normalised normalise(std::string_view raw) {
  Normalised out;
  out.text.resize(raw.size());
  out.lineOf.resize(raw.size());
  out.lineAfter.resize(raw.size());
  size_t n = 0;
  int line = 1;
  for (size_t i = 0; i < raw.size(); ++i) {
    const bool separator = isSeparator(raw[i]);
    out.text[n] = separator ? '%' : raw[i];
    out.lineOf[n] = line;
    const bool firstEndsLine = endsLine(raw, i);
    if (firstEndsLine) ++line;
    if (separator && i + 1 < raw.size() && isSeparator(raw[i + 1])) {
      ++i;  // the second of the pair is not written
      if (endsLine(raw, i)) {
        // Two line breaks written as one: the empty line between them is gone.
        if (firstEndsLine) out.vanished.push_back(line);
        ++line;
      }
    }
    out.lineAfter[n++] = line;
  }
  out.text.resize(n);
  out.lineOf.resize(n);
  out.lineAfter.resize(n);
  return out;
}

}  // namespace

std::string normaliseLineBreaks(std::string_view raw) { return normalise(raw).text; }

std::vector<ContentLine> splitContentLines(std::string_view raw) {
  const Normalised n = normalise(raw);
  std::vector<ContentLine> lines;
  size_t start = 0;
  int emptyLine = 1;  // where an empty line stands: just after the previous "%"
  for (size_t i = 0; i <= n.text.size(); ++i) {
    if (i < n.text.size() && n.text[i] != '%') continue;
    lines.push_back({n.text.substr(start, i - start), i > start ? n.lineOf[start] : emptyLine});
    if (i < n.text.size()) emptyLine = n.lineAfter[i];
    start = i + 1;
  }
  return lines;
}

std::vector<int> vanishingEmptyLines(std::string_view raw) { return normalise(raw).vanished; }

std::vector<ContentLine> splitNormalisedLines(std::string_view normalised, int firstLine) {
  std::vector<ContentLine> lines;
  for (std::string& piece : splitAt(normalised, '%')) lines.push_back({std::move(piece), firstLine++});
  return lines;
}

bool endsLine(std::string_view raw, size_t i) {
  return raw[i] == '\n' || (raw[i] == '\r' && (i + 1 == raw.size() || raw[i + 1] != '\n'));
}

std::vector<std::string> splitAt(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      pieces.emplace_back(text.substr(start));
      return pieces;
    }
    pieces.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace atlas
