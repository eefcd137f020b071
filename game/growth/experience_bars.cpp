/*
 * Draws two fill bars and writes one number for each. The caller passes the amounts for a fill,
 * while the number methods read the current record themselves, so a bar and its number agree only
 * when the caller refreshes both after a change. The named number methods differ just in the text
 * they write and the record field they pick; the shared work is in Number.
 */
#include "game/growth/experience_bars.h"

#include <algorithm>
#include <string>

#include "game/core/current_record.h"
#include "game/growth/growth_rules.h"

namespace {
void Fill(Image* bar, float curAmount, int MaxAmount) {
    if (!bar) return;
    // A maximum of zero or less gives an empty bar instead of a division by zero. 30 of 100 fills
    // 0.3, and 150 of 100 is clamped to a full bar.
    const float fill = MaxAmount > 0 ? curAmount / static_cast<float>(MaxAmount) : 0.0f;
    bar->fillAmount = std::clamp(fill, 0.0f, 1.0f);
}
}  // namespace

void JingYanTiao::UpdataBar(float curAmount, int MaxAmount) { Fill(LingGanJingYanTiao, curAmount, MaxAmount); }
void JingYanTiao::UpdataBar_Study(float curAmount, int MaxAmount) { Fill(StudyJingyantiao, curAmount, MaxAmount); }

void JingYanTiao::Number(Text* text, int PlayerData::*experience) {
    // Taken anew at each call, so the number follows a record replaced since the last one; without
    // a record the old text stays.
    data = CurrentRecord();
    if (text && data) text->text = std::to_string(data->*experience);
}

void JingYanTiao::Meishu_Jingyantiao() { Number(StudyText, &PlayerData::Meishu_Current); }
void JingYanTiao::Juqing_Jingyantiao() { Number(StudyText, &PlayerData::Juqing_Current); }
void JingYanTiao::JiQiao_jingyantiao() { Number(StudyText, &PlayerData::Jiqiao_Current); }
void JingYanTiao::Yinyue_jingyantiao() { Number(StudyText, &PlayerData::Yinyue_Current); }

void JingYanTiao::Juesebanyan_JingYanTiao() { Number(LingGanText, &PlayerData::Juesebanyan_Current); }
void JingYanTiao::ShejiMaoxian_JingYanTiao() { Number(LingGanText, &PlayerData::Shejimaoxian_Current); }
void JingYanTiao::DongZuojiqiao_JingYanTiao() { Number(LingGanText, &PlayerData::Dongzuojiqiao_Current); }
void JingYanTiao::Xiuxian_JingYanTiao() { Number(LingGanText, &PlayerData::Xiuxian_Current); }
void JingYanTiao::Jingsu_JingYanTiao() { Number(LingGanText, &PlayerData::Jingsu_Current); }
