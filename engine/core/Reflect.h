#pragma once
// The registration table through which an object lists its public fields and operations by
// name. An object writes one line per member in its reflect():
//
//   void reflect(Reflector& r) override {
//     Base::reflect(r);
//     r.field("comp", comp);
//     r.op("Level_complet", [this] { Level_complet(); });
//   }

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Value.h"

namespace eng {

struct Member {
  std::string name;
  bool isOp = false;
  std::function<Value()> get;              // fields and properties
  std::function<void(const Value&)> set;   // empty for read-only properties
  std::function<void(const Value&)> call;  // operations; the argument may be monostate
};

class Reflector {
 public:
  template <class T>
  void field(std::string_view name, T& ref) {
    Member m;
    m.name = name;
    m.get = [&ref]() -> Value {
      if constexpr (std::is_same_v<T, bool>)
        return ref;
      else if constexpr (std::is_integral_v<T>)
        return static_cast<int>(ref);
      else if constexpr (std::is_floating_point_v<T>)
        return static_cast<double>(ref);
      else
        return Value(ref);
    };
    m.set = [&ref](const Value& v) {
      if constexpr (std::is_same_v<T, bool>)
        ref = toBool(v);
      else if constexpr (std::is_integral_v<T>)
        ref = static_cast<T>(toInt(v));
      else if constexpr (std::is_floating_point_v<T>)
        ref = static_cast<T>(toDouble(v));
      else if constexpr (std::is_same_v<T, std::string>)
        ref = toString(v);
      else
        ref = toVec3(v);
    };
    members_.push_back(std::move(m));
  }

  void prop(std::string_view name, std::function<Value()> get,
            std::function<void(const Value&)> set = {}) {
    members_.push_back(Member{std::string(name), false, std::move(get), std::move(set), {}});
  }

  void op(std::string_view name, std::function<void()> fn) {
    members_.push_back(
        Member{std::string(name), true, {}, {}, [fn = std::move(fn)](const Value&) { fn(); }});
  }
  void opArg(std::string_view name, std::function<void(const Value&)> fn) {
    members_.push_back(Member{std::string(name), true, {}, {}, std::move(fn)});
  }

  const std::vector<Member>& members() const { return members_; }
  const Member* find(std::string_view name, bool op) const {
    for (auto& m : members_)
      if (m.name == name && m.isOp == op) return &m;
    return nullptr;
  }

 private:
  std::vector<Member> members_;
};

}  // namespace eng
