/*
 * Turns a JSON file or text into one stored document and reads it through nodes that check kind
 * and range. Control runs from load to parse, then from root through the index operators to a
 * typed read; a failed check goes back through the node to the reader, which counts and logs it.
 * Nodes point into the reader's document without owning it, so they must not be used after the
 * reader is gone or another load, parse or adopt has replaced the document. The optional reads
 * hold the checks, and the required ones add a report for an absent value before calling them.
 */
#include "engine/data/DataReader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {

using nlohmann::json;

namespace {

// Words for the "found ..." part of error lines. Parsed text has no kind left after these tests
// but an object, so that is the last answer.
std::string kindOf(const json& v) {
  if (v.is_null()) return "null";
  if (v.is_boolean()) return "a boolean";
  if (v.is_number()) return "a number";
  if (v.is_string()) return "a text";
  if (v.is_array()) return "an array";
  return "an object";
}

// Stream output keeps six significant digits and turns to exponents, so the default limit reads
// 3.40282e+38 instead of a row of 39 digits.
std::string shown(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// Gives 0 to 15, or -1 for a character that is no hex digit, which the caller must test before
// using the result: 'b' gives 11, 'g' gives -1.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Accepts every event: used only to find where a text that failed to parse went wrong.
struct ErrorFinder : nlohmann::json_sax<json> {
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& e) override {
    where = position;
    // Copied into a string because the exception is only lent for the length of this call.
    what = e.what();
    return false;
  }
  std::size_t where = 0;  // bytes read when it stopped
  std::string what;
};

// The library's message without its "[json.exception...] parse error at line 1, column 2: "
// lead, which the line:column of the error line already says.
std::string plainReason(std::string what) {
  if (what.rfind("[json.exception.", 0) == 0) {
    if (auto close = what.find("] "); close != std::string::npos) what.erase(0, close + 2);
  }
  // Only a message that starts with "parse error" loses text up to its first ": ". Others, such as
  // a number overflow, carry no position and stay whole, as do later colons in the reason.
  if (auto at = what.find(": "); what.rfind("parse error", 0) == 0 && at != std::string::npos)
    what.erase(0, at + 2);
  return what;
}

// The 1-based line and column of a byte offset.
std::string lineColumn(std::string_view text, size_t offset) {
  // An offset past the end is taken as the end, so the loop below stays inside the text.
  offset = std::min(offset, text.size());
  size_t line = 1, column = 1;
  // Columns count bytes, so a character of several UTF-8 bytes moves the column by that many. In
  // "{", newline, two spaces, "x", offset 4 gives 2:3, the place of the x.
  for (size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return std::to_string(line) + ":" + std::to_string(column);
}

}  // namespace

// --- DataReader --------------------------------------------------------------------------

DataReader::DataReader(std::string file) : file_(std::move(file)) {}

DataReader::~DataReader() {
  // errors_ goes on counting past the limit, so 45 errors leave 40 lines and this one, which says
  // 5.
  if (errors_ > kMaxErrorLines) {
    Log::error(file_ + ": " + std::to_string(errors_ - kMaxErrorLines) +
               " further error lines not shown");
  }
}

bool DataReader::load(const std::string& fullPath) {
  // The old document goes first, so a load that fails at any step below leaves nothing of the
  // previous file to read. The error count is kept and adds up over several loads.
  loaded_ = false;
  doc_ = json();
  std::error_code ec;
  // The error_code form reports a failed lookup in ec instead of throwing, so a missing file ends
  // as an error line.
  const auto status = std::filesystem::status(fullPath, ec);
  if (ec || !std::filesystem::exists(status)) {
    error("", "cannot be read (missing file?)");
    return false;
  }
  // Some platforms let a directory be opened as a stream, so the kind is checked before opening.
  if (!std::filesystem::is_regular_file(status)) {
    error("", "cannot be read (not a regular file)");
    return false;
  }
  const auto bytes = std::filesystem::file_size(fullPath, ec);
  // Checked before reading, so a huge file is never pulled into memory. Exactly 16777216 bytes
  // still passes, and if the size cannot be found the check is skipped.
  if (!ec && bytes > kMaxFileBytes) {
    error("", "is " + std::to_string(bytes) + " bytes, more than a data file can be");
    return false;
  }
  // Binary mode keeps line ends untranslated, so the byte offsets of parse errors match the file.
  std::ifstream in(fullPath, std::ios::binary);
  if (!in) {
    error("", "cannot be read (no permission?)");
    return false;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return parse(text);
}

bool DataReader::parse(std::string_view text) {
  loaded_ = false;
  // The last two arguments turn exceptions off and let comments through. A failure then comes back
  // as a discarded value, which the next line tests.
  doc_ = json::parse(text.begin(), text.end(), nullptr, false, true);
  if (!doc_.is_discarded()) {
    loaded_ = true;
    return true;
  }
  doc_ = json();
  // Parse once more, event by event, to learn where and why it stopped. Numbers past the
  // double range are refused here too, with their place.
  ErrorFinder finder;
  // The two true arguments ask that the whole text be used up and that comments be skipped. They
  // must match the first pass, or this one could stop at another place or not at all.
  json::sax_parse(text.begin(), text.end(), &finder, nlohmann::detail::input_format_t::json, true,
                  true);
  // The finder's position counts the bytes read, the offending one included, so one less is its
  // offset: 3 bytes read gives offset 2, column 3 on the first line. The test for 0 keeps the
  // unsigned subtraction from wrapping.
  const std::string place = lineColumn(text, finder.where > 0 ? finder.where - 1 : 0);
  const std::string reason = plainReason(finder.what);
  error(place, "is not valid JSON: " + (reason.empty() ? std::string("cannot be parsed") : reason));
  return false;
}

// Nothing is checked here: whatever document is passed counts as loaded. With at "ads", an error
// in its member "id" is reported under "ads.id".
void DataReader::adopt(json doc, std::string at) {
  doc_ = std::move(doc);
  rootPath_ = std::move(at);
  loaded_ = true;
}

// Without a loaded document the node gets a null pointer, so each read on it, and on nodes indexed
// from it, takes the absent branch.
DataNode DataReader::root() { return DataNode(*this, loaded_ ? &doc_ : nullptr, rootPath_); }

void DataReader::error(const std::string& path, const std::string& what) {
  // Counted before the limit is tested, since errorCount() and the destructor need the number of
  // errors and not of lines shown.
  ++errors_;
  if (errors_ > kMaxErrorLines) return;
  std::string line = path.empty() ? file_ + ": " + what : file_ + ": " + path + ": " + what;
  if (line.size() > kMaxLineLength) {
    // Room is left for the three dots: 297 bytes and the dots make exactly kMaxLineLength.
    line.resize(kMaxLineLength - 3);
    line += "...";
  }
  Log::error(line);
}

// --- DataNode --------------------------------------------------------------------------------

DataNode::DataNode(DataReader& reader, const json* value, std::string path)
    : reader_(&reader), value_(value), path_(std::move(path)) {}

// The library gives a plain number or text a size of 1 and an object its member count, so the
// array test is needed to keep loops over elements from running on them.
size_t DataNode::size() const { return isArray() ? value_->size() : 0; }

std::vector<std::string> DataNode::keys() const {
  std::vector<std::string> out;
  if (!isObject()) return out;
  for (auto it = value_->begin(); it != value_->end(); ++it) out.push_back(it.key());
  return out;
}

// The path is built before the lookup, so an absent node still knows its place: "at" under
// "bays[0]" becomes "bays[0].at". Absent nodes can be indexed further, which lets callers chain
// without a test at each step.
DataNode DataNode::operator[](std::string_view key) const {
  std::string p = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  if (!isObject()) return DataNode(*reader_, nullptr, std::move(p));
  auto it = value_->find(key);
  // The address of the element inside the document, not of a copy, so the pointer outlives this
  // call.
  return DataNode(*reader_, it == value_->end() ? nullptr : &*it, std::move(p));
}

DataNode DataNode::operator[](size_t index) const {
  std::string p = path_ + "[" + std::to_string(index) + "]";
  // An index past the end gives an absent node; the library's own operator on a const array does
  // not check it.
  if (!isArray() || index >= value_->size()) return DataNode(*reader_, nullptr, std::move(p));
  return DataNode(*reader_, &(*value_)[index], std::move(p));
}

void DataNode::error(const std::string& what) const { reader_->error(path_, what); }

// An explicit null in the file counts as absent, because present() is false for it, so it is
// reported here as missing.
float DataNode::number(float fallback, float min, float max) const {
  if (!present()) {
    error("missing (a number is needed)");
    return fallback;
  }
  return numberOr(fallback, min, max);
}

float DataNode::numberOr(float fallback, float min, float max) const {
  if (!present()) return fallback;
  if (!value_->is_number()) {
    error("expected a number, found " + kindOf(*value_));
    return fallback;
  }
  const double d = value_->get<double>();
  const float f = static_cast<float>(d);
  // The limits are compared with the rounded float. A file value of 0.1 is slightly below 0.1f as
  // a double and would fail a minimum of 0.1f, but equals it once rounded. The float is also
  // tested for being finite, as 1e39 fits a double but not a float.
  if (!std::isfinite(d) || !std::isfinite(f) || f < min || f > max) {
    error("out of range (" + shown(f) + ", allowed " + shown(min) + " to " + shown(max) + ")");
    return fallback;
  }
  return f;
}

double DataNode::realOr(double fallback, double min, double max) const {
  if (!present()) return fallback;
  if (!value_->is_number()) {
    error("expected a number, found " + kindOf(*value_));
    return fallback;
  }
  const double d = value_->get<double>();
  if (!std::isfinite(d) || d < min || d > max) {
    // Formatted here because shown() takes a float and would round the double or turn it into
    // infinity.
    std::ostringstream s;
    s << "out of range (" << d << ", allowed " << min << " to " << max << ")";
    error(s.str());
    return fallback;
  }
  return d;
}

long long DataNode::wholeOr(long long fallback, long long min, long long max) const {
  if (!present()) return fallback;
  // Decided by how the number is written, not by its value: 3.0 is stored as a floating number and
  // is refused, with "found a number" in the error line.
  if (!value_->is_number_integer()) {
    error("expected a whole number, found " + kindOf(*value_));
    return fallback;
  }
  // Above the signed range only an unsigned number can be: out of every range asked for.
  const bool huge = value_->is_number_unsigned() &&
                    value_->get<unsigned long long>() >
                        static_cast<unsigned long long>(std::numeric_limits<long long>::max());
  // Reading 9223372036854775808 as a signed number would wrap to a negative one, so the largest
  // signed value takes its place.
  const long long v = huge ? std::numeric_limits<long long>::max() : value_->get<long long>();
  // huge is tested on its own because max may itself be the largest signed value, which the
  // replaced v would then pass. dump() prints the number as the file has it.
  if (huge || v < min || v > max) {
    error("out of range (" + (huge ? value_->dump() : std::to_string(v)) + ", allowed " +
          std::to_string(min) + " to " + std::to_string(max) + ")");
    return fallback;
  }
  return v;
}

int DataNode::integer(int fallback, int min, int max) const {
  if (!present()) {
    error("missing (a whole number is needed)");
    return fallback;
  }
  return integerOr(fallback, min, max);
}

int DataNode::integerOr(int fallback, int min, int max) const {
  // The cast loses nothing: the result is either the int fallback or a value between two int
  // limits.
  return static_cast<int>(wholeOr(fallback, min, max));
}

bool DataNode::boolean(bool fallback) const {
  if (!present()) {
    error("missing (true or false is needed)");
    return fallback;
  }
  return booleanOr(fallback);
}

bool DataNode::booleanOr(bool fallback) const {
  if (!present()) return fallback;
  // There is no conversion: 0, 1 and "true" are all errors.
  if (!value_->is_boolean()) {
    error("expected true or false, found " + kindOf(*value_));
    return fallback;
  }
  return value_->get<bool>();
}

std::string DataNode::text(const std::string& fallback) const {
  if (!present()) {
    error("missing (a text is needed)");
    return fallback;
  }
  return textOr(fallback);
}

std::string DataNode::textOr(const std::string& fallback) const {
  if (!present()) return fallback;
  if (!value_->is_string()) {
    error("expected a text, found " + kindOf(*value_));
    return fallback;
  }
  return value_->get<std::string>();
}

// Callers must have checked present(), since the error text reads the value, and out must have
// room for n floats. On false, out may be partly written, so callers return their fallback and
// ignore it.
bool DataNode::vecInto(float* out, size_t n, const char* kind) const {
  if (!isArray() || value_->size() != n) {
    error(std::string("expected ") + kind + " (an array of " + std::to_string(n) +
          " numbers), found " + kindOf(*value_));
    return false;
  }
  for (size_t i = 0; i < n; ++i) {
    const json& e = (*value_)[i];
    // NAN stands in for an entry that is no number, so the test below refuses both cases: [1, "x",
    // 3] fails with "entry 1". The bound of a million applies either side of zero and is itself
    // allowed.
    const double d = e.is_number() ? e.get<double>() : NAN;
    if (!std::isfinite(d) || std::abs(d) > 1e6) {
      error(std::string("expected ") + kind + ": entry " + std::to_string(i) +
            " is not a usable number");
      return false;
    }
    out[i] = static_cast<float>(d);
  }
  return true;
}

glm::vec2 DataNode::vec2(glm::vec2 fallback) const {
  if (!present()) {
    error("missing (an [x, z] pair is needed)");
    return fallback;
  }
  return vec2Or(fallback);
}

glm::vec2 DataNode::vec2Or(glm::vec2 fallback) const {
  if (!present()) return fallback;
  float v[2];
  return vecInto(v, 2, "a pair") ? glm::vec2(v[0], v[1]) : fallback;
}

glm::vec3 DataNode::vec3(glm::vec3 fallback) const {
  if (!present()) {
    error("missing (an [x, y, z] triple is needed)");
    return fallback;
  }
  return vec3Or(fallback);
}

glm::vec3 DataNode::vec3Or(glm::vec3 fallback) const {
  if (!present()) return fallback;
  float v[3];
  return vecInto(v, 3, "a triple") ? glm::vec3(v[0], v[1], v[2]) : fallback;
}

glm::vec4 DataNode::colour(glm::vec4 fallback) const {
  if (!present()) {
    error("missing (a colour is needed)");
    return fallback;
  }
  return colourOr(fallback);
}

glm::vec4 DataNode::colourOr(glm::vec4 fallback) const {
  if (!present()) return fallback;
  if (value_->is_string()) {
    const std::string s = value_->get<std::string>();
    if (s.size() == 7 && s[0] == '#') {
      float c[3];
      bool ok = true;
      for (int i = 0; i < 3; ++i) {
        // Pair i sits at characters 1 + 2i and 2 + 2i, after the '#'. "#ff8000" gives 255, 128 and
        // 0, so about 1.0, 0.502 and 0.0; a bad digit's -1 only reaches a c that is then dropped.
        const int hi = hexDigit(s[1 + 2 * i]), lo = hexDigit(s[2 + 2 * i]);
        ok = ok && hi >= 0 && lo >= 0;
        c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
      }
      if (ok) return {c[0], c[1], c[2], 1.0f};
    }
    error("expected a colour \"#rrggbb\", found \"" + s + "\"");
    return fallback;
  }
  // The length is settled here because it is passed on as n below, and c has room for four.
  if (!isArray() || (value_->size() != 3 && value_->size() != 4)) {
    error("expected a colour ([r, g, b], [r, g, b, a] or \"#rrggbb\"), found " + kindOf(*value_));
    return fallback;
  }
  // Alpha starts at 1 and keeps that value when the array has only three parts, so it also passes
  // the range test.
  float c[4] = {0, 0, 0, 1};
  if (!vecInto(c, value_->size(),
               value_->size() == 3 ? "a colour [r, g, b]" : "a colour [r, g, b, a]"))
    return fallback;
  for (float& x : c) {
    if (x < 0.0f || x > 1.0f) {
      error("colour parts must lie between 0 and 1");
      return fallback;
    }
  }
  return {c[0], c[1], c[2], c[3]};
}

bool DataNode::requireArray(size_t minLen, size_t maxLen) const {
  if (!present()) {
    error("missing (an array is needed)");
    return false;
  }
  if (!isArray()) {
    error("expected an array, found " + kindOf(*value_));
    return false;
  }
  if (value_->size() < minLen || value_->size() > maxLen) {
    // Both ends are allowed. Without an upper limit the text reads "at least 2", otherwise "2 to
    // 5".
    std::string range = maxLen == std::numeric_limits<size_t>::max()
                            ? "at least " + std::to_string(minLen)
                            : std::to_string(minLen) + " to " + std::to_string(maxLen);
    error("has " + std::to_string(value_->size()) + " entries, " + range + " needed");
    return false;
  }
  return true;
}

bool DataNode::optionalArray(size_t maxLen) const {
  // An absent array passes, and size() is 0 for it, so a caller's loop over the entries does
  // nothing.
  if (!present()) return true;
  return requireArray(0, maxLen);
}

bool DataNode::requireObject() const {
  if (!present()) {
    error("missing (an object is needed)");
    return false;
  }
  if (!isObject()) {
    error("expected an object, found " + kindOf(*value_));
    return false;
  }
  return true;
}

std::string DataNode::choice(const std::vector<std::string>& choices,
                             const std::string& fallback) const {
  if (!present()) {
    error("missing (one of the known names is needed)");
    return fallback;
  }
  return choiceOr(choices, fallback);
}

std::string DataNode::choiceOr(const std::vector<std::string>& choices,
                               const std::string& fallback) const {
  if (!present()) return fallback;
  // textOr reports a value of the wrong kind itself, so the unknown-name error below is kept for
  // real texts and one mistake costs one line.
  const std::string s = textOr("");
  // The match is exact, upper and lower case included. The fallback is returned as given, without
  // being looked up in choices.
  for (const auto& c : choices)
    if (c == s) return s;
  std::string list;
  for (const auto& c : choices) list += (list.empty() ? "" : ", ") + c;
  if (value_->is_string()) error("unknown name \"" + s + "\" (known: " + list + ")");
  return fallback;
}

}  // namespace eng
