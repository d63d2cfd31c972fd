#include "engine/audio/ClipLibrary.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

#include "engine/audio/ClipNames.h"
#include "engine/audio/synth/Builders.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

struct Recipe {
  const char* name;
  synth::Buffer (*make)();
  bool loop;
};

const std::vector<Recipe>& recipes() {
  static const std::vector<Recipe> r{
      {clips::kClick, synth::makeClick, false},
      {clips::kNotify, synth::makeNotify, false},
      {clips::kTyping, synth::makeTyping, true},
      {clips::kCounting, synth::makeCounting, true},
      {clips::kComplete, synth::makeComplete, false},
      {clips::kStar, synth::makeStar, false},
      {clips::kCheckpoint, synth::makeCheckpoint, false},
      {clips::kGate, synth::makeGate, false},
      {clips::kFootsteps, synth::makeFootsteps, true},
      {clips::kEngine, synth::makeEngine, true},
      {clips::kHorn, synth::makeHorn, false},
      {clips::kConfetti, synth::makeConfetti, false},
      {clips::kTruckChange, synth::makeTruckChange, false},
      {clips::kHorse, synth::makeHorse, false},
      {clips::kCow, synth::makeCow, false},
      {clips::kGoat, synth::makeGoat, false},
      {clips::kSheep, synth::makeSheep, false},
      {clips::kHens, synth::makeHens, false},
      {clips::kMenuMusic, synth::makeMenuMusic, true},
      {clips::kGameplayMusic, synth::makeGameplayMusic, true},
  };
  return r;
}

const Recipe* findRecipe(std::string_view name) {
  for (const auto& r : recipes())
    if (name == r.name) return &r;
  return nullptr;
}

}  // namespace

ClipLibrary& ClipLibrary::shared() {
  static ClipLibrary library;
  return library;
}

const std::vector<std::string>& ClipLibrary::builtInNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const auto& r : recipes()) n.emplace_back(r.name);
    return n;
  }();
  return names;
}

std::shared_ptr<AudioClip> ClipLibrary::synthesize(std::string_view name) {
  const Recipe* r = findRecipe(name);
  if (!r) return nullptr;
  return std::make_shared<AudioClip>(r->name, r->make(), r->loop);
}

ClipPtr ClipLibrary::get(std::string_view name) {
  std::lock_guard lock(mutex_);
  std::string key(name);
  if (auto it = clips_.find(key); it != clips_.end()) return it->second;
  if (auto clip = synthesize(name)) {
    clips_.emplace(key, clip);
    return clip;
  }
  if (reportedMissing_.insert(key).second) Log::error("Audio: unknown clip \"" + key + "\"");
  return nullptr;
}

bool ClipLibrary::has(std::string_view name) const {
  std::lock_guard lock(mutex_);
  return clips_.count(std::string(name)) > 0 || findRecipe(name) != nullptr;
}

void ClipLibrary::add(ClipPtr clip) {
  if (!clip) return;
  std::lock_guard lock(mutex_);
  clips_[clip->name()] = std::move(clip);
}

void ClipLibrary::preloadAll() {
  // The recipes are independent and pure, so they are built side by side; the music loops
  // first, as they take longest.
  std::vector<const Recipe*> todo;
  {
    std::lock_guard lock(mutex_);
    for (const auto& r : recipes())
      if (!clips_.count(r.name)) todo.push_back(&r);
  }
  std::reverse(todo.begin(), todo.end());
  std::vector<std::shared_ptr<AudioClip>> built(todo.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < todo.size(); i = next++)
      built[i] = std::make_shared<AudioClip>(todo[i]->name, todo[i]->make(), todo[i]->loop);
  };
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u) - 1;
  std::vector<std::thread> threads;
  // Where no thread can be started (a browser page without workers) this thread builds
  // them all.
  try {
    for (unsigned w = 0; w < workers; ++w) threads.emplace_back(work);
  } catch (const std::system_error&) {
  }
  work();
  for (auto& t : threads) t.join();
  std::lock_guard lock(mutex_);
  for (auto& clip : built) clips_.try_emplace(clip->name(), std::move(clip));
}

}  // namespace eng
