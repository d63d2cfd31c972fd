/*
 * Publishes the started object as instance, through which the level rules reach the cut-scene
 * trucks and cameras; the lists themselves are filled by name through reflect.
 */
#include "game/level/CutSceneWork.h"

#include "engine/core/Statics.h"

namespace game {

namespace {
const eng::StaticField reg_instance("CutSceneWork", "instance", CutSceneWork::instance);
}  // namespace

void CutSceneWork::Start() {
  instance = std::static_pointer_cast<CutSceneWork>(shared_from_this());
}

void CutSceneWork::reflect(eng::Reflector& r) {
  Behaviour::reflect(r);
  r.field("wayPointsLevelWise", wayPointsLevelWise);
  r.field("camAttachTrailers", camAttachTrailers);
  r.field("dummyTruckMilkMode", dummyTruckMilkMode);
}

}  // namespace game
