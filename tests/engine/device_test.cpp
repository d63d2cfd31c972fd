/*
 * Checks which links the device passes to its URL handler, and that its memory and mobile readings
 * can be replaced. Each link gets a new device whose handler records what it was given.
 */
#include <gtest/gtest.h>

#include "engine/core/Device.h"
#include "engine/core/Log.h"

namespace {

TEST(Device, OpensOnlyAllowListedSchemesAndNeverHandsOnSuspiciousLinks) {
  struct Case {
    const char* url;
    bool opens;
  } cases[] = {
      {"market://details?id=com.farm.truck", true},
      {"https://example.com/privacy", true},
      {"http://example.com", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https://example.com/a b", false},  // a space would split the argument
      {"https://example.com/;rm -rf ~", false},
      {"https://example.com/\n", false},
      {"", false},
  };
  eng::Log::setEcho(false);
  for (auto& c : cases) {
    eng::Device d;
    std::string handed;
    d.setURLHandler([&](const std::string& u) { handed = u; });
    EXPECT_EQ(d.openURL(c.url), c.opens) << c.url;
    // A refused link must leave handed empty, so this also catches a handler called despite a
    // false result.
    EXPECT_EQ(handed, c.opens ? c.url : "") << c.url;
  }
}

TEST(Device, MemoryAndMobileAreOverridable) {
  eng::Device d;
  EXPECT_GT(d.memoryMB(), 0);
  d.setMemoryMB(2048);
  d.setMobile(true);
  EXPECT_EQ(d.memoryMB(), 2048);
  EXPECT_TRUE(d.isMobile());
}

}  // namespace
