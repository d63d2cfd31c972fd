#include <GLES3/gl3.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "app/render/RenderTarget.h"
#include "app/render/UiContext.h"
#include "app/render/UiFonts.h"
#include "app/ui/Paint.h"
#include "engine/core/Log.h"
#include "tests/app/HiddenWindow.h"

namespace {

// Outlined labels drawn through a real GL context on a 1080 pixel high display, where the
// fonts are baked at the sizes the game shows them.
class TextRimTest : public ::testing::Test {
 protected:
  static constexpr glm::ivec2 kSize{1920, 1080};

  void SetUp() override {
    eng::Log::setEcho(false);
    window_ = apptest::openHiddenWindow({320, 180});
    if (!window_) GTEST_SKIP() << "no OpenGL ES 3.0 context here";
    ui_ = app::UiContext::create();
    ASSERT_TRUE(ui_);
    target_ = app::RenderTarget::create(kSize, 0);
    ASSERT_TRUE(target_);
    draw([](ImDrawList*) {});  // the fonts are made for the first frame
  }

  app::ImageRgba draw(const std::function<void(ImDrawList*)>& paint) {
    target_->bind();
    glClearColor(0.30f, 0.72f, 0.28f, 1.0f);  // a button's green
    glClear(GL_COLOR_BUFFER_BIT);
    ui_->beginFrame(app::PlatformEvents{}, kSize, 1.0f / 60.0f);
    paint(ImGui::GetForegroundDrawList());
    ui_->endFrame();
    auto image = target_->readPixels();
    app::RenderTarget::bindDefault();
    return image;
  }

  std::unique_ptr<app::Window> window_;
  std::unique_ptr<app::UiContext> ui_;
  std::unique_ptr<app::RenderTarget> target_;
};

struct Difference {
  int largest = 0;    // of any channel of any pixel
  int over = 0;       // pixels with a channel off by more than the threshold
  int drawn = 0;      // pixels of the reference that are not the background
  double darker = 0;  // the mean of how much darker, over the drawn pixels
};

// Within the box from `min` to `max`.
Difference compare(const app::ImageRgba& a, const app::ImageRgba& reference, ImVec2 min, ImVec2 max,
                   int threshold) {
  Difference d;
  const uint8_t* background = reference.at(0, 0);
  for (int y = static_cast<int>(min.y); y < static_cast<int>(max.y); ++y)
    for (int x = static_cast<int>(min.x); x < static_cast<int>(max.x); ++x) {
      const uint8_t* p = a.at(x, y);
      const uint8_t* q = reference.at(x, y);
      int off = 0;
      bool drawn = false;
      for (int c = 0; c < 3; ++c) {
        off = std::max(off, std::abs(p[c] - q[c]));
        drawn |= q[c] != background[c];
      }
      d.largest = std::max(d.largest, off);
      for (int c = 0; c < 3; ++c) d.darker += (q[c] - p[c]) / 3.0;
      d.over += off > threshold;
      d.drawn += drawn;
    }
  d.darker /= std::max(d.drawn, 1);
  return d;
}

int visibleGlyphs(const ImFont* font, const std::string& text) {
  int n = 0;
  const char* end = text.data() + text.size();
  for (const char* s = text.data(); s < end;) {
    unsigned c = 0;
    s += std::max(ImTextCharFromUtf8(&c, s, end), 1);
    n += font->FindGlyph(static_cast<ImWchar>(c))->Visible;
  }
  return n;
}

}  // namespace

TEST_F(TextRimTest, EveryFontHasARimTwinWithTheGlyphsTheGameOutlines) {
  ui_->beginFrame(app::PlatformEvents{}, kSize, 1.0f / 60.0f);
  std::vector<unsigned> outlined{0x2022, 0x2026};
  for (unsigned c = 0x20; c < 0x7F; ++c) outlined.push_back(c);
  for (float ref : app::UiFonts::kReferenceSizes)
    for (auto style : {app::FontStyle::Regular, app::FontStyle::Bold}) {
      SCOPED_TRACE(testing::Message() << ref << (style == app::FontStyle::Bold ? " bold" : ""));
      const ImFont* font = ui_->scaledFont(ref, style);
      ASSERT_NE(font, nullptr);
      const ImFont* rim = app::UiFonts::rimFor(font, "");
      ASSERT_NE(rim, nullptr);
      ASSERT_NE(rim, font);
      EXPECT_EQ(rim->FontSize, font->FontSize);
      EXPECT_EQ(rim->Ascent, font->Ascent);
      for (unsigned c : outlined) {
        const ImFontGlyph* g = font->FindGlyphNoFallback(static_cast<ImWchar>(c));
        const ImFontGlyph* r = rim->FindGlyphNoFallback(static_cast<ImWchar>(c));
        ASSERT_NE(g, nullptr) << c;
        ASSERT_NE(r, nullptr) << c;
        EXPECT_EQ(r->AdvanceX, g->AdvanceX) << c;  // the rim lies where the fill does
        EXPECT_EQ(r->Visible, g->Visible) << c;
        if (!g->Visible) continue;
        // A rim at least a pixel wide all round, and texels of the atlas under it.
        EXPECT_LE(r->X0, g->X0 - 1) << c;
        EXPECT_LE(r->Y0, g->Y0 - 1) << c;
        EXPECT_GE(r->X1, g->X1 + 1) << c;
        EXPECT_GE(r->Y1, g->Y1 + 1) << c;
        EXPECT_TRUE(r->U0 >= 0 && r->U1 <= 1 && r->V0 >= 0 && r->V1 <= 1 && r->U0 < r->U1 &&
                    r->V0 < r->V1)
            << c;
      }
    }
  // Text with a glyph that has no rim, or none at all in the atlas, has its rim drawn from
  // the fill; so has a font of another atlas.
  const ImFont* body = ui_->scaledFont(32);
  EXPECT_NE(app::UiFonts::rimFor(body, "Fresh Farm Deals \xE2\x80\xA2 1\xE2\x80\xA6"), nullptr);
  EXPECT_EQ(app::UiFonts::rimFor(body, "Caf\xC3\xA9"), nullptr);
  EXPECT_EQ(app::UiFonts::rimFor(body, "\xE2\x82\xAC 5"), nullptr);
  EXPECT_EQ(app::UiFonts::rimFor(body, "bad \xFF byte"), nullptr);
  EXPECT_EQ(app::UiFonts::rimFor(nullptr, "A"), nullptr);
  ImFontAtlas other;
  const ImFont* foreign = other.AddFontDefault();
  other.Build();
  EXPECT_EQ(app::UiFonts::rimFor(foreign, "A"), nullptr);
  ui_->endFrame();
}

// The label as drawText draws it against the eight offset copies and the fill drawn one by
// one, at the font's own size and scaled; lines the rim cannot draw are the copies.
TEST_F(TextRimTest, OneDrawOfTheRimLooksAsTheEightCopiesDid) {
  struct Case {
    const char* text;
    float reference;  // pixels at 1080
    app::FontStyle style;
    float scale;  // shown at this times the size the game shows it at
    bool twin;    // its rim drawn by the rim twin; else as the copies, to the pixel
  };
  const Case cases[] = {
      {"FARM TRUCK", 96, app::FontStyle::Bold, 1.0f, true},
      {"Settings 1/10", 32, app::FontStyle::Bold, 1.0f, true},
      {"Rate us", 18, app::FontStyle::Regular, 1.0f, true},
      {"PLAY", 64, app::FontStyle::Bold, 0.96f, true},
      {"More apps", 40, app::FontStyle::Bold, 1.2f, true},
      {"Caf\xC3\xA9 \xE2\x82\xAC", 48, app::FontStyle::Bold, 1.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ImFont* font = ui_->scaledFont(c.reference, c.style);
    ASSERT_NE(font, nullptr);
    app::ui::TextStyle style;
    style.font = font;
    style.size = c.reference * ui_->scale() * c.scale;
    style.color = {1.0f, 0.84f, 0.16f, 1.0f};
    style.align = app::ui::Align::Left;
    const ImVec2 min{40, 100}, max{1800, 100 + style.size * 2};
    int vertices = 0;
    const app::ImageRgba drawn = draw([&](ImDrawList* dl) {
      const int before = dl->VtxBuffer.Size;
      app::ui::drawText(dl, style, min, max, c.text);
      vertices = dl->VtxBuffer.Size - before;
    });
    // Drawn as it always was: eight copies of the text in the rim's colour, then the fill.
    const app::ImageRgba copies = draw([&](ImDrawList* dl) {
      const ImVec2 at{std::round(min.x), std::round((min.y + max.y) * 0.5f - style.size * 0.5f)};
      const float t = app::TextRim::width(style.size);
      const glm::vec3 dark = glm::vec3(app::ui::shade(style.color, 0.22f)) * 0.5f +
                             glm::vec3(0.05f, 0.08f, 0.16f) * 0.5f;
      const ImU32 rim = app::ui::toColor(glm::vec4(dark, app::TextRim::kAlpha));
      for (auto& d : app::TextRim::kDirections)
        dl->AddText(font, style.size, ImVec2(at.x + d[0] * t, at.y + d[1] * t), rim, c.text);
      dl->AddText(font, style.size, at, app::ui::toColor(style.color), c.text);
    });
    const Difference d = compare(drawn, copies, ImVec2(0, 60), ImVec2(kSize.x, max.y + 40), 32);
    EXPECT_GT(d.drawn, 100);
    if (!c.twin) {
      EXPECT_EQ(d.largest, 0);
    } else if (c.scale == 1.0f) {
      EXPECT_LE(d.largest, 4);  // the rounding of eight blends against one
    } else {
      // Between the sizes it was baked for, the copies' offsets step a whole pixel where
      // the twin's grow smoothly: edges part by up to a pixel, the rim's weight stays.
      EXPECT_LE(d.over, 0.2 * d.drawn) << "of " << d.drawn;
      EXPECT_NEAR(d.darker, 0.0, 8.0);
    }
    // One pass for the rim and one for the fill; the copies are nine.
    EXPECT_EQ(vertices, 4 * visibleGlyphs(font, c.text) * (c.twin ? 2 : 9));
  }
}
