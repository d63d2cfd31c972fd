#pragma once
// Small checked handles for physics objects. A handle names a slot and the generation that
// slot had when the object was made, so a handle kept after its object was destroyed is
// detected (the slot's generation has moved on) instead of reaching a reused slot.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace eng::physics {

struct BodyId {
  std::uint32_t index1 = 0;  // slot + 1; 0 is the null handle
  std::uint32_t generation = 0;

  bool isNull() const { return index1 == 0; }
  friend bool operator==(const BodyId&, const BodyId&) = default;
};

// A shape is a solid collider or a trigger volume; either belongs to one body.
struct ShapeId {
  std::uint32_t index1 = 0;
  std::uint32_t generation = 0;

  bool isNull() const { return index1 == 0; }
  friend bool operator==(const ShapeId&, const ShapeId&) = default;
};

}  // namespace eng::physics

template <>
struct std::hash<eng::physics::BodyId> {
  std::size_t operator()(const eng::physics::BodyId& id) const noexcept {
    return std::hash<std::uint64_t>{}((std::uint64_t{id.generation} << 32) | id.index1);
  }
};

template <>
struct std::hash<eng::physics::ShapeId> {
  std::size_t operator()(const eng::physics::ShapeId& id) const noexcept {
    return std::hash<std::uint64_t>{}((std::uint64_t{id.generation} << 32) | id.index1);
  }
};
