#pragma once
// Seeded mutations of a data file's text: byte-level damage (cuts, stray tokens, flipped
// bytes, unterminated comments) and value-level damage on the parsed document (a number
// past the double range, a range of zero width, a text where a number belongs).

#include <cstdint>
#include <string>

namespace fuzz {

// The same (base, seed) always gives the same case.
std::string mutate(const std::string& base, std::uint32_t seed);

}  // namespace fuzz
