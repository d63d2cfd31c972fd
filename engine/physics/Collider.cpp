/*
 * Ties collider components to the physics world: enabling attaches, disabling detaches, and a
 * changed setting makes the world rebuild the shape. The setters compare first, so writing the
 * same value costs no rebuild, and reflected properties go through the same setters. Each kind of
 * collider turns its dimensions and a scale into a shape description.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

namespace {

// tag() and name() return references, so their answer without an object must outlive the call.
const std::string kNoName;

}  // namespace

void Collider::OnEnable() {
  if (PhysicsWorld* pw = PhysicsWorld::forComponent(*this, true)) pw->attach(*this);
}

void Collider::OnDisable() {
  if (PhysicsWorld* pw = PhysicsWorld::forComponent(*this, false)) pw->detach(*this);
}

void Collider::geometryChanged() {
  // Without a world nothing is rebuilt, and the field alone holds the new value.
  if (PhysicsWorld* pw = PhysicsWorld::forComponent(*this, false)) pw->rebuild(*this);
}

void Collider::setIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  geometryChanged();
}

void Collider::setCenter(glm::vec3 center) {
  if (center_ == center) return;
  center_ = center;
  geometryChanged();
}

std::shared_ptr<Rigidbody> Collider::attachedRigidbody() const {
  PhysicsWorld* pw = PhysicsWorld::forComponent(*this, false);
  // attached_ is only consulted while the collider is bound, and lock() gives null once the body
  // is gone.
  return pw && pw->isBound(*this) ? attached_.lock() : nullptr;
}

physics::Aabb Collider::bounds() const {
  PhysicsWorld* pw = PhysicsWorld::forComponent(*this, false);
  // An unbound collider gives a box of no size at the origin, which is not its position.
  return pw && pw->isBound(*this) ? pw->world().bounds(shape_) : physics::Aabb{};
}

const std::string& Collider::tag() const { return hasGameObject() ? gameObject().tag() : kNoName; }

// Without an object the answer is false for any t, instead of comparing t with kNoName.
bool Collider::CompareTag(std::string_view t) const { return hasGameObject() && tag() == t; }

const std::string& Collider::name() const {
  return hasGameObject() ? gameObject().name() : kNoName;
}

void Collider::reflect(Reflector& r) {
  Behaviour::reflect(r);
  r.prop(
      "isTrigger", [this] { return Value(isTrigger_); },
      [this](const Value& v) { setIsTrigger(toBool(v)); });
  r.prop(
      "center", [this] { return Value(center_); },
      [this](const Value& v) { setCenter(toVec3(v)); });
}

// --- Box ------------------------------------------------------------------------------------

void BoxCollider::setSize(glm::vec3 size) {
  if (size_ == size) return;
  size_ = size;
  geometryChanged();
}

physics::ShapeDef BoxCollider::shapeFor(glm::vec3 scale) const {
  physics::ShapeDef d;
  d.type = physics::ShapeType::Box;
  // The absolute value keeps a mirrored scale from giving negative extents: size 2 at scale -3
  // gives 3.
  d.halfExtents = glm::abs(size_ * scale) * 0.5f;
  return d;
}

void BoxCollider::reflect(Reflector& r) {
  Collider::reflect(r);
  r.prop(
      "size", [this] { return Value(size_); }, [this](const Value& v) { setSize(toVec3(v)); });
}

// --- Sphere ---------------------------------------------------------------------------------

void SphereCollider::setRadius(float radius) {
  if (radius_ == radius) return;
  radius_ = radius;
  geometryChanged();
}

physics::ShapeDef SphereCollider::shapeFor(glm::vec3 scale) const {
  const glm::vec3 s = glm::abs(scale);
  physics::ShapeDef d;
  d.type = physics::ShapeType::Sphere;
  // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 2, 3) becomes
  // 1.5.
  d.radius = radius_ * std::max({s.x, s.y, s.z});
  return d;
}

void SphereCollider::reflect(Reflector& r) {
  Collider::reflect(r);
  // Value has no float, so the radius travels as a double.
  r.prop(
      "radius", [this] { return Value(static_cast<double>(radius_)); },
      [this](const Value& v) { setRadius(static_cast<float>(toDouble(v))); });
}

// --- Capsule --------------------------------------------------------------------------------

void CapsuleCollider::setRadius(float radius) {
  if (radius_ == radius) return;
  radius_ = radius;
  geometryChanged();
}

void CapsuleCollider::setHeight(float height) {
  if (height_ == height) return;
  height_ = height;
  geometryChanged();
}

void CapsuleCollider::setDirection(int axis) {
  // Clamped before comparing, so 5 means 2 and costs nothing if the axis is already 2.
  axis = std::clamp(axis, 0, 2);
  if (direction_ == axis) return;
  direction_ = axis;
  geometryChanged();
}

physics::ShapeDef CapsuleCollider::shapeFor(glm::vec3 scale) const {
  const glm::vec3 s = glm::abs(scale);
  const int a = direction_;
  // The two axes other than a: for a = 1 these are 2 and 0.
  const float across = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
  physics::ShapeDef d;
  d.type = physics::ShapeType::Capsule;
  d.radius = radius_ * across;
  // The height never drops below the diameter: height 2 at scale 0.25 gives 0.5, raised to 1 for a
  // radius of 0.5.
  d.height = std::max(height_ * s[a], 2.0f * d.radius);
  return d;
}

// Bullet's capsule stands along Y; lay it along X or Z when asked.
glm::quat CapsuleCollider::axisTurn() const {
  // This turns Y onto negative X, which is the same for a capsule, as both ends are alike.
  if (direction_ == 0) return glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
  if (direction_ == 2) return glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
  return {1.0f, 0.0f, 0.0f, 0.0f};
}

void CapsuleCollider::reflect(Reflector& r) {
  Collider::reflect(r);
  r.prop(
      "radius", [this] { return Value(static_cast<double>(radius_)); },
      [this](const Value& v) { setRadius(static_cast<float>(toDouble(v))); });
  r.prop(
      "height", [this] { return Value(static_cast<double>(height_)); },
      [this](const Value& v) { setHeight(static_cast<float>(toDouble(v))); });
  r.prop(
      "direction", [this] { return Value(direction_); },
      [this](const Value& v) { setDirection(toInt(v)); });
}

}  // namespace eng
