#pragma once
// Every clip the game plays, by name. The built-in ones are synthesised on first use and
// kept; preloadAll() builds them all up front (the app does it at start-up, it takes a few
// tens of milliseconds). Clips loaded from elsewhere can be added under their own names.

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

class ClipLibrary {
 public:
  // The process-wide library.
  static ClipLibrary& shared();

  // The clip of that name, built on first request; nullptr (with one error line per name)
  // for a name nobody knows.
  ClipPtr get(std::string_view name);
  bool has(std::string_view name) const;

  // Adds or replaces a clip under its own name.
  void add(ClipPtr clip);

  void preloadAll();

  // Names of the synthesised clips, in a fixed order.
  static const std::vector<std::string>& builtInNames();
  // Builds a built-in clip afresh, bypassing the cache; nullptr for an unknown name.
  static std::shared_ptr<AudioClip> synthesize(std::string_view name);

 private:
  mutable std::mutex mutex_;
  std::unordered_map<std::string, ClipPtr> clips_;
  std::unordered_set<std::string> reportedMissing_;
};

}  // namespace eng
