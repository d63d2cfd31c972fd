#include "engine/audio/ClipLibrary.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

#include "engine/core/Background.h"
#include "engine/core/Log.h"

namespace eng {

ClipLibrary& ClipLibrary::shared() {
  static ClipLibrary library;
  return library;
}

ClipLibrary::~ClipLibrary() {
  // A std::thread destroyed while joinable ends the program, so the destructor waits for the
  // preloader to finish.
  if (preloader_.joinable()) preloader_.join();
}

void ClipLibrary::addRecipe(ClipRecipe recipe) {
  std::lock_guard lock(mutex_);
  auto& e = entries_[recipe.name];
  if (!e) {
    e = std::make_shared<Entry>();
    order_.push_back(recipe.name);
  }
  std::lock_guard building(e->building);
  e->recipe = std::move(recipe);
}

// Holding mutex_ alone is enough to read a recipe here, because addRecipe() changes it with mutex_
// held. Names whose entry came only from add() have no make() and are left out.
std::vector<std::string> ClipLibrary::recipeNames() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  for (const auto& n : order_)
    if (entries_.at(n)->recipe.make) names.push_back(n);
  return names;
}

// Returns shared ownership, so the caller can go on using the entry after mutex_ is released.
std::shared_ptr<ClipLibrary::Entry> ClipLibrary::find(std::string_view name) const {
  std::lock_guard lock(mutex_);
  const auto it = entries_.find(std::string(name));
  return it == entries_.end() ? nullptr : it->second;
}

// Called with e.building held.
ClipPtr ClipLibrary::build(Entry& e) {
  // The check runs under the entry's lock, so of two threads wanting the same clip the second
  // finds it built and gets the same object.
  if (!e.full && e.recipe.make)
    e.full = std::make_shared<AudioClip>(e.recipe.name, e.recipe.make(), e.recipe.loop);
  return e.full;
}

ClipPtr ClipLibrary::get(std::string_view name, Detail detail) {
  if (auto e = find(name)) {
    std::lock_guard building(e->building);
    if (detail == Detail::Length && !e->full && e->recipe.sampleCount > 0) {
      if (!e->standIn)
        e->standIn = AudioClip::lengthOnly(e->recipe.name, e->recipe.sampleCount, e->recipe.loop);
      return e->standIn;
    }
    if (auto clip = build(*e)) return clip;
  }
  std::lock_guard lock(mutex_);
  std::string key(name);
  // insert() reports true only for a name not yet in the set, which limits the log to one line per
  // name.
  if (reportedMissing_.insert(key).second) Log::error("Audio: unknown clip \"" + key + "\"");
  return nullptr;
}

bool ClipLibrary::has(std::string_view name) const {
  auto e = find(name);
  if (!e) return false;
  std::lock_guard building(e->building);
  return e->full || e->recipe.make;
}

void ClipLibrary::add(ClipPtr clip) {
  if (!clip) return;
  std::lock_guard lock(mutex_);
  auto& e = entries_[clip->name()];
  if (!e) {
    e = std::make_shared<Entry>();
    order_.push_back(clip->name());
  }
  std::lock_guard building(e->building);
  e->standIn.reset();
  e->full = std::move(clip);
}

void ClipLibrary::preloadAll() {
  // The recipes are independent and pure, so they are built side by side, the last
  // registered (the long music loops) first.
  std::vector<std::shared_ptr<Entry>> todo;
  {
    std::lock_guard lock(mutex_);
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) todo.push_back(entries_.at(*it));
  }
  // Each thread claims the next index from this counter, so no entry is handed out twice and quick
  // threads take on more of them.
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < todo.size(); i = next++) {
      std::lock_guard building(todo[i]->building);
      build(*todo[i]);
    }
  };
  // The calling thread works too, hence the minus one: 8 usable cores give 4 - 1 = 3 extra
  // threads, and a single core gives none.
  const unsigned workers = std::clamp(usableCores(), 1u, 4u) - 1;
  std::vector<std::thread> threads;
  // Where no thread can be started (a browser page without workers) this thread builds
  // them all.
  try {
    // If a start fails midway, the threads already running stay in the vector, share the work and
    // are joined below.
    for (unsigned w = 0; w < workers; ++w) threads.emplace_back(work);
  } catch (const std::system_error&) {
  }
  work();
  for (auto& t : threads) t.join();
}

void ClipLibrary::preloadInBackground() {
  std::lock_guard lock(mutex_);
  // The thread stays joinable even after it has finished, so a second call never starts another
  // preload.
  if (preloader_.joinable()) return;
  // Where no thread can be started (a browser page) each clip is built when first played.
  try {
    preloader_ = std::thread([this] {
      yieldToForeground();
      preloadAll();
    });
  } catch (const std::system_error&) {
  }
}

std::shared_ptr<AudioClip> ClipLibrary::synthesize(std::string_view name) const {
  auto e = find(name);
  if (!e) return nullptr;
  ClipRecipe recipe;
  {
    std::lock_guard building(e->building);
    // The recipe is copied so that make() runs without the lock, and a get() of the same clip need
    // not wait for it.
    recipe = e->recipe;
  }
  if (!recipe.make) return nullptr;
  return std::make_shared<AudioClip>(recipe.name, recipe.make(), recipe.loop);
}

}  // namespace eng
