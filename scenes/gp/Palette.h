/*
 * Holds compile-time colours as red, green, blue and alpha, each channel from 0 to 1. Builders
 * such as LevelRoots.cpp hand them to part() or straight to a MeshRenderer, so editing one value
 * recolours whatever uses that constant once its source is rebuilt. Being inline, each constant is
 * one shared object however many source files include the header.
 */
#pragma once
// The gameplay scene's colours: a sunny, saturated low-poly farm. One place, so the world,
// the trucks and the level markers agree.

#include <glm/vec4.hpp>

namespace scenes::gp::palette {

inline constexpr glm::vec4 grass{0.42f, 0.74f, 0.30f, 1.0f};
inline constexpr glm::vec4 grassDark{0.33f, 0.62f, 0.25f, 1.0f};
inline constexpr glm::vec4 meadow{0.55f, 0.80f, 0.34f, 1.0f};
inline constexpr glm::vec4 wheat{0.95f, 0.80f, 0.35f, 1.0f};
inline constexpr glm::vec4 soil{0.55f, 0.38f, 0.22f, 1.0f};
inline constexpr glm::vec4 dirt{0.72f, 0.56f, 0.36f, 1.0f};
inline constexpr glm::vec4 gravel{0.71f, 0.66f, 0.57f, 1.0f};
inline constexpr glm::vec4 asphalt{0.36f, 0.37f, 0.40f, 1.0f};
inline constexpr glm::vec4 roadLine{0.97f, 0.95f, 0.86f, 1.0f};
// Alpha is below 1 here and in bay and arrow; the other colours have full alpha.
inline constexpr glm::vec4 water{0.25f, 0.58f, 0.92f, 0.92f};
inline constexpr glm::vec4 wood{0.62f, 0.42f, 0.24f, 1.0f};
inline constexpr glm::vec4 woodLight{0.80f, 0.62f, 0.40f, 1.0f};
inline constexpr glm::vec4 barnRed{0.78f, 0.20f, 0.17f, 1.0f};
inline constexpr glm::vec4 white{0.97f, 0.97f, 0.95f, 1.0f};
inline constexpr glm::vec4 cream{1.00f, 0.95f, 0.82f, 1.0f};
inline constexpr glm::vec4 roofGrey{0.42f, 0.45f, 0.50f, 1.0f};
inline constexpr glm::vec4 roofBlue{0.25f, 0.45f, 0.75f, 1.0f};
inline constexpr glm::vec4 roofRed{0.72f, 0.25f, 0.20f, 1.0f};
inline constexpr glm::vec4 leaf{0.30f, 0.66f, 0.25f, 1.0f};
inline constexpr glm::vec4 leafDark{0.20f, 0.52f, 0.22f, 1.0f};
inline constexpr glm::vec4 trunk{0.50f, 0.33f, 0.19f, 1.0f};
inline constexpr glm::vec4 hay{0.93f, 0.82f, 0.40f, 1.0f};
inline constexpr glm::vec4 stone{0.66f, 0.66f, 0.68f, 1.0f};
inline constexpr glm::vec4 glass{0.55f, 0.80f, 0.95f, 1.0f};
inline constexpr glm::vec4 chrome{0.85f, 0.86f, 0.88f, 1.0f};
inline constexpr glm::vec4 tyre{0.13f, 0.13f, 0.14f, 1.0f};
inline constexpr glm::vec4 black{0.15f, 0.15f, 0.16f, 1.0f};
inline constexpr glm::vec4 lamp{1.0f, 0.95f, 0.65f, 1.0f};
// Route markers: checkpoint gates, bays and arrows stand out against the greens.
inline constexpr glm::vec4 checkpoint{1.00f, 0.55f, 0.10f, 1.0f};
// Not only for banners: the outline of a bay's core and the ring of a walking spot use it too, so
// a change here shifts those as well.
inline constexpr glm::vec4 checkpointBanner{1.00f, 0.85f, 0.15f, 1.0f};
// Fills the whole plate of a bay at alpha 0.45, while the lines laid just above it keep full
// alpha.
inline constexpr glm::vec4 bay{0.20f, 0.90f, 0.35f, 0.45f};
inline constexpr glm::vec4 bayLine{1.0f, 1.0f, 1.0f, 1.0f};
// LevelRoots.cpp pairs this with the ScrollingArrow material instead of the Lit default of part().
inline constexpr glm::vec4 arrow{1.0f, 0.92f, 0.25f, 0.9f};

}  // namespace scenes::gp::palette
