// Every suite plays the game's own sounds, registered before any test runs as every host
// registers them before its first scene.
#include "game/sound/SoundBank.h"

namespace {
const bool registered = (game::sound::registerClips(), true);
}  // namespace
