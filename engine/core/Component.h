#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace eng {

class GameObject;
class Transform;

// Something attached to a scene object. Owned by its object; the back-pointer is cleared
// when the object goes, so a component outliving it through a shared handle reads as gone.
class Component : public Object, public std::enable_shared_from_this<Component> {
 public:
  GameObject& gameObject() const;
  Transform& transform() const;
  bool hasGameObject() const { return owner_ != nullptr; }

 protected:
  friend class GameObject;
  GameObject* owner_ = nullptr;
};

}  // namespace eng
