/*
 * Ties each ability and genre to its record fields, its number method and its picture, and sets
 * the study prices. The rows hold member pointers and not values, so the same code can serve any
 * row and whichever record is current. Callers pick a row by index or key, test it for nullptr and
 * apply it to the record.
 */
#include "game/growth/growth_rules.h"

#include <iterator>

#include "game/growth/ability_levels.h"
#include "game/growth/genre_study.h"

namespace {
using P = PlayerData;
using J = JingYanTiao;
using S = StudyMainTypeController;

// The order of the rows is the ability index, so moving a row makes a selection study another
// ability. Entries are matched by position and several share a type: swapping experience and
// experience per level would still compile.
const AbilityRow kAbilities[] = {
    {"MeiShu", "Ability_MeiShu", "Study/meishu", &P::PlayerMeiShu, &P::Meishu_Current, &P::Meishu_Max,
     &P::Meishu_NeedMoney, &MeishuShengji, &J::Meishu_Jingyantiao},
    {"JuQing", "Ability_JuQing", "Study/juqing", &P::PlayerJuQing, &P::Juqing_Current, &P::Juqing_Max,
     &P::JuQing_NeedMoney, &JuqingShengji, &J::Juqing_Jingyantiao},
    {"JiQiao", "Ability_JiQiao", "Study/jiqiao", &P::PlayerJiQiao, &P::Jiqiao_Current, &P::Jiqiao_Max,
     &P::JiQiao_NeedMoney, &JiqiaoShengji, &J::JiQiao_jingyantiao},
    {"YinYue", "Ability_YinYue", "Study/yinyue", &P::playerYinYue, &P::Yinyue_Current, &P::Yinyue_Max,
     &P::YinYue_NeedMoney, &YinyueShengji, &J::Yinyue_jingyantiao},
};

// Found by key, so the order is free, but a key must equal the one in the mastery map exactly.
const GenreRow kGenreRows[] = {
    {"Item_Cosplay_Index", &P::Juesebanyan_Current, &P::Juesebanyan_Max, &P::Juesebanyan_NeedMoney,
     &J::Juesebanyan_JingYanTiao, &S::path_juesebanyan},
    {"Item_Shooting_Index", &P::Shejimaoxian_Current, &P::Shejimaoxian_Max, &P::Shejimaoxian_NeedMoney,
     &J::ShejiMaoxian_JingYanTiao, &S::path_sheji},
    {"Item_Action_Index", &P::Dongzuojiqiao_Current, &P::Dongzuojiqiao_Max, &P::Dongzuosheji_NeedMoney,
     &J::DongZuojiqiao_JingYanTiao, &S::path_dongzuo},
    {"Item_LeisureTime_Index", &P::Xiuxian_Current, &P::Xiuxian_Max, &P::Xiuxian_NeedMoney, &J::Xiuxian_JingYanTiao,
     &S::path_xiuxian},
    {"Item_Speed_Index", &P::Jingsu_Current, &P::Jingsu_Max, &P::JingSu_NeedMoney, &J::Jingsu_JingYanTiao,
     &S::path_jingsu},
};
}  // namespace

const AbilityRow* AbilityAt(int index) {
    return index >= 0 && index < static_cast<int>(std::size(kAbilities)) ? &kAbilities[index] : nullptr;
}

const GenreRow* GenreRowOf(const std::string& key) {
    for (const GenreRow& row : kGenreRows)
        if (key == row.key) return &row;
    return nullptr;
}

// Level 1 costs half of what the general formula would give; level 2 already costs 40000. Neither
// price function checks the level, so the range is up to the caller.
double AbilityStudyPrice(int level) { return level == 1 ? 10000.0 : 20000.0 * level; }
double GenreStudyPrice(int level) { return 10000.0 * level; }

void RepriceAbilities(PlayerData& d) {
    for (const AbilityRow& a : kAbilities) {
        const int level = d.*(a.level);
        // A level outside the range keeps its saved price.
        if (level >= 1 && level <= kMaxStudyLevel) d.*(a.price) = AbilityStudyPrice(level);
    }
}
