// The fixed facts of the five genre positions: key, picture and the record fields of their remembered
// allocation, and the ideal allocation the matching score compares against.
#pragma once

#include <iterator>

#include "game/core/player_data.h"

struct GenreFacts {
    const char* key;      // genre key (language key and mastery key)
    const char* picture;  // resource path of the genre picture
    // Remembered allocation of the genre, one field per ability.
    int PlayerData::*meishu;
    int PlayerData::*juqing;
    int PlayerData::*yinyue;
    int PlayerData::*jiqiao;
    // Ideal allocation: art, story, technique, music.
    int idealMeishu, idealJuqing, idealJiqiao, idealYinyue;
};

inline constexpr GenreFacts kGenres[] = {
    {"Item_Cosplay_Index", "SuCai3/角色扮演", &PlayerData::Juesebanyan_meishu_fenshu,
     &PlayerData::Juesebanyan_juqing_fenshu, &PlayerData::Juesebanyan_yinyue_fenshu,
     &PlayerData::Juesebanyan_jiqiao_fenshu, 2, 3, 2, 2},
    {"Item_Shooting_Index", "SuCai3/射击", &PlayerData::Sheji_meishu_fenshu, &PlayerData::Sheji_juqing_fenshu,
     &PlayerData::Sheji_yinyue_fenshu, &PlayerData::Sheji_jiqiao_fenshu, 1, 1, 3, 1},
    {"Item_Action_Index", "SuCai3/动作", &PlayerData::Dongzuo_meishu_fenshu, &PlayerData::Dongzuo_juqing_fenshu,
     &PlayerData::Dongzuo_yinyue_fenshu, &PlayerData::Dongzuo_jiqiao_fenshu, 2, 1, 3, 2},
    // Casual shows the casual cover of the study window: every genre has a picture of its own.
    {"Item_LeisureTime_Index", "SuCai2/休闲", &PlayerData::Xiuxian_meishu_fenshu, &PlayerData::Xiuxian_juqing_fenshu,
     &PlayerData::Xiuxian_yinyue_fenshu, &PlayerData::Xiuxian_jiqiao_fenshu, 3, 1, 1, 3},
    {"Item_Speed_Index", "SuCai3/竞速", &PlayerData::Jingsu_meishu_fenshu, &PlayerData::Jingsu_juqing_fenshu,
     &PlayerData::Jingsu_yinyue_fenshu, &PlayerData::Jingsu_jiqiao_fenshu, 2, 1, 3, 3},
};

// The facts of a genre position, or nullptr outside 0..4.
inline const GenreFacts* GenreAt(int index) {
    return index >= 0 && index < static_cast<int>(std::size(kGenres)) ? &kGenres[index] : nullptr;
}
