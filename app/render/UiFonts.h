#pragma once
// The UI's typefaces, DejaVu Sans and DejaVu Sans Bold, baked into one atlas at a ladder of
// sizes scaled to the window: text is rasterised at the size it is shown, never stretched.

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "app/render/GlObjects.h"

struct ImFont;
struct ImFontAtlas;

namespace app {

enum class FontStyle { Regular, Bold };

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

 private:
  static float bakeScaleFor(float displayHeight);
  void rasterise(float bake);  // no GL: safe on a worker thread
  void upload();

  struct Loaded {
    float pixels;
    FontStyle style;
    ImFont* font;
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
