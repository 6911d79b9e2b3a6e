#include "game/content/ContentText.h"

namespace atlas {
namespace {

// The normalised text with, for each of its characters, the file line that character came from.
struct Normalised {
  std::string text;
  std::vector<int> lineOf;
};

bool isSeparator(char c) { return c == '\n' || c == '\r' || c == '%'; }

// One pass doing all three steps: a line break or "%" becomes "%", and a "%" that the next character
// would double is written once.
Normalised normalise(std::string_view raw) {
  Normalised out;
  out.text.resize(raw.size());
  out.lineOf.resize(raw.size());
  size_t n = 0;
  int line = 1;
  // "\r\n" is one line break; a lone "\r" or "\n" is one too.
  auto passLine = [&](size_t i) {
    if (raw[i] == '\n' || (raw[i] == '\r' && (i + 1 == raw.size() || raw[i + 1] != '\n'))) ++line;
  };
  for (size_t i = 0; i < raw.size(); ++i) {
    const bool separator = isSeparator(raw[i]);
    out.text[n] = separator ? '%' : raw[i];
    out.lineOf[n++] = line;
    passLine(i);
    if (separator && i + 1 < raw.size() && isSeparator(raw[i + 1])) passLine(++i);
  }
  out.text.resize(n);
  out.lineOf.resize(n);
  return out;
}

}  // namespace

std::string normaliseLineBreaks(std::string_view raw) { return normalise(raw).text; }

std::vector<ContentLine> splitContentLines(std::string_view raw) {
  const Normalised n = normalise(raw);
  std::vector<ContentLine> lines;
  size_t start = 0;
  int separatorLine = 0;  // the file line that the previous "%" ended
  for (size_t i = 0; i <= n.text.size(); ++i) {
    if (i < n.text.size() && n.text[i] != '%') continue;
    const int line = i > start ? n.lineOf[start] : separatorLine + 1;
    lines.push_back({n.text.substr(start, i - start), line});
    if (i < n.text.size()) separatorLine = n.lineOf[i];
    start = i + 1;
  }
  return lines;
}

std::vector<ContentLine> splitNormalisedLines(std::string_view normalised, int firstLine) {
  std::vector<ContentLine> lines;
  for (std::string& piece : splitAt(normalised, '%')) lines.push_back({std::move(piece), firstLine++});
  return lines;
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
