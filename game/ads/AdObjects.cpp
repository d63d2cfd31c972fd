/*
 * Builds the game objects that carry the ad components and wires their buttons, panels and unit
 * ids. The builders read the installed AdSettingsData record while they run, so one of the install
 * functions must come first for its ids, pictures and links to be used; otherwise the built-in
 * defaults apply. Button listeners hold weak references to what they act on and do nothing once it
 * is gone. resetProcessState clears the static state that outlives a scene, so that the next run
 * starts as the first did.
 */
#include "game/ads/AdObjects.h"

#include <nlohmann/json.hpp>

#include "adsdk/Sandbox.h"
#include "adsdk/SandboxSettings.h"
#include "engine/core/Scene.h"
#include "engine/ui/Widgets.h"
#include "game/ads/AdSettings.h"
#include "game/ads/AdShowInterstitial.h"
#include "game/ads/AdsTest.h"
#include "game/ads/Advertisements.h"
#include "game/ads/AppOpenAds.h"
#include "game/ads/AutoHidePanel.h"
#include "game/ads/InitializeAds.h"
#include "game/ads/RandomAdsManagment.h"
#include "game/ads/ScreenWriter.h"
#include "game/ads/SideBannerAds.h"

namespace game::ads {

namespace {

// A full-screen dimmed panel with one line of text, inactive until asked for.
std::shared_ptr<eng::GameObject> notice(eng::GameObject& parent, const char* name,
                                        const char* text) {
  auto panel = parent.CreateChild(name);
  auto rect = panel->AddComponent<eng::RectTransform>();
  // Anchors at the parent's corners with no extra size make the panel cover its parent at any
  // window shape.
  rect->setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->sizeDelta = {0.0f, 0.0f};
  auto image = panel->AddComponent<eng::Image>();
  image->color = {0.0f, 0.0f, 0.0f, 0.75f};
  image->cornerRadius = 0.0f;
  image->raycastTarget = true;  // the screen below takes no taps meanwhile
  auto label = panel->CreateChild("Text");
  label->AddComponent<eng::RectTransform>()->sizeDelta = {900.0f, 120.0f};
  auto t = label->AddComponent<eng::Text>();
  t->text = text;
  t->fontSize = 56.0f;
  // Switched off only after the label is in place; whoever shows the notice activates the panel,
  // and the label comes with it.
  panel->SetActive(false);
  return panel;
}

// A button with a label, laid out in a column from the top of its parent.
std::shared_ptr<eng::Button> button(eng::GameObject& parent, const char* name, const char* label,
                                    int row) {
  auto obj = parent.CreateChild(name);
  auto rect = obj->AddComponent<eng::RectTransform>();
  // Anchor and pivot both sit at the top centre, so anchoredPosition.y is the distance from the
  // parent's top edge to the button's top edge.
  rect->setAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  rect->pivot = {0.5f, 0.0f};
  // Rows are 130 apart and buttons 110 high, which leaves a gap of 20: row 0 spans 140 to 250, and
  // row 4 spans 660 to 770.
  rect->anchoredPosition = {0.0f, 140.0f + 130.0f * static_cast<float>(row)};
  rect->sizeDelta = {640.0f, 110.0f};
  obj->AddComponent<eng::Image>()->color = {0.15f, 0.45f, 0.8f, 1.0f};
  auto b = obj->AddComponent<eng::Button>();
  auto text = obj->CreateChild("Text");
  text->AddComponent<eng::RectTransform>()->sizeDelta = {640.0f, 110.0f};
  text->AddComponent<eng::Text>()->text = label;
  return b;
}

}  // namespace

std::shared_ptr<eng::GameObject> addPromotionTile(eng::GameObject& parent) {
  const Promotion& promo = AdSettingsData::promotion();
  auto tile = parent.CreateChild("RandomAdsTile");
  auto rect = tile->AddComponent<eng::RectTransform>();
  rect->sizeDelta = {220.0f, 220.0f};
  auto image = tile->AddComponent<eng::Image>();
  image->raycastTarget = true;
  // Shows the first picture from the start; front() needs a list that isn't empty.
  if (!promo.images.empty()) image->icon = promo.images.front();
  auto b = tile->AddComponent<eng::Button>();
  auto tileLogic = tile->AddComponent<RandomAdsManagment>();
  tileLogic->promImages = promo.images;
  tileLogic->strLinks = promo.links;
  tileLogic->randomImage = tile;
  // The listener is stored in a button on the same object, so a strong reference here would let
  // the button keep the component alive.
  eng::Ref<RandomAdsManagment> weak = tileLogic;
  b->addListener([weak] {
    if (auto t = weak.lock()) t->linkButtonClick();
  });
  return tile;
}

std::shared_ptr<eng::GameObject> addAdsTestPanel(eng::GameObject& parent) {
  auto panel = parent.CreateChild("AdsTest");
  auto rect = panel->AddComponent<eng::RectTransform>();
  rect->setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->sizeDelta = {0.0f, 0.0f};
  auto bg = panel->AddComponent<eng::Image>();
  bg->color = {0.05f, 0.05f, 0.1f, 0.9f};
  bg->cornerRadius = 0.0f;
  bg->raycastTarget = true;
  auto test = panel->AddComponent<AdsTest>();
  eng::Ref<AdsTest> weak = test;
  // Makes a listener from a member function. The inner lambda copies both the weak reference and
  // the member pointer, so it doesn't depend on this local helper after the function returns.
  auto bind = [weak](void (AdsTest::*op)()) {
    return [weak, op] {
      if (auto t = weak.lock()) ((*t).*op)();
    };
  };
  // The second argument is the object name that clickButton searches for, and the last is the row
  // in the column. Renaming an object breaks scripts that click it by name.
  button(*panel, "InterstialAds", "Interstitial: Admob", 0)
      ->addListener(bind(&AdsTest::InterstialAds));
  button(*panel, "VideoAdsInterstialAds", "Interstitial: VideoAds", 1)
      ->addListener(bind(&AdsTest::VideoAdsInterstialAds));
  button(*panel, "ApplovinInterstialAds", "Interstitial: AppLovin", 2)
      ->addListener(bind(&AdsTest::ApplovinInterstialAds));
  button(*panel, "RewardedVideoAds", "Rewarded video", 3)
      ->addListener(bind(&AdsTest::RewardedVideoAds));
  // The panel owns the close button and so its listener; a shared_ptr captured there would form a
  // cycle that keeps the panel alive forever.
  std::weak_ptr<eng::GameObject> self = panel;
  button(*panel, "CloseAdsTest", "Close", 4)->addListener([self] {
    if (auto p = self.lock()) p->SetActive(false);
  });
  panel->SetActive(false);
  return panel;
}

void createAdObjects(eng::Scene& scene) {
  // Refers into the installed record, so no install may happen before the last use below.
  const AdUnitIds& units = AdSettingsData::units();

  scene.CreateObject("InitializeAds")->AddComponent<InitializeAds>();

  auto presenterObj = scene.CreateObject("AdShowInterstitial");
  presenterObj->AddComponent<eng::Canvas>()->sortOrder = 900;  // over the screens' canvases
  auto presenter = presenterObj->AddComponent<AdShowInterstitial>();
  // Both notices are children of the presenter's object, so they are laid out and drawn in its
  // canvas.
  presenter->adShowPanel = notice(*presenterObj, "adShowPanel", "Showing Ad...");
  auto loading = notice(*presenterObj, "loadingPanelFor3Sec", "Loading...");
  // Only the loading notice gets this component; adShowPanel has to be hidden by other means.
  loading->AddComponent<AutoHidePanel>();
  presenter->loadingPanelFor3Sec = loading;

  auto appOpen = scene.CreateObject("AppOpenAds")->AddComponent<AppOpenAds>();
  appOpen->admobOpenAppAdsId = units.appOpen;

  // A rectangle holder keeps its view for the whole run; one more per scene would pile up
  // persistent objects with views no one can hide any longer.
  if (!SideBannerAds::Instance) {
    auto rect = scene.CreateObject("SideBannerAds")->AddComponent<SideBannerAds>();
    // The mrec tiers are stored from high to all, and the three fields take them in that order.
    rect->bannerIdHigh = units.mrec[0];
    rect->bannerIdMedium = units.mrec[1];
    rect->bannerIdAll = units.mrec[2];
  }
}

// If the settings file can't be loaded, this installs an empty record, and units() and promotion()
// then answer with their defaults. The sandbox file is read either way.
void installFromFiles(const std::string& adSettingsFile, const std::string& sandboxFile) {
  AdSettingsData::install(AdSettings::fromFile(adSettingsFile));
  adsdk::Sandbox::instance().loadSettingsFile(sandboxFile);
}

// Differs from installFromFiles only in the network's behaviour, which comes from JSON already in
// memory; the "ads." prefix makes error lines name the field as it stands in the scenario.
void installFromScenario(const std::string& adSettingsFile, const nlohmann::json& ads,
                         std::string_view scenarioFile) {
  AdSettingsData::install(AdSettings::fromFile(adSettingsFile));
  adsdk::Sandbox::instance().configure(adsdk::SandboxSettings::fromJson(ads, scenarioFile, "ads."));
}

// A new static flag or holder on the ad side needs a line here, or its value leaks from one
// scenario into the next.
void resetProcessState() {
  AdShowInterstitial::instance.reset();
  AdShowInterstitial::otherADClick = false;
  AdShowInterstitial::heldUntil = 0;
  AdShowInterstitial::modeSelectioAD = false;
  // The one flag in this function that starts out true.
  AdShowInterstitial::splashInterAD = true;
  Advertisements::instance.reset();
  Advertisements::initialized = false;
  // With this cleared, the next createAdObjects builds a rectangle banner again.
  SideBannerAds::Instance.reset();
  AppOpenAds::instance.reset();
  ScreenWriter::instance.reset();
  AdSettingsData::install(std::nullopt);
}

}  // namespace game::ads
