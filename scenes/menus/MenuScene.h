#pragma once
// What every menu scene starts with: the UI event system first (its Update must see the
// pointer before any screen does), then the ad holders of the scene, and the screen's
// audio sources.

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"

namespace scenes {

void beginMenuScene(eng::Scene& s);

// A source that plays only when the screen tells it to (music starts from the screen's
// sound switches, never by itself).
std::shared_ptr<eng::AudioSource> addSource(eng::Scene& s, const std::string& name,
                                            const std::string& clip, bool loop);

}  // namespace scenes
