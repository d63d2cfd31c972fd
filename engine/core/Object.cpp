#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace eng {

std::string demangle(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> out(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && out ? out.get() : mangled;
  auto pos = name.rfind("::");
  return pos == std::string::npos ? name : name.substr(pos + 2);
}

std::string Object::typeName() const { return demangle(typeid(*this).name()); }

Reflector Object::members() {
  Reflector r;
  reflect(r);
  return r;
}

namespace {

// Where each member of a class stands in its reflect() order, by kind and name; made from
// the first object of the class that is asked, then shared by all of them.
struct ClassTable {
  std::unordered_map<std::string, size_t> fields, ops;
};

const ClassTable& tableOf(Object& o) {
  static std::mutex mutex;
  static std::unordered_map<std::type_index, ClassTable> tables;
  const std::type_index type(typeid(o));
  {
    std::lock_guard lock(mutex);
    if (auto it = tables.find(type); it != tables.end()) return it->second;
  }
  ClassTable t;
  const Reflector all = o.members();
  const auto& list = all.members();
  for (size_t i = 0; i < list.size(); ++i)
    (list[i].isOp ? t.ops : t.fields).try_emplace(list[i].name, i);  // the first one wins
  std::lock_guard lock(mutex);
  return tables.try_emplace(type, std::move(t)).first->second;
}

}  // namespace

Reflector Object::memberNamed(std::string_view name, bool op) {
  const ClassTable& t = tableOf(*this);
  const auto& index = op ? t.ops : t.fields;
  const auto it = index.find(std::string(name));
  if (it == index.end()) return members();  // not in the class's table: look in full
  Reflector one = Reflector::picking(it->second);
  reflect(one);
  // A class whose reflect() lists other members for some objects is read in full.
  if (!one.find(name, op)) return members();
  return one;
}

bool Object::setField(std::string_view name, const Value& v) {
  auto r = memberNamed(name, false);
  auto* m = r.find(name, false);
  if (!m || !m->set) return false;
  m->set(v);
  return true;
}

bool Object::getField(std::string_view name, Value& out) {
  auto r = memberNamed(name, false);
  auto* m = r.find(name, false);
  if (!m || !m->get) return false;
  out = m->get();
  return true;
}

bool Object::call(std::string_view name, const Value& arg) {
  auto r = memberNamed(name, true);
  auto* m = r.find(name, true);
  if (!m) return false;
  m->call(arg);
  return true;
}

}  // namespace eng
