#pragma once
// A scene object: name, tag, own active flag, parent and ordered children, transform,
// components. Objects are created through Scene::CreateObject or CreateChild and owned by
// their parent or scene; everyone else holds Ref<GameObject>.
//
// Naming, for the whole engine: lowerCamelCase (setName, activeSelf, childAt), except the
// object model the game's behaviours are written against, which keeps the capitalised names
// the game calls: the lifecycle hooks (Awake, Update, OnTriggerEnter, ...) and the operations
// on engine objects (SetActive, CompareTag, AddComponent, GetComponent, StartCoroutine,
// Invoke, AddForce, Play, LoadScene, ...) with the companions of their family. A property's
// accessors stay lowerCamelCase (setName; SetActive is an operation: it runs OnEnable and
// OnDisable down the hierarchy). The full list is in docs/ARCHITECTURE.md, "Naming".

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CastMemo.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;

class GameObject : public Object, public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(std::string name, Scene* scene);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  std::string path() const;  // "Root/Child/Name", for log lines

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return hierActive_; }
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  GameObject& root();
  const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  // Checked: an index outside the children logs an error line and gives null.
  std::shared_ptr<GameObject> childAt(size_t index) const;
  std::shared_ptr<GameObject> findChild(std::string_view nameOrPath) const;  // "a/b" walks down
  std::shared_ptr<GameObject> CreateChild(std::string name);
  void SetParent(GameObject* newParent, bool worldPositionStays = true);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  template <class T, class... A>
  std::shared_ptr<T> AddComponent(A&&... args) {
    auto c = std::make_shared<T>(std::forward<A>(args)...);
    attach(c);
    return c;
  }
  template <class T>
  std::shared_ptr<T> GetComponent() const {
    for (auto& c : components_)
      if (convertsTo<T>(*c) && !c->destroyed()) return as<T>(c);
    return nullptr;
  }
  template <class T>
  std::shared_ptr<T> GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !hierActive_) return nullptr;
    if (auto t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<std::shared_ptr<T>> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<std::shared_ptr<T>> out;
    collect<T>(out, includeInactive);
    return out;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
  std::shared_ptr<Component> componentByTypeName(std::string_view type) const;

  // Lookups over the loaded scenes that see active objects only.
  static std::shared_ptr<GameObject> Find(std::string_view name);
  static std::shared_ptr<GameObject> FindWithTag(std::string_view tag);
  static std::vector<std::shared_ptr<GameObject>> FindGameObjectsWithTag(std::string_view tag);

  // Deferred to the end of the frame; until then the object is still there.
  void Destroy();
  bool pendingDestroy() const { return pendingDestroy_; }
  static void DontDestroyOnLoad(GameObject& go);

  // Runs f for each behaviour of this object that it had when the walk began: f may add
  // components (they are not visited). Components only ever join the list, so walking its
  // first n entries by index sees exactly those.
  template <class F>
  void forEachBehaviour(F&& f) const {
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
      Behaviour* b = components_[i]->asBehaviour();
      if (b && !b->destroyed()) f(*b);
    }
  }
  // Every object of the subtree, pre-order.
  void forEachInTree(const std::function<void(GameObject&)>& f);

  void reflect(Reflector& r) override;

 private:
  friend class Scene;
  void attach(const std::shared_ptr<Component>& c);
  void runActivation(const std::vector<GameObject*>& changed);
  void refreshHierarchyActive(std::vector<GameObject*>& changed, bool parentActive);
  void setSceneRecursive(Scene* s);
  // A component convertsTo has said is a T. Along a plain base that is a static cast, which
  // a lookup every frame does not want to pay a dynamic one for.
  template <class T>
  static std::shared_ptr<T> as(const std::shared_ptr<Component>& c) {
    if constexpr (requires { static_cast<T*>(std::declval<Component*>()); }) {
      return std::static_pointer_cast<T>(c);
    } else {
      return std::dynamic_pointer_cast<T>(c);
    }
  }
  template <class T>
  void collect(std::vector<std::shared_ptr<T>>& out, bool includeInactive) const {
    if (!includeInactive && !hierActive_) return;
    for (auto& c : components_)
      if (convertsTo<T>(*c) && !c->destroyed()) out.push_back(as<T>(c));
    for (auto& ch : children_) ch->collect<T>(out, includeInactive);
  }

  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool hierActive_ = true;
  bool pendingDestroy_ = false;
  Scene* scene_ = nullptr;        // non-owning: the scene owns us
  GameObject* parent_ = nullptr;  // non-owning: the parent owns us
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  Transform transform_;
};

}  // namespace eng
