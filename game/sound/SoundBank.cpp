/*
 * Ties each clip name to the function that synthesises it, in one constant table that everything
 * else here reads. Registration hands the rows to a clip library as recipes without running any of
 * them, and the list of names is copied from the same rows, so the two agree in content and order.
 */
#include "game/sound/SoundBank.h"

#include <mutex>

#include "engine/audio/ClipLibrary.h"
#include "game/sound/ClipNames.h"
#include "game/sound/Recipes.h"

namespace game::sound {
namespace {

struct Entry {
  const char* name;
  Buffer (*make)();
  bool loop;
  // Must equal the length of the buffer that make returns: the 1.4 s notice chime is 61740
  // samples.
  size_t samples;  // at 44.1 kHz
};

const Entry kBank[] = {
    {clips::kClick, makeClick, false, 2205},
    {clips::kNotify, makeNotify, false, 61740},
    {clips::kTyping, makeTyping, true, 52920},
    {clips::kCounting, makeCounting, true, 21168},
    {clips::kComplete, makeComplete, false, 123480},
    {clips::kStar, makeStar, false, 48510},
    {clips::kCheckpoint, makeCheckpoint, false, 24255},
    {clips::kGate, makeGate, false, 66150},
    {clips::kFootsteps, makeFootsteps, true, 30870},
    {clips::kEngine, makeEngine, true, 44100},
    {clips::kHorn, makeHorn, false, 44100},
    {clips::kConfetti, makeConfetti, false, 61740},
    {clips::kTruckChange, makeTruckChange, false, 26460},
    {clips::kHorse, makeHorse, false, 77175},
    {clips::kCow, makeCow, false, 79380},
    {clips::kGoat, makeGoat, false, 44100},
    {clips::kSheep, makeSheep, false, 52920},
    {clips::kHens, makeHens, false, 88200},
    {clips::kMenuMusic, makeMenuMusic, true, 705600},
    {clips::kGameplayMusic, makeGameplayMusic, true, 604800},
};

}  // namespace

void registerClips(eng::ClipLibrary& library) {
  for (const Entry& e : kBank) library.addRecipe({e.name, e.make, e.loop, e.samples});
}

// The once flag guards the shared library only, also when threads race here; the overload above
// registers again on each call.
void registerClips() {
  static std::once_flag once;
  std::call_once(once, [] { registerClips(eng::ClipLibrary::shared()); });
}

// Built on the first call and kept for the life of the process, so the reference stays valid.
const std::vector<std::string>& clipNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const Entry& e : kBank) n.emplace_back(e.name);
    return n;
  }();
  return names;
}

}  // namespace game::sound
