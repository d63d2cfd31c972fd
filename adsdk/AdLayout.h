#pragma once
// Banner sizes and where a banner sits on the screen. Sizes are in density-independent
// points (dp) as the ad network thinks of them; rects are in screen pixels, which is what
// the app draws with. Full-width sizes take their width from the screen they are laid out on.

namespace adsdk {

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

struct ScreenMetrics {
  int widthPx = 1280;
  int heightPx = 720;
  float density = 1.0f;  // pixels per dp
};

enum class Orientation { Current, Portrait, Landscape };

// Custom means the banner's top-left corner is given in dp from the screen's top-left.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center, Custom };

class AdSize {
 public:
  enum class Type { Standard, Smart, AnchoredAdaptive, MediumRectangle, Custom };

  static AdSize banner() { return {Type::Standard, 320, 50}; }
  static AdSize mediumRectangle() { return {Type::MediumRectangle, 300, 250}; }
  static AdSize smartBanner() { return {Type::Smart, 0, 0}; }
  static AdSize anchoredAdaptiveFullWidth(Orientation orientation = Orientation::Current) {
    AdSize s{Type::AnchoredAdaptive, 0, 0};
    s.orientation_ = orientation;
    return s;
  }
  static AdSize custom(int widthDp, int heightDp) { return {Type::Custom, widthDp, heightDp}; }

  Type type() const { return type_; }
  Orientation orientation() const { return orientation_; }

  struct Dp {
    int width = 0;
    int height = 0;
  };
  // The size this banner takes on the given screen, in dp.
  Dp resolve(const ScreenMetrics& screen) const;

  bool operator==(const AdSize&) const = default;

 private:
  AdSize(Type type, int w, int h) : type_(type), width_(w), height_(h) {}
  Type type_ = Type::Standard;
  int width_ = 0;
  int height_ = 0;
  Orientation orientation_ = Orientation::Current;
};

// Where a banner of this size lands, in pixels. customX/customY (dp) count for Custom only.
Rect placeBanner(const AdSize& size, AdPosition position, const ScreenMetrics& screen,
                 int customXDp = 0, int customYDp = 0);

}  // namespace adsdk
