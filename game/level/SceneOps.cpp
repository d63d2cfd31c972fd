/*
 * Switches, finds and moves scene objects for the level rules, turning missing content into error
 * lines instead of crashes. References are locked just before use, so an object that has gone away
 * is treated like one never set. The array helpers go through entryAt, which checks the index
 * before the entry, and the marker move with shared pointers checks both before handing over to
 * the plain one.
 */
#include "game/level/SceneOps.h"

#include "engine/core/Log.h"

namespace game {

std::string fieldName(std::string_view holder, std::string_view field) {
  return std::string(holder) + "." + std::string(field);
}

void setActive(const eng::Ref<eng::GameObject>& obj, bool active, std::string_view what) {
  if (auto p = required(obj, what)) p->SetActive(active);
}

std::shared_ptr<eng::GameObject> entryAt(const std::vector<eng::Ref<eng::GameObject>>& array,
                                         long long index, std::string_view arrayName) {
  // The range check must come first, because the indexing below does no check of its own and a
  // negative index would turn into a huge size_t.
  if (!inRange(array, index, arrayName)) return nullptr;
  auto p = array[static_cast<size_t>(index)].lock();
  if (!p) {
    eng::Log::error(std::string(arrayName) + "[" + std::to_string(index) + "] is not set");
  }
  return p;
}

void setActiveAt(const std::vector<eng::Ref<eng::GameObject>>& array, long long index, bool active,
                 std::string_view arrayName) {
  if (auto p = entryAt(array, index, arrayName)) p->SetActive(active);
}

void moveToMarker(eng::GameObject& obj, const eng::GameObject& marker) {
  obj.transform().setPosition(marker.transform().position());
  obj.transform().setRotation(marker.transform().rotation());
}

void moveToMarker(const std::shared_ptr<eng::GameObject>& obj,
                  const std::shared_ptr<eng::GameObject>& marker, std::string_view what) {
  if (!obj || !marker) {
    eng::Log::error(std::string(what) + ": nothing to move or no marker to move to");
    return;
  }
  moveToMarker(*obj, *marker);
}

// An object at (1, 2, 3) sent to a point at (10, 0, 20) ends at (10, 2, 20), so a marker's height
// cannot lift or sink it.
void moveToGroundPoint(eng::GameObject& obj, const eng::GameObject& point) {
  const glm::vec3 target = point.transform().position();
  const glm::vec3 own = obj.transform().position();
  obj.transform().setPosition({target.x, own.y, target.z});
}

std::shared_ptr<eng::GameObject> findNamed(std::string_view name, std::string_view who) {
  auto found = eng::GameObject::Find(name);
  if (!found) {
    eng::Log::error(std::string(who) + ": no active object named \"" + std::string(name) + "\"");
  }
  return found;
}

std::shared_ptr<eng::GameObject> findTagged(std::string_view tag, std::string_view who) {
  auto found = eng::GameObject::FindWithTag(tag);
  if (!found) {
    eng::Log::error(std::string(who) + ": no active object tagged \"" + std::string(tag) + "\"");
  }
  return found;
}

}  // namespace game
