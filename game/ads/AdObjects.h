#pragma once
// Set-up of the ad side: the objects every scene carries, and the settings the app installs.
//
//   game::ads::installFromFiles("assets/ads/ad_settings.json", "assets/ads/sandbox.json");
//   ... each scene builder: game::ads::createAdObjects(scene);  (first, before its screens)

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace game::ads {

// Creates the scene's ad holders: the service start-up (InitializeAds), the interstitial
// presenter (with its notice and loading panels), the app-open holder and, unless one
// already lives, the rectangle banner. Copies of the presenter and the app-open holder made
// in later scenes remove themselves, so every scene may call this.
void createAdObjects(eng::Scene& scene);

// The cross-promotion tile, a button under parent (a canvas object) named "RandomAdsTile"
// with its pictures and links from the settings record. The caller places its RectTransform.
std::shared_ptr<eng::GameObject> addPromotionTile(eng::GameObject& parent);
// The ad test panel under parent (a canvas object), named "AdsTest", inactive until a debug
// entry activates it; buttons "InterstialAds", "VideoAdsInterstialAds",
// "ApplovinInterstialAds", "RewardedVideoAds" and "CloseAdsTest".
std::shared_ptr<eng::GameObject> addAdsTestPanel(eng::GameObject& parent);

// The window: the settings record from adSettingsFile, the sandbox network's behaviour from
// sandboxFile. Missing or broken files give error lines; the game still runs.
void installFromFiles(const std::string& adSettingsFile, const std::string& sandboxFile);
// Scenarios: the same settings record, the network's behaviour from the scenario's "ads"
// object (error lines name scenarioFile and "ads.<field>").
void installFromScenario(const std::string& adSettingsFile, const nlohmann::json& ads,
                         std::string_view scenarioFile);

// A fresh process as far as the ad side goes: flags at their start values, no service, no
// holders, no installed record. For tests and for each scenario of a batch run.
void resetProcessState();

}  // namespace game::ads
