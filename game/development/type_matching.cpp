#include "game/development/type_matching.h"

#include <cstdlib>

#include "game/core/controller_call.h"
#include "game/core/current_record.h"
#include "game/core/language.h"
#include "game/core/player_data.h"
#include "game/core/ui_kit.h"
#include "game/core/widget_helpers.h"
#include "game/development/genre_table.h"
#include "game/development/genres_themes.h"

namespace {
// Ability score by level 1..10. Matched rises by 0.25 a level and jumps to 3.0 at level 10.
constexpr double kMatched[] = {0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 3.0};
constexpr double kNotMatched[] = {0.15, 0.3, 0.45, 0.6, 0.75, 0.9, 1.05, 1.2, 1.35, 1.5};
// The verdict by grade, as the record keeps it (in Chinese whatever the language); it is shown through
// LanguageController::KnownName, which finds it among the Dev_Verdict* texts.
constexpr const char* kVerdicts[] = {"太烂了", "不行", "不太符合", "差强人意", "完美"};

// One ability: a match counts toward the grade whatever the level; a level outside 1..10 keeps the score.
void Score(bool matched, int level, double& score, int& grade) {
    if (matched) grade += 1;
    AbilityScore(level, matched, &score);
}

void ShowValue(Text* text, int value, double* shown) {
    if (!text) return;
    text->text = std::to_string(value);
    *shown = std::strtod(text->text.c_str(), nullptr);
}

void Paint(Text* text, bool green) {
    if (text) text->color = green ? ui::palette::Match : Colors::Black;
}
}  // namespace

bool AbilityScore(int level, bool matched, double* score) {
    if (level < 1 || level > 10) return false;
    *score = matched ? kMatched[level - 1] : kNotMatched[level - 1];
    return true;
}

std::array<bool, 4> AllocationMatches(const PlayerData& d, int genre) {
    const GenreFacts* g = GenreAt(genre);
    if (!g) return {};
    return {d.*g->meishu == g->idealMeishu, d.*g->juqing == g->idealJuqing, d.*g->jiqiao == g->idealJiqiao,
            d.*g->yinyue == g->idealYinyue};
}

std::string VerdictOf(int grade) { return grade >= 0 && grade <= 4 ? kVerdicts[grade] : ""; }

void NengLiColor::Dapeifenshu() {
    data = CurrentRecord();
    if (!data) return;
    PlayerData& d = *data;
    if (const GenreFacts* g = GenreAt(d.Dangqianxuanzhongdezhuyaoleixing)) {
        d.*g->meishu = d.Meishu_dapei;
        d.*g->juqing = d.Juqing_dapei;
        d.*g->yinyue = d.Yinyue_dapei;
        d.*g->jiqiao = d.Jiqiao_dapei;
        d.DangqianxuanzhongMainType_Image = g->picture;
        // The grade adds to what it holds: it is cleared when a title's sales end.
        // The remembered allocation is the one just copied from the current one.
        const std::array<bool, 4> matched = AllocationMatches(d, d.Dangqianxuanzhongdezhuyaoleixing);
        Score(matched[0], d.PlayerMeiShu, d.MeishuPingfen, d.Dapei_Num);
        Score(matched[1], d.PlayerJuQing, d.JuqingPingfen, d.Dapei_Num);
        Score(matched[3], d.playerYinYue, d.YinyuePingfen, d.Dapei_Num);
        Score(matched[2], d.PlayerJiQiao, d.JiqiaoPingfen, d.Dapei_Num);
    }
    if (d.Dapei_Num >= 0 && d.Dapei_Num <= 4) d.Dapei_Text = VerdictOf(d.Dapei_Num);
}

void NengLiColor::PanduanYanse() {
    data = CurrentRecord();
    if (!data) return;
    // Before any platform is chosen (a new game) the texts keep what the page shows.
    if (data->PingTaiNum < 1 || data->PingTaiNum > 4) return;
    ShowValue(MeishuText, data->Meishu_dapei, &MeishuNum);
    ShowValue(JuqingText, data->Juqing_dapei, &JuqingNum);
    ShowValue(JiqiaoText, data->Jiqiao_dapei, &JiqiaoNum);
    ShowValue(YinyueText, data->Yinyue_dapei, &YinyueNum);
    ShowAllocationHint();
}

void NengLiColor::ShowAllocationHint() {
    bool zero = false;
    for (const Text* t : {MeishuText, JuqingText, JiqiaoText, YinyueText}) zero = zero || (t && t->text == "0");
    SetActive(AllocationHint, zero);
}

std::string RememberedAllocationText(const PlayerData& d, int genre) {
    const GenreFacts* g = GenreAt(genre);
    if (!g) return "";
    const int values[] = {d.*g->meishu, d.*g->juqing, d.*g->jiqiao, d.*g->yinyue};
    if (values[0] == 0 && values[1] == 0 && values[2] == 0 && values[3] == 0) return Tr("Dev_NeverMadeGenre");
    int best = 0;
    for (bool m : AllocationMatches(d, genre)) best += m ? 1 : 0;
    return Tr("Dev_LastAllocation", {std::to_string(values[0]), std::to_string(values[1]), std::to_string(values[2]),
                                     std::to_string(values[3]), std::to_string(best)});
}

void MainTypeButton::dapeifen() {
    const GenreFacts* g = GenreAt(Order);
    data = CurrentRecord();
    if (!g || !data) return;
    PlayerData& d = *data;
    const int meishu = d.*g->meishu, juqing = d.*g->juqing, yinyue = d.*g->yinyue, jiqiao = d.*g->jiqiao;
    if (meishu_Text_num) meishu_Text_num->text = std::to_string(meishu);
    if (juqing_Text_num) juqing_Text_num->text = std::to_string(juqing);
    if (yinyue_Text_num) yinyue_Text_num->text = std::to_string(yinyue);
    if (jiqiao_Text_num) jiqiao_Text_num->text = std::to_string(jiqiao);
    d.Meishu_dapei = meishu;
    d.Juqing_dapei = juqing;
    d.Jiqiao_dapei = jiqiao;
    d.Yinyue_dapei = yinyue;
    Paint(meishu_Text_num, meishu == g->idealMeishu);
    Paint(juqing_Text_num, juqing == g->idealJuqing);
    Paint(yinyue_Text_num, yinyue == g->idealYinyue);
    Paint(jiqiao_Text_num, jiqiao == g->idealJiqiao);
    With<NengLiColor>([](auto& colour) { colour.ShowAllocationHint(); });
}

// Green only where the genre's remembered value is its ideal and the text still shows that value.
void MainTypeButton::Recolour(int genre) {
    const GenreFacts* g = GenreAt(genre);
    data = CurrentRecord();
    if (!g || !data) return;
    const PlayerData& d = *data;
    auto paint = [](Text* text, int remembered, int ideal) {
        if (text) Paint(text, remembered == ideal && text->text == std::to_string(ideal));
    };
    paint(meishu_Text_num, d.*g->meishu, g->idealMeishu);
    paint(juqing_Text_num, d.*g->juqing, g->idealJuqing);
    paint(yinyue_Text_num, d.*g->yinyue, g->idealYinyue);
    paint(jiqiao_Text_num, d.*g->jiqiao, g->idealJiqiao);
}

void MainTypeButton::juesebanyan_dapei_jiajian() { Recolour(0); }
void MainTypeButton::Sheji_dapei_jiajian() { Recolour(1); }
void MainTypeButton::dongzuo_dapei_jiajian() { Recolour(2); }
void MainTypeButton::xiuxian_dapei_jiajian() { Recolour(3); }
void MainTypeButton::jingsu_dapei_jiajian() { Recolour(4); }
