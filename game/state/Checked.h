#pragma once
// Checked access to the scene's arrays. The index often comes from the preferences store
// ("vehicle", "levelno"), which may hold anything: out of range is an error line naming the
// array and the index, and the caller gets an empty value and carries on.

#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace game {

template <class T>
bool inRange(const std::vector<T>& v, long long index, std::string_view array) {
  if (index >= 0 && static_cast<unsigned long long>(index) < v.size()) return true;
  eng::Log::error("Index out of range: " + std::string(array) + "[" + std::to_string(index) +
                  "] (" + std::to_string(v.size()) + " entries)");
  return false;
}

// v[index], or a default-made T (a null Ref for object arrays) when out of range.
template <class T>
T at(const std::vector<T>& v, long long index, std::string_view array) {
  if (!inRange(v, index, array)) return T{};
  return v[static_cast<size_t>(index)];
}

}  // namespace game
