#pragma once
// Scenes in a build order. Loading by index replaces the scene at the end of the frame;
// loading by name builds the new scene over a few frames, holds at progress 0.9 while
// activation is not allowed, then swaps at the end of a frame. Objects kept with
// DontDestroyOnLoad live in the persistent scene and survive every swap.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace eng {

struct SceneDef {
  std::string name;
  std::function<void(Scene&)> build;
};

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  float progress_ = 0.0f;
  bool done_ = false;
  bool failed_ = false;
  int index_ = -1;
  int stage_ = 0;
  std::unique_ptr<Scene> built_;
};

class SceneManager {
 public:
  SceneManager();
  ~SceneManager();

  void setBuildList(std::vector<SceneDef> defs);
  int sceneCountInBuildSettings() const { return static_cast<int>(defs_.size()); }
  int indexOf(const std::string& name) const;  // -1 when unknown
  std::string nameOf(int index) const;

  void LoadScene(int index);
  void LoadScene(const std::string& name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  int activeIndex() const { return active_->buildIndex(); }
  const std::string& activeName() const { return active_->name(); }
  bool loadPending() const { return pendingIndex_ >= 0; }

  void Quit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

  // Runtime side.
  void loadNow(int index);  // immediate swap, for start-up and tests
  void advanceAsync();      // once per frame
  void endOfFrame();        // performs a pending swap
  void unloadAll();
  int addSceneChangeListener(std::function<void(Scene&)> f);

  template <class F>
  void forEachLoaded(F&& f) {
    f(*persistent_);
    f(*active_);
  }

 private:
  void swapTo(std::unique_ptr<Scene> next);
  std::unique_ptr<Scene> build(int index);

  std::vector<SceneDef> defs_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  int pendingIndex_ = -1;
  std::shared_ptr<AsyncOperation> async_;
  bool quit_ = false;
  std::vector<std::function<void(Scene&)>> listeners_;
};

}  // namespace eng
