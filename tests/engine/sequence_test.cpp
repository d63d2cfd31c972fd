/*
 * Exercises timed sequences and calls scheduled by name on one behaviour in a running scene. A
 * sequence runs at once up to its first wait, and the runtime's frames then resume it. Progress
 * goes into a journal, so the tests advance time or frames and compare what was written. Sequences
 * and scheduled calls differ in what ends them: deactivating the object stops the former but not
 * the latter.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

// A behaviour with a few timed sequences that journal their progress.
class Sequencer : public eng::Behaviour {
 public:
  explicit Sequencer(std::shared_ptr<test::Journal> j) : j(std::move(j)) {}
  eng::Co Scaled(double s) {
    j->push_back("begin");
    co_await eng::Wait(s);
    j->push_back("end");
  }
  eng::Co Real(double s) {
    co_await eng::WaitRealtime(s);
    j->push_back("real");
  }
  eng::Co Frames() {
    for (int i = 0; i < 3; ++i) {
      co_await eng::NextFrame();
      j->push_back("frame" + std::to_string(i));
    }
  }
  eng::Co Child() {
    co_await eng::Wait(0.5);
    j->push_back("child");
  }
  eng::Co Parent() {
    co_await Child();
    j->push_back("parent");
  }
  eng::Co Throws() {
    co_await eng::NextFrame();
    throw std::runtime_error("bad data");
  }
  // The code after SetActive still runs, because the sequence is ended at a wait and not in the
  // middle of a step.
  eng::Co DeactivatesSelf() {
    co_await eng::NextFrame();
    gameObject().SetActive(false);
    j->push_back("still running");
    co_await eng::NextFrame();
    j->push_back("never");
  }
  void reflect(eng::Reflector& r) override {
    Behaviour::reflect(r);
    // Listing "Tick" here is what lets Invoke and InvokeRepeating find it by name.
    r.op("Tick", [this] { j->push_back("tick@" + std::to_string(eng::Time::frameCount())); });
  }
  std::shared_ptr<test::Journal> j;
};

class Sequences : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::setEcho(false);
    eng::Log::clear();
    rt.scenes().setBuildList({{"s", [this](eng::Scene& s) {
                                 go = s.CreateObject("Seq");
                                 seq = go->AddComponent<Sequencer>(j);
                               }}});
    rt.scenes().loadNow(0);
    rt.frame(1.0 / 60);
  }
  eng::Runtime rt;
  std::shared_ptr<test::Journal> j = std::make_shared<test::Journal>();
  std::shared_ptr<eng::GameObject> go;
  std::shared_ptr<Sequencer> seq;
};

TEST_F(Sequences, RunsSynchronouslyToFirstWaitThenResumesAfterScaledTime) {
  seq->StartCoroutine(seq->Scaled(1.0));
  EXPECT_EQ(*j, (test::Journal{"begin"}));
  // Stops just short of the 1 s wait; the next 0.05 s brings the total to 1.03 and passes it.
  rt.runFor(0.98);
  EXPECT_EQ(j->size(), 1u);
  rt.runFor(0.05);
  EXPECT_EQ(*j, (test::Journal{"begin", "end"}));
}

TEST_F(Sequences, ScaledWaitsFreezeAtTimeScaleZeroRealtimeWaitsDoNot) {
  seq->StartCoroutine(seq->Scaled(0.5));
  seq->StartCoroutine(seq->Real(0.5));
  eng::Time::setTimeScale(0);
  // Enough frames for the real half second to pass, while scaled time stands still and the other
  // wait makes no progress.
  rt.runFrames(120);
  EXPECT_EQ(*j, (test::Journal{"begin", "real"}));
  eng::Time::setTimeScale(1);
  rt.runFrames(40);
  EXPECT_EQ(*j, (test::Journal{"begin", "real", "end"}));
}

TEST_F(Sequences, NextFrameResumesOncePerFrameNeverInTheStartingFrame) {
  // Started between frames counts as the coming frame, as a click handled before Update.
  seq->StartCoroutine(seq->Frames());
  // Frames of zero length show that the resume depends on frames, not time. The first is the
  // starting frame, and the next two write frame0 and frame1.
  rt.frame(0.0);
  EXPECT_TRUE(j->empty());
  rt.frame(0.0);
  rt.frame(0.0);
  EXPECT_EQ(*j, (test::Journal{"frame0", "frame1"}));
}

TEST_F(Sequences, NestedSequenceResumesItsParent) {
  seq->StartCoroutine(seq->Parent());
  rt.runFor(0.6);
  EXPECT_EQ(*j, (test::Journal{"child", "parent"}));
}

TEST_F(Sequences, EndWhenObjectDeactivatedOrDestroyedButNotWhenBehaviourDisabled) {
  seq->StartCoroutine(seq->Scaled(0.2));
  seq->setEnabled(false);
  rt.runFor(0.3);
  EXPECT_EQ(j->back(), "end");
  seq->setEnabled(true);

  j->clear();
  seq->StartCoroutine(seq->Scaled(0.2));
  go->SetActive(false);
  // Switching the object back on doesn't revive the sequence, so "end" never follows.
  go->SetActive(true);
  rt.runFor(0.3);
  EXPECT_EQ(*j, (test::Journal{"begin"}));

  j->clear();
  seq->StartCoroutine(seq->Scaled(0.2));
  go->Destroy();
  rt.runFor(0.3);
  EXPECT_EQ(*j, (test::Journal{"begin"}));
  EXPECT_EQ(rt.scheduler().running(), 0u);
}

TEST_F(Sequences, SequenceThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
  seq->StartCoroutine(seq->DeactivatesSelf());
  // The first frame is the starting one, the second resumes and deactivates the object, and the
  // third would write "never" if the sequence were still alive.
  rt.runFrames(3);
  EXPECT_EQ(*j, (test::Journal{"still running"}));
}

TEST_F(Sequences, ExceptionEndsOnlyThatSequenceWithAnErrorLine) {
  seq->StartCoroutine(seq->Throws());
  seq->StartCoroutine(seq->Frames());
  // One starting frame and three resumes let Frames write its three entries. The failing sequence
  // writes none, so a size of 3 shows the other was unaffected.
  rt.runFrames(4);
  EXPECT_TRUE(eng::Log::contains("Exception in Sequencer.timed sequence on 'Seq': bad data"));
  EXPECT_EQ(j->size(), 3u);
}

TEST_F(Sequences, StartingOnInactiveObjectIsAnErrorLine) {
  go->SetActive(false);
  // No sequence is made, so the returned handle has expired from the start.
  EXPECT_TRUE(seq->StartCoroutine(seq->Scaled(1)).expired());
  EXPECT_TRUE(eng::Log::contains("is inactive"));
}

TEST_F(Sequences, ScheduledCallsByNameDelayRepeatCancel) {
  seq->Invoke("Tick", 0.5);
  rt.runFor(0.45);
  EXPECT_TRUE(j->empty());
  EXPECT_TRUE(seq->IsInvoking("Tick"));
  rt.runFor(0.1);
  ASSERT_EQ(j->size(), 1u);

  j->clear();
  seq->InvokeRepeating("Tick", 0.1, 0.25);
  // Ticks fall at 0.1, 0.35, 0.6 and 0.85 s. The fifth would come at 1.1, so four are expected.
  rt.runFor(1.0);
  EXPECT_EQ(j->size(), 4u);
  seq->CancelInvoke("Tick");
  rt.runFor(1.0);
  EXPECT_EQ(j->size(), 4u);

  seq->Invoke("Missing", 0);
  rt.frame(0.02);
  EXPECT_TRUE(eng::Log::contains("Trying to Invoke method: Sequencer.Missing couldn't be called."));
}

TEST_F(Sequences, ScheduledCallsSurviveDeactivationButNotDestroy) {
  seq->Invoke("Tick", 0.1);
  go->SetActive(false);
  rt.runFor(0.2);
  EXPECT_EQ(j->size(), 1u);
  go->SetActive(true);
  seq->Invoke("Tick", 0.1);
  // Destroying the object drops the pending call, so the count stays at the one tick made while it
  // was inactive.
  go->Destroy();
  rt.runFor(0.2);
  EXPECT_EQ(j->size(), 1u);
}

}  // namespace
