/*
 * Turns a reference string from a scenario into a live object, a value that can be read and
 * sometimes set, or an operation that can be called. The text is first parsed into a head and a
 * list of dotted segments without touching the game. The head then finds a starting object, and
 * each segment moves one step on through reflected members, the owning object, children or
 * components. The lookup helpers report through an error string: left empty it means "not here,
 * keep looking", filled in it ends the search. Remarks on ambiguous names collect in a list that
 * the runner empties after each step.
 */
#include "app/scenario/RefResolver.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Statics.h"

namespace app {

namespace {

// One list for the whole process, kept until takeStepNotes empties it, so a new run has to empty
// it before its first step.
std::vector<std::string>& stepNotes() {
  static std::vector<std::string> notes;
  return notes;
}

// A whole decimal number that fits, never an exception: REFs come from scripts.
bool readIndex(const std::string& digits, long long& out) {
  // from_chars would accept a leading minus, so only digits get past this line. A number of twenty
  // nines passes here but overflows long long; r.ec reports that below and it is refused too.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  auto r = std::from_chars(digits.data(), digits.data() + digits.size(), out);
  return r.ec == std::errc() && r.ptr == digits.data() + digits.size();
}

struct Segment {
  std::string name;
  // -1 means no [i] was written. readIndex yields nothing negative, so the two cases can't be
  // confused.
  long long index = -1;
};

// One name of a #path: `Name` or `Name@i`.
struct NamePart {
  std::string name;
  long long pick = -1;
};

// The parsed text of one reference. For `Game::player.items[2].x` the kind is Static, head is
// Game, field is player, and segs holds items with index 2 and x with index -1. For a #name, head
// stays empty and path is filled instead, with at least one part.
struct ParsedRef {
  enum class Kind { Class, Static, Name, Tag } kind = Kind::Class;
  std::string head;   // class, static's class, or tag
  std::string field;  // static field
  std::vector<NamePart> path;
  std::vector<Segment> segs;
};

bool splitSegments(const std::string& path, std::vector<Segment>& out, std::string& error) {
  size_t i = 0;
  // The loop also runs with i equal to the size, which is how a trailing dot is caught: `hp.`
  // leaves i at 3, and the empty part found there is refused.
  while (i <= path.size()) {
    size_t dot = path.find('.', i);
    std::string part = path.substr(i, dot == std::string::npos ? std::string::npos : dot - i);
    Segment s;
    auto br = part.find('[');
    if (br != std::string::npos) {
      // Everything between the first '[' and the closing ']' must be one number, so `grid[1][2]`
      // fails on `1][2`. The last character is tested first because a part such as `grid[` would
      // otherwise make the length below wrap under zero.
      if (part.back() != ']' || !readIndex(part.substr(br + 1, part.size() - br - 2), s.index)) {
        error = "bad index in '" + part + "' (a whole number from 0)";
        return false;
      }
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

bool splitNamePath(const std::string& head, std::vector<NamePart>& out, std::string& error) {
  size_t i = 0;
  while (true) {
    size_t slash = head.find('/', i);
    std::string part = head.substr(i, slash == std::string::npos ? std::string::npos : slash - i);
    NamePart p;
    // The last '@' starts the pick, so `A@B@2` is the third object named `A@B`, while `A@B` alone
    // is refused because B is not a number.
    if (auto at = part.rfind('@'); at != std::string::npos) {
      if (!readIndex(part.substr(at + 1), p.pick)) {
        error = "bad pick in '" + part + "' (Name@i, i a whole number from 0)";
        return false;
      }
      part = part.substr(0, at);
    }
    if (part.empty()) {
      error = "empty object name in '#" + head + "'";
      return false;
    }
    p.name = part;
    out.push_back(p);
    if (slash == std::string::npos) return true;
    i = slash + 1;
  }
}

bool parseRef(const std::string& ref, ParsedRef& out, std::string& error) {
  if (ref.empty()) {
    error = "empty reference";
    return false;
  }
  size_t rest = std::string::npos;
  auto colons = ref.find("::");
  // These prefixes are tested before "::", so `#A::B` is an object name and not a static field.
  // The head ends at the first dot, which means neither a name nor a tag can contain one.
  if (ref[0] == '#' || ref.rfind("tag:", 0) == 0) {
    bool byName = ref[0] == '#';
    size_t from = byName ? 1 : 4;
    rest = ref.find('.', from);
    std::string head =
        ref.substr(from, rest == std::string::npos ? std::string::npos : rest - from);
    if (byName) {
      out.kind = ParsedRef::Kind::Name;
      if (!splitNamePath(head, out.path, error)) return false;
    } else {
      out.kind = ParsedRef::Kind::Tag;
      out.head = head;
      if (head.empty()) {
        error = "empty tag in '" + ref + "'";
        return false;
      }
    }
  } else if (colons != std::string::npos && colons < ref.find('.')) {
    // Reached only when "::" comes before the first dot; without a dot, find returns npos, which
    // is larger than any position. `Game.a::b` therefore goes to the class branch below, with
    // `a::b` as a segment.
    out.kind = ParsedRef::Kind::Static;
    out.head = ref.substr(0, colons);
    rest = ref.find('.', colons + 2);
    out.field =
        ref.substr(colons + 2, rest == std::string::npos ? std::string::npos : rest - colons - 2);
    if (out.head.empty() || out.field.empty()) {
      error = "a static field is Class::field";
      return false;
    }
  } else {
    rest = ref.find('.');
    out.head = ref.substr(0, rest);
    if (out.head.empty()) {
      error = "empty class name in '" + ref + "'";
      return false;
    }
  }
  return rest == std::string::npos || splitSegments(ref.substr(rest + 1), out.segs, error);
}

// Loops over a copy of the root list, so f may change a scene's roots without breaking the loop.
// Nothing is filtered here: callers skip destroyed or inactive objects themselves.
void forEachObject(const std::function<void(eng::GameObject&)>& f) {
  eng::Runtime::current().scenes().forEachLoaded([&](eng::Scene& s) {
    for (auto& r : std::vector(s.roots())) r->forEachInTree(f);
  });
}

// A static `instance` that is set wins without any search. When it is missing or null, active
// objects are searched for live components of exactly this type name, and anything but one match
// is an error, so a script never gets an arbitrary instance.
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

// Of the objects of one name (in scene order): the picked one, else the first active one
// (noting when there are several), else the first.
std::shared_ptr<eng::GameObject> pickNamed(const std::vector<std::shared_ptr<eng::GameObject>>& all,
                                           const NamePart& part, const std::string& where,
                                           std::string& error) {
  // A pick counts active and inactive objects alike. With three of a name, the first of them
  // inactive, @0 is that inactive one, while no pick at all gives the second.
  if (part.pick >= 0) {
    if (static_cast<unsigned long long>(part.pick) < all.size()) return all[part.pick];
    error = "no object named '" + part.name + "'" + where + " at @" + std::to_string(part.pick) +
            " (" + std::to_string(all.size()) + " of that name)";
    return nullptr;
  }
  if (all.empty()) {
    error = "no object named '" + part.name + "'" + where;
    return nullptr;
  }
  std::vector<std::shared_ptr<eng::GameObject>> active;
  std::copy_if(all.begin(), all.end(), std::back_inserter(active),
               [](auto& g) { return g->activeInHierarchy(); });
  if (active.size() > 1)
    noteOnStep("'" + part.name + "'" + where + " matches " + std::to_string(active.size()) +
               " active objects, took the first (" + part.name + "@i picks one)");
  return active.empty() ? all.front() : active.front();
}

// Only the first name is searched for in all loaded scenes; each later one must be a direct child
// of the object just found. There is no going back: if the chosen parent lacks the child, other
// parents of the same name are not tried.
std::shared_ptr<eng::GameObject> findByPath(const std::vector<NamePart>& path, std::string& error) {
  std::vector<std::shared_ptr<eng::GameObject>> all;
  forEachObject([&](eng::GameObject& g) {
    if (!g.destroyed() && g.name() == path[0].name)
      all.push_back(std::static_pointer_cast<eng::GameObject>(g.shared_from_this()));
  });
  auto cur = pickNamed(all, path[0], "", error);
  for (size_t i = 1; cur && i < path.size(); ++i) {
    all.clear();
    for (auto& c : cur->children())
      if (!c->destroyed() && c->name() == path[i].name) all.push_back(c);
    cur = pickNamed(all, path[i], " under '" + cur->name() + "'", error);
  }
  return cur;
}

// What one segment led to. With found set, exactly one reading applies: op, or a value with an
// optional set, or object, which may be null when the field itself is null.
struct Step {
  std::shared_ptr<eng::Object> object;
  bool isValue = false;
  eng::Value value;
  std::function<void(const eng::Value&)> set;
  std::function<void(const std::vector<eng::Value>&)> op;
  size_t arity = 0;
  bool found = false;
};

// An element of a reflected array: an object, or a value that is writable where the array
// lets it be.
void arrayElement(Step& st, const std::shared_ptr<eng::Reflector>& r, const eng::Member* m,
                  const std::shared_ptr<eng::Object>& obj, size_t i) {
  if (m->element) {
    st.object = m->element(i);
    return;
  }
  st.isValue = true;
  st.value = m->elementValue(i);
  if (m->setElement) st.set = [r, m, obj, i](const eng::Value& v) { m->setElement(i, v); };
}

// Looks a member up on one object (no fall-through to components).
Step memberOf(const std::shared_ptr<eng::Object>& obj, const Segment& seg, bool wantOp,
              std::string& error) {
  Step st;
  auto r = std::make_shared<eng::Reflector>(obj->members());
  if (wantOp) {
    if (auto* m = r->find(seg.name, true)) {
      st.found = true;
      st.arity = m->arity;
      // m comes from the reflector r, so r is captured with it, and obj keeps the target alive
      // until the caller runs the operation. Without callArgs, only the first argument is passed
      // on, or an empty value when there is none.
      st.op = [r, m, obj](const std::vector<eng::Value>& args) {
        if (m->callArgs)
          m->callArgs(args);
        else
          m->call(args.empty() ? eng::Value{} : args[0]);
      };
    }
    return st;
  }
  auto* m = r->find(seg.name, false);
  if (!m) {
    // Asked only after the reflected members, so a flag can't hide a real member of the animator.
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
      // found goes back to false with the error filled in. That stops walk from looking for the
      // same name on other components and losing this more exact message.
      st.found = false;
      return st;
    }
    size_t n = m->count();
    if (static_cast<unsigned long long>(seg.index) >= n) {
      error = seg.name + "[" + std::to_string(seg.index) + "] is out of range (" +
              std::to_string(n) + " entries)";
      st.found = false;
      return st;
    }
    arrayElement(st, r, m, obj, static_cast<size_t>(seg.index));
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
  // A member without a getter reads as an empty value. One without a setter leaves set empty, and
  // callers take that as read-only.
  st.value = m->get ? m->get() : eng::Value{};
  if (m->set) st.set = [r, m, obj](const eng::Value& v) { m->set(v); };
  return st;
}

// `child[i]` of an object, by its order among the children.
Step childOf(eng::GameObject& go, const Segment& seg, std::string& error) {
  Step st;
  // The cast relies on walk passing only indexes from 0 up; -1 would turn into a huge number and
  // be reported as out of range.
  if (static_cast<unsigned long long>(seg.index) >= go.childCount()) {
    error = "child[" + std::to_string(seg.index) + "] is out of range ('" + go.name() + "' has " +
            std::to_string(go.childCount()) + " children)";
    return st;
  }
  st.found = true;
  st.object = go.children()[static_cast<size_t>(seg.index)];
  return st;
}

// A member of an object, else of the object it sits on, else of its components.
Step walk(const std::shared_ptr<eng::Object>& obj, const Segment& seg, bool wantOp,
          std::string& error) {
  auto go = std::dynamic_pointer_cast<eng::GameObject>(obj);
  if (auto comp = std::dynamic_pointer_cast<eng::Component>(obj)) {
    // Both names lead to the game object, since position and rotation are reached through it. On a
    // component this comes before its own members, while on a game object a reflected member of
    // that name wins.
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
      go = std::static_pointer_cast<eng::GameObject>(comp->gameObject().shared_from_this());
    if (!go) return st;
    st = memberOf(go, seg, wantOp, error);
    if (st.found || !error.empty()) return st;
  } else if (!wantOp && (seg.name == "transform" || seg.name == "gameObject")) {
    st.found = true;
    st.object = go;
    return st;
  }
  // The order from here on decides what a name means: children, then a component named by its
  // type, then the members of each component in turn. The first match ends the search.
  if (!wantOp && seg.name == "child" && seg.index >= 0) return childOf(*go, seg, error);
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

// The start of a reference: an object, or (a static value field) the whole answer.
bool resolveHead(const ParsedRef& p, std::shared_ptr<eng::Object>& cur, Resolved& out,
                 std::string& error) {
  switch (p.kind) {
    case ParsedRef::Kind::Name:
      cur = findByPath(p.path, error);
      return cur != nullptr;
    case ParsedRef::Kind::Tag:
      cur = eng::GameObject::FindWithTag(p.head);
      if (!cur) error = "no active object tagged '" + p.head + "'";
      return cur != nullptr;
    case ParsedRef::Kind::Static: {
      auto* st = eng::findStatic(p.head, p.field);
      if (!st) {
        error = "no static field " + p.head + "::" + p.field;
        return false;
      }
      if (st->object) {
        // A null static object is no error in itself. It only becomes one in resolvePath if
        // another segment follows.
        cur = st->object();
        return true;
      }
      if (!p.segs.empty()) {
        error = p.head + "::" + p.field + " is a value";
        return false;
      }
      out.isValue = true;
      out.value = st->get();
      out.set = st->set;
      return true;
    }
    case ParsedRef::Kind::Class:
      cur = findClass(p.head, error);
      return cur != nullptr;
  }
  return false;
}

Resolved resolvePath(const ParsedRef& p, bool wantOp, std::string& error) {
  Resolved out;
  std::shared_ptr<eng::Object> cur;
  // A static value field is already the whole answer, with no object to walk on from.
  if (!resolveHead(p, cur, out, error) || out.isValue) return out;
  bool curIsValue = false;
  for (size_t i = 0; i < p.segs.size(); ++i) {
    const Segment& seg = p.segs[i];
    bool last = i + 1 == p.segs.size();
    if (curIsValue) {
      // x, y, z of a position.
      auto* v = std::get_if<glm::vec3>(&out.value);
      // The axis replaces the vector in out.value and loses its setter, so `obj.position.x` can be
      // read but not set. A further segment fails, because the value is then a number and no
      // longer a vec3.
      int axis = seg.name == "x" ? 0 : seg.name == "y" ? 1 : seg.name == "z" ? 2 : -1;
      if (!v || axis < 0) {
        error = "'" + seg.name + "' of a value";
        return out;
      }
      out.value = static_cast<double>((*v)[axis]);
      out.set = nullptr;
      continue;
    }
    if (!cur) {
      error = "null reference before '" + seg.name + "'";
      return out;
    }
    // Only the last segment may name an operation; those before it are looked up as ordinary
    // members that lead to its object.
    Step st = walk(cur, seg, wantOp && last, error);
    if (!st.found) {
      if (error.empty()) error = "'" + seg.name + "' not found on " + cur->typeName();
      return out;
    }
    if (st.op) {
      out.op = st.op;
      out.arity = st.arity;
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
  // Reached with wantOp when the reference names no member at all, as in `Game`, or ends at an
  // axis of a position.
  if (wantOp) {
    error = "not an operation";
    return out;
  }
  // cur may be null here, and that counts as resolved: the reference ends at an empty field.
  if (!curIsValue) out.object = cur;
  return out;
}

}  // namespace

// Anything that is not a component on an object comes back unchanged, null included, so callers
// can pass a failed result straight in.
std::shared_ptr<eng::Object> ownerObject(const std::shared_ptr<eng::Object>& o) {
  if (auto c = std::dynamic_pointer_cast<eng::Component>(o); c && c->hasGameObject())
    return c->gameObject().shared_from_this();
  return o;
}

bool validRef(const std::string& ref, std::string& error) {
  ParsedRef p;
  if (parseRef(ref, p, error)) return true;
  error = "bad reference '" + ref + "': " + error;
  return false;
}

Resolved resolveRef(const std::string& ref, bool wantOp) {
  ParsedRef p;
  std::string error;
  Resolved out;
  if (parseRef(ref, p, error)) out = resolvePath(p, wantOp, error);
  // An error can turn up after out was partly filled, as in `obj.position.w`, where the position
  // is already stored. Starting again from an empty result keeps a caller from using that half
  // answer.
  if (!error.empty()) {
    out = Resolved{};
    out.error = "cannot resolve " + ref + ": " + error;
  }
  return out;
}

void noteOnStep(const std::string& note) {
  auto& notes = stepNotes();
  if (std::find(notes.begin(), notes.end(), note) == notes.end()) notes.push_back(note);
}

std::vector<std::string> takeStepNotes() { return std::exchange(stepNotes(), {}); }

}  // namespace app
