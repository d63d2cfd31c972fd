#pragma once
// The small scene moves the level rules repeat everywhere: switching referenced objects on
// and off, moving an object onto a marker, and finding the one active object by name or tag.
// A reference the scene left unset, or a stored index that points past an array, costs an
// error line naming the holder and the field; the caller carries on with the next step, so a
// level with a hole in its content still starts as far as it can.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/state/Checked.h"

namespace game {

// "Holder.field" as the error lines name it.
std::string fieldName(std::string_view holder, std::string_view field);

// Sets obj active or inactive; an unset reference is an error line naming `what`.
void setActive(const eng::Ref<eng::GameObject>& obj, bool active, std::string_view what);

// The same for array[index]; out of range or unset is an error line naming the array.
void setActiveAt(const std::vector<eng::Ref<eng::GameObject>>& array, long long index, bool active,
                 std::string_view arrayName);

// array[index] as a live object, or null with an error line (out of range, or unset).
std::shared_ptr<eng::GameObject> entryAt(const std::vector<eng::Ref<eng::GameObject>>& array,
                                         long long index, std::string_view arrayName);

// obj, or null with an error line naming `what` when the scene left it unset.
template <class T>
std::shared_ptr<T> required(const eng::Ref<T>& ref, std::string_view what);

// Moving onto a marker: world position first, then world orientation.
void moveToMarker(eng::GameObject& obj, const eng::GameObject& marker);
// Both must be live; either missing is an error line naming `what`.
void moveToMarker(const std::shared_ptr<eng::GameObject>& obj,
                  const std::shared_ptr<eng::GameObject>& marker, std::string_view what);
// Onto the marker's x and z; the object keeps its own height (and orientation).
void moveToGroundPoint(eng::GameObject& obj, const eng::GameObject& point);

// The one active object with this name or tag; none is an error line naming the caller.
std::shared_ptr<eng::GameObject> findNamed(std::string_view name, std::string_view who);
std::shared_ptr<eng::GameObject> findTagged(std::string_view tag, std::string_view who);

template <class T>
std::shared_ptr<T> required(const eng::Ref<T>& ref, std::string_view what) {
  auto p = ref.lock();
  if (!p) eng::Log::error(std::string(what) + " is not set");
  return p;
}

}  // namespace game
