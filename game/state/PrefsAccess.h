#pragma once
// The preferences store of the running game (a process-wide service of the runtime).

#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"

namespace game {

inline eng::Prefs& prefs() { return eng::Runtime::current().service<eng::Prefs>(); }

}  // namespace game
