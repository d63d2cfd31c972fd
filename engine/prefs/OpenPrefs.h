#pragma once
// Where the preferences file lives and how the game opens it without ever failing to start.

#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/Prefs.h"

namespace eng {

// Whose store it is; the application passes its own.
struct PrefsLocation {
  std::string app;     // its folder under the data home
  std::string envVar;  // a variable holding a path to use instead
};

// The command-line path first, then $<envVar>, then $XDG_DATA_HOME/<app>/prefs.sqlite, else
// $HOME/.local/share/<app>/prefs.sqlite. Empty variables count as unset, and a relative
// XDG_DATA_HOME is ignored, as the XDG rules ask.
std::string resolvePrefsPath(std::optional<std::string> cliPath, const PrefsLocation& where);

// Opens the store at path, creating its parent directories. A file that is corrupt or not
// our store is renamed beside itself to "<path>.corrupt-<YYYYMMDD-HHMMSS>" (with its -wal
// and -shm) under one error line naming both paths, and a fresh store starts; nothing is
// deleted or overwritten. A store that can be read but not written (a read-only file, or one
// another running game holds) is shown as it is, its values copied into an in-memory store,
// under one error line. When the location cannot be used at all, an error line is logged
// and an empty in-memory store is returned so the game still runs.
std::unique_ptr<Prefs> openPrefs(const std::string& path);

}  // namespace eng
