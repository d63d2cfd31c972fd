/*
 * Walks the canvases of the persistent and active scenes object by object and turns their
 * components into shapes, icons and text on one draw list. drawObject does the work: it maps the
 * object's rectangle to window pixels, shifts it down if the button that owns it is pressed, then
 * paints image, slider, joystick, vector shapes and text in that order, so text ends up on top.
 * The painter's set of unknown icon names outlives the frame, so a bad name is not logged again at
 * every draw.
 */
#include "app/ui/CanvasPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "app/ui/Icons.h"
#include "app/ui/Paint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UIRaycast.h"
#include "engine/ui/Widgets.h"
#include "game/hud/VectorShapes.h"

namespace app::ui {

namespace {

constexpr float kLip = 10.0f;  // canvas units a button stands above its base

ImVec2 v(glm::vec2 p) { return {p.x, p.y}; }

// The nearest button at or above the object, up to its canvas.
std::shared_ptr<eng::Button> owningButton(eng::GameObject& go) {
  // A disabled button is passed over and the climb goes on. The button test comes before the
  // canvas test, so a button on the canvas object itself still counts.
  for (eng::GameObject* g = &go; g; g = g->parent()) {
    if (auto b = g->GetComponent<eng::Button>(); b && b->isActiveAndEnabled()) return b;
    if (g->GetComponent<eng::Canvas>()) break;
  }
  return nullptr;
}

template <class T>
std::shared_ptr<T> enabled(eng::GameObject& go) {
  // A missing component and an inactive one both give null, so drawObject has a single test for
  // each kind.
  auto c = go.GetComponent<T>();
  return c && c->isActiveAndEnabled() ? c : nullptr;
}

Align alignOf(eng::TextAlign a) {
  return a == eng::TextAlign::Left    ? Align::Left
         : a == eng::TextAlign::Right ? Align::Right
                                      : Align::Center;
}

bool hasImageBelow(eng::GameObject& go) {
  for (auto& child : go.children())
    if (child->activeInHierarchy() && child->GetComponent<eng::Image>()) return true;
  return false;
}

}  // namespace

std::vector<std::shared_ptr<eng::Canvas>> CanvasPainter::shown(eng::Runtime& rt) {
  std::vector<eng::Scene*> scenes{&rt.scenes().persistentScene(), &rt.scenes().activeScene()};
  // With one scene in both roles, its canvases would otherwise be listed, and drawn, twice.
  if (scenes[0] == scenes[1]) scenes.pop_back();
  return eng::canvasesInDrawOrder(scenes);
}

namespace {

// Turns what was drawn since `first` about `centre`, clockwise on screen (y points down).
void rotateVertices(ImDrawList* dl, int first, ImVec2 centre, float degrees) {
  // The caller must note VtxBuffer.Size before drawing the shape, as every vertex from that index
  // on is turned. At 90 degrees a point 10 to the right of the centre (10, 0) goes to (0, 10),
  // straight below it.
  const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
  for (int i = first; i < dl->VtxBuffer.Size; ++i) {
    ImVec2& p = dl->VtxBuffer[i].pos;
    const float x = p.x - centre.x, y = p.y - centre.y;
    p = ImVec2(centre.x + x * c - y * s, centre.y + x * s + y * c);
  }
}

}  // namespace

void CanvasPainter::draw(ImDrawList* dl, eng::Runtime& rt) {
  for (auto& canvas : shown(rt)) drawCanvas(dl, *canvas);
}

void CanvasPainter::drawCanvas(ImDrawList* dl, const eng::Canvas& canvas) {
  eng::forEachInDrawOrder(canvas, [&](eng::GameObject& go) { drawObject(dl, canvas, go); });
}

void CanvasPainter::drawObject(ImDrawList* dl, const eng::Canvas& canvas, eng::GameObject& go) {
  auto rt = go.GetComponent<eng::RectTransform>();
  auto image = enabled<eng::Image>(go);
  auto text = enabled<eng::Text>(go);
  auto slider = enabled<eng::Slider>(go);
  auto stick = enabled<eng::Joystick>(go);
  auto shapes = enabled<game::VectorShapes>(go);
  if (!rt || (!image && !text && !slider && !stick && !shapes)) return;

  // From here r is in window pixels. Sizes set in canvas units, such as corner radius, font size
  // and stick offset, must be multiplied by k to match it.
  const eng::CanvasScaler scaler = canvas.scaler();
  const float k = scaler.scale();
  eng::UIRectArea r = scaler.toWindow(rt->rect());
  auto button = owningButton(go);
  const bool ownButton = button && &button->gameObject() == &go;
  // The lip belongs to the button: its face and everything on it sink together.
  float lip = 0.0f;
  // The lip is capped at 12% of the button's height so that small buttons keep their shape: with k
  // = 1, a button 50 high gets 6 instead of 10.
  if (button)
    if (auto brt = button->gameObject().GetComponent<eng::RectTransform>())
      lip = std::min(kLip * k, scaler.toWindow(brt->rect()).size().y * 0.12f);
  glm::vec2 offset{0.0f};
  if (button && button->pressed()) offset.y = lip * 0.7f;
  r.min += offset;
  r.max += offset;

  if (image && image->color.a > 0.0f) {
    glm::vec4 colour = image->color;
    // Only the button's own image is greyed; labels and icons on child objects keep their colours.
    if (ownButton && !button->interactable) colour = greyedOut(colour);
    if (!image->icon.empty()) {
      const int firstVertex = dl->VtxBuffer.Size;
      const bool drawn = drawIcon(dl, image->icon, v(r.min), v(r.max), colour);
      if (drawn && image->iconRotation != 0.0f)
        rotateVertices(dl, firstVertex, v((r.min + r.max) * 0.5f), image->iconRotation);
      // A known icon stops at the first test, and insert reports true only the first time a name
      // goes in.
      if (!drawn && unknown_.insert(image->icon).second)
        eng::Log::error("UI icon '" + image->icon + "' on " + go.path() +
                        " is not one we can draw; shown as a dot");
    } else {
      const float radius = image->cornerRadius * k;
      const float fill = std::clamp(image->fillAmount, 0.0f, 1.0f);
      // A button gets a base. Another image gets a shadow only if it is nearly opaque, rounded,
      // not placed on a parent with an image, and narrower than 80% of the canvas, so full-width
      // panels and nested tiles stay flat. On a canvas 1000 units wide, a card of 790 has a shadow
      // and one of 800 has none.
      if (ownButton) {
        // The button's base: a darker copy below it, mostly hidden while it is pressed.
        glm::vec4 base = shade(colour, 0.66f);
        // r already holds the press offset of 0.7 lip, so 0.3 more puts the base one full lip
        // down, just where it stands when unpressed. Only the face moves.
        float drop = button->pressed() ? lip * 0.3f : lip;
        fillRounded(dl, ImVec2(r.min.x, r.min.y + drop), ImVec2(r.max.x, r.max.y + drop),
                    toColor(base), radius, fill);
      } else if (colour.a >= 0.9f && radius > 0.0f &&
                 !(go.parent() && go.parent()->GetComponent<eng::Image>()) &&
                 r.max.x - r.min.x < canvas.size().x * k * 0.8f) {
        // Opaque cards float a little above what is behind them.
        fillRounded(dl, ImVec2(r.min.x, r.min.y + 8.0f * k), ImVec2(r.max.x, r.max.y + 8.0f * k),
                    IM_COL32(0, 0, 0, 40), radius, fill);
      }
      fillRounded(dl, v(r.min), v(r.max), toColor(colour), radius, fill);
    }
  }

  if (slider) {
    const float t = std::clamp(slider->normalizedValue(), 0.0f, 1.0f);
    const float h = r.max.y - r.min.y;
    // An image on the slider serves as its track and one on a direct child as its fill; each
    // default is painted only where that image is missing.
    if (!image) fillRounded(dl, v(r.min), v(r.max), IM_COL32(0, 0, 0, 70), h * 0.5f);
    if (!hasImageBelow(go))
      fillRounded(dl, v(r.min), v(r.max), toColor({0.36f, 0.8f, 0.25f, 1.0f}), h * 0.5f, t);
    if (slider->interactable) {
      // On a track from x = 100 to 300, a value of 0.25 puts the knob at 150. Its radius is 0.85
      // of the track's height, so it stands out above and below.
      ImVec2 knob(r.min.x + (r.max.x - r.min.x) * t, (r.min.y + r.max.y) * 0.5f);
      float kr = h * 0.85f;
      dl->AddCircleFilled(ImVec2(knob.x, knob.y + kr * 0.12f), kr, IM_COL32(0, 0, 0, 60), 32);
      dl->AddCircleFilled(knob, kr, IM_COL32(255, 255, 255, 255), 32);
      dl->AddCircleFilled(knob, kr * 0.55f, IM_COL32(255, 196, 40, 255), 24);
    }
  }

  if (stick) {
    glm::vec2 c = (r.min + r.max) * 0.5f;
    float radius = std::min(r.max.x - r.min.x, r.max.y - r.min.y) * 0.5f;
    if (!image) {
      dl->AddCircleFilled(v(c), radius, IM_COL32(255, 255, 255, 55), 48);
      dl->AddCircle(v(c), radius, IM_COL32(255, 255, 255, 150), 48, std::max(2.0f, 4.0f * k));
    }
    auto* handleRt = stick->handle.get();
    // A handle with an active image of its own is painted as an object in its own turn; a knob
    // here as well would show twice.
    bool handleDrawn = handleRt && handleRt->hasGameObject() &&
                       handleRt->gameObject().activeInHierarchy() &&
                       handleRt->gameObject().GetComponent<eng::Image>();
    if (!handleDrawn) {
      glm::vec2 h = c + stick->handleOffset() * k;
      float hr = radius * 0.42f;
      dl->AddCircleFilled(ImVec2(h.x, h.y + hr * 0.12f), hr, IM_COL32(0, 0, 0, 60), 32);
      dl->AddCircleFilled(v(h), hr, IM_COL32(255, 255, 255, stick->held() ? 240 : 200), 32);
    }
  }

  if (shapes) shapes_.draw(dl, *shapes, r.min, r.max, k);

  if (text && !text->text.empty() && text->color.a > 0.0f) {
    TextStyle style;
    style.size = text->fontSize * k;
    // Calling an empty std::function throws, hence the test first. The size asked for is in
    // pixels, after scaling.
    style.font = fonts_ ? fonts_(style.size, text->bold) : nullptr;
    style.color = text->color;
    style.align = alignOf(text->alignment);
    style.outline = text->outline;
    // Tested on the canvas size, not the pixel size, so a text keeps or lacks its shadow whatever
    // the window's scale.
    style.shadow = text->fontSize >= 90.0f;
    drawText(dl, style, v(r.min), v(r.max), text->text);
  }
}

}  // namespace app::ui
