/*
 * Keeps preferences in memory, each key holding one typed value. Reads go through find and writes
 * through put, which replaces the old value whatever its type.
 */
#include "engine/prefs/MemoryPrefs.h"

namespace eng {

// A key that is missing or holds a string gives 0, with no conversion; hasKey tells a stored 0
// from a missing key.
int MemoryPrefs::getInt(const std::string& key) const {
  const PrefValue* v = find(key);
  const int* i = v ? std::get_if<int>(v) : nullptr;
  return i ? *i : 0;
}

void MemoryPrefs::setInt(const std::string& key, int value) { put(key, value); }

std::string MemoryPrefs::getString(const std::string& key) const {
  const PrefValue* v = find(key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string();
}

void MemoryPrefs::setString(const std::string& key, const std::string& value) { put(key, value); }

bool MemoryPrefs::hasKey(const std::string& key) const { return values_.contains(key); }

std::vector<std::string> MemoryPrefs::keys() const {
  std::vector<std::string> out;
  out.reserve(values_.size());
  for (const auto& [key, value] : values_) out.push_back(key);
  return out;
}

// Returns whether anything changed. The type counts as well: replacing the number 1 with the
// string "1" is a change.
bool MemoryPrefs::put(const std::string& key, PrefValue value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(key, std::move(value));
    return true;
  }
  if (it->second == value) return false;
  it->second = std::move(value);
  return true;
}

const PrefValue* MemoryPrefs::find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

}  // namespace eng
