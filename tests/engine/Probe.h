/*
 * Records the hooks a behaviour receives as "id.Hook" lines, so a test can compare their order
 * across objects. Probes given the same journal append to one list. The update hooks run too often
 * for that and are counted instead.
 */
#pragma once
// A behaviour that writes every hook it receives into a shared journal.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace test {

using Journal = std::vector<std::string>;

class Probe : public eng::Behaviour {
 public:
  Probe(std::shared_ptr<Journal> j, std::string id) : j_(std::move(j)), id_(std::move(id)) {}
  void Awake() override { note("Awake"); }
  void OnEnable() override { note("OnEnable"); }
  void Start() override { note("Start"); }
  void FixedUpdate() override { ++fixedSteps; }
  void Update() override {
    ++updates;
    // The count goes up before the throw, so an update that fails is still counted.
    if (throwInUpdate) throw std::runtime_error("boom");
  }
  void LateUpdate() override { ++lateUpdates; }
  void OnDisable() override { note("OnDisable"); }
  void OnDestroy() override { note("OnDestroy"); }
  void OnApplicationPause(bool p) override { note(p ? "Pause" : "Resume"); }
  void OnApplicationFocus(bool f) override { note(f ? "Focus" : "Blur"); }
  // The base lists its members first, which keeps inherited ones such as "enabled" reachable by
  // name.
  void reflect(eng::Reflector& r) override {
    Behaviour::reflect(r);
    r.field("updates", updates);
    r.op("Ping", [this] { note("Ping"); });
  }

  int fixedSteps = 0, updates = 0, lateUpdates = 0;
  bool throwInUpdate = false;

 private:
  void note(const char* what) { j_->push_back(id_ + "." + what); }
  std::shared_ptr<Journal> j_;
  std::string id_;
};

}  // namespace test
