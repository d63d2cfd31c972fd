#pragma once
// Names of the game's clips: the keys scene builders put into AudioSource::clip and pass to
// PlayOneShot. SoundBank.h registers a recipe under each.

namespace game::clips {

inline constexpr const char* kClick = "click";
inline constexpr const char* kNotify = "notify";      // notice chime
inline constexpr const char* kTyping = "typing";      // loop
inline constexpr const char* kCounting = "counting";  // coin counting loop
inline constexpr const char* kComplete = "complete";  // level complete fanfare
inline constexpr const char* kStar = "star";
inline constexpr const char* kCheckpoint = "checkpoint";
inline constexpr const char* kGate = "gate";
inline constexpr const char* kFootsteps = "footsteps";  // loop
inline constexpr const char* kEngine = "engine";        // loop; pitch follows speed
inline constexpr const char* kHorn = "horn";
inline constexpr const char* kConfetti = "confetti";
inline constexpr const char* kTruckChange = "truck_change";
inline constexpr const char* kHorse = "horse";
inline constexpr const char* kCow = "cow";
inline constexpr const char* kGoat = "goat";
inline constexpr const char* kSheep = "sheep";
inline constexpr const char* kHens = "hens";
inline constexpr const char* kMenuMusic = "menu_music";          // loop
inline constexpr const char* kGameplayMusic = "gameplay_music";  // loop

}  // namespace game::clips
