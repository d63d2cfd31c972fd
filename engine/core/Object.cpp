#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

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

bool Object::setField(std::string_view name, const Value& v) {
  auto r = members();
  auto* m = r.find(name, false);
  if (!m || !m->set) return false;
  m->set(v);
  return true;
}

bool Object::getField(std::string_view name, Value& out) {
  auto r = members();
  auto* m = r.find(name, false);
  if (!m || !m->get) return false;
  out = m->get();
  return true;
}

bool Object::call(std::string_view name, const Value& arg) {
  auto r = members();
  auto* m = r.find(name, true);
  if (!m) return false;
  m->call(arg);
  return true;
}

}  // namespace eng
