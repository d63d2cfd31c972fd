/*
 * Looks up the walking character by tag and the start marker by name, keeps both in reflected
 * fields, then has moveToMarker place the character on the marker.
 */
#include "game/level/animal/Animalmode.h"

#include "game/level/SceneOps.h"
#include "game/state/SceneVocabulary.h"

namespace game {

void Animalmode::Start() {
  auto player = findTagged(tags::Players, "Animalmode");
  auto marker = findNamed(names::startpos, "Animalmode");
  player_position = player;
  player_pos_obj = marker;
  moveToMarker(player, marker, "Animalmode");
}

void Animalmode::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("player_position", player_position);
  r.field("player_pos_obj", player_pos_obj);
}

}  // namespace game
