#pragma once
// Small drawing helpers shared by the UI painters: colours, shades and text laid out in a
// box (wrapped at word breaks, shrunk to fit, aligned, outlined) on an ImGui draw list.

#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>
#include <glm/vec4.hpp>

namespace app::ui {

ImU32 toColor(const glm::vec4& c, float alphaScale = 1.0f);
// Towards black (k < 1) or towards white (k > 1), alpha kept.
glm::vec4 shade(const glm::vec4& c, float k);
// Perceived brightness, 0..1.
float luminance(const glm::vec4& c);
// Half-way to grey, as a disabled control looks.
glm::vec4 greyedOut(const glm::vec4& c);

enum class Align { Left, Center, Right };

struct TextStyle {
  ImFont* font = nullptr;
  float size = 24.0f;  // pixels
  glm::vec4 color{1.0f};
  Align align = Align::Center;
  bool outline = true;
  bool shadow = false;    // a soft drop below (titles)
  float minScale = 0.5f;  // how far the text may shrink to fit its box
};

// The lines of `text` (explicit breaks, then word wrap at `width`) at `size`.
std::vector<std::string> wrapLines(ImFont* font, float size, std::string_view text, float width);

// Draws the text inside the box, vertically centred; shrinks it (down to minScale) until
// every line fits the box's width and the block its height.
void drawText(ImDrawList* dl, const TextStyle& style, ImVec2 min, ImVec2 max,
              std::string_view text);

// A rounded rectangle filled only over the left `fill` fraction of its width (0..1).
void fillRounded(ImDrawList* dl, ImVec2 min, ImVec2 max, ImU32 color, float radius,
                 float fill = 1.0f);

}  // namespace app::ui
