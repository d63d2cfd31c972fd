/*
 * Paints named icons from circles, rectangles, triangles, strokes and arcs, with no image files.
 * drawIcon fits a Pen to the middle square of the box, finds the name in a table built on first
 * use and hands the pen to the painter stored there. A painter lays its parts from back to front,
 * coloured with shades of the pen's colour or with fixed colours, so the order of its calls
 * matters. An unknown name gets a dot and a false result, which CanvasPainter uses to log it.
 * knownIcon and iconNames read the same table, so a new icon needs just a painter and an entry.
 */
#include "app/ui/Icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "app/ui/Paint.h"

namespace app::ui {

namespace {

constexpr float kPi = 3.14159265f;

// Draws in icon units: the box's square middle spans -1..1 both ways, y down.
struct Pen {
  ImDrawList* dl;
  ImVec2 c;
  // Pixels in one icon unit. Radii and line widths are multiplied by it as well as positions, so
  // an icon keeps its proportions at any size.
  float s;
  glm::vec4 colour;

  ImVec2 p(float x, float y) const { return {c.x + x * s, c.y + y * s}; }
  // k shades the pen's colour, darker below 1; a is handed to toColor as the opacity factor.
  ImU32 col(float k = 1.0f, float a = 1.0f) const { return toColor(shade(colour, k), a); }

  void circle(float x, float y, float r, ImU32 color) const {
    // One segment for each pixel of radius, within limits: a radius of 5 pixels still gets 12
    // segments and one of 100 gets no more than 48.
    dl->AddCircleFilled(p(x, y), r * s, color, std::clamp(static_cast<int>(r * s), 12, 48));
  }
  // The line is centred on r, so half of its thickness falls on each side: r = 0.8 with thick =
  // 0.22 covers 0.69 to 0.91.
  void ring(float x, float y, float r, float thick, ImU32 color) const {
    dl->AddCircle(p(x, y), r * s, color, std::clamp(static_cast<int>(r * s), 16, 64), thick * s);
  }
  void rect(float x0, float y0, float x1, float y1, ImU32 color, float r = 0.0f) const {
    dl->AddRectFilled(p(x0, y0), p(x1, y1), color, r * s);
  }
  void tri(float ax, float ay, float bx, float by, float cx, float cy, ImU32 color) const {
    dl->AddTriangleFilled(p(ax, ay), p(bx, by), p(cx, cy), color);
  }
  // xy must hold four x, y pairs in order round a convex outline; the loop takes eight values
  // without looking at the list's length.
  void quad(std::initializer_list<float> xy, ImU32 color) const {
    ImVec2 pts[4];
    auto it = xy.begin();
    for (auto& q : pts) {
      float x = *it++;
      float y = *it++;
      q = p(x, y);
    }
    dl->AddQuadFilled(pts[0], pts[1], pts[2], pts[3], color);
  }
  // A thick line through the points with round joints and ends.
  void stroke(std::initializer_list<float> xy, float thick, ImU32 color) const {
    // The list must hold whole x, y pairs, as the loop steps by two. Line segments have flat ends,
    // so a disc half the thickness in radius at each point fills the notches at the joints and
    // rounds both ends.
    std::vector<ImVec2> pts;
    for (auto it = xy.begin(); it != xy.end(); it += 2) pts.push_back(p(*it, *(it + 1)));
    // Written as i + 1 < size because size() - 1 would wrap to a huge number for an empty list.
    for (size_t i = 0; i + 1 < pts.size(); ++i) dl->AddLine(pts[i], pts[i + 1], color, thick * s);
    for (auto& q : pts) dl->AddCircleFilled(q, thick * s * 0.5f, color, 12);
  }
  void arc(float x, float y, float r, float a0, float a1, float thick, ImU32 color) const {
    // Angles are in radians from the right, growing clockwise on screen since y points down: kPi
    // to 2 * kPi is the upper half. PathStroke empties the path when it is done, so the next shape
    // starts afresh.
    dl->PathArcTo(p(x, y), r * s, a0, a1, 24);
    dl->PathStroke(color, 0, thick * s);
  }
  void ellipse(float x, float y, float rx, float ry, ImU32 color) const {
    const int n = 24;
    dl->PathClear();
    // The first point is not repeated at the end, since PathFillConvex closes the outline itself.
    for (int i = 0; i < n; ++i) {
      float a = 2.0f * kPi * static_cast<float>(i) / n;
      dl->PathLineTo(p(x + std::cos(a) * rx, y + std::sin(a) * ry));
    }
    dl->PathFillConvex(color);
  }
  void star(float x, float y, float outer, float inner, ImU32 color) const {
    ImVec2 pts[10];
    for (int i = 0; i < 10; ++i) {
      // Starts at the top and steps 36 degrees, with even points on the outer radius and odd ones
      // on the inner: point 0 is the top tip, point 1 the notch to its right.
      float a = -kPi / 2 + static_cast<float>(i) * kPi / 5;
      float r = i % 2 ? inner : outer;
      pts[i] = p(x + std::cos(a) * r, y + std::sin(a) * r);
    }
    // Not convex: a fan of triangles from the middle.
    for (int i = 0; i < 10; ++i) dl->AddTriangleFilled(p(x, y), pts[i], pts[(i + 1) % 10], color);
  }
};

// Fixed colours for parts that keep their hue whatever colour the icon is given. Where such a part
// should fade with the icon, the painter passes the pen's alpha to toColor.
const glm::vec4 kDark{0.13f, 0.15f, 0.22f, 1.0f};
const glm::vec4 kGlass{0.72f, 0.9f, 1.0f, 1.0f};
const glm::vec4 kTyre{0.16f, 0.16f, 0.18f, 1.0f};
const glm::vec4 kPink{1.0f, 0.7f, 0.72f, 1.0f};
const glm::vec4 kCream{1.0f, 0.95f, 0.8f, 1.0f};

void wheel(const Pen& q, float x, float y, float r) {
  q.circle(x, y, r, toColor(kTyre));
  q.circle(x, y, r * 0.45f, toColor({0.8f, 0.8f, 0.82f, 1.0f}));
}

// The lighter face is smaller than the dark disc and sits 0.04 higher, so the rim shows 0.10 at
// the top and 0.18 at the bottom, which gives the coin its thickness. The white arc is a glint at
// the upper left.
void coin(const Pen& q) {
  q.circle(0, 0, 1.0f, q.col(0.72f));
  q.circle(0, -0.04f, 0.86f, q.col());
  q.ring(0, -0.04f, 0.64f, 0.08f, q.col(0.8f));
  q.star(0, -0.04f, 0.42f, 0.18f, q.col(0.8f));
  q.arc(0, -0.04f, 0.74f, kPi * 1.05f, kPi * 1.45f, 0.1f, toColor({1, 1, 1, 0.55f}));
}

void star(const Pen& q) {
  q.star(0, 0.06f, 1.0f, 0.46f, q.col(0.75f));
  q.star(0, 0.0f, 0.9f, 0.4f, q.col());
  q.star(-0.08f, -0.12f, 0.28f, 0.12f, toColor({1, 1, 1, 0.35f}));
}

// The shackle is the upper half of a circle plus two straight legs down to y = 0.05. The body
// starts at -0.05 and is drawn afterwards, so it hides the ends of the legs.
void lock(const Pen& q) {
  q.arc(0, -0.2f, 0.42f, kPi, 2.0f * kPi, 0.2f, q.col(0.82f));
  q.stroke({-0.42f, -0.2f, -0.42f, 0.05f}, 0.2f, q.col(0.82f));
  q.stroke({0.42f, -0.2f, 0.42f, 0.05f}, 0.2f, q.col(0.82f));
  q.rect(-0.72f, -0.05f, 0.72f, 0.95f, q.col(), 0.2f);
  q.rect(-0.72f, -0.05f, 0.72f, 0.2f, toColor({1, 1, 1, 0.2f}), 0.2f);
  q.circle(0, 0.38f, 0.14f, q.col(0.45f));
  q.rect(-0.06f, 0.38f, 0.06f, 0.68f, q.col(0.45f), 0.04f);
}

void play(const Pen& q) {
  q.tri(-0.55f, -0.8f, 0.85f, 0.0f, -0.55f, 0.8f, q.col());
  // The first point is repeated to close the outline. The stroke's round joints soften the
  // triangle's corners and widen it by 0.07 all round.
  q.stroke({-0.55f, -0.8f, 0.85f, 0.0f, -0.55f, 0.8f, -0.55f, -0.8f}, 0.14f, q.col());
}

void arrow(const Pen& q, float dir) {  // dir -1: pointing left
  q.tri(dir * 0.92f, 0.0f, dir * 0.05f, -0.78f, dir * 0.05f, 0.78f, q.col());
  // AddRectFilled is given its left edge first, and which end that is depends on dir: the shaft
  // spans -0.85 to 0.2 for dir 1 and -0.2 to 0.85 for dir -1.
  q.rect(std::min(dir * 0.2f, -dir * 0.85f), -0.28f, std::max(dir * 0.2f, -dir * 0.85f), 0.28f,
         q.col(), 0.1f);
}

void chevron(const Pen& q, float dir) {
  q.stroke({-dir * 0.35f, -0.75f, dir * 0.4f, 0.0f, -dir * 0.35f, 0.75f}, 0.34f, q.col());
}

void gear(const Pen& q) {
  for (int i = 0; i < 8; ++i) {
    float a = static_cast<float>(i) * kPi / 4;
    float ca = std::cos(a), sa = std::sin(a);
    // Turns a point given along and across the tooth's direction into icon units. For the tooth at
    // 90 degrees, at(1.0, 0.15) is (-0.15, 1.0).
    auto at = [&](float along, float across) {
      return std::pair{ca * along - sa * across, sa * along + ca * across};
    };
    auto [x0, y0] = at(0.6f, -0.2f);
    auto [x1, y1] = at(1.0f, -0.15f);
    auto [x2, y2] = at(1.0f, 0.15f);
    auto [x3, y3] = at(0.6f, 0.2f);
    q.quad({x0, y0, x1, y1, x2, y2, x3, y3}, q.col());
  }
  // Covers radii 0.33 to 0.75, so it overlaps the feet of the teeth, which begin at 0.6, and
  // leaves the hole in the middle open.
  q.ring(0, 0, 0.54f, 0.42f, q.col());
}

void video(const Pen& q) {
  q.rect(-0.95f, -0.55f, 0.35f, 0.55f, q.col(), 0.18f);
  q.tri(0.3f, 0.0f, 0.95f, -0.5f, 0.95f, 0.5f, q.col());
  q.tri(-0.5f, -0.28f, 0.0f, 0.0f, -0.5f, 0.28f, q.col(0.55f));
}

void pause(const Pen& q) {
  q.rect(-0.6f, -0.78f, -0.15f, 0.78f, q.col(), 0.12f);
  q.rect(0.15f, -0.78f, 0.6f, 0.78f, q.col(), 0.12f);
}

// Drawn over another icon to cross it out. The dark stroke goes first and is wider, leaving an
// edge of 0.06 on each side that sets the red off from what lies under it.
void slash(const Pen& q) {
  q.stroke({-0.85f, -0.85f, 0.85f, 0.85f}, 0.3f, toColor(kDark, 0.5f * q.colour.a));
  q.stroke({-0.85f, -0.85f, 0.85f, 0.85f}, 0.18f, toColor({0.95f, 0.25f, 0.22f, q.colour.a}));
}

void music(const Pen& q) {
  q.ellipse(-0.5f, 0.55f, 0.3f, 0.24f, q.col());
  q.ellipse(0.5f, 0.4f, 0.3f, 0.24f, q.col());
  q.rect(-0.3f, -0.6f, -0.18f, 0.55f, q.col());
  q.rect(0.7f, -0.75f, 0.82f, 0.4f, q.col());
  q.quad({-0.3f, -0.6f, 0.82f, -0.88f, 0.82f, -0.6f, -0.3f, -0.32f}, q.col());
}

// Shared by sound and soundOff; it ends at x = 0.05 to leave the right side free for the waves or
// the cross.
void speaker(const Pen& q) {
  q.rect(-0.9f, -0.3f, -0.45f, 0.3f, q.col(), 0.06f);
  q.quad({-0.5f, -0.3f, 0.05f, -0.78f, 0.05f, 0.78f, -0.5f, 0.3f}, q.col());
}

void sound(const Pen& q) {
  speaker(q);
  // Both waves share a centre at the speaker's mouth and open about 46 degrees (0.8 radians) above
  // and below the horizontal.
  q.arc(0.05f, 0.0f, 0.42f, -0.8f, 0.8f, 0.14f, q.col());
  q.arc(0.05f, 0.0f, 0.75f, -0.8f, 0.8f, 0.14f, q.col());
}

void soundOff(const Pen& q) {
  speaker(q);
  q.stroke({0.35f, -0.35f, 0.9f, 0.35f}, 0.16f, q.col());
  q.stroke({0.35f, 0.35f, 0.9f, -0.35f}, 0.16f, q.col());
}

void truck(const Pen& q) {
  q.rect(-0.98f, -0.62f, 0.28f, 0.4f, q.col(), 0.1f);  // cargo box
  q.rect(-0.9f, -0.55f, 0.2f, -0.38f, toColor({1, 1, 1, 0.28f}), 0.06f);
  q.rect(0.22f, -0.32f, 0.98f, 0.4f, q.col(0.82f), 0.14f);  // cab
  q.rect(0.4f, -0.22f, 0.86f, 0.06f, toColor(kGlass, q.colour.a), 0.06f);
  q.rect(-0.98f, 0.3f, 0.98f, 0.46f, toColor(kDark, q.colour.a));  // chassis
  // Wheels come last so that they cover the chassis bar and the lower edge of the body.
  wheel(q, -0.55f, 0.52f, 0.27f);
  wheel(q, 0.6f, 0.52f, 0.27f);
}

void tractor(const Pen& q) {
  q.rect(-0.5f, -0.75f, 0.15f, 0.1f, toColor(kGlass, q.colour.a), 0.05f);
  q.rect(-0.6f, -0.82f, 0.22f, -0.7f, q.col(0.8f), 0.04f);
  q.rect(-0.6f, -0.1f, 0.9f, 0.35f, q.col(), 0.1f);
  q.rect(0.55f, -0.45f, 0.65f, -0.1f, toColor(kDark, q.colour.a));
  wheel(q, -0.4f, 0.4f, 0.5f);
  wheel(q, 0.68f, 0.55f, 0.3f);
}

// Horns and ears go first because the head, drawn next, hides their inner ends. The patches, eyes
// and muzzle then lie on top of the head.
void cow(const Pen& q) {
  q.tri(-0.55f, -0.55f, -0.82f, -1.0f, -0.32f, -0.68f, toColor(kCream, q.colour.a));
  q.tri(0.55f, -0.55f, 0.82f, -1.0f, 0.32f, -0.68f, toColor(kCream, q.colour.a));
  q.ellipse(-0.8f, -0.3f, 0.28f, 0.16f, q.col(0.9f));
  q.ellipse(0.8f, -0.3f, 0.28f, 0.16f, q.col(0.9f));
  q.rect(-0.6f, -0.78f, 0.6f, 0.55f, q.col(), 0.45f);
  q.ellipse(-0.3f, -0.48f, 0.2f, 0.16f, toColor(kDark, q.colour.a));
  q.ellipse(0.38f, -0.08f, 0.14f, 0.18f, toColor(kDark, q.colour.a));
  q.circle(-0.26f, -0.1f, 0.09f, toColor(kDark, q.colour.a));
  q.circle(0.22f, -0.28f, 0.09f, toColor(kDark, q.colour.a));
  q.rect(-0.52f, 0.18f, 0.52f, 0.88f, toColor(kPink, q.colour.a), 0.32f);
  q.circle(-0.2f, 0.52f, 0.08f, toColor(shade(kPink, 0.6f), q.colour.a));
  q.circle(0.2f, 0.52f, 0.08f, toColor(shade(kPink, 0.6f), q.colour.a));
}

void sun(const Pen& q) {
  for (int i = 0; i < 10; ++i) {
    float a = static_cast<float>(i) * kPi / 5;
    float ca = std::cos(a), sa = std::sin(a);
    float w = 0.14f;
    // Each ray is a triangle with its base at radius 0.68 and its tip at 1.0; (-sa, ca) is the
    // direction across the ray. The disc ends at 0.58, which leaves a gap of 0.1 before the rays.
    q.tri(ca * 0.68f - sa * w, sa * 0.68f + ca * w, ca * 1.0f, sa * 1.0f, ca * 0.68f + sa * w,
          sa * 0.68f - ca * w, q.col());
  }
  q.circle(0, 0, 0.58f, q.col());
  q.circle(-0.15f, -0.15f, 0.25f, toColor({1, 1, 1, 0.3f}));
}

void cart(const Pen& q) {
  q.stroke({-0.98f, -0.78f, -0.72f, -0.78f, -0.5f, 0.28f, 0.62f, 0.28f}, 0.14f, q.col());
  q.quad({-0.7f, -0.5f, 0.92f, -0.5f, 0.7f, 0.12f, -0.56f, 0.12f}, q.col());
  q.circle(-0.35f, 0.62f, 0.17f, q.col());
  q.circle(0.48f, 0.62f, 0.17f, q.col());
}

void check(const Pen& q) { q.stroke({-0.7f, 0.02f, -0.2f, 0.52f, 0.75f, -0.55f}, 0.3f, q.col()); }

void cross(const Pen& q) {
  q.stroke({-0.6f, -0.6f, 0.6f, 0.6f}, 0.3f, q.col());
  q.stroke({-0.6f, 0.6f, 0.6f, -0.6f}, 0.3f, q.col());
}

void power(const Pen& q) {
  // Runs clockwise through the bottom and stops 0.6 radians short of the top on either side; the
  // upright bar stands in that opening.
  q.arc(0, 0.08f, 0.68f, -kPi / 2 + 0.6f, 3 * kPi / 2 - 0.6f, 0.2f, q.col());
  q.stroke({0.0f, -0.92f, 0.0f, -0.1f}, 0.22f, q.col());
}

void apps(const Pen& q) {
  for (float x : {-0.5f, 0.5f})
    for (float y : {-0.5f, 0.5f})
      q.rect(x - 0.36f, y - 0.36f, x + 0.36f, y + 0.36f, q.col(), 0.14f);
}

void shield(const Pen& q) {
  // Six corners in order round a convex outline, as AddConvexPolyFilled requires. Pen's quad takes
  // four, so this goes straight to the draw list and needs p() to turn the points into pixels.
  const ImVec2 pts[] = {q.p(0.0f, -0.95f), q.p(0.82f, -0.62f), q.p(0.72f, 0.2f),
                        q.p(0.0f, 0.95f),  q.p(-0.72f, 0.2f),  q.p(-0.82f, -0.62f)};
  q.dl->AddConvexPolyFilled(pts, 6, q.col());
  q.stroke({-0.35f, 0.0f, -0.08f, 0.3f, 0.4f, -0.3f}, 0.16f, q.col(0.55f));
}

void home(const Pen& q) {
  q.tri(0.0f, -0.92f, 0.95f, -0.05f, -0.95f, -0.05f, q.col());
  q.rect(-0.65f, -0.1f, 0.65f, 0.85f, q.col(), 0.06f);
  q.rect(-0.2f, 0.3f, 0.2f, 0.85f, q.col(0.55f), 0.06f);
}

void restart(const Pen& q) {
  q.arc(0, 0.05f, 0.62f, -kPi * 0.35f, kPi * 1.45f, 0.22f, q.col());
  // The same angle, radius and centre as the start of the arc, so that the arrowhead sits on its
  // end, at about (0.28, -0.50). Change the arc and these must change with it.
  float a = -kPi * 0.35f;
  float x = std::cos(a) * 0.62f, y = 0.05f + std::sin(a) * 0.62f;
  q.tri(x + 0.35f, y - 0.05f, x - 0.15f, y - 0.38f, x - 0.05f, y + 0.28f, q.col());
}

void gift(const Pen& q) {
  q.rect(-0.8f, -0.2f, 0.8f, 0.9f, q.col(), 0.08f);
  q.rect(-0.92f, -0.45f, 0.92f, -0.1f, q.col(0.85f), 0.08f);
  // The ribbon follows the box and the lid so that it runs unbroken over both.
  q.rect(-0.12f, -0.45f, 0.12f, 0.9f, toColor({1.0f, 0.85f, 0.2f, q.colour.a}));
  q.ellipse(-0.3f, -0.62f, 0.28f, 0.16f, toColor({1.0f, 0.85f, 0.2f, q.colour.a}));
  q.ellipse(0.3f, -0.62f, 0.28f, 0.16f, toColor({1.0f, 0.85f, 0.2f, q.colour.a}));
}

void milk(const Pen& q) {
  q.rect(-0.22f, -0.95f, 0.22f, -0.78f, toColor({0.3f, 0.55f, 0.95f, q.colour.a}), 0.05f);
  q.rect(-0.2f, -0.8f, 0.2f, -0.45f, q.col(), 0.05f);
  q.rect(-0.5f, -0.5f, 0.5f, 0.95f, q.col(), 0.2f);
  q.rect(-0.5f, -0.05f, 0.5f, 0.45f, toColor({0.3f, 0.55f, 0.95f, q.colour.a}));
}

void trophy(const Pen& q) {
  // The handles are the left and right halves of two circles. Their ends reach in to x = -0.55 and
  // 0.55, where the cup, drawn after them, covers them.
  q.arc(-0.55f, -0.35f, 0.28f, kPi * 0.5f, kPi * 1.5f, 0.12f, q.col(0.85f));
  q.arc(0.55f, -0.35f, 0.28f, -kPi * 0.5f, kPi * 0.5f, 0.12f, q.col(0.85f));
  q.rect(-0.6f, -0.8f, 0.6f, -0.1f, q.col(), 0.1f);
  q.ellipse(0.0f, -0.15f, 0.6f, 0.4f, q.col());
  q.rect(-0.12f, 0.15f, 0.12f, 0.6f, q.col(0.85f));
  q.rect(-0.5f, 0.55f, 0.5f, 0.85f, q.col(0.75f), 0.08f);
}

void steering(const Pen& q) {
  q.ring(0, 0, 0.8f, 0.22f, q.col());
  q.circle(0, 0, 0.24f, q.col());
  q.stroke({-0.75f, 0.0f, 0.75f, 0.0f}, 0.16f, q.col());
  q.stroke({0.0f, 0.0f, 0.0f, 0.78f}, 0.16f, q.col());
}

void pedal(const Pen& q, bool gas) {
  q.rect(-0.55f, -0.92f, 0.55f, 0.92f, q.col(), 0.2f);
  for (int i = 0; i < (gas ? 5 : 3); ++i) {
    // The spacing keeps either count of bars inside the plate: five at 0.34 run from -0.7 to 0.66,
    // three at 0.6 from -0.7 to 0.5.
    float y = -0.7f + static_cast<float>(i) * (gas ? 0.34f : 0.6f);
    q.rect(-0.38f, y - 0.07f, 0.38f, y + 0.07f, q.col(0.6f), 0.05f);
  }
}

void camera(const Pen& q) {
  q.rect(-0.95f, -0.5f, 0.95f, 0.72f, q.col(), 0.18f);
  q.rect(-0.35f, -0.75f, 0.35f, -0.4f, q.col(), 0.1f);
  q.circle(0, 0.1f, 0.42f, q.col(0.55f));
  q.circle(0, 0.1f, 0.26f, q.col());
}

void info(const Pen& q) {
  q.circle(0, -0.62f, 0.16f, q.col());
  q.rect(-0.14f, -0.28f, 0.14f, 0.85f, q.col(), 0.08f);
}

void heart(const Pen& q) {
  q.circle(-0.42f, -0.3f, 0.46f, q.col());
  q.circle(0.42f, -0.3f, 0.46f, q.col());
  q.tri(-0.86f, -0.12f, 0.86f, -0.12f, 0.0f, 0.9f, q.col());
}

void clock(const Pen& q) {
  q.ring(0, 0, 0.82f, 0.18f, q.col());
  q.stroke({0.0f, 0.0f, 0.0f, -0.5f}, 0.14f, q.col());
  q.stroke({0.0f, 0.0f, 0.38f, 0.18f}, 0.14f, q.col());
}

void flag(const Pen& q) {
  q.rect(-0.7f, -0.95f, -0.55f, 0.95f, q.col(0.7f), 0.05f);
  q.quad({-0.55f, -0.9f, 0.85f, -0.62f, 0.85f, 0.05f, -0.55f, -0.2f}, q.col());
}

void pin(const Pen& q) {
  q.circle(0, -0.3f, 0.6f, q.col());
  q.tri(-0.52f, -0.02f, 0.52f, -0.02f, 0.0f, 0.95f, q.col());
  // The alpha is multiplied in by hand so that the white centre fades along with the rest of the
  // pin.
  q.circle(0, -0.3f, 0.24f, toColor({1, 1, 1, 0.85f * q.colour.a}));
}

void speed(const Pen& q) {
  q.arc(0, 0.3f, 0.8f, kPi, 2.0f * kPi, 0.22f, q.col());
  // Five ticks 45 degrees apart, both ends included: i = 0 is at the left, 2 at the top, 4 at the
  // right. They end at 0.55, inside the dial's inner edge at 0.69.
  for (int i = 0; i <= 4; ++i) {
    float a = kPi + static_cast<float>(i) * kPi / 4;
    q.stroke({std::cos(a) * 0.45f, 0.3f + std::sin(a) * 0.45f, std::cos(a) * 0.55f,
              0.3f + std::sin(a) * 0.55f},
             0.1f, q.col());
  }
  q.stroke({0.0f, 0.3f, 0.42f, -0.2f}, 0.14f, q.col());
  q.circle(0, 0.3f, 0.14f, q.col());
}

// The zigzag outline is not convex, and a filled quad has to be, so it is built from two quads
// with a triangle across the middle.
void bolt(const Pen& q) {
  q.quad({0.25f, -0.95f, -0.55f, 0.15f, -0.05f, 0.15f, 0.15f, -0.2f}, q.col());
  q.quad({0.15f, -0.2f, 0.55f, -0.15f, -0.25f, 0.95f, -0.05f, 0.15f}, q.col());
  q.tri(-0.55f, 0.15f, 0.55f, -0.15f, 0.15f, -0.2f, q.col());
}

void weight(const Pen& q) {
  q.ring(0, -0.55f, 0.25f, 0.14f, q.col());
  q.quad({-0.45f, -0.3f, 0.45f, -0.3f, 0.85f, 0.9f, -0.85f, 0.9f}, q.col());
  q.rect(-0.3f, 0.15f, 0.3f, 0.3f, q.col(0.6f), 0.05f);
}

void dot(const Pen& q) { q.circle(0, 0, 0.5f, q.col()); }

using Painter = std::function<void(const Pen&)>;

// The table is a local static, built once on the first call. std::less<> lets find and count take
// a string_view without making a std::string. Several names may share a painter, and a name need
// not match its function: "power" draws the bolt, while "exit" draws the power symbol.
const std::map<std::string, Painter, std::less<>>& painters() {
  static const std::map<std::string, Painter, std::less<>> table = {
      {"coin", coin},
      {"coins", coin},
      {"star", star},
      {"lock", lock},
      {"locked", lock},
      {"play", play},
      {"back", [](const Pen& q) { arrow(q, -1.0f); }},
      {"next", [](const Pen& q) { arrow(q, 1.0f); }},
      {"arrow_left", [](const Pen& q) { chevron(q, -1.0f); }},
      {"arrow_right", [](const Pen& q) { chevron(q, 1.0f); }},
      {"left", [](const Pen& q) { chevron(q, -1.0f); }},
      {"right", [](const Pen& q) { chevron(q, 1.0f); }},
      {"settings", gear},
      {"video", video},
      {"pause", pause},
      {"music", music},
      {"music_off",
       [](const Pen& q) {
         // The note must come first, or it would cover the stroke that crosses it out.
         music(q);
         slash(q);
       }},
      {"sound", sound},
      {"sound_off", soundOff},
      {"truck", truck},
      {"tractor", tractor},
      {"cow", cow},
      {"sun", sun},
      {"cart", cart},
      {"shop", cart},
      {"check", check},
      {"ok", check},
      {"close", cross},
      {"exit", power},
      {"apps", apps},
      {"shield", shield},
      {"home", home},
      {"restart", restart},
      {"retry", restart},
      {"gift", gift},
      {"milk", milk},
      {"trophy", trophy},
      {"steering", steering},
      {"wheel", steering},
      {"gas", [](const Pen& q) { pedal(q, true); }},
      {"brake", [](const Pen& q) { pedal(q, false); }},
      {"camera", camera},
      {"info", info},
      {"heart", heart},
      {"speed", speed},
      {"power", bolt},
      {"load", weight},
      {"clock", clock},
      {"timer", clock},
      {"flag", flag},
      {"pin", pin},
  };
  return table;
}

}  // namespace

bool drawIcon(ImDrawList* dl, std::string_view name, ImVec2 min, ImVec2 max,
              const glm::vec4& colour) {
  float w = max.x - min.x, h = max.y - min.y;
  // Nothing can be seen, so nothing is drawn, but the result still tells whether the name is
  // known. An icon in an empty box or faded out fully is therefore not reported as missing.
  if (w <= 0 || h <= 0 || colour.a <= 0.0f) return knownIcon(name);
  // The shorter side sets the scale, so icons are not stretched: a box of 100 by 60 gives s = 30,
  // and the icon fills the middle 60 by 60.
  Pen pen{dl, ImVec2((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f), std::min(w, h) * 0.5f,
          colour};
  auto& table = painters();
  auto it = table.find(name);
  if (it == table.end()) {
    dot(pen);
    return false;
  }
  it->second(pen);
  return true;
}

bool knownIcon(std::string_view name) { return painters().count(name) > 0; }

// Names come in the map's sorted order. The views point at keys of the static table, which is not
// changed after it is built, so they stay valid while the program runs.
std::vector<std::string_view> iconNames() {
  std::vector<std::string_view> out;
  for (auto& [k, v] : painters()) out.push_back(k);
  return out;
}

}  // namespace app::ui
