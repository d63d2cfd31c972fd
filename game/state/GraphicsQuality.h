#pragma once
// How much drawing the device can afford: low, medium or high. Picked from the device on the
// first start, changed in the main menu's settings, stored under a key of our own. The game
// only keeps the level; the app turns it into multisampling, shadows, render scale, draw
// distance and the sky.

#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/Device.h"
#include "engine/prefs/Prefs.h"

namespace game {

enum class GraphicsQuality { Low, Medium, High };

const char* qualityName(GraphicsQuality q);  // "low", "medium", "high"
[[nodiscard]] std::optional<GraphicsQuality> parseQuality(std::string_view name);
GraphicsQuality nextQuality(GraphicsQuality q);  // low, medium, high, then low again

// The first-start pick: phones get medium (low when short of memory or driving a very large
// screen), computers high (medium when short of memory or on a screen past 2560 x 1440).
GraphicsQuality qualityForDevice(int memoryMB, bool mobile, glm::ivec2 screenPixels);

// The stored level. On the first start, or when the stored value is not one of ours (with an
// error line), the device's pick is stored and returned.
GraphicsQuality graphicsQuality(eng::Prefs& prefs, const eng::Device& device,
                                glm::ivec2 screenPixels);
void setGraphicsQuality(eng::Prefs& prefs, GraphicsQuality q);

}  // namespace game
