#pragma once
// Every clip the game plays, by name. Whoever owns a sound registers its recipe (a function
// that synthesises the samples, and how many it makes); a clip is built the first time it
// is asked for in full and then kept. A backend that plays nothing asks only for lengths,
// which a recipe that states its sample count answers without synthesising. Clips loaded
// from elsewhere are added under their own names. Safe to use from any thread.

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

struct ClipRecipe {
  std::string name;
  std::function<std::vector<float>()> make;  // pure: the same samples on every call
  bool loop = false;                         // made to repeat without a seam
  size_t sampleCount = 0;                    // what make() returns; 0 when not known
};

class ClipLibrary {
 public:
  enum class Detail { Samples, Length };

  ClipLibrary() = default;
  ~ClipLibrary();
  ClipLibrary(const ClipLibrary&) = delete;
  ClipLibrary& operator=(const ClipLibrary&) = delete;

  // The process-wide library.
  static ClipLibrary& shared();

  // Adds a recipe, or replaces the one of that name (a clip already built stays).
  void addRecipe(ClipRecipe recipe);
  // Names of the recipes, in the order they were first registered.
  std::vector<std::string> recipeNames() const;

  // The clip of that name; nullptr (with one error line per name) for a name nobody knows.
  // Detail::Length gives a stand-in without samples unless the clip is built already.
  ClipPtr get(std::string_view name, Detail detail = Detail::Samples);
  bool has(std::string_view name) const;

  // Adds or replaces a clip under its own name.
  void add(ClipPtr clip);

  // Builds every registered clip not built yet, side by side, and returns when all are.
  void preloadAll();
  // The same on a thread of its own, at a lower priority than the game's threads; a clip
  // asked for meanwhile is built by whoever comes first and waited for by the other.
  void preloadInBackground();

  // Builds a registered clip afresh, bypassing the cache; nullptr for an unknown name.
  std::shared_ptr<AudioClip> synthesize(std::string_view name) const;

 private:
  struct Entry {
    ClipRecipe recipe;  // no make(): a clip that was added
    std::mutex building;
    ClipPtr full;
    ClipPtr standIn;
  };
  std::shared_ptr<Entry> find(std::string_view name) const;
  static ClipPtr build(Entry& e);

  mutable std::mutex mutex_;
  std::unordered_map<std::string, std::shared_ptr<Entry>> entries_;
  std::vector<std::string> order_;
  std::unordered_set<std::string> reportedMissing_;
  std::thread preloader_;
};

}  // namespace eng
