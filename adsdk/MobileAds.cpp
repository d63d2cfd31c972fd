/*
 * Forwards start-up and settings calls to the one sandbox instance, which holds the state.
 */
#include "adsdk/MobileAds.h"

#include "adsdk/Sandbox.h"

namespace adsdk {

void MobileAds::initialize(std::function<void(const InitializationStatus&)> onComplete) {
  Sandbox::instance().initialize(std::move(onComplete));
}

void MobileAds::setRequestConfiguration(const RequestConfiguration& configuration) {
  Sandbox::instance().setRequestConfiguration(configuration);
}

RequestConfiguration MobileAds::requestConfiguration() {
  // Returned by value: edits to it count once passed to setRequestConfiguration.
  return Sandbox::instance().configuration_;
}

// Written straight to the field, without a journal entry.
void MobileAds::setIosAppPauseOnBackground(bool pause) { Sandbox::instance().iosPause_ = pause; }
bool MobileAds::iosAppPauseOnBackground() { return Sandbox::instance().iosPause_; }

}  // namespace adsdk
