/*
 * Edits UTF-8 text by whole code points. The functions that filter or trim decode and check each
 * sequence, while length(), truncate() and dropLast() only tell continuation bytes from the rest
 * and rely on well-formed input for exact counts. A letter followed by a combining mark counts as
 * two characters.
 */
#include "engine/ui/Utf8.h"

namespace engine::utf8 {
namespace {

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The code point that starts at s[i] and the number of bytes it takes; 0 bytes for a malformed or
// overlong sequence, a surrogate or a value beyond U+10FFFF.
struct Decoded {
  char32_t cp = 0;
  size_t bytes = 0;
};

Decoded decode(std::string_view s, size_t i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  size_t n = 0;
  // min is the smallest value that needs n bytes. The pair 0xC0 0x80 decodes to 0, below 0x80, so
  // it is refused as overlong.
  char32_t cp = 0, min = 0;
  if (b0 < 0x80) return {b0, 1};
  if ((b0 & 0xE0) == 0xC0) {
    n = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    n = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    n = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return {};
  }
  if (i + n > s.size()) return {};
  for (size_t k = 1; k < n; ++k) {
    if (!continuation(s[i + k])) return {};
    // Each continuation byte adds six bits: 0xC3 0xA9 gives 0x03, then 0x03 << 6 | 0x29 = 0xE9.
    cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {};
  return {cp, n};
}

bool control(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

bool space(char32_t cp) {
  return cp == ' ' || (cp >= 0x09 && cp <= 0x0D) || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) ||
         cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F || cp == 0x3000;
}

// Walks the well-formed characters of `s`, skipping malformed bytes.
template <class F>
void eachCharacter(std::string_view s, F&& f) {
  for (size_t i = 0; i < s.size();) {
    const Decoded d = decode(s, i);
    if (d.bytes == 0) {
      // Skips a single byte, so a good character right after a broken sequence is still found.
      ++i;
      continue;
    }
    f(d.cp, s.substr(i, d.bytes));
    i += d.bytes;
  }
}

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
    // Cuts where the next character starts, so the last one kept has all its bytes.
    if (chars == count) return std::string(s.substr(0, i));
    ++chars;
  }
  return std::string(s);
}

std::string dropLast(std::string_view s) {
  if (s.empty()) return {};
  // Steps back from the last byte to the one that starts its character, stopping at 0 at the
  // latest.
  size_t i = s.size() - 1;
  while (i > 0 && continuation(s[i])) --i;
  return std::string(s.substr(0, i));
}

std::string withoutControls(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  eachCharacter(s, [&](char32_t cp, std::string_view bytes) {
    if (!control(cp)) out += bytes;
  });
  return out;
}

std::string singleLine(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  bool gap = false;
  eachCharacter(s, [&](char32_t cp, std::string_view bytes) {
    if (space(cp)) {
      // The space is only noted here and written before the next visible character, so none is
      // left at either end. Tabs and line breaks are control characters too, which is why space()
      // is asked first.
      gap = !out.empty();
    } else if (!control(cp)) {
      if (gap) out += ' ';
      gap = false;
      out += bytes;
    }
  });
  return out;
}

std::string trim(std::string_view s) {
  size_t first = std::string_view::npos, end = 0;
  for (size_t i = 0; i < s.size();) {
    const Decoded d = decode(s, i);
    // A malformed byte counts as one visible byte: it is kept, and the loop still moves on.
    const size_t bytes = d.bytes ? d.bytes : 1;
    if (d.bytes == 0 || !space(d.cp)) {
      if (first == std::string_view::npos) first = i;
      end = i + bytes;
    }
    i += bytes;
  }
  return first == std::string_view::npos ? std::string() : std::string(s.substr(first, end - first));
}

}  // namespace engine::utf8
