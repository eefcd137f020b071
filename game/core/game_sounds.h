// Every sound the game plays, by resource path (tools/sound makes the files under assets/Resources).
#pragma once

namespace sounds {
inline constexpr const char* Click = "Sounds/click";  // every button and toggle
inline constexpr const char* Purchase = "Sounds/purchase";
inline constexpr const char* StudySuccess = "Sounds/study_success";
inline constexpr const char* LevelUp = "Sounds/level_up";
inline constexpr const char* DevelopmentDone = "Sounds/development_done";
inline constexpr const char* Revenue = "Sounds/revenue";
inline constexpr const char* Achievement = "Sounds/achievement";
inline constexpr const char* MonthlyCharge = "Sounds/monthly_charge";
inline constexpr const char* BankruptcyWarning = "Sounds/bankruptcy_warning";
inline constexpr const char* VideoEnd = "Sounds/video_end";
inline constexpr const char* Music = "Music/calm";  // both scenes

inline constexpr const char* All[] = {Click,   Purchase,    StudySuccess,  LevelUp,           DevelopmentDone,
                                      Revenue, Achievement, MonthlyCharge, BankruptcyWarning, VideoEnd};

// Sales steps come twice an in-game day, every second or so at the fastest speed: the coins are heard at most
// this often (seconds of real time).
inline constexpr double kRevenueGapSeconds = 4;
}  // namespace sounds
