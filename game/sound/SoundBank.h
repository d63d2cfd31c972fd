#pragma once
// The game's sounds: registers a recipe for every name in ClipNames.h with the engine's clip
// library, so a clip is synthesised only when it is first played (and never for the silent
// backend of headless runs, which needs only its length). Every host and test fixture that
// plays the game's sounds calls registerClips() once before; later calls do nothing.
//
// To add a sound: a name in ClipNames.h, a make function in Recipes.h (in the file of its
// family), and a line in SoundBank.cpp with the sample count it makes (the sound bank test
// checks the count against the recipe).

#include <string>
#include <vector>

namespace eng {
class ClipLibrary;
}

namespace game::sound {

void registerClips();                           // with the process-wide library
void registerClips(eng::ClipLibrary& library);  // with that one, every call

// The names registered by registerClips(), in its order.
const std::vector<std::string>& clipNames();

}  // namespace game::sound
