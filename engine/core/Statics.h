#pragma once
// Process-wide registry of static fields by "Class::field", so tools and scenarios can read
// flags such as a static `instance` or `otherADClick`. A class registers its statics once,
// from its .cpp:
//
//   static const eng::StaticField regInstance("UIControler", "instance", UIControler::instance);
//   static const eng::StaticField regFlag("AdShowInterstitial", "otherADClick",
//                                         AdShowInterstitial::otherADClick);

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace eng {

struct StaticEntry {
  std::function<Value()> get;
  std::function<void(const Value&)> set;
  std::function<std::shared_ptr<Object>()> object;
};

std::map<std::string, StaticEntry>& statics();
const StaticEntry* findStatic(const std::string& className, const std::string& field);

class StaticField {
 public:
  template <class T>
  StaticField(const char* cls, const char* field, T& ref) {
    StaticEntry e;
    e.get = [&ref] { return toValue(ref); };
    e.set = [&ref](const Value& v) { fromValue(ref, v); };
    statics()[std::string(cls) + "::" + field] = std::move(e);
  }
  template <class T>
  StaticField(const char* cls, const char* field, Ref<T>& ref) {
    StaticEntry e;
    e.object = [&ref]() -> std::shared_ptr<Object> { return ref.lock(); };
    statics()[std::string(cls) + "::" + field] = std::move(e);
  }
};

}  // namespace eng
