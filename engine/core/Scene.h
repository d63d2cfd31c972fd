#pragma once
// A scene: its root objects, the registry of its behaviours (in creation order, the order
// hooks run in), and its per-scene systems such as the physics world.

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"

namespace eng {

class Scene;

// A per-scene service, made on first use through Scene::system<T>(). It gets the physics
// step after every behaviour's FixedUpdate, and goes with its scene.
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  virtual void fixedStep(double dt) { (void)dt; }
  virtual void lateFrame() {}
};

class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  // Objects of a scene that is still being built get no lifecycle calls until it activates.
  bool loaded() const { return loaded_; }

  std::shared_ptr<GameObject> CreateObject(std::string name, GameObject* parent = nullptr);
  const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
  std::shared_ptr<GameObject> find(std::string_view name, bool activeOnly = true) const;
  std::shared_ptr<GameObject> findWithTag(std::string_view tag) const;
  void findAllWithTag(std::string_view tag, std::vector<std::shared_ptr<GameObject>>& out) const;
  size_t behaviourCount() const;

  template <class T, class... A>
  T& system(A&&... args) {
    for (auto& [type, s] : systems_)
      if (type == std::type_index(typeid(T))) return static_cast<T&>(*s);
    auto s = std::make_unique<T>(*this, std::forward<A>(args)...);
    T& ref = *s;
    systems_.emplace_back(std::type_index(typeid(T)), std::move(s));
    return ref;
  }
  template <class T>
  T* findSystem() const {
    for (auto& [type, s] : systems_)
      if (type == std::type_index(typeid(T))) return static_cast<T*>(s.get());
    return nullptr;
  }

  // Driven by the runtime and the scene manager.
  void activate();
  void runPendingStarts();
  void fixedUpdate(double dt);
  void update();
  void lateUpdate();
  void broadcastPause(bool paused);
  void broadcastFocus(bool focused);
  void flushDestroys();
  void unload();
  void markPersistent() { loaded_ = true; }

  // Bookkeeping from GameObject and Behaviour.
  void registerBehaviour(const std::shared_ptr<Behaviour>& b);
  void unregisterBehaviour(const Behaviour* b);
  void queueStart(const std::shared_ptr<Behaviour>& b);
  void enabledChanged() { enabledStale_ = kAllHooks; }
  void queueDestroy(GameObject& go);
  void adoptRoot(const std::shared_ptr<GameObject>& go);
  void releaseRoot(const GameObject* go);

 private:
  template <class F>
  void forEachLive(unsigned hook, F&& f);
  void destroyTree(GameObject& go);

  std::string name_;
  int buildIndex_;
  bool loaded_ = false;
  std::vector<std::shared_ptr<GameObject>> roots_;
  std::vector<std::shared_ptr<Behaviour>> behaviours_;  // null entries are tombstones
  size_t tombstones_ = 0;
  // Behaviours that use each per-frame hook, rebuilt from the registry when it changed.
  // Plain pointers are safe: objects are freed only at the end of a frame, which marks the
  // lists stale before they are used again.
  std::vector<Behaviour*> hookLists_[3];
  bool hookListsStale_ = true;
  const std::vector<Behaviour*>& hookList(unsigned hook);
  // Of each list, where the enabled ones stand: most of a level waits inactive, and a frame
  // visits only these. Worked out again when one is enabled or disabled (bit per list).
  static constexpr unsigned kAllHooks = 7;
  std::vector<std::uint32_t> enabled_[3];
  unsigned enabledStale_ = kAllHooks;
  void findEnabled(int list);
  std::vector<std::weak_ptr<Behaviour>> pendingStart_;
  std::vector<std::weak_ptr<GameObject>> pendingDestroy_;
  std::vector<std::pair<std::type_index, std::unique_ptr<SceneSystem>>> systems_;
};

}  // namespace eng
