/*
 * Tests pass a builder to open(), create objects in it with the helpers below, then move them,
 * advance time with steps() and collect what was heard with take(). Listeners made by listen()
 * share the fixture's one journal, so its lines keep the order of calls across objects. Since
 * take() also empties the journal, each check covers only the events since the previous one.
 */
#pragma once
// A scene fixture for the physics components: a runtime, a one-scene build list filled by
// the test, and a behaviour that writes every trigger and collision it hears into a journal.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace physics_scene_test {

using Journal = std::vector<std::string>;

// Lines read "<own name> <event> <other tag>/<other name>".
class Listener : public eng::Behaviour {
 public:
  explicit Listener(std::shared_ptr<Journal> j) : j_(std::move(j)) {}
  void OnTriggerEnter(eng::Collider& o) override {
    note("enter", o.tag(), o.name());
    // Runs after the line is written, so a hook that throws or switches an object off still leaves
    // its own enter in the journal.
    if (onEnter) onEnter(o);
  }
  void OnTriggerStay(eng::Collider& o) override { note("stay", o.tag(), o.name()); }
  void OnTriggerExit(eng::Collider& o) override { note("exit", o.tag(), o.name()); }
  void OnCollisionEnter(eng::Collision& c) override {
    note("collide", c.gameObject().tag(), c.gameObject().name());
    lastCollision = c;
  }
  std::function<void(eng::Collider&)> onEnter;
  eng::Collision lastCollision;

 private:
  void note(const char* what, const std::string& tag, const std::string& name) {
    j_->push_back(gameObject().name() + " " + what + " " + tag + "/" + name);
  }
  std::shared_ptr<Journal> j_;
};

class PhysicsScene : public testing::Test {
 protected:
  void SetUp() override {
    eng::Log::setEcho(false);
    eng::Log::clear();
  }
  // Builds the scene with `build` and opens it.
  void open(std::function<void(eng::Scene&)> build) {
    rt.scenes().setBuildList({{"physics", std::move(build)}});
    rt.scenes().loadNow(0);
  }
  eng::Scene& scene() { return rt.scenes().activeScene(); }
  void steps(int n) {
    // One frame of 0.02 s gives one physics step; a frame of 0.04 s gives two.
    for (int i = 0; i < n; ++i) rt.frame(0.02);
  }
  std::shared_ptr<eng::GameObject> object(eng::Scene& s, const std::string& name,
                                          const std::string& tag, glm::vec3 at,
                                          eng::GameObject* parent = nullptr) {
    auto go = s.CreateObject(name, parent);
    go->setTag(tag);
    // With a parent, the position is local: {1.6, 0, 0} under a truck at {10, 0, 0} turned 90
    // degrees about Y lands at {10, 0, -1.6} in the world.
    if (parent) {
      go->transform().setLocalPosition(at);
    } else {
      go->transform().setPosition(at);
    }
    return go;
  }
  std::shared_ptr<Listener> listen(eng::GameObject& go) { return go.AddComponent<Listener>(j); }
  std::shared_ptr<eng::BoxCollider> box(eng::GameObject& go, glm::vec3 size, bool trigger) {
    auto c = go.AddComponent<eng::BoxCollider>();
    c->setSize(size);
    c->setIsTrigger(trigger);
    return c;
  }
  std::shared_ptr<eng::Rigidbody> body(eng::GameObject& go, bool kinematic) {
    auto rb = go.AddComponent<eng::Rigidbody>();
    rb->setIsKinematic(kinematic);
    return rb;
  }
  Journal take() {
    // Moves the vector's contents, not the shared pointer, so listeners keep writing to the same
    // journal. The clear() is needed because a moved-from vector has no guaranteed contents.
    Journal out = std::move(*j);
    j->clear();
    return out;
  }

  eng::Runtime rt;
  // Destroyed before rt, being declared after it; a listener that is still alive then keeps the
  // journal through its own share.
  std::shared_ptr<Journal> j = std::make_shared<Journal>();
};

}  // namespace physics_scene_test
