/*
 * Builds farm animals from coloured primitive shapes. animal() makes and scales a holder at once,
 * then hands buildLater a job that picks the model function for the kind and adds the parts under
 * that holder. Each model function works in its own frame with the ground at y = 0 and the head
 * towards +Z, and the four-legged ones share legs().
 */
#include "scenes/gp/models/Animals.h"

namespace scenes::gp::models {

namespace {

using eng::Mesh;

constexpr glm::vec4 kHorse{0.55f, 0.34f, 0.18f, 1.0f};
// Also colours the goat's beard and the dog's ears, so a change here shows on those too.
constexpr glm::vec4 kMane{0.22f, 0.14f, 0.08f, 1.0f};
constexpr glm::vec4 kCowWhite{0.96f, 0.95f, 0.92f, 1.0f};
constexpr glm::vec4 kCowSpot{0.12f, 0.12f, 0.13f, 1.0f};
constexpr glm::vec4 kPink{0.96f, 0.66f, 0.68f, 1.0f};
constexpr glm::vec4 kHorn{0.93f, 0.88f, 0.75f, 1.0f};
constexpr glm::vec4 kGoat{0.82f, 0.78f, 0.72f, 1.0f};
constexpr glm::vec4 kWool{0.98f, 0.96f, 0.90f, 1.0f};
constexpr glm::vec4 kSheepFace{0.18f, 0.16f, 0.16f, 1.0f};
constexpr glm::vec4 kHen{0.98f, 0.97f, 0.95f, 1.0f};
constexpr glm::vec4 kComb{0.90f, 0.15f, 0.12f, 1.0f};
// Also used for the hen's legs.
constexpr glm::vec4 kBeak{1.0f, 0.66f, 0.12f, 1.0f};
constexpr glm::vec4 kDog{0.78f, 0.52f, 0.28f, 1.0f};
constexpr glm::vec4 kDogWhite{0.97f, 0.95f, 0.9f, 1.0f};
constexpr glm::vec4 kEye{0.05f, 0.05f, 0.05f, 1.0f};

// Each leg is centred at half its height, so its foot rests on y = 0. `back` is a signed z, given
// as a negative value. Numbering goes front pair first and -X before +X, so Leg0 and Leg1 are in
// front.
void legs(eng::GameObject& m, glm::vec4 c, float halfX, float front, float back, float height,
          float thick) {
  int i = 0;
  for (float z : {front, back})
    for (float x : {-halfX, halfX})
      part(m, "Leg" + std::to_string(i++), Mesh::Cube, c, {x, height * 0.5f, z},
           {thick, height, thick});
}

void horse(eng::GameObject& m) {
  part(m, "Body", Mesh::Cube, kHorse, {0, 1.25f, 0}, {0.7f, 0.75f, 1.8f});
  part(m, "Neck", Mesh::Cube, kHorse, {0, 1.75f, 0.85f}, {0.34f, 0.85f, 0.42f}, {-30, 0, 0});
  part(m, "Head", Mesh::Cube, kHorse, {0, 2.12f, 1.2f}, {0.3f, 0.32f, 0.7f}, {15, 0, 0});
  part(m, "Mane", Mesh::Cube, kMane, {0, 1.9f, 0.72f}, {0.12f, 0.8f, 0.2f}, {-30, 0, 0});
  part(m, "Tail", Mesh::Cube, kMane, {0, 1.15f, -1.0f}, {0.12f, 0.75f, 0.12f}, {25, 0, 0});
  // The legs reach 0.9 while the body's underside is at 1.25 - 0.375 = 0.875, so they overlap
  // slightly and leave no gap. Keep this when changing either height.
  legs(m, kHorse, 0.24f, 0.68f, -0.68f, 0.9f, 0.16f);
}

void cow(eng::GameObject& m) {
  part(m, "Body", Mesh::Cube, kCowWhite, {0, 1.05f, 0}, {0.9f, 0.8f, 1.7f});
  // The spots are blocks sunk into the body that stick out a little so they can be seen. This one
  // reaches x = 0.475 and y = 1.46, against 0.45 and 1.45 for the body.
  part(m, "Spot1", Mesh::Cube, kCowSpot, {0.2f, 1.25f, 0.25f}, {0.55f, 0.42f, 0.5f});
  part(m, "Spot2", Mesh::Cube, kCowSpot, {-0.18f, 0.95f, -0.45f}, {0.58f, 0.38f, 0.45f});
  part(m, "Head", Mesh::Cube, kCowWhite, {0, 1.35f, 1.05f}, {0.46f, 0.45f, 0.5f});
  part(m, "Muzzle", Mesh::Cube, kPink, {0, 1.22f, 1.33f}, {0.4f, 0.22f, 0.1f});
  part(m, "Horns", Mesh::Cube, kHorn, {0, 1.62f, 0.98f}, {0.72f, 0.08f, 0.08f});
  part(m, "Udder", Mesh::Sphere, kPink, {0, 0.62f, -0.35f}, {0.32f, 0.2f, 0.32f});
  legs(m, kCowWhite, 0.3f, 0.6f, -0.6f, 0.65f, 0.18f);
}

void goat(eng::GameObject& m) {
  part(m, "Body", Mesh::Cube, kGoat, {0, 0.72f, 0}, {0.46f, 0.48f, 0.95f});
  part(m, "Head", Mesh::Cube, kGoat, {0, 1.05f, 0.58f}, {0.26f, 0.3f, 0.38f}, {20, 0, 0});
  part(m, "Horns", Mesh::Cone, kHorn, {0, 1.28f, 0.5f}, {0.08f, 0.26f, 0.08f}, {-30, 0, 0});
  part(m, "Beard", Mesh::Cube, kMane, {0, 0.85f, 0.72f}, {0.08f, 0.16f, 0.06f});
  part(m, "Tail", Mesh::Cube, kGoat, {0, 0.92f, -0.5f}, {0.08f, 0.18f, 0.08f}, {-30, 0, 0});
  legs(m, kGoat, 0.15f, 0.34f, -0.34f, 0.5f, 0.1f);
}

void sheep(eng::GameObject& m) {
  part(m, "Wool", Mesh::Sphere, kWool, {0, 0.78f, 0}, {0.85f, 0.7f, 1.1f});
  part(m, "WoolTop", Mesh::Sphere, kWool, {0, 1.02f, 0.05f}, {0.6f, 0.4f, 0.75f});
  part(m, "Head", Mesh::Cube, kSheepFace, {0, 0.95f, 0.58f}, {0.26f, 0.3f, 0.34f});
  // One bar serves as both ears: it is 0.5 wide through a head of 0.26, so 0.12 shows on each
  // side.
  part(m, "Ears", Mesh::Cube, kSheepFace, {0, 1.02f, 0.52f}, {0.5f, 0.07f, 0.1f});
  legs(m, kSheepFace, 0.2f, 0.3f, -0.3f, 0.45f, 0.1f);
}

void hen(eng::GameObject& m) {
  part(m, "Body", Mesh::Sphere, kHen, {0, 0.32f, 0}, {0.34f, 0.32f, 0.42f});
  part(m, "Tail", Mesh::Cube, kHen, {0, 0.45f, -0.2f}, {0.14f, 0.2f, 0.1f}, {-20, 0, 0});
  part(m, "Head", Mesh::Sphere, kHen, {0, 0.56f, 0.16f}, {0.18f, 0.18f, 0.18f});
  part(m, "Comb", Mesh::Cube, kComb, {0, 0.67f, 0.16f}, {0.04f, 0.08f, 0.12f});
  // The 90 degree pitch lays the cone's height along Z, so the beak points along the body and not
  // upwards.
  part(m, "Beak", Mesh::Cone, kBeak, {0, 0.55f, 0.27f}, {0.06f, 0.1f, 0.06f}, {90, 0, 0});
  // A single slab stands for both legs. Its top at 0.18 reaches into the body, whose lowest point
  // is 0.16.
  part(m, "Legs", Mesh::Cube, kBeak, {0, 0.09f, 0}, {0.14f, 0.18f, 0.04f});
}

void dog(eng::GameObject& m) {
  part(m, "Body", Mesh::Cube, kDog, {0, 0.5f, 0}, {0.34f, 0.32f, 0.8f});
  part(m, "Chest", Mesh::Cube, kDogWhite, {0, 0.48f, 0.32f}, {0.3f, 0.3f, 0.2f});
  part(m, "Head", Mesh::Cube, kDog, {0, 0.78f, 0.48f}, {0.28f, 0.28f, 0.3f});
  part(m, "Snout", Mesh::Cube, kDogWhite, {0, 0.72f, 0.66f}, {0.16f, 0.14f, 0.16f});
  part(m, "Nose", Mesh::Cube, kEye, {0, 0.76f, 0.75f}, {0.06f, 0.06f, 0.04f});
  part(m, "Ears", Mesh::Cube, kMane, {0, 0.93f, 0.44f}, {0.34f, 0.12f, 0.08f});
  part(m, "Tail", Mesh::Cube, kDog, {0, 0.7f, -0.45f}, {0.07f, 0.32f, 0.07f}, {-40, 0, 0});
  legs(m, kDog, 0.11f, 0.28f, -0.28f, 0.36f, 0.09f);
}

}  // namespace

// The match is exact and case-sensitive, so "Horse" gives a cow. "dog" does too; the dog is chosen
// by passing Animal::Dog.
Animal animalFromName(const std::string& name) {
  if (name == "horse") return Animal::Horse;
  if (name == "goat") return Animal::Goat;
  if (name == "sheep") return Animal::Sheep;
  if (name == "hen") return Animal::Hen;
  return Animal::Cow;
}

GO animal(eng::GameObject& parent, Animal kind, const std::string& name, glm::vec3 pos,
          float yawDeg, float scale, Builds* later) {
  GO m = holder(parent, name, pos, yawDeg);
  // Scaling the holder and not the parts means that parts added later take on the same scale.
  if (scale != 1.0f) m->transform().setLocalScale(glm::vec3(scale));
  // In the order of Animal.
  static constexpr void (*kModels[])(eng::GameObject&) = {horse, cow, goat, sheep, hen, dog};
  // The kind is captured by value because the job may run after this call has returned. It indexes
  // the table directly, so a new Animal needs its entry at the same position, or the lookup picks
  // the wrong model or reads past the end.
  buildLater(later, m, [kind](eng::GameObject& m) { kModels[static_cast<size_t>(kind)](m); });
  return m;
}

}  // namespace scenes::gp::models
