/*
 * Turns UTF-8 into 16-bit units and appends such units back to UTF-8 text. Both directions share
 * decodeOne, which moves the caller's index past what it consumed. Nothing is remembered between
 * calls: a pending high half sits in the text's own tail, so the low half must be the very next
 * unit appended.
 */
#include "game/hud/Utf16Units.h"

namespace game::hud {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }
bool isHighSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Decodes one sequence at text[i]; advances i. Surrogates in 3-byte form are accepted.
char32_t decodeOne(std::string_view text, size_t& i) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  int len = 0;
  char32_t cp = 0;
  if (b0 < 0x80) {
    ++i;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    cp = b0 & 0x07;
  } else {
    ++i;
    return kReplacement;
  }
  if (i + len > text.size()) {
    ++i;
    return kReplacement;
  }
  for (int k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if (!isContinuation(b)) {
      // Only the lead byte is given up, so a good character after it survives: C3 41 gives U+FFFD,
      // then "A".
      ++i;
      return kReplacement;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // Overlong forms and values past the last code point are not text.
  static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
  // C0 80 would decode to 0, below the two-byte minimum 0x80, so it ends as two U+FFFD.
  if (cp < kMin[len] || cp > 0x10FFFF) {
    ++i;
    return kReplacement;
  }
  i += len;
  return cp;
}

// Surrogates are not rejected here; they take the three-byte branch, which lone halves depend on.
void appendCodePoint(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::u16string toUtf16Units(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const char32_t cp = decodeOne(utf8, i);
    if (cp < 0x10000) {
      out += static_cast<char16_t>(cp);
    } else {
      // U+1F600 leaves v = 0xF600, giving D83D and DE00.
      const char32_t v = cp - 0x10000;
      out += static_cast<char16_t>(0xD800 + (v >> 10));
      out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    }
  }
  return out;
}

void appendUtf16Unit(std::string& utf8, char16_t unit) {
  // The size test also keeps the subtraction below from wrapping on short text.
  if (isLowSurrogate(unit) && utf8.size() >= 3) {
    // Does the text end in a kept high surrogate (ED A0..AF 80..BF)?
    const size_t at = utf8.size() - 3;
    size_t i = at;
    const auto b0 = static_cast<unsigned char>(utf8[at]);
    if (b0 == 0xED) {
      const char32_t high = decodeOne(utf8, i);
      // A failed decode moves i by one byte only, so reaching the end proves all three bytes
      // formed one sequence.
      if (i == utf8.size() && isHighSurrogate(high)) {
        utf8.resize(at);
        appendCodePoint(utf8, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
        return;
      }
    }
  }
  appendCodePoint(utf8, unit);
}

}  // namespace game::hud
