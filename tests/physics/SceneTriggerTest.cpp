// Trigger events through the scene components: who hears them, in what order, what they see
// of the other side, and what activation and destruction do.

#include "SceneTestUtil.h"

namespace {

using namespace physics_scene_test;

class SceneTrigger : public PhysicsScene {
 protected:
  // A parking bay and a kinematic truck beside it.
  void openBay() {
    open([this](eng::Scene& s) {
      bay = object(s, "Bay", "NewParking", {0, 0, 0});
      box(*bay, {4, 2, 4}, true);
      listen(*bay);
      truck = object(s, "Truck", "truck", {20, 0, 0});
      body(*truck, true);
      box(*truck, {2, 1, 4}, false);
      listen(*truck);
    });
  }
  std::shared_ptr<eng::GameObject> bay, truck;
};

TEST_F(SceneTrigger, CarrierHearsFirstThenTheVolumeEachNamingTheOther) {
  openBay();
  steps(1);
  EXPECT_TRUE(take().empty());
  truck->transform().setPosition({0.5f, 0, 0});
  steps(1);
  EXPECT_EQ(take(), (Journal{"Truck enter NewParking/Bay", "Bay enter truck/Truck",
                             "Truck stay NewParking/Bay", "Bay stay truck/Truck"}));
  rt.frame(0.04);  // two physics steps in one frame: two stays each
  EXPECT_EQ(take(), (Journal{"Truck stay NewParking/Bay", "Bay stay truck/Truck",
                             "Truck stay NewParking/Bay", "Bay stay truck/Truck"}));
  truck->transform().setPosition({20, 0, 0});
  steps(2);
  EXPECT_EQ(take(), (Journal{"Truck exit NewParking/Bay", "Bay exit truck/Truck"}));
}

struct GoneCase {
  const char* name;
  bool carrierSide;
  bool destroy;
};

const GoneCase kGone[] = {
    {"carrier_deactivated", true, false},
    {"volume_deactivated", false, false},
    {"carrier_destroyed", true, true},
    {"volume_destroyed", false, true},
};

class SceneTriggerGone : public SceneTrigger, public testing::WithParamInterface<GoneCase> {};

TEST_P(SceneTriggerGone, InsideSendsNoExitAndComingBackEntersNextStep) {
  openBay();
  truck->transform().setPosition({0, 0, 0});
  steps(2);
  take();
  eng::GameObject& gone = GetParam().carrierSide ? *truck : *bay;
  if (GetParam().destroy) {
    gone.Destroy();
    steps(1);  // destruction waits for the end of the frame: this frame's step still reports
    take();
  } else {
    gone.SetActive(false);
  }
  steps(3);
  EXPECT_TRUE(take().empty()) << "no exit and no stay for either side";
  if (GetParam().destroy) return;

  gone.SetActive(true);
  EXPECT_TRUE(take().empty()) << "the enter waits for the next step";
  steps(1);
  EXPECT_EQ(take(), (Journal{"Truck enter NewParking/Bay", "Bay enter truck/Truck",
                             "Truck stay NewParking/Bay", "Bay stay truck/Truck"}));
}

INSTANTIATE_TEST_SUITE_P(Sides, SceneTriggerGone, testing::ValuesIn(kGone),
                         [](const auto& info) { return std::string(info.param.name); });

// The boarding door: a volume on a child of a truck, entered by the walking character. The
// walker hears the door; the door and the truck it rides on hear the walker.
TEST_F(SceneTrigger, VolumeOnAChildRidesWithItsBodyAndReportsForIt) {
  std::shared_ptr<eng::GameObject> walker, door;
  open([&](eng::Scene& s) {
    truck = object(s, "Truck", "truck", {10, 0, 0});
    truck->transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    body(*truck, true);
    box(*truck, {2, 1, 4}, false);
    listen(*truck);
    door = object(s, "DriverDoor", "park1", {1.6f, 0, 0}, truck.get());
    box(*door, {1, 2, 1}, true);
    listen(*door);
    walker = object(s, "Player", "Players", {0, 0, 20});
    body(*walker, true);
    auto capsule = walker->AddComponent<eng::CapsuleCollider>();
    capsule->setRadius(0.3f);
    capsule->setHeight(1.8f);
    listen(*walker);
  });
  steps(1);
  EXPECT_TRUE(take().empty()) << "the door cuts into its own truck, which must not count";

  // The truck is turned a quarter: the door's local +X points along world -Z.
  walker->transform().setPosition({10, 0, -1.6f});
  steps(1);
  EXPECT_EQ(take(), (Journal{"Player enter park1/DriverDoor", "DriverDoor enter Players/Player",
                             "Truck enter Players/Player", "Player stay park1/DriverDoor",
                             "DriverDoor stay Players/Player", "Truck stay Players/Player"}));

  truck->transform().setPosition({10, 0, 30});  // drives off with its door
  steps(1);
  EXPECT_EQ(take(), (Journal{"Player exit park1/DriverDoor", "DriverDoor exit Players/Player",
                             "Truck exit Players/Player"}));
}

// The bay handler switches the bay off as it is entered: the bay's own behaviour never hears
// of it, and neither stays nor an exit follow.
TEST_F(SceneTrigger, HandlerDeactivatingTheVolumeEndsThePairQuietly) {
  openBay();
  auto truckListener = truck->GetComponent<Listener>();
  truckListener->onEnter = [](eng::Collider& other) {
    if (other.CompareTag("NewParking")) other.gameObject().SetActive(false);
  };
  truck->transform().setPosition({0, 0, 0});
  steps(3);
  EXPECT_EQ(take(), (Journal{"Truck enter NewParking/Bay"}));
}

TEST_F(SceneTrigger, ThrowingHandlerIsContainedAndOthersStillHear) {
  openBay();
  truck->GetComponent<Listener>()->onEnter = [](eng::Collider&) {
    throw std::runtime_error("bad data");
  };
  truck->transform().setPosition({0, 0, 0});
  steps(1);
  EXPECT_EQ(take(), (Journal{"Truck enter NewParking/Bay", "Bay enter truck/Truck",
                             "Truck stay NewParking/Bay", "Bay stay truck/Truck"}));
  EXPECT_TRUE(eng::Log::contains("OnTriggerEnter"));
  EXPECT_TRUE(eng::Log::contains("bad data"));
}

// A level root placed after it is switched on carries its volumes to the new place.
TEST_F(SceneTrigger, StaticVolumeMovesWithItsObject) {
  std::shared_ptr<eng::GameObject> level;
  open([&](eng::Scene& s) {
    level = object(s, "Level", "Untagged", {0, 0, 0});
    auto checkpoint = object(s, "CP", "CheckPoint", {0, 0, 5}, level.get());
    box(*checkpoint, {2, 2, 2}, true);
    truck = object(s, "Truck", "truck", {100, 0, 105});
    body(*truck, true);
    box(*truck, {1, 1, 1}, false);
    listen(*truck);
  });
  steps(1);
  EXPECT_TRUE(take().empty());
  level->transform().setPosition({100, 0, 100});
  steps(1);
  EXPECT_EQ(take(), (Journal{"Truck enter CheckPoint/CP", "Truck stay CheckPoint/CP"}));
}

// The ground under a parked truck's volumes and the walls around them never enter anything.
TEST_F(SceneTrigger, StaticCollidersNeverEnter) {
  open([&](eng::Scene& s) {
    auto ground = object(s, "Ground", "Untagged", {0, -1, 0});
    box(*ground, {50, 2, 50}, false);
    listen(*ground);
    bay = object(s, "Bay", "NewParking", {0, 0, 0});
    box(*bay, {4, 4, 4}, true);
    listen(*bay);
  });
  steps(20);
  EXPECT_TRUE(take().empty());
}

}  // namespace
