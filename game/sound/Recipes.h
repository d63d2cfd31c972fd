#pragma once
// The recipes of the game's clips, one function per sound. Each returns finished
// samples (peak-normalised, no DC, faded or seamless) at 44.1 kHz.

#include "engine/audio/synth/Dsp.h"

namespace game::sound {

using eng::synth::Buffer;

// Interface sounds (UiSounds.cpp)
Buffer makeClick();
Buffer makeNotify();
Buffer makeTyping();    // loop
Buffer makeCounting();  // loop
Buffer makeComplete();
Buffer makeStar();
Buffer makeCheckpoint();
Buffer makeConfetti();
Buffer makeTruckChange();

// Sounds of the world (WorldSounds.cpp)
Buffer makeGate();
Buffer makeFootsteps();  // loop
Buffer makeEngine();     // loop
Buffer makeHorn();

// Animal calls (AnimalCalls.cpp)
Buffer makeHorse();
Buffer makeCow();
Buffer makeGoat();
Buffer makeSheep();
Buffer makeHens();

// Music loops (Music.cpp)
Buffer makeMenuMusic();
Buffer makeGameplayMusic();

}  // namespace game::sound
