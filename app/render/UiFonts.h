#pragma once
// The UI's typefaces, DejaVu Sans and DejaVu Sans Bold, baked into one atlas at a ladder of
// sizes scaled to the window: text is rasterised at the size it is shown, never stretched.
// Every font has a rim twin in the same atlas: the same glyphs spread by the rim that light
// labels wear, so that a rim is one draw of the text instead of eight offset copies.

#include <algorithm>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/render/GlObjects.h"

struct ImFont;
struct ImFontAtlas;

namespace app {

enum class FontStyle { Regular, Bold };

// The dark rim of light text: the glyphs' coverage spread in eight directions by a width
// that grows with the size, each copy at kAlpha, laid over one another.
struct TextRim {
  static float width(float pixels) { return std::max(1.0f, pixels * 0.065f); }
  // The directions, in widths; the text's pixel snapping floors each offset.
  static constexpr float kDirections[8][2] = {
      {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
  static constexpr float kAlpha = 217.0f / 255.0f;  // of the text's own alpha
};

struct FontFiles {
  std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

class UiFonts {
 public:
  // Sizes in pixels at the reference screen height; the atlas holds them times the scale.
  static constexpr float kReferenceHeight = 1080.0f;
  static constexpr float kReferenceSizes[] = {18, 24, 32, 40, 48, 64, 96};

  // Reads the font files once. A missing file is logged and ImGui's built-in font is used
  // in its place. Needs no GL context: the game makes its fonts before its window.
  explicit UiFonts(FontFiles files = {});
  ~UiFonts();
  UiFonts(const UiFonts&) = delete;
  UiFonts& operator=(const UiFonts&) = delete;

  // The atlas the fonts live in, for the ImGui context that draws with them; it must not
  // outlive this object.
  ImFontAtlas& atlas() { return *atlas_; }

  // Starts rasterising the atlas for a display height on a worker thread, so that it overlaps
  // the rest of the start-up (the window and its GL context among it); build() for that
  // height then only uploads the texture. Nothing may touch the atlas until build() or
  // waitForBake() has returned.
  void prebake(float displayHeight);
  void waitForBake();

  // Rebuilds the atlas (and its texture) for a display height; cheap when the scale has not
  // moved. The GL context must be current and no ImGui frame may be open.
  void build(float displayHeight);

  float scale() const { return scale_; }
  // The loaded font nearest to `pixels` on screen.
  ImFont* font(float pixels, FontStyle style = FontStyle::Regular) const;
  // The font for a size given at the reference height, scaled to this display.
  ImFont* scaled(float referencePixels, FontStyle style = FontStyle::Regular) const {
    return font(referencePixels * scale_, style);
  }
  bool usingFallback() const { return regularData_.empty(); }

  // The rim twin of a font of some UiFonts' atlas, when it holds every glyph of `text`:
  // its glyphs have the fill's advances and hold the whole rim at full alpha (kAlpha
  // baked in), so drawn in the rim's colour at the text's alpha, under the fill, it looks
  // as the eight copies do (a fading label's rim fades evenly, where the copies' overlaps
  // faded more slowly). Null for a font of any other atlas, or text with a glyph that has
  // no rim (drawn as the copies then).
  static const ImFont* rimFor(const ImFont* font, std::string_view text);

 private:
  static float bakeScaleFor(float displayHeight);
  // For a bake scale and the display's scale. No GL: safe on a worker thread.
  void rasterise(float bake, float scale);
  void bakeRims();
  void upload();

  struct Loaded {
    float pixels;
    float shown;  // the size it stands for on this display
    FontStyle style;
    ImFont* font;                 // the atlas's
    std::unique_ptr<ImFont> rim;  // ours, drawing from the same atlas
  };
  FontFiles files_;
  std::unique_ptr<ImFontAtlas> atlas_;
  std::vector<unsigned char> regularData_, boldData_;
  std::vector<Loaded> loaded_;
  gl::Texture texture_;
  float scale_ = 0.0f;
  float bakedScale_ = 0.0f;
  std::future<void> pending_;
  float pendingScale_ = 0.0f;
};

}  // namespace app
