/*
 * Reaches a component's object and, through it, the transform; both calls throw once the owner is
 * null.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace eng {

GameObject& Component::gameObject() const {
  if (!owner_) throw MissingReferenceError(typeName() + " has no game object any more");
  return *owner_;
}

Transform& Component::transform() const { return gameObject().transform(); }

}  // namespace eng
