#pragma once
// The registration table through which an object lists its public fields and operations by
// name. An object writes one line per member in its reflect():
//
//   void reflect(Reflector& r) override {
//     Base::reflect(r);
//     r.field("comp", comp);
//     r.op("Level_complet", [this] { Level_complet(); });
//   }

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Value.h"

namespace eng {

class Object;
template <class T>
class Ref;

struct Member {
  std::string name;
  bool isOp = false;
  std::function<Value()> get;              // fields and properties
  std::function<void(const Value&)> set;   // empty for read-only properties
  std::function<void(const Value&)> call;  // operations; the argument may be monostate
  // Operations of several arguments get them all, in order; `arity` is how many an
  // operation takes (op 0, opArg 1, opArgs n).
  std::function<void(const std::vector<Value>&)> callArgs;
  size_t arity = 0;
  // Reference fields: the object referred to (null when unset or gone).
  std::function<std::shared_ptr<Object>()> object;
  // Array fields: element count, and elements as objects or as values.
  std::function<size_t()> count;
  std::function<std::shared_ptr<Object>(size_t)> element;
  std::function<Value(size_t)> elementValue;
  std::function<void(size_t, const Value&)> setElement;  // value arrays, element by element
};

template <class T>
Value toValue(const T& ref) {
  if constexpr (std::is_same_v<T, bool>) {
    return ref;
  } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
    return static_cast<int>(ref);
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<double>(ref);
  } else {
    return Value(ref);
  }
}

template <class T>
void fromValue(T& ref, const Value& v) {
  if constexpr (std::is_same_v<T, bool>) {
    ref = toBool(v);
  } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
    ref = static_cast<T>(toInt(v));
  } else if constexpr (std::is_floating_point_v<T>) {
    // A double beyond the field's range is undefined behaviour in a plain cast.
    const double d = toDouble(v);
    constexpr double kMax = static_cast<double>(std::numeric_limits<T>::max());
    ref = static_cast<T>(std::isfinite(d) ? std::clamp(d, -kMax, kMax) : d);
  } else if constexpr (std::is_same_v<T, std::string>) {
    ref = toString(v);
  } else {
    ref = toVec3(v);
  }
}

class Reflector {
 public:
  template <class T>
  void field(std::string_view name, T& ref) {
    if (skip()) return;
    Member m;
    m.name = name;
    m.get = [&ref]() -> Value { return toValue(ref); };
    m.set = [&ref](const Value& v) { fromValue(ref, v); };
    members_.push_back(std::move(m));
  }
  template <class T>
  void field(std::string_view name, Ref<T>& ref) {
    if (skip()) return;
    Member m;
    m.name = name;
    m.object = [&ref]() -> std::shared_ptr<Object> { return ref.lock(); };
    members_.push_back(std::move(m));
  }
  template <class T>
  void field(std::string_view name, std::vector<Ref<T>>& refs) {
    if (skip()) return;
    Member m;
    m.name = name;
    m.count = [&refs] { return refs.size(); };
    m.element = [&refs](size_t i) -> std::shared_ptr<Object> {
      return i < refs.size() ? refs[i].lock() : nullptr;
    };
    members_.push_back(std::move(m));
  }
  template <class T>
  void field(std::string_view name, std::vector<T>& values) {
    if (skip()) return;
    Member m;
    m.name = name;
    m.count = [&values] { return values.size(); };
    m.elementValue = [&values](size_t i) -> Value {
      return i < values.size() ? toValue(values[i]) : Value{};
    };
    if constexpr (!std::is_same_v<T, bool>) {  // vector<bool> hands out no references
      m.setElement = [&values](size_t i, const Value& v) {
        if (i < values.size()) fromValue(values[i], v);
      };
    } else {
      m.setElement = [&values](size_t i, const Value& v) {
        if (i < values.size()) values[i] = toBool(v);
      };
    }
    members_.push_back(std::move(m));
  }

  void prop(std::string_view name, std::function<Value()> get,
            std::function<void(const Value&)> set = {}) {
    if (skip()) return;
    Member m;
    m.name = name;
    m.get = std::move(get);
    m.set = std::move(set);
    members_.push_back(std::move(m));
  }
  void objectProp(std::string_view name, std::function<std::shared_ptr<Object>()> get) {
    if (skip()) return;
    Member m;
    m.name = name;
    m.object = std::move(get);
    members_.push_back(std::move(m));
  }

  void op(std::string_view name, std::function<void()> fn) {
    if (skip()) return;
    addOp(
        name, [fn = std::move(fn)](const Value&) { fn(); }, 0);
  }
  void opArg(std::string_view name, std::function<void(const Value&)> fn) {
    if (skip()) return;
    addOp(name, std::move(fn), 1);
  }

  // A reflector that keeps only the member at `index` of the reflect() order; the others
  // cost a count each. Object uses it with the class's table to reach one member by name.
  static Reflector picking(size_t index) {
    Reflector r;
    r.pick_ = index;
    return r;
  }
  // An operation of `arity` arguments; a by-name call with one argument leaves the rest
  // monostate.
  void opArgs(std::string_view name, size_t arity,
              std::function<void(const std::vector<Value>&)> fn) {
    if (skip()) return;
    addOp(
        name,
        [fn, arity](const Value& v) {
          std::vector<Value> args(arity);
          if (arity > 0) args[0] = v;
          fn(args);
        },
        arity);
    members_.back().callArgs = std::move(fn);
  }

  const std::vector<Member>& members() const { return members_; }
  const Member* find(std::string_view name, bool op) const {
    for (auto& m : members_)
      if (m.name == name && m.isOp == op) return &m;
    return nullptr;
  }

 private:
  static constexpr size_t kAll = static_cast<size_t>(-1);
  bool skip() { return pick_ != kAll && seen_++ != pick_; }
  void addOp(std::string_view name, std::function<void(const Value&)> fn, size_t arity) {
    Member m;
    m.name = name;
    m.isOp = true;
    m.arity = arity;
    m.call = std::move(fn);
    members_.push_back(std::move(m));
  }

  std::vector<Member> members_;
  size_t pick_ = kAll;
  size_t seen_ = 0;
};

}  // namespace eng
