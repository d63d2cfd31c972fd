/*
 * Swaps game scenes and keeps a second, persistent scene alongside the active one. Load requests
 * only record what is wanted: an index in pendingIndex_, or an operation in async_ that
 * advanceAsync moves forward stage by stage. The swap itself waits for endOfFrame, so code running
 * during the frame keeps its scene; loadNow is the exception and swaps on the spot. All routes
 * meet in build and swapTo.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"

namespace eng {

// The nameless scene with index -1 keeps active_ non-null before the first load, which
// activeScene() and swapTo rely on when they dereference it unchecked.
SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("", -1)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
  persistent_->markPersistent();
  active_->activate();
}

SceneManager::~SceneManager() { unloadAll(); }

void SceneManager::unloadAll() {
  async_.reset();
  if (active_) active_->unload();
  if (persistent_) persistent_->unload();
}

void SceneManager::setBuildList(std::vector<SceneDef> defs) { defs_ = std::move(defs); }

int SceneManager::indexOf(const std::string& name) const {
  for (size_t i = 0; i < defs_.size(); ++i)
    if (defs_[i].name == name) return static_cast<int>(i);
  return -1;
}

std::string SceneManager::nameOf(int index) const {
  if (index < 0 || index >= static_cast<int>(defs_.size())) return {};
  return defs_[static_cast<size_t>(index)].name;
}

void SceneManager::LoadScene(int index) {
  if (index < 0 || index >= static_cast<int>(defs_.size())) {
    Log::error("Scene with build index " + std::to_string(index) +
               " couldn't be loaded because it is not in the build list (" +
               std::to_string(defs_.size()) + " scenes)");
    return;
  }
  // Only the index is stored, so of several calls in one frame the last wins.
  pendingIndex_ = index;
}

void SceneManager::LoadScene(const std::string& name) {
  int i = indexOf(name);
  if (i < 0) {
    Log::error("Scene '" + name + "' couldn't be loaded because it is not in the build list");
    return;
  }
  LoadScene(i);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  int i = indexOf(name);
  if (i < 0) {
    Log::error("Scene '" + name + "' couldn't be loaded because it is not in the build list");
    op->failed_ = true;
    // A failed operation also counts as done, so a caller waiting on isDone() does not wait
    // forever.
    op->done_ = true;
    return op;
  }
  op->index_ = i;
  async_ = op;
  return op;
}

// Does no range check: callers pass an index already checked against defs_. If the build function
// throws a std::exception, the partly filled scene is still returned and gets swapped in.
std::unique_ptr<Scene> SceneManager::build(int index) {
  auto& def = defs_[static_cast<size_t>(index)];
  auto scene = std::make_unique<Scene>(def.name, index);
  try {
    if (def.build) def.build(*scene);
  } catch (const std::exception& e) {
    Log::error("Scene '" + def.name + "' failed to build: " + e.what());
  }
  return scene;
}

void SceneManager::advanceAsync() {
  if (!async_) return;
  auto& op = *async_;
  // Stage 0 reports a start, stage 1 builds (inactive), then the load holds at 0.9.
  if (op.stage_ == 0) {
    op.progress_ = 0.3f;
    op.stage_ = 1;
  } else if (op.stage_ == 1) {
    op.built_ = build(op.index_);
    op.progress_ = 0.9f;
    op.stage_ = 2;
  }
}

void SceneManager::endOfFrame() {
  if (pendingIndex_ >= 0) {
    int index = pendingIndex_;
    // Cleared before the swap, so a load requested by a listener or by the new scene during swapTo
    // is kept for the next frame.
    pendingIndex_ = -1;
    async_.reset();  // a direct load overrides a held one
    swapTo(build(index));
    return;
  }
  if (async_ && async_->stage_ == 2 && async_->allowSceneActivation) {
    auto op = async_;
    // Released first for the same reason: a new async load started during the swap must not be
    // wiped afterwards.
    async_.reset();
    swapTo(std::move(op->built_));
    op->progress_ = 1.0f;
    op->done_ = true;
  }
}

void SceneManager::loadNow(int index) {
  if (index < 0 || index >= static_cast<int>(defs_.size())) {
    LoadScene(index);  // logs
    return;
  }
  swapTo(build(index));
}

// The new scene is already active_ when the old one unloads, and listeners hear of it before it is
// activated.
void SceneManager::swapTo(std::unique_ptr<Scene> next) {
  if (!next) return;
  auto old = std::move(active_);
  active_ = std::move(next);
  old->unload();
  old.reset();
  for (auto& l : listeners_) l(*active_);
  active_->activate();
}

int SceneManager::addSceneChangeListener(std::function<void(Scene&)> f) {
  listeners_.push_back(std::move(f));
  return static_cast<int>(listeners_.size()) - 1;
}

}  // namespace eng
