#pragma once
// Whether an object converts to T, remembered per dynamic type. A dynamic_cast that fails
// walks the class tree comparing type names, and a component lookup asks it of every
// component it passes; the answer only depends on the two types, so each pair is worked out
// once (per thread) and then read from a small table.

#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace eng {

template <class T, class Base>
bool convertsTo(const Base& object) {
  struct Memo {
    const std::type_info* type[16] = {};
    bool yes[16] = {};
  };
  thread_local Memo memo;
  const std::type_info* t = &typeid(object);
  const std::size_t slot = (reinterpret_cast<std::uintptr_t>(t) >> 4) & 15u;
  if (memo.type[slot] != t) {
    memo.type[slot] = t;
    memo.yes[slot] = dynamic_cast<const T*>(&object) != nullptr;
  }
  return memo.yes[slot];
}

}  // namespace eng
