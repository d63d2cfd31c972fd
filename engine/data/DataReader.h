#pragma once
// Checked reading of the game's JSON data files (levels, trucks, farm, menus, ad settings).
//
// A file is read through nodes: a DataNode is one place in the document with its path
// ("routes[1].points[3]"). Every read names its limits and a fallback; anything missing, of the
// wrong kind or out of range is one error line "<file>: <path>: <what is wrong>" and the
// fallback is used, so a broken file costs error lines and the caller goes on as far as it can.
// A file that cannot be read or is not JSON at all (a directory, a number past the double
// range, an unterminated comment) is one error line "<file>: <line>:<column>: <what>" and an
// empty document, so every read then takes its fallback. Error lines are cut to a readable
// length, and a file reports at most a few dozen of them.
//
//   DataReader r("levels/milk_3.json");
//   r.load(scenes::assetPath("levels/milk_3.json"));
//   DataNode bay = r.root()["bays"][0];
//   glm::vec3 at = bay["at"].vec3({0, 0, 0});
//   float yaw = bay["yaw"].numberOr(0.0f, -360.0f, 360.0f);  // optional: silent fallback
//
// Files may carry // and /* */ comments, which the data files use to explain their fields.

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

namespace eng {

class DataReader;

class DataNode {
 public:
  DataNode(DataReader& reader, const nlohmann::json* value, std::string path);

  const std::string& path() const { return path_; }
  bool present() const { return value_ && !value_->is_null(); }
  bool isArray() const { return value_ && value_->is_array(); }
  bool isObject() const { return value_ && value_->is_object(); }
  bool isText() const { return value_ && value_->is_string(); }
  bool isNumber() const { return value_ && value_->is_number(); }
  bool isBoolean() const { return value_ && value_->is_boolean(); }
  bool isWhole() const { return value_ && value_->is_number_integer(); }
  // Array length; 0 for anything else.
  size_t size() const;
  // An object's member names, sorted as the document keeps them; none for anything else.
  std::vector<std::string> keys() const;

  // A member of an object or an element of an array. Reading a member of something that is
  // not an object gives an absent node (the read of the member then reports it).
  DataNode operator[](std::string_view key) const;
  DataNode operator[](size_t index) const;

  // Required reads: absent or wrong is an error line and `fallback`.
  float number(float fallback, float min = -std::numeric_limits<float>::max(),
               float max = std::numeric_limits<float>::max()) const;
  int integer(int fallback, int min = std::numeric_limits<int>::min(),
              int max = std::numeric_limits<int>::max()) const;
  bool boolean(bool fallback) const;
  std::string text(const std::string& fallback) const;
  glm::vec2 vec2(glm::vec2 fallback) const;
  glm::vec3 vec3(glm::vec3 fallback) const;
  // [r, g, b] or [r, g, b, a], each 0..1, or "#rrggbb".
  glm::vec4 colour(glm::vec4 fallback) const;

  // Optional reads: absent is silently `fallback`; present but wrong is still an error line.
  float numberOr(float fallback, float min = -std::numeric_limits<float>::max(),
                 float max = std::numeric_limits<float>::max()) const;
  int integerOr(int fallback, int min = std::numeric_limits<int>::min(),
                int max = std::numeric_limits<int>::max()) const;
  // Full double precision, for the few fields that are not scene geometry (seconds, tonnes).
  double realOr(double fallback, double min, double max) const;
  // Whole numbers wider than int (seeds, identifiers).
  long long wholeOr(long long fallback, long long min, long long max) const;
  bool booleanOr(bool fallback) const;
  std::string textOr(const std::string& fallback) const;
  glm::vec2 vec2Or(glm::vec2 fallback) const;
  glm::vec3 vec3Or(glm::vec3 fallback) const;
  glm::vec4 colourOr(glm::vec4 fallback) const;

  // Checks that this is an array of minLen..maxLen entries; false (with an error line) if not.
  bool requireArray(size_t minLen = 0, size_t maxLen = std::numeric_limits<size_t>::max()) const;
  // An optional array: absent is an empty array, silently.
  bool optionalArray(size_t maxLen = std::numeric_limits<size_t>::max()) const;
  bool requireObject() const;
  // A text that must be one of `choices`; anything else is an error line and `fallback`.
  std::string choice(const std::vector<std::string>& choices, const std::string& fallback) const;
  std::string choiceOr(const std::vector<std::string>& choices, const std::string& fallback) const;

  // An error line for this place in the file.
  void error(const std::string& what) const;

 private:
  bool vecInto(float* out, size_t n, const char* kind) const;

  DataReader* reader_;
  const nlohmann::json* value_;
  std::string path_;
};

class DataReader {
 public:
  // Longest error line, and most error lines one file reports (the rest are counted).
  static constexpr size_t kMaxLineLength = 300;
  static constexpr int kMaxErrorLines = 40;
  // Data files are kilobytes; anything far larger is not one of them.
  static constexpr size_t kMaxFileBytes = 16u << 20;

  // `file` is how the error lines name the file, e.g. "levels/milk_3.json".
  explicit DataReader(std::string file);

  // Reads and parses the file; false (one error line) when it is missing, not a regular
  // file, too large or not JSON.
  [[nodiscard]] bool load(const std::string& fullPath);
  // The same from text already in memory (tests, generated data).
  [[nodiscard]] bool parse(std::string_view text);
  // Takes an already parsed document; `at` is its path inside a larger file (a scenario's
  // "ads"), put before every path of the error lines.
  void adopt(nlohmann::json doc, std::string at = "");

  DataNode root();
  bool loaded() const { return loaded_; }
  const std::string& file() const { return file_; }
  int errorCount() const { return errors_; }
  void error(const std::string& path, const std::string& what);
  // Ends the file's report: one line counting the error lines that were not shown.
  ~DataReader();

  DataReader(const DataReader&) = delete;
  DataReader& operator=(const DataReader&) = delete;

 private:
  std::string file_;
  std::string rootPath_;
  nlohmann::json doc_;
  bool loaded_ = false;
  int errors_ = 0;
};

}  // namespace eng
