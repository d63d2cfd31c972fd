/*
 * Draws the toast that is current at the given time, if there is one. The message is wrapped and
 * measured first to size the pill, then drawText lays it out again inside, so both must agree on
 * font, size and line spacing.
 */
#include "app/ui/ToastPainter.h"

#include <imgui.h>

#include <algorithm>

#include "app/ui/Paint.h"
#include "engine/ui/Toast.h"

namespace app::ui {

void drawToast(ImDrawList* dl, const FontSource& fonts, glm::vec2 display, float scale,
               double now) {
  const eng::Toast::Entry* toast = eng::Toast::current(now);
  if (!toast || toast->text.empty()) return;
  const double age = now - toast->shownAt, left = toast->shownAt + toast->seconds - now;
  // The nearer end of the toast's life sets the alpha, over 0.2 s: 0.05 s after showing it is
  // 0.25, and 0.1 s before the end 0.5.
  const float alpha = static_cast<float>(std::clamp(std::min(age, left) / 0.2, 0.0, 1.0));
  TextStyle style;
  style.size = 40.0f * scale;
  style.font = fonts ? fonts(style.size, true) : nullptr;
  style.outline = false;
  style.color = {1.0f, 1.0f, 1.0f, alpha};
  // The measuring below dereferences the font, so this check must come first.
  if (!style.font) return;
  const float maxW = display.x * 0.7f;
  auto lines = wrapLines(style.font, style.size, toast->text, maxW);
  float widest = 0.0f;
  for (auto& l : lines)
    widest = std::max(widest, style.font->CalcTextSizeA(style.size, 1e9f, 0, l.c_str()).x);
  const float padX = 48.0f * scale, padY = 22.0f * scale;
  // The 1.1 has to match drawText's line gap, or the padding above and below comes out wrong.
  const float h = style.size * 1.1f * static_cast<float>(lines.size()) + 2 * padY;
  // A single word wider than maxW is not broken by the wrap; the pill stops at maxW and drawText
  // shrinks the text.
  const float w = std::min(widest, maxW) + 2 * padX;
  const ImVec2 min(display.x * 0.5f - w * 0.5f, display.y * 0.86f - h * 0.5f);
  const ImVec2 max(min.x + w, min.y + h);
  const float radius = std::min(h * 0.5f, 40.0f * scale);
  dl->AddRectFilled(ImVec2(min.x, min.y + 6 * scale), ImVec2(max.x, max.y + 6 * scale),
                    toColor({0, 0, 0, 0.25f * alpha}), radius);
  dl->AddRectFilled(min, max, toColor({0.12f, 0.14f, 0.2f, 0.88f * alpha}), radius);
  // A hair of slack, so the measured line is not wrapped again by rounding.
  drawText(dl, style, ImVec2(min.x + padX - 2, min.y), ImVec2(max.x - padX + 2, max.y),
           toast->text);
}

}  // namespace app::ui
