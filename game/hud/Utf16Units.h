#pragma once
// Notices type their sentence one 16-bit text unit at a time, as the game's texts have always
// counted characters. Our texts are UTF-8, so a unit is appended in its UTF-8 form; a lone
// high surrogate (half of a character outside the basic plane) is written in the 3-byte form
// that keeps it, and the low half that follows joins it into the proper 4-byte character.
// Whatever the text held before is left exactly as it was.

#include <string>
#include <string_view>

namespace game::hud {

// The 16-bit units of a UTF-8 text. Kept lone surrogates (3-byte form) come back as units;
// bytes that are not UTF-8 become U+FFFD, one per byte.
std::u16string toUtf16Units(std::string_view utf8);

// Appends one unit to a UTF-8 text.
void appendUtf16Unit(std::string& utf8, char16_t unit);

}  // namespace game::hud
