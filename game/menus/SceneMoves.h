#pragma once
// Menu screens step through the build order relative to where they are: Play goes to the
// next scene, Back to the previous one. The order itself lives in SceneVocabulary.h.

namespace game {

// Loads build index current + delta (replaces the scene at the end of the frame). A step
// off either end of the build list is refused with an error line.
void loadRelative(int delta);

}  // namespace game
