/*
 * Drives scene loading through a runtime with two small scenes, each holding one object with a
 * probe. Loads are requested first and take effect while frames run, so the tests step the runtime
 * between a request and its check. The shared journal shows the order in which the old scene is
 * torn down and the new one wakes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Probe.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

class Scenes : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::setEcho(false);
    eng::Log::clear();
    // Scene "menu" gets an object "menuObj" whose probe writes as "menu". The builder keeps the
    // bare id pointer, which stays valid because the ids are string literals.
    auto maker = [this](const char* id) {
      return [this, id](eng::Scene& s) {
        ++builds;
        auto go = s.CreateObject(std::string(id) + "Obj");
        go->AddComponent<test::Probe>(j, id);
      };
    };
    rt.scenes().setBuildList({{"menu", maker("menu")}, {"gp", maker("gp")}});
    rt.scenes().loadNow(0);
    // One frame lets the first scene start, so the journal ends with "menu.Start" when a test
    // begins.
    rt.frame(0.02);
  }
  eng::Runtime rt;
  std::shared_ptr<test::Journal> j = std::make_shared<test::Journal>();
  int builds = 0;
};

TEST_F(Scenes, LoadByIndexSwapsAtEndOfFrame) {
  j->clear();
  rt.scenes().LoadScene(1);
  EXPECT_EQ(rt.scenes().activeName(), "menu");
  rt.frame(0.02);
  EXPECT_EQ(rt.scenes().activeName(), "gp");
  EXPECT_EQ(*j, (test::Journal{"menu.OnDisable", "menu.OnDestroy", "gp.Awake", "gp.OnEnable"}));
  EXPECT_EQ(eng::GameObject::Find("menuObj"), nullptr);
}

TEST_F(Scenes, AsyncLoadHoldsAtPointNineUntilActivationAllowed) {
  auto op = rt.scenes().LoadSceneAsync("gp");
  op->allowSceneActivation = false;
  // Ten frames give the load time to reach the hold, and show that it stays there while activation
  // is off.
  rt.runFrames(10);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(rt.scenes().activeName(), "menu");
  EXPECT_EQ(eng::GameObject::Find("gpObj"), nullptr);  // built, not yet visible
  EXPECT_EQ(j->back(), "menu.Start");                  // and not awake
  op->allowSceneActivation = true;
  rt.frame(0.02);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(rt.scenes().activeName(), "gp");
  EXPECT_NE(eng::GameObject::Find("gpObj"), nullptr);
}

TEST_F(Scenes, SurvivorsKeptOthersDestroyedAndTheirCallbacksDroppedSafely) {
  auto keeper = rt.scenes().activeScene().CreateObject("Keeper");
  auto keeperProbe = keeper->AddComponent<test::Probe>(j, "keeper");
  eng::GameObject::DontDestroyOnLoad(*keeper);
  auto doomed = eng::GameObject::Find("menuObj");
  eng::Ref<test::Probe> doomedRef(doomed->GetComponent<test::Probe>());
  doomed->GetComponent<test::Probe>()->Invoke("Ping", 0.5);
  // A process-wide callback that outlives the scene holds only a weak handle.
  std::function<void()> callback = [doomedRef] {
    if (auto* p = doomedRef.get()) {
      EXPECT_TRUE(p->call("Ping"));
    }
  };
  rt.scenes().LoadScene("gp");
  rt.frame(0.02);
  // Runs well past the 0.5 s delay, so the call scheduled on the destroyed probe would have fired
  // by now if it were still pending.
  rt.runFor(1.0);
  EXPECT_FALSE(doomedRef);
  // The handle reads null here, so nothing is called. A ping would show up in the count below.
  callback();
  EXPECT_EQ(std::count(j->begin(), j->end(), "menu.Ping"), 0);
  EXPECT_EQ(eng::GameObject::Find("Keeper"), keeper);
  EXPECT_GT(keeperProbe->updates, 50);
}

TEST_F(Scenes, UnknownSceneIsAnErrorLineNotACrash) {
  rt.scenes().LoadScene("nowhere");
  rt.scenes().LoadScene(7);
  auto op = rt.scenes().LoadSceneAsync("nowhere");
  rt.frame(0.02);
  // A failed load also counts as done, so code that waits for isDone doesn't wait forever.
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  EXPECT_EQ(rt.scenes().activeName(), "menu");
  EXPECT_TRUE(eng::Log::contains("Scene 'nowhere' couldn't be loaded"));
  EXPECT_TRUE(eng::Log::contains("build index 7 couldn't be loaded"));
}

TEST_F(Scenes, QuitEndsTheLoop) {
  rt.scenes().Quit();
  long long before = rt.time().frameCount;
  rt.runFrames(10);
  EXPECT_EQ(rt.time().frameCount, before);
}

}  // namespace
