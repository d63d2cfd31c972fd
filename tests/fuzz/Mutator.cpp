/*
 * Turns a seed and a file's text into one damaged text, with a single random generator passed by
 * reference through each step, so the order of the draws decides the case. About half the seeds
 * first go through a parse, edit and print of the document, which keeps the JSON well formed; then
 * up to two rounds of raw byte edits may break the syntax itself. Text that does not parse to an
 * object or array falls back to byte edits. A seed that draws neither kind returns the base text
 * unchanged.
 */
#include "Mutator.h"

#include <array>
#include <random>
#include <vector>

#include <nlohmann/json.hpp>

namespace fuzz {
namespace {

using nlohmann::json;

// Raw texts that have broken, or could break, a reader.
const std::array<const char*, 28> kTokens = {"1e400",
                                             "-1e400",
                                             "1e-400",
                                             "/*",
                                             "*/",
                                             "//",
                                             "\n",
                                             "[",
                                             "]",
                                             "{",
                                             "}",
                                             ",",
                                             ":",
                                             "\"",
                                             "null",
                                             "true",
                                             "[]",
                                             "{}",
                                             "\"\"",
                                             "-0",
                                             "18446744073709551616",
                                             "9223372036854775808",
                                             "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[",
                                             "\\u0000",
                                             "\xff\xfe",
                                             "\"_note\": 1,",
                                             "NaN",
                                             "0x10"};

// Values for value-level damage.
json someValue(std::mt19937& rng) {
  // Built once and then copied out, one draw per call. The numbers are finite, because a parsed
  // value cannot carry one past the double range into the printed text; those cases come from
  // kTokens. Others sit just outside 32-bit limits, and the pairs include an equal one and a
  // descending one.
  static const std::vector<json> kValues = {json(1e308),
                                            json(-1e308),
                                            json(0),
                                            json(-1),
                                            json(338),
                                            json(2147483648LL),
                                            json(-2147483649LL),
                                            json(18446744073709551615ULL),
                                            json(1e-300),
                                            json(0.5),
                                            json(""),
                                            json("x"),
                                            json("NaN"),
                                            json("#zzzzzz"),
                                            json::array(),
                                            json::object(),
                                            json::array({338, 338}),
                                            json::array({338, 300}),
                                            json::array({1, 2, 3}),
                                            json::array({"a", "b"}),
                                            json(nullptr),
                                            json(true),
                                            json(false),
                                            json::array({1e30, -1e30})};
  return kValues[rng() % kValues.size()];
}

std::string byteDamage(std::string s, std::mt19937& rng) {
  // Draws a position in s. With extra 0 it is a valid index; with 1 it may also be s.size(), which
  // insert and resize accept but indexing must not use. Empty text gives 0, since a remainder by
  // zero is undefined.
  auto at = [&](size_t extra = 0) { return s.empty() ? 0 : rng() % (s.size() + extra); };
  switch (rng() % 6) {
    case 0:
      s.insert(at(1), kTokens[rng() % kTokens.size()]);
      break;
    case 1:
      if (!s.empty()) s.erase(at(), 1 + rng() % 16);
      break;
    case 2:
      if (!s.empty()) s[at()] = static_cast<char>(rng() % 256);
      break;
    case 3:
      if (!s.empty()) {
        // substr stops at the end of the text, so from + len may run past it. The copy is taken
        // before the insert changes s.
        const size_t from = at(), len = 1 + rng() % 64;
        s.insert(at(1), s.substr(from, len));
      }
      break;
    case 4:
      // Keeps a prefix: drawing 0 leaves nothing, drawing s.size() cuts nothing.
      s.resize(at(1));
      break;
    default: {
      // A number swapped for an edge case of the number grammar.
      std::vector<size_t> numbers;
      // Records only where a run of digits starts. In "[12, -3]" that is index 1 and index 6; the
      // 2 is skipped because a 1 precedes it.
      for (size_t i = 0; i < s.size(); ++i)
        if ((s[i] >= '0' && s[i] <= '9') &&
            (i == 0 || s[i - 1] == ' ' || s[i - 1] == '[' || s[i - 1] == ':' || s[i - 1] == '-'))
          numbers.push_back(i);
      if (numbers.empty()) break;
      const size_t i = numbers[rng() % numbers.size()];
      size_t end = i;
      while (end < s.size() && (isdigit(static_cast<unsigned char>(s[end])) || s[end] == '.' ||
                                s[end] == 'e' || s[end] == 'E' || s[end] == '-' || s[end] == '+'))
        ++end;
      // The first three tokens must stay the numeric ones, as this draw reaches only those. A
      // leading minus is outside the replaced run, so "-3" can become "--1e400".
      s.replace(i, end - i, kTokens[rng() % 3]);
    }
  }
  return s;
}

std::string valueDamage(const std::string& base, std::mt19937& rng) {
  // No callback, no exceptions, comments ignored: bad text yields a discarded value, tested next.
  // Comments do not survive into the printed result.
  json doc = json::parse(base, nullptr, false, true);
  if (doc.is_discarded() || !doc.is_structured()) return byteDamage(base, rng);
  const int edits = 1 + static_cast<int>(rng() % 3);
  for (int e = 0; e < edits; ++e) {
    // Flattened again for each edit, because the previous one may have removed or added paths.
    const json flat = doc.flatten();
    if (flat.empty()) break;
    auto it = flat.begin();
    // Iterators over a JSON object cannot be offset with +, so the chosen entry is reached by
    // stepping.
    std::advance(it, static_cast<long>(rng() % flat.size()));
    json::json_pointer ptr(it.key());
    // Sometimes the whole parent (a range, a point, an entry) rather than one leaf.
    if (rng() % 3 == 0 && !ptr.empty()) ptr = ptr.parent_pointer();
    // For {"range": [1, 5]} the pointer may be /range/1, or /range after the step up, where [338,
    // 338] replaces the whole pair. For a top-level leaf the step up reaches the root, and the
    // whole document is replaced.
    doc[ptr] = someValue(rng);
  }
  return doc.dump(2);
}

}  // namespace

std::string mutate(const std::string& base, std::uint32_t seed) {
  std::mt19937 rng(seed);
  std::string s = rng() % 2 ? valueDamage(base, rng) : base;
  const int steps = static_cast<int>(rng() % 3);
  for (int i = 0; i < steps; ++i) s = byteDamage(std::move(s), rng);
  return s;
}

}  // namespace fuzz
