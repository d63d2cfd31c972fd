#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "Probe.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

using test::Journal;
using test::Probe;

namespace {

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::setEcho(false);
    eng::Log::clear();
    rt.scenes().setBuildList({{"one", [this](eng::Scene& s) { build(s); }}});
  }
  void build(eng::Scene& s) {
    root = s.CreateObject("Root");
    child = root->CreateChild("Child");
    rootProbe = root->AddComponent<Probe>(j, "root");
    childProbe = child->AddComponent<Probe>(j, "child");
  }
  eng::Runtime rt;
  std::shared_ptr<Journal> j = std::make_shared<Journal>();
  std::shared_ptr<eng::GameObject> root, child;
  std::shared_ptr<Probe> rootProbe, childProbe;
};

TEST_F(Lifecycle, BuiltSceneWakesOnActivationAndStartsBeforeFirstUpdate) {
  rt.scenes().loadNow(0);
  EXPECT_EQ(*j, (Journal{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
  EXPECT_EQ(rootProbe->updates, 0);
  rt.frame(1.0 / 60);
  EXPECT_EQ(*j, (Journal{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable",
                         "root.Start", "child.Start"}));
  EXPECT_EQ(rootProbe->updates, 1);
  EXPECT_EQ(rootProbe->lateUpdates, 1);
}

TEST_F(Lifecycle, ActivationChangesRunEnableAndDisableEachTimeAwakeOnce) {
  rt.scenes().loadNow(0);
  rt.frame(0.02);
  j->clear();
  root->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  root->SetActive(true);
  child->SetActive(false);
  child->SetActive(false);  // no change, no hook
  EXPECT_EQ(*j, (Journal{"root.OnDisable", "child.OnDisable", "root.OnEnable", "child.OnEnable",
                         "child.OnDisable"}));
  rt.frame(0.02);
  EXPECT_EQ(childProbe->updates, 1);  // only the first frame
}

TEST_F(Lifecycle, InactiveObjectWakesOnlyWhenFirstActivatedEvenIfDisabled) {
  rt.scenes().setBuildList({{"one", [this](eng::Scene& s) {
                               build(s);
                               child->SetActive(false);
                               childProbe->setEnabled(false);
                             }}});
  rt.scenes().loadNow(0);
  rt.frame(0.02);
  EXPECT_EQ(*j, (Journal{"root.Awake", "root.OnEnable", "root.Start"}));
  j->clear();
  child->SetActive(true);
  EXPECT_EQ(*j, (Journal{"child.Awake"}));
  childProbe->setEnabled(true);
  rt.frame(0.02);
  EXPECT_EQ(*j, (Journal{"child.Awake", "child.OnEnable", "child.Start"}));
}

TEST_F(Lifecycle, RuntimeCreatedObjectsWakeAtOnce) {
  rt.scenes().loadNow(0);
  auto go = rt.scenes().activeScene().CreateObject("Late");
  go->AddComponent<Probe>(j, "late");
  EXPECT_EQ(j->back(), "late.OnEnable");
}

TEST_F(Lifecycle, ExceptionInHookIsLoggedWithObjectBehaviourAndHookAndFrameGoesOn) {
  rt.scenes().loadNow(0);
  rootProbe->throwInUpdate = true;
  rt.frame(0.02);
  rt.frame(0.02);
  EXPECT_EQ(childProbe->updates, 2);
  EXPECT_EQ(rootProbe->lateUpdates, 2);
  EXPECT_TRUE(eng::Log::contains("Exception in Probe.Update on 'Root': boom"));
}

TEST_F(Lifecycle, DestroyIsDeferredToEndOfFrameThenRefsReadGone) {
  rt.scenes().loadNow(0);
  rt.frame(0.02);
  eng::Ref<eng::GameObject> ref(child);
  j->clear();
  child->Destroy();
  EXPECT_TRUE(ref);  // still there until the frame ends
  EXPECT_TRUE(j->empty());
  rt.frame(0.02);
  EXPECT_FALSE(ref);
  EXPECT_EQ(*j, (Journal{"child.OnDisable", "child.OnDestroy"}));
  EXPECT_EQ(root->childCount(), 0u);
  EXPECT_THROW(ref->name(), eng::MissingReferenceError);
}

TEST_F(Lifecycle, FindSeesActiveObjectsOnly) {
  rt.scenes().loadNow(0);
  child->setTag("Player");
  EXPECT_EQ(eng::GameObject::Find("Child"), child);
  EXPECT_EQ(eng::GameObject::FindWithTag("Player"), child);
  root->SetActive(false);
  EXPECT_EQ(eng::GameObject::Find("Child"), nullptr);
  EXPECT_EQ(eng::GameObject::FindWithTag("Player"), nullptr);
}

TEST_F(Lifecycle, FixedStepsFollowScaledTimeAndStopAtTimeScaleZero) {
  rt.scenes().loadNow(0);
  rt.runFrames(60, 1.0 / 60);  // one second
  EXPECT_EQ(rootProbe->fixedSteps, 50);
  eng::Time::setTimeScale(0);
  rt.runFrames(60, 1.0 / 60);
  EXPECT_EQ(rootProbe->fixedSteps, 50);
  EXPECT_DOUBLE_EQ(rt.time().deltaTime, 0.0);
  EXPECT_EQ(rootProbe->updates, 120);  // Update still runs
  eng::Time::setTimeScale(1);
  rt.frame(5.0);  // a long stall: catch-up is capped
  EXPECT_LE(rootProbe->fixedSteps, 50 + 17);
}

TEST_F(Lifecycle, PauseAndFocusReachEnabledBehaviours) {
  rt.scenes().loadNow(0);
  childProbe->setEnabled(false);
  j->clear();
  rt.applicationFocus(false);
  rt.applicationPause(true);
  rt.applicationPause(false);
  rt.applicationFocus(true);
  EXPECT_EQ(*j, (Journal{"root.Blur", "root.Pause", "root.Resume", "root.Focus"}));
}

TEST_F(Lifecycle, FieldsAndOperationsByName) {
  rt.scenes().loadNow(0);
  EXPECT_TRUE(rootProbe->setField("updates", eng::Value(7)));
  EXPECT_EQ(rootProbe->updates, 7);
  EXPECT_TRUE(rootProbe->call("Ping"));
  EXPECT_FALSE(rootProbe->call("Nope"));
  EXPECT_TRUE(rootProbe->setField("enabled", eng::Value(false)));
  EXPECT_EQ(j->back(), "root.OnDisable");
  EXPECT_EQ(root->componentByTypeName("Probe"), rootProbe);
}

}  // namespace

namespace {

// Turns others on and off from its own Update.
class Switcher : public eng::Behaviour {
 public:
  std::function<void()> onUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

// A frame visits only the enabled behaviours, yet one that a hook enables or disables during
// the phase is treated as the whole list would have been walked: later in the list it runs
// (once it has started) or is skipped in the same phase, earlier it waits for the next frame.
TEST_F(Lifecycle, BehavioursSwitchedDuringAPhaseCountFromTheirPlaceInTheList) {
  std::shared_ptr<Switcher> sw;
  std::shared_ptr<Probe> before, after, wasOff;
  std::shared_ptr<eng::GameObject> offObject;
  rt.scenes().setBuildList({{"one", [&](eng::Scene& s) {
                               auto go = s.CreateObject("Go");
                               before = go->AddComponent<Probe>(j, "before");
                               sw = go->AddComponent<Switcher>();
                               after = go->AddComponent<Probe>(j, "after");
                               offObject = s.CreateObject("Off");
                               wasOff = offObject->AddComponent<Probe>(j, "wasOff");
                             }}});
  rt.scenes().loadNow(0);
  rt.frame(0.02);  // everything started
  ASSERT_EQ(after->updates, 1);
  ASSERT_EQ(wasOff->updates, 1);

  // Disabled after its place: skipped at once. Disabled before it: it had run already.
  sw->onUpdate = [&] {
    after->setEnabled(false);
    before->setEnabled(false);
  };
  rt.frame(0.02);
  EXPECT_EQ(after->updates, 1);
  EXPECT_EQ(before->updates, 2);
  rt.frame(0.02);
  EXPECT_EQ(before->updates, 2);

  // Enabled again after its place: runs in the same phase, as it has started before; the
  // one before it waits for the next frame. An object switched back on likewise.
  offObject->SetActive(false);
  rt.frame(0.02);
  const int offUpdates = wasOff->updates;
  sw->onUpdate = [&] {
    after->setEnabled(true);
    before->setEnabled(true);
    offObject->SetActive(true);
    sw->onUpdate = nullptr;
  };
  rt.frame(0.02);
  EXPECT_EQ(after->updates, 2);
  EXPECT_EQ(before->updates, 2);
  EXPECT_EQ(wasOff->updates, offUpdates + 1);
  rt.frame(0.02);
  EXPECT_EQ(before->updates, 3);
  EXPECT_EQ(after->updates, 3);
  EXPECT_EQ(wasOff->updates, offUpdates + 2);
}

// Lookups by type remember per component type whether it converts; many types share the
// small table, so each answer must stay right after the others have been asked.
template <int N>
class Tagged : public eng::Behaviour {};

template <int... N>
void addTagged(eng::GameObject& go, std::integer_sequence<int, N...>) {
  (go.AddComponent<Tagged<N>>(), ...);
}

template <int... N>
void expectEachFound(const eng::GameObject& go, std::integer_sequence<int, N...>) {
  for (int round = 0; round < 2; ++round) {
    const std::vector<const eng::Component*> found{go.GetComponent<Tagged<N>>().get()...};
    for (size_t k = 0; k < found.size(); ++k) EXPECT_EQ(found[k], go.components()[k].get()) << k;
    EXPECT_EQ(go.GetComponent<eng::Behaviour>().get(), go.components()[0].get());
    EXPECT_EQ(go.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(go.GetComponentsInChildren<eng::Behaviour>().size(), sizeof...(N));
  }
}

TEST_F(Lifecycle, ComponentLookupsByTypeStayRightAcrossManyTypes) {
  eng::Scene& s = rt.scenes().activeScene();
  auto go = s.CreateObject("Many");
  addTagged(*go, std::make_integer_sequence<int, 40>());
  expectEachFound(*go, std::make_integer_sequence<int, 40>());
}

}  // namespace
