#include "app/scenario/RefResolver.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Statics.h"

namespace app {

namespace {

struct Segment {
  std::string name;
  long long index = -1;
};

bool splitSegments(const std::string& path, std::vector<Segment>& out, std::string& error) {
  size_t i = 0;
  while (i <= path.size()) {
    size_t dot = path.find('.', i);
    std::string part = path.substr(i, dot == std::string::npos ? std::string::npos : dot - i);
    Segment s;
    auto br = part.find('[');
    if (br != std::string::npos) {
      if (part.back() != ']') {
        error = "bad index in '" + part + "'";
        return false;
      }
      std::string num = part.substr(br + 1, part.size() - br - 2);
      if (num.empty() || num.find_first_not_of("0123456789") != std::string::npos) {
        error = "bad index in '" + part + "'";
        return false;
      }
      s.index = std::stoll(num);
      part = part.substr(0, br);
    }
    if (part.empty()) {
      error = "empty name in '" + path + "'";
      return false;
    }
    s.name = part;
    out.push_back(s);
    if (dot == std::string::npos) break;
    i = dot + 1;
  }
  return true;
}

void forEachObject(const std::function<void(eng::GameObject&)>& f) {
  eng::Runtime::current().scenes().forEachLoaded([&](eng::Scene& s) {
    for (auto& r : std::vector(s.roots())) r->forEachInTree(f);
  });
}

std::shared_ptr<eng::Object> findClass(const std::string& cls, std::string& error) {
  if (auto* st = eng::findStatic(cls, "instance"); st && st->object)
    if (auto o = st->object()) return o;
  std::vector<std::shared_ptr<eng::Component>> found;
  forEachObject([&](eng::GameObject& g) {
    if (!g.activeInHierarchy()) return;
    for (auto& c : g.components())
      if (!c->destroyed() && c->typeName() == cls) found.push_back(c);
  });
  if (found.size() == 1) return found[0];
  error = found.empty() ? "no active " + cls
                        : std::to_string(found.size()) + " active instances of " + cls;
  return nullptr;
}

struct Step {
  std::shared_ptr<eng::Object> object;
  bool isValue = false;
  eng::Value value;
  std::function<void(const eng::Value&)> set;
  std::function<void(const eng::Value&)> op;
  bool found = false;
};

// Looks a member up on one object (no fall-through to components).
Step memberOf(const std::shared_ptr<eng::Object>& obj, const Segment& seg, bool wantOp,
              std::string& error) {
  Step st;
  auto r = std::make_shared<eng::Reflector>(obj->members());
  if (wantOp) {
    if (auto* m = r->find(seg.name, true)) {
      st.found = true;
      st.op = [r, m, obj](const eng::Value& v) { m->call(v); };
    }
    return st;
  }
  auto* m = r->find(seg.name, false);
  if (!m) {
    if (auto* anim = dynamic_cast<eng::Animator*>(obj.get())) {
      // An animator flag never set reads false, as an animator's own default.
      st.found = true;
      st.isValue = true;
      st.value = anim->GetBool(seg.name);
      std::string flag = seg.name;
      st.set = [obj, anim, flag](const eng::Value& v) { anim->SetBool(flag, eng::toBool(v)); };
    }
    return st;
  }
  st.found = true;
  if (m->count) {
    if (seg.index < 0) {
      error = seg.name + " is an array: give an index";
      st.found = false;
      return st;
    }
    size_t n = m->count();
    if (static_cast<size_t>(seg.index) >= n) {
      error = seg.name + "[" + std::to_string(seg.index) + "] is out of range (" +
              std::to_string(n) + " entries)";
      st.found = false;
      return st;
    }
    if (m->element) {
      st.object = m->element(static_cast<size_t>(seg.index));
    } else {
      st.isValue = true;
      st.value = m->elementValue(static_cast<size_t>(seg.index));
    }
    return st;
  }
  if (seg.index >= 0) {
    error = seg.name + " is not an array";
    st.found = false;
    return st;
  }
  if (m->object) {
    st.object = m->object();
    return st;
  }
  st.isValue = true;
  st.value = m->get ? m->get() : eng::Value{};
  if (m->set) st.set = [r, m, obj](const eng::Value& v) { m->set(v); };
  return st;
}

// A member of an object, else of the object it sits on, else of its components.
Step walk(const std::shared_ptr<eng::Object>& obj, const Segment& seg, bool wantOp,
          std::string& error) {
  auto go = std::dynamic_pointer_cast<eng::GameObject>(obj);
  if (auto comp = std::dynamic_pointer_cast<eng::Component>(obj)) {
    if (!wantOp && (seg.name == "gameObject" || seg.name == "transform") && comp->hasGameObject()) {
      Step st;
      st.found = true;
      st.object = comp->gameObject().shared_from_this();
      return st;
    }
  }
  Step st = memberOf(obj, seg, wantOp, error);
  if (st.found || !error.empty()) return st;
  if (!go) {
    if (auto comp = std::dynamic_pointer_cast<eng::Component>(obj); comp && comp->hasGameObject())
      go = comp->gameObject().shared_from_this();
    if (!go) return st;
    st = memberOf(go, seg, wantOp, error);
    if (st.found || !error.empty()) return st;
  } else if (!wantOp && (seg.name == "transform" || seg.name == "gameObject")) {
    st.found = true;
    st.object = go;
    return st;
  }
  if (!wantOp && seg.index < 0)
    if (auto c = go->componentByTypeName(seg.name)) {
      st.found = true;
      st.object = c;
      return st;
    }
  for (auto& c : go->components()) {
    if (c->destroyed() || c.get() == obj.get()) continue;
    st = memberOf(c, seg, wantOp, error);
    if (st.found || !error.empty()) return st;
  }
  return st;
}

}  // namespace

std::shared_ptr<eng::Object> ownerObject(const std::shared_ptr<eng::Object>& o) {
  if (auto c = std::dynamic_pointer_cast<eng::Component>(o); c && c->hasGameObject())
    return c->gameObject().shared_from_this();
  return o;
}

Resolved resolveRef(const std::string& ref, bool wantOp) {
  Resolved out;
  if (ref.empty()) {
    out.error = "empty reference";
    return out;
  }
  std::string head, rest;
  std::shared_ptr<eng::Object> cur;
  bool curIsValue = false;
  size_t startRest = std::string::npos;

  auto colons = ref.find("::");
  if (ref[0] == '#' || ref.rfind("tag:", 0) == 0) {
    bool byName = ref[0] == '#';
    size_t from = byName ? 1 : 4;
    size_t dot = ref.find('.', from);
    head = ref.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
    cur = byName ? std::shared_ptr<eng::Object>(eng::GameObject::Find(head))
                 : std::shared_ptr<eng::Object>(eng::GameObject::FindWithTag(head));
    if (!cur) {
      out.error = byName ? "no active object named '" + head + "'"
                         : "no active object tagged '" + head + "'";
      return out;
    }
    startRest = dot;
  } else if (colons != std::string::npos && colons < ref.find('.')) {
    std::string cls = ref.substr(0, colons);
    size_t dot = ref.find('.', colons + 2);
    std::string field =
        ref.substr(colons + 2, dot == std::string::npos ? std::string::npos : dot - colons - 2);
    auto* st = eng::findStatic(cls, field);
    if (!st) {
      out.error = "no static field " + cls + "::" + field;
      return out;
    }
    if (st->object) {
      cur = st->object();
    } else {
      if (dot != std::string::npos) {
        out.error = cls + "::" + field + " is a value";
        return out;
      }
      out.isValue = true;
      out.value = st->get();
      out.set = st->set;
      return out;
    }
    startRest = dot;
  } else {
    size_t dot = ref.find('.');
    head = ref.substr(0, dot);
    std::string error;
    cur = findClass(head, error);
    if (!cur) {
      out.error = error;
      return out;
    }
    startRest = dot;
  }

  std::vector<Segment> segs;
  if (startRest != std::string::npos) {
    std::string error;
    if (!splitSegments(ref.substr(startRest + 1), segs, error)) {
      out.error = error;
      return out;
    }
  }
  for (size_t i = 0; i < segs.size(); ++i) {
    bool last = i + 1 == segs.size();
    if (curIsValue) {
      // x, y, z of a position.
      auto* v = std::get_if<glm::vec3>(&out.value);
      int axis = segs[i].name == "x" ? 0 : segs[i].name == "y" ? 1 : segs[i].name == "z" ? 2 : -1;
      if (!v || axis < 0) {
        out.error = "'" + segs[i].name + "' of a value";
        return out;
      }
      out.value = static_cast<double>((*v)[axis]);
      out.set = nullptr;
      continue;
    }
    if (!cur) {
      out.error = "null reference before '" + segs[i].name + "'";
      return out;
    }
    std::string error;
    Step st = walk(cur, segs[i], wantOp && last, error);
    if (!st.found) {
      out.error = !error.empty() ? error : "'" + segs[i].name + "' not found on " + cur->typeName();
      return out;
    }
    if (st.op) {
      out.op = st.op;
      return out;
    }
    if (st.isValue) {
      curIsValue = true;
      out.isValue = true;
      out.value = st.value;
      out.set = st.set;
    } else {
      cur = st.object;
    }
  }
  if (wantOp) {
    out.error = "'" + ref + "' is not an operation";
    return out;
  }
  if (!curIsValue) out.object = cur;
  return out;
}

}  // namespace app
