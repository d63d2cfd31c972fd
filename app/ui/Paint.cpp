/*
 * Turns colours, text and bars into ImGui draw commands, keeping no state between calls. Colours
 * stay 0..1 float vectors while they are shaded or greyed, and toColor packs them into bytes only
 * when something is drawn. drawText wraps and measures the text at one size, repeats at smaller
 * sizes until the block fits, then draws each line from back to front: shadow, rim, fill.
 */
#include "app/ui/Paint.h"

#include <algorithm>
#include <cmath>

#include <glm/vec3.hpp>

#include "app/render/UiFonts.h"

namespace app::ui {

ImU32 toColor(const glm::vec4& c, float alphaScale) {
  // NaN passes through clamp unchanged and has no defined rounding, so a non-finite channel
  // becomes 0 first. For example 0.5 gives 127.5, which rounds to 128.
  auto byte = [](float v) {
    return static_cast<int>(std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255));
  };
  return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a * alphaScale));
}

// Above 1, k - 1 is the share of the way to white: 0.4 at k = 1.5 gives 0.4 + 0.6 * 0.5 = 0.7, and
// from k = 2 on the result is white.
glm::vec4 shade(const glm::vec4& c, float k) {
  glm::vec4 out = c;
  for (int i = 0; i < 3; ++i)
    out[i] = k <= 1.0f ? c[i] * k : c[i] + (1.0f - c[i]) * std::min(k - 1.0f, 1.0f);
  return out;
}

float luminance(const glm::vec4& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

glm::vec4 greyedOut(const glm::vec4& c) {
  float l = luminance(c);
  // Each channel is averaged with the luminance, then darkened by 15%. Pure red (luminance 0.299)
  // becomes about 0.55, 0.13, 0.13.
  return {(c.r + l) * 0.5f * 0.85f, (c.g + l) * 0.5f * 0.85f, (c.b + l) * 0.5f * 0.85f, c.a};
}

namespace {

float widthOf(ImFont* font, float size, std::string_view s) {
  // An empty view may hold a null pointer, which ImGui would take for a missing end and pass to
  // strlen.
  if (s.empty()) return 0.0f;
  return font->CalcTextSizeA(size, 1e9f, 0.0f, s.data(), s.data() + s.size()).x;
}

}  // namespace

std::vector<std::string> wrapLines(ImFont* font, float size, std::string_view text, float width) {
  std::vector<std::string> lines;
  size_t start = 0;
  // The <= lets an empty last paragraph through: "a\n" gives "a" and "", and empty text gives one
  // empty line, so the result has at least one line.
  while (start <= text.size()) {
    size_t nl = text.find('\n', start);
    std::string_view para =
        text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    // Greedy word wrap; a word longer than the line stays whole (the caller shrinks).
    std::string line;
    size_t i = 0;
    while (i < para.size()) {
      size_t sp = para.find(' ', i);
      std::string_view word =
          para.substr(i, sp == std::string_view::npos ? std::string_view::npos : sp - i);
      // Two spaces in a row yield an empty word, which keeps the extra space inside a line; at the
      // start of a line it adds nothing, so leading spaces vanish.
      std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
      if (!line.empty() && widthOf(font, size, candidate) > width) {
        lines.push_back(line);
        line = std::string(word);
      } else {
        line = candidate;
      }
      if (sp == std::string_view::npos) break;
      i = sp + 1;
    }
    lines.push_back(line);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

void drawText(ImDrawList* dl, const TextStyle& style, ImVec2 min, ImVec2 max,
              std::string_view text) {
  if (!style.font || text.empty() || style.color.a <= 0.0f) return;
  const float boxW = std::max(max.x - min.x, 1.0f), boxH = std::max(max.y - min.y, 1.0f);
  float size = style.size;
  std::vector<std::string> lines;
  const float lineGap = 1.1f;
  // Each pass wraps again, since smaller text may need fewer lines. With minScale 0.5 a size of 40
  // goes 36, 32.4, 29.2 and so on, reaching the floor of 20 at the seventh shrink.
  for (int attempt = 0; attempt < 12; ++attempt) {
    lines = wrapLines(style.font, size, text, boxW);
    float widest = 0.0f;
    for (auto& l : lines) widest = std::max(widest, widthOf(style.font, size, l));
    float height = size * lineGap * static_cast<float>(lines.size());
    // A block may overrun the height by 15%, and a single line is judged by its width alone.
    bool fits = widest <= boxW + 0.5f && (height <= boxH * 1.15f || lines.size() == 1);
    if (fits || size <= style.size * style.minScale) break;
    size = std::max(size * 0.9f, style.size * style.minScale);
  }
  const float lineH = size * lineGap;
  // Each line's slot is 1.1 sizes high with the glyphs centred in it. Two lines of size 40 around
  // y = 100 start at 100 - 44 + 2 = 58.
  float y = (min.y + max.y) * 0.5f - lineH * static_cast<float>(lines.size()) * 0.5f +
            (lineH - size) * 0.5f;
  const ImU32 fill = toColor(style.color);
  // Light text gets a dark rim and dark text none: both stay readable over the 3D view.
  const bool rim = style.outline && luminance(style.color) > 0.45f;
  const glm::vec3 rimColour =
      glm::vec3(shade(style.color, 0.22f)) * 0.5f + glm::vec3(0.05f, 0.08f, 0.16f) * 0.5f;
  const float t = app::TextRim::width(size);
  for (auto& line : lines) {
    float w = widthOf(style.font, size, line);
    float x = style.align == Align::Left    ? min.x
              : style.align == Align::Right ? max.x - w
                                            : (min.x + max.x - w) * 0.5f;
    x = std::round(x);
    // Only the drawn position is rounded to a whole pixel; y keeps its fraction, so rounding
    // errors do not add up over the lines.
    float ly = std::round(y);
    const char* b = line.c_str();
    const char* e = b + line.size();
    if (style.shadow)
      dl->AddText(style.font, size, ImVec2(x, ly + t * 2.2f),
                  toColor({0, 0, 0, 0.3f * style.color.a}), b, e);
    // The font's rim twin draws the eight copies in one; without one, they are drawn.
    if (const ImFont* twin = rim ? app::UiFonts::rimFor(style.font, line) : nullptr) {
      dl->AddText(twin, size, ImVec2(x, ly), toColor(glm::vec4(rimColour, style.color.a)), b, e);
    } else if (rim) {
      const ImU32 rimCol = toColor(glm::vec4(rimColour, style.color.a), app::TextRim::kAlpha);
      for (auto& d : app::TextRim::kDirections)
        dl->AddText(style.font, size, ImVec2(x + d[0] * t, ly + d[1] * t), rimCol, b, e);
    }
    // The fill goes last, to cover the part of the rim that lies under the glyphs.
    dl->AddText(style.font, size, ImVec2(x, ly), fill, b, e);
    y += lineH;
  }
}

void fillRounded(ImDrawList* dl, ImVec2 min, ImVec2 max, ImU32 color, float radius, float fill) {
  // Written as a negated test so that a NaN fill also draws nothing.
  if (!(fill > 0.0f) || max.x <= min.x || max.y <= min.y) return;
  radius = std::clamp(radius, 0.0f, std::min(max.x - min.x, max.y - min.y) * 0.5f);
  if (fill >= 1.0f) {
    dl->AddRectFilled(min, max, color, radius);
    return;
  }
  // A bar filling up keeps its rounded ends: the full shape, clipped at the fill line.
  float edge = min.x + (max.x - min.x) * std::clamp(fill, 0.0f, 1.0f);
  dl->PushClipRect(min, ImVec2(edge, max.y), true);
  dl->AddRectFilled(min, max, color, radius);
  dl->PopClipRect();
}

}  // namespace app::ui
