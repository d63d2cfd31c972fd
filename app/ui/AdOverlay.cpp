/*
 * Draws the sandbox's test ads over the game and decides whether a pointer press belongs to them
 * or to what lies beneath. Which ads are up is asked of the sandbox on each call; the overlay
 * itself remembers only the press in progress, in capture_ and pressOnClose_. routePointer sets
 * and clears these, and the drawing reads them to show the close button pressed, so it reflects
 * the last routed pointer. A full-screen ad is closed by a tap on its close button or by back(),
 * while banners just swallow the presses that start on them.
 */
#include "app/ui/AdOverlay.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "adsdk/Sandbox.h"
#include "app/ui/Icons.h"
#include "app/ui/Paint.h"

namespace app::ui {

namespace {

ImVec2 v(glm::vec2 p) { return {p.x, p.y}; }

const glm::vec4 kInk{0.14f, 0.16f, 0.24f, 1.0f};
const glm::vec4 kGrey{0.45f, 0.48f, 0.55f, 1.0f};
const glm::vec4 kYellow{1.0f, 0.84f, 0.16f, 1.0f};
const glm::vec4 kGreen{0.3f, 0.8f, 0.25f, 1.0f};
const glm::vec4 kBlue{0.18f, 0.55f, 0.95f, 1.0f};
// The single value fills all four components, alpha included.
const glm::vec4 kWhite{1.0f};

struct Look {
  glm::vec4 top, bottom;
  const char* label;
  const char* headline;
  const char* icon;
};

// The default case serves interstitials and any kind without a look of its own. The strings are
// literals, so the returned pointers stay valid.
Look lookOf(adsdk::AdKind kind) {
  switch (kind) {
    case adsdk::AdKind::Rewarded:
      return {{1.0f, 0.62f, 0.18f, 1},
              {0.93f, 0.3f, 0.38f, 1},
              "Rewarded test ad",
              "Watch to earn your reward!",
              "gift"};
    case adsdk::AdKind::AppOpen:
      return {{0.25f, 0.75f, 0.45f, 1},
              {0.1f, 0.45f, 0.72f, 1},
              "App open test ad",
              "Welcome back to the farm!",
              "sun"};
    default:
      return {{0.42f, 0.28f, 0.85f, 1},
              {0.16f, 0.5f, 0.95f, 1},
              "Interstitial test ad",
              "Fresh Farm Deals!",
              "truck"};
  }
}

// Without a font source the style's font stays null and drawText is left to deal with it.
void text(const FontSource& fonts, ImDrawList* dl, const char* s, glm::vec2 min, glm::vec2 max,
          float size, glm::vec4 colour, bool bold, bool outline = false,
          Align align = Align::Center) {
  TextStyle st;
  st.size = size;
  st.font = fonts ? fonts(size, bold) : nullptr;
  st.color = colour;
  st.outline = outline;
  st.align = align;
  drawText(dl, st, v(min), v(max), s);
}

// The radius is half the height, which makes the ends round. The darker copy, moved down by drop,
// goes first so that only its lower edge shows, like the side of a raised button.
void pill(ImDrawList* dl, glm::vec2 min, glm::vec2 max, glm::vec4 colour, float drop) {
  float r = (max.y - min.y) * 0.5f;
  dl->AddRectFilled(ImVec2(min.x, min.y + drop), ImVec2(max.x, max.y + drop),
                    toColor(shade(colour, 0.66f)), r);
  dl->AddRectFilled(v(min), v(max), toColor(colour), r);
}

}  // namespace

// Hit testing and drawing both take the button from here, so they cannot drift apart. Sizes are
// for a screen 1080 high and scale with the height: at 1920x1080 the box runs from (1782, 42) to
// (1878, 138), and at 720 high its half-width is 32. The box is square, so its corners count
// although the drawn button is round.
Box AdOverlay::closeButton(glm::vec2 display) {
  const float s = std::max(display.y, 1.0f) / 1080.0f;
  const float r = 48.0f * s;
  glm::vec2 c(display.x - 90.0f * s, 90.0f * s);
  return {c - glm::vec2(r), c + glm::vec2(r)};
}

// Returns true when the pointer is free for the game: no ad has captured the press and no
// full-screen ad is up. Whoever owns the start of a press keeps it until release, so a drag begun
// in the game may cross a banner, and one begun on a banner never reaches the game.
bool AdOverlay::routePointer(const PointerState& pointer, glm::vec2 display) {
  auto& sandbox = adsdk::Sandbox::instance();
  const bool fullScreen = sandbox.fullScreen().has_value();
  const glm::vec2 at = pointer.position;
  if (pointer.button.pressed && capture_ == Capture::None) {
    if (fullScreen) {
      capture_ = Capture::FullScreen;
      // Remembered because closing needs both ends of the tap on the button. A press that slides
      // onto it, or off it, closes nothing.
      pressOnClose_ = closeButton(display).contains(at);
    } else {
      for (auto& b : sandbox.visibleBanners()) {
        Box box{{b.rect.x, b.rect.y}, {b.rect.x + b.rect.width, b.rect.y + b.rect.height}};
        if (box.contains(at)) capture_ = Capture::Banner;
      }
    }
  }
  // Read before the capture is cleared below, so the release frame is still withheld from the
  // game. fullScreen is likewise the state from before any close, which keeps the closing tap from
  // also clicking what the ad uncovered.
  const bool captured = capture_ != Capture::None;
  if (captured && !pointer.button.held) {
    // Lifted (in this frame or a quick tap inside it).
    if (capture_ == Capture::FullScreen && pressOnClose_ && fullScreen &&
        closeButton(display).contains(at))
      sandbox.close();
    // Cleared even if the ad vanished during the press; otherwise the next press could not be
    // captured afresh.
    capture_ = Capture::None;
    pressOnClose_ = false;
  }
  return !captured && !fullScreen;
}

// False means there was no full-screen ad to close, so the caller can use the back press for
// something else. Banners do not count.
bool AdOverlay::back() {
  auto& sandbox = adsdk::Sandbox::instance();
  if (!sandbox.fullScreen()) return false;
  sandbox.close();
  return true;
}

// Only a full-screen ad holds the devices; with banners alone the game keeps them.
bool AdOverlay::holdsDevices() { return adsdk::Sandbox::instance().fullScreen().has_value(); }

// The same ad that takes the devices takes every pixel.
bool AdOverlay::coversScreen() { return holdsDevices(); }

// Banners come first so that a full-screen ad paints over them.
void AdOverlay::draw(ImDrawList* dl, glm::vec2 display) {
  const float s = std::max(display.y, 1.0f) / 1080.0f;
  drawBanners(dl, s);
  drawFullScreen(dl, display, s);
}

// Banner rectangles are used as the sandbox gives them; s only sizes details such as the outline,
// the corner radius and the tag.
void AdOverlay::drawBanners(ImDrawList* dl, float s) {
  for (auto& b : adsdk::Sandbox::instance().visibleBanners()) {
    glm::vec2 min(b.rect.x, b.rect.y), max(b.rect.x + b.rect.width, b.rect.y + b.rect.height);
    // An empty or inverted rectangle has no room to draw in, and the layout below divides up its
    // width and height.
    if (max.x <= min.x || max.y <= min.y) continue;
    const float h = max.y - min.y, w = max.x - min.x;
    const float r = std::min(12.0f * s, h * 0.2f);
    dl->AddRectFilled(v(min), v(max), toColor(kWhite), r);
    dl->AddRect(v(min), v(max), toColor({0.8f, 0.82f, 0.86f, 1}), r, 0, std::max(1.0f, 2.0f * s));
    // The shape decides as well as the type, so a tall banner of another type also gets the
    // picture layout. 320x50 gives 50 > 160, false, and is drawn as a strip; 300x250 gives 250 >
    // 150 and gets the picture.
    const bool rectangle = b.size.type() == adsdk::AdSize::Type::MediumRectangle || h > w * 0.5f;
    if (rectangle) {
      // A picture on top, words and a button below.
      glm::vec2 picMax(max.x, min.y + h * 0.55f);
      // The colours go clockwise from the top left, so equal pairs make a vertical blend from sky
      // to grass.
      dl->AddRectFilledMultiColor(
          v(min), v(picMax), toColor({0.47f, 0.78f, 0.98f, 1}), toColor({0.47f, 0.78f, 0.98f, 1}),
          toColor({0.36f, 0.75f, 0.27f, 1}), toColor({0.36f, 0.75f, 0.27f, 1}));
      drawIcon(dl, "sun", ImVec2(min.x + w * 0.06f, min.y + h * 0.05f),
               ImVec2(min.x + w * 0.24f, min.y + h * 0.2f), kYellow);
      drawIcon(dl, "truck", ImVec2(min.x + w * 0.3f, min.y + h * 0.15f),
               ImVec2(min.x + w * 0.7f, min.y + h * 0.52f), {0.93f, 0.27f, 0.25f, 1});
      glm::vec2 tagMin(min.x + 8 * s, min.y + 8 * s);
      dl->AddRectFilled(v(tagMin), v(tagMin + glm::vec2(56, 30) * s), toColor(kYellow), 6 * s);
      text(fonts_, dl, "Ad", tagMin, tagMin + glm::vec2(56, 30) * s, 22 * s, kInk, true);
      // Text heights are capped by a share of the banner's height, so a small banner on a large
      // screen keeps its words inside their rows.
      text(fonts_, dl, "Test Ad: Farm Fresh Deals", {min.x + 10 * s, min.y + h * 0.57f},
           {max.x - 10 * s, min.y + h * 0.7f}, std::min(30.0f * s, h * 0.09f), kInk, true);
      text(fonts_, dl, b.unit.c_str(), {min.x + 10 * s, min.y + h * 0.7f},
           {max.x - 10 * s, min.y + h * 0.8f}, std::min(22.0f * s, h * 0.07f), kGrey, false);
      glm::vec2 bMin(min.x + w * 0.2f, min.y + h * 0.82f),
          bMax(max.x - w * 0.2f, max.y - h * 0.05f);
      pill(dl, bMin, bMax, kBlue, 4 * s);
      text(fonts_, dl, "LEARN MORE", bMin, bMax, (bMax.y - bMin.y) * 0.55f, kWhite, true);
    } else {
      // The strip is laid out in multiples of its height, from both ends towards the middle. For
      // 320x50 at the origin the tag spans x 7.5 to 47.5, the truck 55 to 100 and the button 210
      // to 310, which leaves 110 to 200 for the text. A strip much shorter for its height would
      // squeeze that text out.
      glm::vec2 tagMin(min.x + h * 0.15f, min.y + h * 0.25f),
          tagMax(tagMin + glm::vec2(h * 0.8f, h * 0.5f));
      dl->AddRectFilled(v(tagMin), v(tagMax), toColor(kYellow), h * 0.1f);
      text(fonts_, dl, "Ad", tagMin, tagMax, h * 0.32f, kInk, true);
      drawIcon(dl, "truck", ImVec2(tagMax.x + h * 0.15f, min.y + h * 0.15f),
               ImVec2(tagMax.x + h * 1.05f, max.y - h * 0.15f), {0.93f, 0.27f, 0.25f, 1});
      const float textX = tagMax.x + h * 1.25f;
      glm::vec2 openMin(max.x - h * 2.2f, min.y + h * 0.2f),
          openMax(max.x - h * 0.2f, max.y - h * 0.2f);
      text(fonts_, dl, "Test banner: Farm Fresh Deals", {textX, min.y},
           {openMin.x - h * 0.2f, min.y + h * 0.6f}, h * 0.3f, kInk, true, false, Align::Left);
      text(fonts_, dl, b.unit.c_str(), {textX, min.y + h * 0.5f},
           {openMin.x - h * 0.2f, max.y - h * 0.05f}, h * 0.22f, kGrey, false, false, Align::Left);
      pill(dl, openMin, openMax, kBlue, 3 * s);
      text(fonts_, dl, "OPEN", openMin, openMax, h * 0.28f, kWhite, true);
    }
  }
}

// Lengths scale with the display's height, so the card's parts keep their proportions on any
// screen.
void AdOverlay::drawFullScreen(ImDrawList* dl, glm::vec2 display, float s) {
  auto shown = adsdk::Sandbox::instance().fullScreen();
  if (!shown) return;
  const Look look = lookOf(shown->kind);
  dl->AddRectFilledMultiColor(ImVec2(0, 0), v(display), toColor(look.top), toColor(look.top),
                              toColor(look.bottom), toColor(look.bottom));
  // Soft light circles make the backdrop less flat.
  dl->AddCircleFilled(ImVec2(display.x * 0.15f, display.y * 0.85f), 260 * s,
                      IM_COL32(255, 255, 255, 22), 64);
  dl->AddCircleFilled(ImVec2(display.x * 0.88f, display.y * 0.25f), 340 * s,
                      IM_COL32(255, 255, 255, 18), 64);

  // "Test Ad" badge, top left.
  glm::vec2 tagMin(40 * s, 40 * s), tagMax(tagMin + glm::vec2(210, 64) * s);
  pill(dl, tagMin, tagMax, kYellow, 5 * s);
  text(fonts_, dl, "Test Ad", tagMin, tagMax, 36 * s, kInk, true);

  // The advert itself, on a white card.
  glm::vec2 c = display * 0.5f;
  // The width cap matters on narrow screens. At 1920x1080 the half-width is 520, below the cap of
  // 806; at 1080x1920 it would be about 924, so the cap of about 454 holds the card on the screen.
  glm::vec2 half(std::min(520 * s, display.x * 0.42f), 330 * s);
  glm::vec2 cardMin = c - half, cardMax = c + half;
  dl->AddRectFilled(ImVec2(cardMin.x, cardMin.y + 14 * s), ImVec2(cardMax.x, cardMax.y + 14 * s),
                    IM_COL32(0, 0, 0, 50), 48 * s);
  dl->AddRectFilled(v(cardMin), v(cardMax), toColor(kWhite), 48 * s);
  const float iconSize = 230 * s;
  glm::vec4 iconColour = shown->kind == adsdk::AdKind::AppOpen ? kYellow
                         : shown->kind == adsdk::AdKind::Rewarded
                             ? glm::vec4{0.6f, 0.38f, 0.9f, 1}
                             : glm::vec4{0.93f, 0.27f, 0.25f, 1};
  // With s = 1 the card is 660 high: icon from 40 to 270, headline 290 to 380, label 385 to 440,
  // button 490 to 600. Moving one row means checking its neighbours.
  drawIcon(dl, look.icon, ImVec2(c.x - iconSize * 0.5f, cardMin.y + 40 * s),
           ImVec2(c.x + iconSize * 0.5f, cardMin.y + 40 * s + iconSize), iconColour);
  text(fonts_, dl, look.headline, {cardMin.x + 30 * s, cardMin.y + 290 * s},
       {cardMax.x - 30 * s, cardMin.y + 380 * s}, 64 * s, kInk, true);
  std::string sub = std::string(look.label) + "  \xE2\x80\xA2  " + shown->unit;
  text(fonts_, dl, sub.c_str(), {cardMin.x + 30 * s, cardMin.y + 385 * s},
       {cardMax.x - 30 * s, cardMin.y + 440 * s}, 30 * s, kGrey, false);
  // This button is only painted. routePointer captures a press on it like any other on the ad, and
  // nothing follows from it.
  glm::vec2 bMin(c.x - 230 * s, cardMax.y - 170 * s), bMax(c.x + 230 * s, cardMax.y - 60 * s);
  pill(dl, bMin, bMax, kGreen, 9 * s);
  text(fonts_, dl, shown->kind == adsdk::AdKind::AppOpen ? "CONTINUE" : "INSTALL", bMin, bMax,
       52 * s, kWhite, true, true);

  // A rewarded ad counts down to its reward.
  const bool counting = shown->kind == adsdk::AdKind::Rewarded && shown->rewardCountdown > 0.0;
  if (shown->kind == adsdk::AdKind::Rewarded) {
    // Rounding up keeps the text from showing 0 s while time remains: 4.2 s left reads as 5 s, and
    // the earned line appears only once the countdown has reached zero.
    std::string line =
        counting ? "Reward in " +
                       std::to_string(static_cast<int>(std::ceil(shown->rewardCountdown))) + " s"
                 : "Reward earned!";
    glm::vec2 pMin(c.x - 220 * s, 40 * s), pMax(c.x + 220 * s, 110 * s);
    dl->AddRectFilled(v(pMin), v(pMax), toColor({0.1f, 0.1f, 0.15f, 0.55f}), 35 * s);
    if (counting) {
      // Progress along the pill's bottom.
      float t = static_cast<float>(1.0 - shown->rewardCountdown / adsdk::Sandbox::kRewardCountdown);
      // The share t grows from 0 to 1 as time runs out; with half the countdown left it is 0.5.
      fillRounded(dl, ImVec2(pMin.x + 20 * s, pMax.y - 14 * s),
                  ImVec2(pMax.x - 20 * s, pMax.y - 6 * s), toColor(kYellow), 4 * s, t);
    } else {
      drawIcon(dl, "check", ImVec2(pMin.x + 18 * s, pMin.y + 12 * s),
               ImVec2(pMin.x + 64 * s, pMax.y - 12 * s), kGreen);
    }
    // The text box ends 8 units early to lift the words clear of the progress bar.
    text(fonts_, dl, line.c_str(), pMin, pMax - glm::vec2(0, 8 * s), 38 * s, kWhite, true);
  }

  // The close button, top right; while the reward counts down, closing forfeits it.
  Box close = closeButton(display);
  glm::vec2 cc = (close.min + close.max) * 0.5f;
  float r = (close.max.x - close.min.x) * 0.5f;
  // Stays true until release even if the finger slides off, since only the start of the press is
  // remembered.
  const bool held = capture_ == Capture::FullScreen && pressOnClose_;
  dl->AddCircleFilled(ImVec2(cc.x, cc.y + 5 * s), r, IM_COL32(0, 0, 0, 60), 40);
  // The button is fainter during the countdown but works all the same; routePointer does not look
  // at the countdown.
  dl->AddCircleFilled(v(cc), r * (held ? 0.92f : 1.0f), toColor(kWhite, counting ? 0.6f : 1.0f),
                      40);
  drawIcon(dl, "close", ImVec2(cc.x - r * 0.5f, cc.y - r * 0.5f),
           ImVec2(cc.x + r * 0.5f, cc.y + r * 0.5f),
           glm::vec4(glm::vec3(kInk), counting ? 0.6f : 1.0f));
}

}  // namespace app::ui
