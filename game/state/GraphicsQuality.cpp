/*
 * Turns a stored number, or the device's memory, kind and screen, into a quality level.
 * graphicsQuality looks in the store first and falls back on qualityForDevice, saving that pick
 * through setGraphicsQuality so that later calls find it. Reading and writing both go through
 * stored(), which keeps them in step.
 */
#include "game/state/GraphicsQuality.h"

#include <string>

#include "engine/core/Log.h"
#include "game/state/PrefsKeys.h"

namespace game {

namespace {
// Stored as 1, 2, 3, so that an absent key (read as 0) is never a level.
constexpr int stored(GraphicsQuality q) { return static_cast<int>(q) + 1; }
constexpr long long kLargeScreen = 2560LL * 1440LL;
constexpr GraphicsQuality kLevels[] = {GraphicsQuality::Low, GraphicsQuality::Medium,
                                       GraphicsQuality::High};
}  // namespace

const char* qualityName(GraphicsQuality q) {
  switch (q) {
    case GraphicsQuality::Low:
      return "low";
    case GraphicsQuality::Medium:
      return "medium";
    case GraphicsQuality::High:
      return "high";
  }
  return "high";
}

std::optional<GraphicsQuality> parseQuality(std::string_view name) {
  for (GraphicsQuality q : kLevels)
    if (name == qualityName(q)) return q;
  return std::nullopt;
}

GraphicsQuality nextQuality(GraphicsQuality q) {
  switch (q) {
    case GraphicsQuality::Low:
      return GraphicsQuality::Medium;
    case GraphicsQuality::Medium:
      return GraphicsQuality::High;
    case GraphicsQuality::High:
      break;
  }
  return GraphicsQuality::Low;
}

GraphicsQuality qualityForDevice(int memoryMB, bool mobile, glm::ivec2 screenPixels) {
  // Widened before multiplying so the area cannot overflow an int. The test is strict: 2560 x 1440
  // is not large, 2560 x 1600 is (4,096,000 pixels against 3,686,400).
  const bool large = static_cast<long long>(screenPixels.x) * screenPixels.y > kLargeScreen;
  if (mobile) return memoryMB < 3072 || large ? GraphicsQuality::Low : GraphicsQuality::Medium;
  if (memoryMB < 2048) return GraphicsQuality::Low;
  // A large screen alone costs a computer one step: 8192 MB at 3840 x 2160 gives medium, not low.
  return memoryMB < 4096 || large ? GraphicsQuality::Medium : GraphicsQuality::High;
}

GraphicsQuality graphicsQuality(eng::Prefs& prefs, const eng::Device& device,
                                glm::ivec2 screenPixels) {
  if (prefs.hasKey(keys::farmtruckGraphicsQuality)) {
    const int v = prefs.getInt(keys::farmtruckGraphicsQuality);
    // Matching against the known levels instead of casting lets a stray 0 or 7 fall through to the
    // error and a new pick.
    for (GraphicsQuality q : kLevels)
      if (v == stored(q)) return q;
    eng::Log::error(std::string("Preference \"") + keys::farmtruckGraphicsQuality +
                    "\" holds no graphics quality; choosing one for this device");
  }
  const GraphicsQuality q = qualityForDevice(device.memoryMB(), device.isMobile(), screenPixels);
  setGraphicsQuality(prefs, q);
  return q;
}

void setGraphicsQuality(eng::Prefs& prefs, GraphicsQuality q) {
  prefs.setInt(keys::farmtruckGraphicsQuality, stored(q));
}

}  // namespace game
