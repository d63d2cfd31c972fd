#pragma once
// Resolves the references a scenario uses to reach into the running game:
//   Class               the class's static `instance`, else its one active instance
//   Class.field[i].prop walks reflected fields, components and engine properties
//   Class::field        a static field
//   #Name               the first active object of that name in scene order, else the
//                       first inactive one; #Name@2 the third of that name in scene order
//   #Parent/Child       a child by name under an object found as above (each name may
//                       take @i among the children of that name)
//   REF.child[i]        the i-th child of the object REF ends at
//   tag:Tag             the active object with a tag

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace app {

struct Resolved {
  std::shared_ptr<eng::Object> object;  // the path ends at an object (or null reference)
  bool isValue = false;                 // the path ends at a field or property
  eng::Value value;
  std::function<void(const eng::Value&)> set;
  // The path ends at an operation: its arguments in order, and how many it takes.
  std::function<void(const std::vector<eng::Value>&)> op;
  size_t arity = 0;
  std::string error;  // "cannot resolve REF: why" when nothing could be resolved
};

Resolved resolveRef(const std::string& ref, bool wantOp = false);

// The reference's form alone, before anything runs: false with the reason.
[[nodiscard]] bool validRef(const std::string& ref, std::string& error);

// The object itself, or the object a component sits on.
std::shared_ptr<eng::Object> ownerObject(const std::shared_ptr<eng::Object>& o);

// Remarks for the current step's line (an ambiguous #Name, why a click would be refused);
// each remark once, however often the step resolved it.
void noteOnStep(const std::string& note);
std::vector<std::string> takeStepNotes();

}  // namespace app
