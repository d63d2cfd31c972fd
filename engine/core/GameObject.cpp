/*
 * Keeps the tree of scene objects and runs the hooks that follow from changes to it. SetActive and
 * SetParent first refresh the effective active flags of the whole subtree, collecting the objects
 * that flipped, and then pass that list to runActivation. Attaching a behaviour registers it with
 * the scene and, on an active object of a loaded scene, wakes and enables it at once. Destroy only
 * queues the object with its scene. The static lookups go through the runtime's loaded scenes and
 * come back empty when no runtime exists.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <deque>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace eng {

GameObject::GameObject(std::string name, Scene* scene)
    : name_(std::move(name)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() {
  for (auto& c : components_) c->owner_ = nullptr;
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

GameObject& GameObject::root() {
  GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return *g;
}

// Changes flags only and runs no hook, so the first hook already sees the whole subtree settled.
// The list is pre-order, which puts a parent's hooks before its children's. An object whose
// effective state stays the same is not listed: hiding a parent whose only child is already off
// lists just the parent.
void GameObject::refreshHierarchyActive(std::vector<GameObject*>& changed, bool parentActive) {
  bool now = parentActive && activeSelf_;
  if (now != hierActive_) {
    hierActive_ = now;
    changed.push_back(this);
  }
  for (auto& c : children_) c->refreshHierarchyActive(changed, now);
}

namespace {

// The lists of an activation change, kept per thread to reuse their storage (a HUD element
// shown or hidden while driving takes no heap memory). A hook it runs may change another
// object's activation, so each level of nesting has lists of its own; a deque's elements
// stay where they are as it grows.
struct ActivationLists {
  std::deque<std::vector<GameObject*>> changed;
  std::deque<std::vector<std::shared_ptr<GameObject>>> held;
  size_t depth = 0;
};
thread_local ActivationLists activationLists;

class NestedLists {
 public:
  NestedLists() : level_(activationLists.depth++) {
    if (activationLists.changed.size() <= level_) {
      activationLists.changed.emplace_back();
      activationLists.held.emplace_back();
    }
  }
  ~NestedLists() {
    changed().clear();
    held().clear();  // lets go of the objects
    --activationLists.depth;
  }
  NestedLists(const NestedLists&) = delete;
  NestedLists& operator=(const NestedLists&) = delete;
  std::vector<GameObject*>& changed() { return activationLists.changed[level_]; }
  std::vector<std::shared_ptr<GameObject>>& held() { return activationLists.held[level_]; }

 private:
  size_t level_;
};

}  // namespace

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  NestedLists lists;
  // Under an inactive parent the effective flag stays false whatever activeSelf_ becomes, so the
  // list is empty and no hook runs.
  refreshHierarchyActive(lists.changed(), parent_ ? parent_->hierActive_ : true);
  runActivation(lists.changed());
}

void GameObject::runActivation(const std::vector<GameObject*>& changed) {
  if (changed.empty() || !scene_ || !scene_->loaded()) return;
  // Hold the objects: a hook may destroy or re-parent them while we walk the list.
  NestedLists lists;
  // These lists are one nesting level below the caller's, so clearing them at the end leaves
  // `changed`, which belongs to the caller, untouched.
  std::vector<std::shared_ptr<GameObject>>& held = lists.held();
  for (auto* g : changed) held.push_back(g->shared_from_this());
  for (auto& g : held) {
    if (g->destroyed_) continue;
    if (g->hierActive_) {
      g->forEachBehaviour([&](Behaviour& b) {
        // Checked again for each behaviour, because a hook of an earlier one may have switched the
        // object off or destroyed this one.
        if (!g->hierActive_ || b.destroyed_) return;
        b.runAwake();
        // Awake may deactivate its own object; enabling it after that would contradict the flag.
        if (g->hierActive_) b.runEnable();
      });
    } else {
      if (Runtime::exists()) Runtime::current().scheduler().stopForObject(g.get());
      g->forEachBehaviour([&](Behaviour& b) {
        if (!g->hierActive_) b.runDisable();
      });
    }
  }
}

std::shared_ptr<GameObject> GameObject::childAt(size_t index) const {
  if (index >= children_.size()) {
    Log::error("child index " + std::to_string(index) + " out of range for '" + path() + "' (" +
               std::to_string(children_.size()) + " children)");
    return nullptr;
  }
  return children_[index];
}

// For "a/b" the head is "a" and the rest is searched below it. If the first child named "a" has no
// "b", the loop goes on to the next sibling of that name. Inactive children are found too,
// destroyed ones are skipped.
std::shared_ptr<GameObject> GameObject::findChild(std::string_view nameOrPath) const {
  auto slash = nameOrPath.find('/');
  auto head = nameOrPath.substr(0, slash);
  for (auto& c : children_) {
    if (c->name_ == head && !c->destroyed_) {
      if (slash == std::string_view::npos) return c;
      if (auto r = c->findChild(nameOrPath.substr(slash + 1))) return r;
    }
  }
  return nullptr;
}

std::shared_ptr<GameObject> GameObject::CreateChild(std::string name) {
  if (!scene_) return nullptr;
  return scene_->CreateObject(std::move(name), this);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // Walks up from the new parent; meeting this object there means the move would close a cycle,
  // and the recursive walks of the tree would not end.
  for (auto* p = newParent; p; p = p->parent_)
    if (p == this) {
      Log::error("cannot parent '" + path() + "' under its own descendant");
      return;
    }
  // The world pose has to be read while the old parent is still in place; it is written back below
  // once the new one is.
  glm::vec3 pos = transform_.position();
  glm::quat rot = transform_.rotation();
  // Keeps the object alive between leaving the old owner's list and joining the new one, since
  // that list may hold the last reference.
  auto self = shared_from_this();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), self), sib.end());
  } else if (scene_) {
    scene_->releaseRoot(this);
  }
  parent_ = newParent;
  transform_.moved();
  if (newParent) {
    newParent->children_.push_back(self);
    if (newParent->scene_ != scene_) setSceneRecursive(newParent->scene_);
  } else if (scene_) {
    scene_->adoptRoot(self);
  }
  if (worldPositionStays) {
    transform_.setPosition(pos);
    transform_.setRotation(rot);
  }
  NestedLists lists;
  refreshHierarchyActive(lists.changed(), parent_ ? parent_->hierActive_ : true);
  runActivation(lists.changed());
}

// Behaviours leave the old scene's register before joining the new one, and scene_ is overwritten
// only after the loop because the loop still needs the old value.
void GameObject::setSceneRecursive(Scene* s) {
  for (auto& c : components_) {
    if (Behaviour* b = c->asBehaviour()) {
      if (scene_) scene_->unregisterBehaviour(b);
      // Shares ownership with the component's own handle while pointing at its Behaviour part.
      if (s) s->registerBehaviour(std::shared_ptr<Behaviour>(c, b));
    }
  }
  scene_ = s;
  for (auto& ch : children_) ch->setSceneRecursive(s);
}

void GameObject::attach(const std::shared_ptr<Component>& c) {
  // Set before any hook runs, so that Awake can already reach its game object.
  c->owner_ = this;
  components_.push_back(c);
  Behaviour* raw = c->asBehaviour();
  if (!raw || !scene_) return;
  std::shared_ptr<Behaviour> b(c, raw);
  scene_->registerBehaviour(b);
  if (hierActive_ && scene_->loaded()) {
    b->runAwake();
    // Asked again because Awake may have deactivated the object.
    if (hierActive_) b->runEnable();
  }
}

std::shared_ptr<Component> GameObject::componentByTypeName(std::string_view type) const {
  for (auto& c : components_)
    if (!c->destroyed() && c->typeName() == type) return c;
  return nullptr;
}

std::shared_ptr<GameObject> GameObject::Find(std::string_view name) {
  if (!Runtime::exists()) return nullptr;
  std::shared_ptr<GameObject> found;
  Runtime::current().scenes().forEachLoaded([&](Scene& s) {
    // The first scene with a match wins; the walk visits the remaining scenes but no longer
    // searches them.
    if (!found) found = s.find(name);
  });
  return found;
}

std::shared_ptr<GameObject> GameObject::FindWithTag(std::string_view tag) {
  if (!Runtime::exists()) return nullptr;
  std::shared_ptr<GameObject> found;
  Runtime::current().scenes().forEachLoaded([&](Scene& s) {
    if (!found) found = s.findWithTag(tag);
  });
  return found;
}

std::vector<std::shared_ptr<GameObject>> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<std::shared_ptr<GameObject>> out;
  if (!Runtime::exists()) return out;
  Runtime::current().scenes().forEachLoaded([&](Scene& s) { s.findAllWithTag(tag, out); });
  return out;
}

void GameObject::Destroy() {
  if (pendingDestroy_ || destroyed_) return;
  // Makes a repeated call return early, so the object is queued once.
  pendingDestroy_ = true;
  if (scene_) scene_->queueDestroy(*this);
}

void GameObject::DontDestroyOnLoad(GameObject& go) {
  if (!Runtime::exists()) return;
  if (go.parent_) {
    Log::error("DontDestroyOnLoad only works for root objects: '" + go.path() + "'");
    return;
  }
  auto& persistent = Runtime::current().scenes().persistentScene();
  if (go.scene_ == &persistent) return;
  // Holds the object while neither scene's root list owns it.
  auto self = go.shared_from_this();
  if (go.scene_) go.scene_->releaseRoot(&go);
  go.setSceneRecursive(&persistent);
  persistent.adoptRoot(self);
}

void GameObject::forEachInTree(const std::function<void(GameObject&)>& f) {
  f(*this);
  // Copied so that f may add, remove or re-parent children during the walk; the copy also keeps
  // them alive. It is taken after f ran on this object, so children added by that call are
  // visited.
  auto snapshot = children_;
  for (auto& c : snapshot) c->forEachInTree(f);
}

// Writing "active" goes through SetActive and therefore runs hooks. The name, tag and
// activeInHierarchy get no setter here.
void GameObject::reflect(Reflector& r) {
  r.prop("name", [this] { return Value(name_); });
  r.prop("tag", [this] { return Value(tag_); });
  r.prop(
      "active", [this] { return Value(activeSelf_); },
      [this](const Value& v) { SetActive(toBool(v)); });
  r.prop("activeInHierarchy", [this] { return Value(hierActive_); });
  r.prop(
      "position", [this] { return Value(transform_.position()); },
      [this](const Value& v) { transform_.setPosition(toVec3(v)); });
  r.prop(
      "eulerAngles", [this] { return Value(transform_.eulerAngles()); },
      [this](const Value& v) { transform_.setEulerAngles(toVec3(v)); });
  r.op("SetActiveTrue", [this] { SetActive(true); });
  r.op("SetActiveFalse", [this] { SetActive(false); });
}

}  // namespace eng
