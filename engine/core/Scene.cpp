#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace eng {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() { unload(); }

std::shared_ptr<GameObject> Scene::CreateObject(std::string name, GameObject* parent) {
  auto go = std::make_shared<GameObject>(std::move(name), this);
  if (parent) {
    go->parent_ = parent;
    go->hierActive_ = parent->hierActive_;
    parent->children_.push_back(go);
  } else {
    roots_.push_back(go);
  }
  return go;
}

namespace {
// Pre-order over raw pointers: a lookup walks thousands of objects and hands out a shared
// pointer only for the one it finds.
template <class Pred>
const GameObject* findIn(const std::vector<std::shared_ptr<GameObject>>& list, bool activeOnly,
                         Pred&& p) {
  for (const auto& child : list) {
    const GameObject* g = child.get();
    if (g->destroyed()) continue;
    // Nothing below an inactive object is active: the half of the farm put away for the
    // other levels is not walked by the lookups that see active objects only.
    if (activeOnly && !g->activeInHierarchy()) continue;
    if (p(*g)) return g;
    if (const GameObject* r = findIn(g->children(), activeOnly, p)) return r;
  }
  return nullptr;
}

std::shared_ptr<GameObject> held(const GameObject* g) {
  return g ? const_cast<GameObject*>(g)->shared_from_this() : nullptr;
}
}  // namespace

std::shared_ptr<GameObject> Scene::find(std::string_view name, bool activeOnly) const {
  return held(findIn(roots_, activeOnly, [&](const GameObject& g) {
    return g.name() == name && (!activeOnly || g.activeInHierarchy());
  }));
}

std::shared_ptr<GameObject> Scene::findWithTag(std::string_view tag) const {
  return held(findIn(roots_, true,
                     [&](const GameObject& g) { return g.tag() == tag && g.activeInHierarchy(); }));
}

void Scene::findAllWithTag(std::string_view tag,
                           std::vector<std::shared_ptr<GameObject>>& out) const {
  findIn(roots_, true, [&](const GameObject& g) {
    if (g.tag() == tag && g.activeInHierarchy())
      out.push_back(const_cast<GameObject&>(g).shared_from_this());
    return false;
  });
}

size_t Scene::behaviourCount() const { return behaviours_.size() - tombstones_; }

void Scene::registerBehaviour(const std::shared_ptr<Behaviour>& b) {
  b->regIndex_ = behaviours_.size();
  behaviours_.push_back(b);
  hookListsStale_ = true;
}

void Scene::unregisterBehaviour(const Behaviour* b) {
  size_t i = b->regIndex_;
  if (i >= behaviours_.size() || behaviours_[i].get() != b) {
    i = 0;
    while (i < behaviours_.size() && behaviours_[i].get() != b) ++i;
    if (i == behaviours_.size()) return;
  }
  behaviours_[i].reset();
  ++tombstones_;
  hookListsStale_ = true;
}

const std::vector<Behaviour*>& Scene::hookList(unsigned hook) {
  if (hookListsStale_) {
    for (auto& l : hookLists_) l.clear();
    for (auto& b : behaviours_) {
      if (!b) continue;
      unsigned mask = b->frameHooks();
      if (mask & Behaviour::kFixedUpdate) hookLists_[0].push_back(b.get());
      if (mask & Behaviour::kUpdate) hookLists_[1].push_back(b.get());
      if (mask & Behaviour::kLateUpdate) hookLists_[2].push_back(b.get());
    }
    hookListsStale_ = false;
    enabledStale_ = kAllHooks;
  }
  return hookLists_[hook == Behaviour::kFixedUpdate ? 0 : hook == Behaviour::kUpdate ? 1 : 2];
}

void Scene::findEnabled(int list) {
  auto& at = enabled_[list];
  at.clear();
  const auto& all = hookLists_[list];
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i]->isActiveAndEnabled()) at.push_back(static_cast<std::uint32_t>(i));
  enabledStale_ &= ~(1u << list);
}

void Scene::queueStart(const std::shared_ptr<Behaviour>& b) { pendingStart_.push_back(b); }

void Scene::queueDestroy(GameObject& go) { pendingDestroy_.push_back(go.shared_from_this()); }

void Scene::adoptRoot(const std::shared_ptr<GameObject>& go) {
  go->parent_ = nullptr;
  go->transform().moved();
  roots_.push_back(go);
}

void Scene::releaseRoot(const GameObject* go) {
  std::erase_if(roots_, [&](const std::shared_ptr<GameObject>& g) { return g.get() == go; });
}

void Scene::activate() {
  if (loaded_) return;
  loaded_ = true;
  // Built objects wake together, in build order, as the scene opens. Nothing runs while
  // they are gathered, so the tree holds still; an inactive object has nothing active below.
  std::vector<std::shared_ptr<GameObject>> all;
  auto gather = [&all](auto& self, const std::shared_ptr<GameObject>& g) -> void {
    if (!g->activeInHierarchy()) return;
    all.push_back(g);
    for (const auto& c : g->children()) self(self, c);
  };
  for (const auto& r : roots_) gather(gather, r);
  for (auto& g : all) {
    g->forEachBehaviour([&](Behaviour& b) {
      if (!g->activeInHierarchy() || b.destroyed()) return;
      b.runAwake();
      if (g->activeInHierarchy()) b.runEnable();
    });
  }
}

namespace {
// The storage of the last batch of Starts, handed to the queue of the next, so that an
// object switched on for the first time while driving takes no heap memory to queue.
thread_local std::vector<std::weak_ptr<Behaviour>> spareStarts;
}  // namespace

void Scene::runPendingStarts() {
  // Start may create objects that need their own Start this frame.
  while (!pendingStart_.empty()) {
    auto batch = std::move(pendingStart_);
    pendingStart_ = std::move(spareStarts);
    pendingStart_.clear();
    for (auto& w : batch) {
      auto b = w.lock();
      if (!b || b->destroyed() || b->started()) continue;
      if (b->isActiveAndEnabled()) b->runStart();
      // A behaviour disabled before its Start is queued again by its next OnEnable.
    }
    batch.clear();
    spareStarts = std::move(batch);
  }
}

template <class F>
void Scene::forEachLive(unsigned hook, F&& f) {
  // Behaviours added by a hook join the lists from the next phase on (as they would have from
  // the next frame); removals only happen at the end of the frame, so the list holds still.
  const std::vector<Behaviour*>& list = hookList(hook);
  const int l = hook == Behaviour::kFixedUpdate ? 0 : hook == Behaviour::kUpdate ? 1 : 2;
  const unsigned bit = 1u << l;
  if (enabledStale_ & bit) findEnabled(l);
  // Only the enabled ones are visited. One that a hook enables or disables counts from where
  // it stands in the list, as if the whole list were walked: the rest is looked at afresh.
  const std::vector<std::uint32_t>& enabled = enabled_[l];
  for (size_t i = 0; i < enabled.size();) {
    const std::uint32_t at = enabled[i];
    Behaviour* b = list[at];
    if (b->started() && b->isActiveAndEnabled() && !b->destroyed()) {
      f(*b);
      if (enabledStale_ & bit) {
        findEnabled(l);
        i = static_cast<size_t>(std::upper_bound(enabled.begin(), enabled.end(), at) -
                                enabled.begin());
        continue;
      }
    }
    ++i;
  }
}

void Scene::fixedUpdate(double dt) {
  forEachLive(Behaviour::kFixedUpdate,
              [](Behaviour& b) { b.guarded("FixedUpdate", [&] { b.FixedUpdate(); }); });
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->fixedStep(dt);
}

void Scene::update() {
  forEachLive(Behaviour::kUpdate, [](Behaviour& b) { b.guarded("Update", [&] { b.Update(); }); });
}

void Scene::lateUpdate() {
  forEachLive(Behaviour::kLateUpdate,
              [](Behaviour& b) { b.guarded("LateUpdate", [&] { b.LateUpdate(); }); });
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->lateFrame();
}

void Scene::broadcastPause(bool paused) {
  size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i].get();
    if (b && b->isActiveAndEnabled())
      b->guarded("OnApplicationPause", [&] { b->OnApplicationPause(paused); });
  }
}

void Scene::broadcastFocus(bool focused) {
  size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i].get();
    if (b && b->isActiveAndEnabled())
      b->guarded("OnApplicationFocus", [&] { b->OnApplicationFocus(focused); });
  }
}

void Scene::destroyTree(GameObject& go) {
  auto hold = go.shared_from_this();
  if (Runtime::exists()) Runtime::current().scheduler().stopForObject(&go);
  go.forEachBehaviour([](Behaviour& b) { b.runDestroy(); });
  auto kids = go.children_;
  for (auto& c : kids) destroyTree(*c);
  go.destroyed_ = true;
  go.hierActive_ = false;
  for (auto& c : go.components_) {
    c->destroyed_ = true;
    if (Behaviour* b = c->asBehaviour()) unregisterBehaviour(b);
  }
}

void Scene::flushDestroys() {
  while (!pendingDestroy_.empty()) {
    auto batch = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& w : batch) {
      auto go = w.lock();
      if (!go || go->destroyed()) continue;
      // Moved to the persistent scene since: that scene destroys it.
      if (go->scene() != this) {
        go->scene()->queueDestroy(*go);
        continue;
      }
      destroyTree(*go);
      if (auto* p = go->parent()) {
        std::erase(p->children_, go);
        go->parent_ = nullptr;
        go->transform().moved();
      } else {
        releaseRoot(go.get());
      }
    }
  }
  if (tombstones_ > 64 && tombstones_ * 2 > behaviours_.size()) {
    std::erase(behaviours_, nullptr);
    tombstones_ = 0;
    for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->regIndex_ = i;
  }
}

void Scene::unload() {
  auto roots = roots_;
  for (auto& r : roots)
    if (!r->destroyed()) destroyTree(*r);
  roots_.clear();
  behaviours_.clear();
  tombstones_ = 0;
  for (auto& l : hookLists_) l.clear();
  hookListsStale_ = true;
  enabledStale_ = kAllHooks;
  pendingStart_.clear();
  pendingDestroy_.clear();
  systems_.clear();
}

}  // namespace eng
