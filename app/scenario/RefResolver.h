#pragma once
// Resolves the references a scenario uses to reach into the running game:
//   Class               the class's static `instance`, else its one active instance
//   Class.field[i].prop walks reflected fields, components and engine properties
//   Class::field        a static field
//   #Name               an active object by name
//   tag:Tag             the active object with a tag

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace app {

struct Resolved {
  std::shared_ptr<eng::Object> object;  // the path ends at an object (or null reference)
  bool isValue = false;                 // the path ends at a field or property
  eng::Value value;
  std::function<void(const eng::Value&)> set;
  std::function<void(const eng::Value&)> op;  // the path ends at an operation
  std::string error;                          // non-empty when nothing could be resolved
};

Resolved resolveRef(const std::string& ref, bool wantOp = false);

// The object itself, or the object a component sits on.
class GameObjectFinder;
std::shared_ptr<eng::Object> ownerObject(const std::shared_ptr<eng::Object>& o);

}  // namespace app
