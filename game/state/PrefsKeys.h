#pragma once
// The one list of preferences keys the game reads and writes. Each constant's name is its
// key, so a key can only be spelled one way in code. Absent integers read 0 and the one
// string key ("PlayWithvideo") reads "".

#include <string>

namespace game::keys {

inline constexpr char Mode[] = "Mode";                    // 1 = Milk mode, 2 = Animal mode
inline constexpr char levelno[] = "levelno";              // zero-based level within the mode
inline constexpr char unlockmode1[] = "unlockmode1";      // highest unlocked Milk level, 0..9
inline constexpr char unlockmode2[] = "unlockmode2";      // highest unlocked Animal level, 0..4
inline constexpr char PlayWithvideo[] = "PlayWithvideo";  // string; only "true" counts as set
inline constexpr char score[] = "score";                  // coin balance
inline constexpr char vehicle[] = "vehicle";              // zero-based chosen truck
inline constexpr char SoundState[] = "SoundState";        // 1 = effects off, anything else on
inline constexpr char MusicState[] = "MusicState";        // 1 = music off, anything else on
inline constexpr char like[] = "like";                    // 1 = rate prompt accepted
inline constexpr char UserConsent[] = "UserConsent";      // absent = not asked, 1 yes, 2 no
inline constexpr char CcpaConsent[] = "CcpaConsent";      // as UserConsent
// Ours, beyond the game's own keys: the driving camera view, 0 chase, 1 high chase, 2 cab,
// 3 top-down; absent or unknown is chase.
inline constexpr char DriveCameraView[] = "DriveCameraView";

// Keys of our own, added for the phone release; their prefix keeps them apart from every
// key above.
inline constexpr char farmtruckGraphicsQuality[] =
    "farmtruckGraphicsQuality";  // 1 low, 2 medium, 3 high (GraphicsQuality.h)

// "vehicle" + n + "lock": 1 when truck n is owned.
std::string vehicleLockKey(int truck);
// "Total_Videos_Watched" + n: rewarded videos completed towards unlocking truck n.
std::string videosWatchedKey(int truck);

}  // namespace game::keys
