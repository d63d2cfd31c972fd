#pragma once
// Placing UI rects, shared by every scene builder: a rect hangs from an anchor point of its
// parent, in canvas units of the 1920 x 1080 reference (y grows downwards).

#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"

namespace scenes::layout {

// Where a rect hangs in its parent: (0,0) top-left, (0.5,0.5) centre, (1,1) bottom-right.
namespace anchor {
inline constexpr glm::vec2 centre{0.5f, 0.5f};
inline constexpr glm::vec2 top{0.5f, 0.0f};
inline constexpr glm::vec2 bottom{0.5f, 1.0f};
inline constexpr glm::vec2 left{0.0f, 0.5f};
inline constexpr glm::vec2 right{1.0f, 0.5f};
inline constexpr glm::vec2 topLeft{0.0f, 0.0f};
inline constexpr glm::vec2 topRight{1.0f, 0.0f};
inline constexpr glm::vec2 bottomLeft{0.0f, 1.0f};
inline constexpr glm::vec2 bottomRight{1.0f, 1.0f};
}  // namespace anchor

struct Place {
  glm::vec2 pos{0.0f};  // of the rect's centre, from the anchor point
  glm::vec2 size{100.0f};
  glm::vec2 at = anchor::centre;
};

std::shared_ptr<eng::GameObject> rect(eng::GameObject& parent, const std::string& name,
                                      const Place& p);
// Stretched over the whole parent.
std::shared_ptr<eng::GameObject> fill(eng::GameObject& parent, const std::string& name);

}  // namespace scenes::layout
