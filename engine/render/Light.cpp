/*
 * Keeps a list of enabled lights in the order they were enabled and serves the front one as the
 * sun, so disabling it passes the role to the next.
 */
#include "engine/render/Light.h"

#include <algorithm>

namespace eng {

std::vector<Light*>& Light::live() {
  static std::vector<Light*> lights;
  return lights;
}

void Light::OnEnable() { live().push_back(this); }
void Light::OnDisable() { std::erase(live(), this); }
Light* Light::sun() { return live().empty() ? nullptr : live().front(); }

void Light::reflect(Reflector& r) {
  Behaviour::reflect(r);
  r.prop(
      "shadows",
      [this] {
        static const char* names[] = {"None", "Hard", "Soft"};
        return Value(std::string(names[static_cast<int>(shadows)]));
      },
      [this](const Value& v) {
        std::string n = toString(v);
        // A name outside the three falls back to toInt, and the next line clamps: -1 becomes None,
        // 5 becomes Soft.
        int s = n == "None" ? 0 : n == "Hard" ? 1 : n == "Soft" ? 2 : toInt(v);
        shadows = s <= 0 ? LightShadows::None : (s == 1 ? LightShadows::Hard : LightShadows::Soft);
      });
  r.field("intensity", intensity);
}

}  // namespace eng
