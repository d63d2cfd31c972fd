#pragma once
// Box, sphere and capsule colliders: solid, or a trigger volume (isTrigger). A collider
// belongs to the nearest rigid body on its object or above it and moves with that body;
// with none, it is a static collider of the world. Sizes are in the object's local units
// and scale with it.

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/TransformWatch.h"
#include "engine/physics/AabbTree.h"
#include "engine/physics/Defs.h"
#include "engine/physics/Ids.h"

namespace eng {

class Rigidbody;

class Collider : public Behaviour {
 public:
  unsigned frameHooks() const override { return 0; }
  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool trigger);
  glm::vec3 center() const { return center_; }
  void setCenter(glm::vec3 center);

  // The rigid body this collider moves with (null for a static collider or while unattached).
  std::shared_ptr<Rigidbody> attachedRigidbody() const;
  physics::Aabb bounds() const;  // world space; empty while unattached

  // What game code compares on the other side of an event.
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;
  const std::string& name() const;

  physics::ShapeId shapeId() const { return shape_; }

  void OnEnable() override;
  void OnDisable() override;
  void reflect(Reflector& r) override;

 protected:
  // The shape in world units for the object's current scale, centred on its origin.
  virtual physics::ShapeDef shapeFor(glm::vec3 lossyScale) const = 0;
  // Extra turn of the shape inside the object (a capsule lying along X or Z).
  virtual glm::quat axisTurn() const { return {1.0f, 0.0f, 0.0f, 0.0f}; }
  void geometryChanged();

 private:
  friend class PhysicsWorld;

  bool isTrigger_ = false;
  glm::vec3 center_{0.0f};

  // Binding to the scene's physics world.
  physics::ShapeId shape_;
  physics::BodyId body_;  // the rigid body's, or the static body made for this collider
  bool ownsBody_ = false;
  std::weak_ptr<Rigidbody> attached_;
  std::uint64_t worldSerial_ = 0;
  TransformWatch watch_;  // static: up to the root; attached: up to the body's object
  glm::vec3 scale_{1.0f};
};

class BoxCollider : public Collider {
 public:
  glm::vec3 size() const { return size_; }
  void setSize(glm::vec3 size);
  void reflect(Reflector& r) override;

 protected:
  physics::ShapeDef shapeFor(glm::vec3 lossyScale) const override;

 private:
  glm::vec3 size_{1.0f};
};

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);
  void reflect(Reflector& r) override;

 protected:
  physics::ShapeDef shapeFor(glm::vec3 lossyScale) const override;

 private:
  float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);
  float height() const { return height_; }  // end to end, caps included
  void setHeight(float height);
  int direction() const { return direction_; }  // 0 = X, 1 = Y, 2 = Z
  void setDirection(int axis);
  void reflect(Reflector& r) override;

 protected:
  physics::ShapeDef shapeFor(glm::vec3 lossyScale) const override;
  glm::quat axisTurn() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace eng
