#pragma once
// Base of everything that lives in a scene, and the weak handle that reaches it safely.

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Reflect.h"

namespace eng {

// Thrown when a reference to a destroyed or never-assigned object is used. Hooks catch it
// like any other exception, log it and the frame goes on: a bad reference costs one error
// line, never the game.
class MissingReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Object {
 public:
  virtual ~Object() = default;

  // Lists fields and operations by name; derived classes call their base first.
  virtual void reflect(Reflector& r) { (void)r; }
  Reflector members();
  [[nodiscard]] bool setField(std::string_view name, const Value& v);
  [[nodiscard]] bool getField(std::string_view name, Value& out);
  [[nodiscard]] bool call(std::string_view name, const Value& arg = {});

  // The class name without namespaces, e.g. "Level_Manager_Milk".
  std::string typeName() const;

  bool destroyed() const { return destroyed_; }

 protected:
  friend class GameObject;
  friend class Scene;
  bool destroyed_ = false;

 private:
  // The member of that name alone, found through its class's table.
  Reflector memberNamed(std::string_view name, bool op);
};

std::string demangle(const char* mangled);

// A weak, checked handle. Holding one never keeps its target alive; using one whose target
// is gone throws MissingReferenceError naming the type.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const std::shared_ptr<U>& p) : ptr_(p) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.weak()) {}

  // Null when never set, expired, or destroyed (destroy takes effect at the end of a frame).
  T* get() const {
    auto p = ptr_.lock();
    if (!p || p->destroyed()) return nullptr;
    return p.get();
  }
  std::shared_ptr<T> lock() const {
    auto p = ptr_.lock();
    if (!p || p->destroyed()) return nullptr;
    return p;
  }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* p = get();
    if (!p) throw MissingReferenceError("missing reference to " + demangle(typeid(T).name()));
    return *p;
  }
  const std::weak_ptr<T>& weak() const { return ptr_; }
  void reset() { ptr_.reset(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  std::weak_ptr<T> ptr_;
};

}  // namespace eng
