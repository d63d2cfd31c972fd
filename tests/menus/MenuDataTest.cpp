// The menu settings file: the shipped file is clean, and each bad field costs one error
// line naming the file and the field while its default stays.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/menus/StoreLinks.h"
#include "scenes/menus/MenuData.h"

namespace {

using nlohmann::json;

// Feeds menu settings from files and from inline JSON through the loader and the parser, then
// checks the resulting values and the error lines in the log. The log is shared by the whole
// process, so SetUp() clears it and errors() counts only what the current test caused. The link
// helpers are tested apart, without this fixture.
class Data : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::setEcho(false);
    eng::Log::clear();
  }
  int errors() {
    int n = 0;
    for (auto& l : eng::Log::lines()) n += l.error ? 1 : 0;
    return n;
  }
};

TEST_F(Data, TheShippedFileLoadsWithoutErrors) {
  const scenes::MenuData d = scenes::loadMenuData();
  EXPECT_EQ(errors(), 0);
  EXPECT_EQ(d.rateLinkForm, "market://details?id=");
  EXPECT_TRUE(d.splashTapToContinue);
}

struct BadField {
  const char* json;
  // Nested fields are named by their dotted path; a section of the wrong type, such as an array
  // for storeLinks, is reported under the section's own name.
  const char* field;
};

class BadFields : public Data, public ::testing::WithParamInterface<BadField> {};

TEST_P(BadFields, NameTheFileAndFieldAndKeepTheDefault) {
  const scenes::MenuData defaults;
  const scenes::MenuData d = scenes::parseMenuData(json::parse(GetParam().json), "menus.json");
  EXPECT_EQ(errors(), 1);
  // The colon after the field pins the whole path: an error for storeLinks.rateLinkForm would not
  // satisfy the row that expects storeLinks.
  EXPECT_TRUE(eng::Log::contains(std::string("menus.json: ") + GetParam().field + ": "))
      << eng::Log::lines().back().text;
  EXPECT_EQ(d.privacyPolicyUrl, defaults.privacyPolicyUrl);
  EXPECT_EQ(d.splashFillSeconds, defaults.splashFillSeconds);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadFields,
    ::testing::Values(BadField{R"({"privacyPolicyUrl": "ftp://example.com/privacy"})",
                               "privacyPolicyUrl"},
                      BadField{R"({"storeLinks": {"rateLinkForm": "file:///etc/passwd"}})",
                               "storeLinks.rateLinkForm"},
                      BadField{R"({"storeLinks": []})", "storeLinks"},
                      BadField{R"({"splash": {"fillSeconds": -1}})", "splash.fillSeconds"},
                      BadField{R"({"splash": {"tapToContinue": "yes"}})", "splash.tapToContinue"},
                      BadField{R"({"applicationId": 12})", "applicationId"}));

TEST_F(Data, AMissingOrBrokenFileGivesOneErrorAndTheDefaults) {
  const scenes::MenuData d = scenes::loadMenuData("/nonexistent/menus.json");
  EXPECT_EQ(errors(), 1);
  EXPECT_TRUE(eng::Log::contains("/nonexistent/menus.json"));
  EXPECT_EQ(d.splashFillSeconds, scenes::MenuData{}.splashFillSeconds);
}

TEST_F(Data, GoodValuesAreTaken) {
  const scenes::MenuData d = scenes::parseMenuData(
      json::parse(R"({"splash": {"tapToContinue": false, "fillSeconds": 2.5}})"), "menus.json");
  // Fields left out of the JSON are no error; they keep their defaults.
  EXPECT_EQ(errors(), 0);
  EXPECT_EQ(d.splashFillSeconds, 2.5);
  EXPECT_FALSE(d.splashTapToContinue);
}

TEST(StoreLinks, DeveloperPageEncodesTheStoreName) {
  // The ampersand has to become %26, since a bare one would end the id parameter and start
  // another.
  EXPECT_EQ(game::developerPageLink("https://play.google.com/", "Green Acre & Sons"),
            "https://play.google.com/store/apps/developer?id=Green%20Acre%20%26%20Sons");
  EXPECT_EQ(game::storePageLink("market://details?id=", "com.a.b"), "market://details?id=com.a.b");
}

}  // namespace
