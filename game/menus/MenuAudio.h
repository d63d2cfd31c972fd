#pragma once
// The two sound rules every menu screen shares: a button click is its click clip played
// once on its click source, and at start the stored switches set the effect sources' volume
// and start or stop the music.

#include <initializer_list>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

namespace game {

// Plays clip once on source. A screen whose click source is not set still does what the
// button says; the fault goes to the log.
void playClick(const eng::Ref<eng::AudioSource>& source, const std::string& clip,
               const char* screen);

// "SoundState" 1: every effect source at volume 0, otherwise at 1. "MusicState" 1: the
// music stops, otherwise it plays. Unset sources are skipped.
void applySoundSwitches(std::initializer_list<eng::Ref<eng::AudioSource>> effects,
                        const eng::Ref<eng::AudioSource>& music);

}  // namespace game
