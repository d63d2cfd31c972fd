#pragma once
// The game's named vector icons ("lock", "coin", "star", "play", "back", "settings",
// "video", "pause", "music", "sound", "truck", "cow", ...), drawn as simple bright shapes in
// the middle of a box. Icons take the image's colour; some add a darker shade of it or a
// fixed detail colour (a cow's muzzle, a truck's windows).

#include <string_view>
#include <vector>

#include <imgui.h>
#include <glm/vec4.hpp>

namespace app::ui {

// False, drawing a plain dot, when the name is not one of ours.
bool drawIcon(ImDrawList* dl, std::string_view name, ImVec2 min, ImVec2 max,
              const glm::vec4& colour);
bool knownIcon(std::string_view name);
std::vector<std::string_view> iconNames();

}  // namespace app::ui
