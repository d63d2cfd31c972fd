// Members by name go through a table made once per class: each object must still reach its
// own fields and operations, whichever object of the class made the table.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"

namespace {

class Gate : public eng::Object {
 public:
  int opened = 0;
  double speed = 1.0;
  std::string label = "gate";
  bool locked = false;
  void reflect(eng::Reflector& r) override {
    r.field("speed", speed);
    r.field("label", label);
    r.op("Open", [this] { ++opened; });
    // Listed only by some gates, as a class may do.
    if (locked) r.opArg("Unlock", [this](const eng::Value&) { locked = false; });
    r.prop("twice", [this] { return eng::Value(2.0 * speed); });
  }
};

TEST(Reflection, EachObjectReachesItsOwnMembersThroughTheSharedTable) {
  Gate first, second;
  // The second gate is asked first, so the table comes from it.
  ASSERT_TRUE(second.setField("speed", eng::Value(3.0)));
  ASSERT_TRUE(first.setField("label", eng::Value(std::string("east"))));
  ASSERT_TRUE(first.call("Open"));
  EXPECT_EQ(first.opened, 1);
  EXPECT_EQ(second.opened, 0);
  EXPECT_EQ(first.label, "east");
  EXPECT_EQ(second.label, "gate");
  EXPECT_DOUBLE_EQ(first.speed, 1.0);
  eng::Value v;
  ASSERT_TRUE(second.getField("twice", v));
  EXPECT_DOUBLE_EQ(eng::toDouble(v), 6.0);
  EXPECT_FALSE(first.call("Close"));
  EXPECT_FALSE(first.setField("Open", eng::Value(1))) << "an operation is not a field";
  EXPECT_FALSE(first.setField("twice", eng::Value(1.0))) << "read-only";
}

TEST(Reflection, AMemberOnlySomeObjectsListIsStillFound) {
  Gate open, locked;
  locked.locked = true;
  EXPECT_FALSE(open.call("Unlock"));  // the table is made from a gate without it
  // In a locked gate "twice" stands one place later than the table says.
  eng::Value v;
  ASSERT_TRUE(locked.getField("twice", v));
  EXPECT_DOUBLE_EQ(eng::toDouble(v), 2.0);
  EXPECT_TRUE(locked.call("Unlock"));
  EXPECT_FALSE(locked.locked);
  EXPECT_TRUE(locked.call("Open")) << "and the members after it still line up";
  EXPECT_EQ(locked.opened, 1);
}

}  // namespace
