/*
 * Turns the record's weak references into plain ones at the moment of the call, and keeps contact
 * lookup in bounds for whatever index is given.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

Collider& Collision::collider() const { return *otherCollider; }

Rigidbody* Collision::rigidbody() const { return otherRigidbody.get(); }

GameObject& Collision::gameObject() const { return *otherObject; }

Transform& Collision::transform() const { return gameObject().transform(); }

const ContactPoint& Collision::contact(int index) const {
  // Static, so the returned reference stays good when there are no contacts.
  static const ContactPoint none;
  if (contactPoints.empty()) return none;
  if (index < 0 || static_cast<size_t>(index) >= contactPoints.size()) return contactPoints.front();
  return contactPoints[static_cast<size_t>(index)];
}

}  // namespace eng
