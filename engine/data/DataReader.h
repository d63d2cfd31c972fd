#pragma once
// Checked reading of the gameplay scene's data files (assets/levels, assets/trucks).
//
// A file is read through Nodes: a Node is one place in the document with its path
// ("routes[1].points[3]"). Every read names its limits and a fallback; anything missing, of the
// wrong kind or out of range is one error line "<file>: <path>: <what is wrong>" and the
// fallback is used, so a broken file costs error lines and the scene is built as far as it can.
// A file that is missing or is not JSON at all is one error line and an empty document.
//
//   DataReader r("levels/milk_3.json");
//   r.load(scenes::assetPath("levels/milk_3.json"));
//   Node bay = r.root()["bays"][0];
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

namespace scenes::gp {

class DataReader;

class Node {
 public:
  Node(DataReader& reader, const nlohmann::json* value, std::string path);

  const std::string& path() const { return path_; }
  bool present() const { return value_ && !value_->is_null(); }
  bool isArray() const { return value_ && value_->is_array(); }
  bool isObject() const { return value_ && value_->is_object(); }
  // Array length; 0 for anything else.
  size_t size() const;

  // A member of an object or an element of an array. Reading a member of something that is
  // not an object gives an absent node (the read of the member then reports it).
  Node operator[](std::string_view key) const;
  Node operator[](size_t index) const;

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
  // `file` is how the error lines name the file, e.g. "levels/milk_3.json".
  explicit DataReader(std::string file);

  // Reads and parses the file; false (one error line) when it is missing or not JSON.
  bool load(const std::string& fullPath);
  // The same from text already in memory (tests, generated data).
  bool parse(std::string_view text);

  Node root();
  bool loaded() const { return loaded_; }
  const std::string& file() const { return file_; }
  int errorCount() const { return errors_; }
  void error(const std::string& path, const std::string& what);

 private:
  std::string file_;
  nlohmann::json doc_;
  bool loaded_ = false;
  int errors_ = 0;
};

}  // namespace scenes::gp
