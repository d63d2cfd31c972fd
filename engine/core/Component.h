#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace eng {

class Behaviour;
class GameObject;
class Transform;

// Something attached to a scene object. Owned by its object; the back-pointer is cleared
// when the object goes, so a component outliving it through a shared handle reads as gone.
class Component : public Object, public std::enable_shared_from_this<Component> {
 public:
  GameObject& gameObject() const;
  Transform& transform() const;
  bool hasGameObject() const { return owner_ != nullptr; }
  // This component as a behaviour, or null. The engine asks it of every component it walks
  // (thousands while a scene is built, woken and torn down), so it is a flag, not a cast.
  Behaviour* asBehaviour();

 protected:
  friend class GameObject;
  friend class Behaviour;
  GameObject* owner_ = nullptr;

 private:
  bool isBehaviour_ = false;  // set by Behaviour's constructor
};

}  // namespace eng
