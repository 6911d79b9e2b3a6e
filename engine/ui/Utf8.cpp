#include "engine/ui/Utf8.h"

namespace engine::utf8 {
namespace {
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

size_t length(std::string_view s) {
  size_t n = 0;
  for (char c : s) n += continuation(c) ? 0 : 1;
  return n;
}

std::string truncate(std::string_view s, size_t count) {
  size_t chars = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (continuation(s[i])) continue;
    if (chars == count) return std::string(s.substr(0, i));
    ++chars;
  }
  return std::string(s);
}

std::string dropLast(std::string_view s) {
  if (s.empty()) return {};
  size_t i = s.size() - 1;
  while (i > 0 && continuation(s[i])) --i;
  return std::string(s.substr(0, i));
}

}  // namespace engine::utf8
