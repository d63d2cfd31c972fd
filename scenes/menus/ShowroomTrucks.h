#pragma once
// The four showroom trucks, each its own look, colour and size, built of primitives. They
// stand with their wheels on y = 0, facing +Z, centred on the origin. Looks repeat past 4.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"

namespace scenes {

inline constexpr int kShowroomLooks = 4;

// 0 a red pickup, 1 a white-and-blue milk tanker, 2 a green livestock hauler, 3 a golden
// three-axle heavy truck.
std::shared_ptr<eng::GameObject> buildShowroomTruck(eng::GameObject& parent, int look,
                                                    const std::string& name);

}  // namespace scenes
