// The line rule of every content file, as the user-interface texts and the rival names are read (one
// text per line), and the field rule of the question tables: what they promise about any input.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/content/ContentText.h"

namespace {
void require(bool promise) {
  if (!promise) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view raw(reinterpret_cast<const char*>(data), size);
  const std::string normalised = atlas::normaliseLineBreaks(raw);
  const auto lines = atlas::splitContentLines(raw);
  // The lines are the normalised text cut at every "%", each starting on a line of the file, in order.
  int fileLines = 1;
  for (size_t i = 0; i < raw.size(); ++i) fileLines += atlas::endsLine(raw, i) ? 1 : 0;
  std::string joined;
  for (size_t i = 0; i < lines.size(); ++i) {
    joined += (i ? "%" : "") + lines[i].text;
    require(lines[i].text.find('%') == std::string::npos);
    require(i == 0 ? lines[i].line == 1 : lines[i].line >= lines[i - 1].line);
    require(lines[i].line <= fileLines);
  }
  require(joined == normalised);
  require(normalised.find('\n') == std::string::npos && normalised.find('\r') == std::string::npos);
  for (const auto& l : lines) {
    const auto fields = atlas::splitAt(l.text, ';');
    require(fields.size() == static_cast<size_t>(std::count(l.text.begin(), l.text.end(), ';')) + 1);
  }
  return 0;
}
