#pragma once
// Low-poly farm animals and the farm dog. Each model is one holder object standing on the
// ground at its origin, facing +Z, with its parts as children; `scale` sizes the whole
// animal (the holder's own scale, so a model never carries colliders).

#include <string>

#include "scenes/gp/Shapes.h"
#include "scenes/gp/behaviours/BuildOnWake.h"

namespace scenes::gp::models {

enum class Animal { Horse, Cow, Goat, Sheep, Hen, Dog };

// Given a list of builds, the holder is made at once and its parts wait there (see
// BuildOnWake).
GO animal(eng::GameObject& parent, Animal kind, const std::string& name, glm::vec3 pos = {0, 0, 0},
          float yawDeg = 0.0f, float scale = 1.0f, Builds* later = nullptr);

// "horse", "cow", "goat", "sheep", "hen" (the data files' names); anything else is a cow.
Animal animalFromName(const std::string& name);

}  // namespace scenes::gp::models
