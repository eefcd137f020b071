#include "game/core/game_speed.h"

#include <string>

#include "engine/log.h"
#include "engine/saturating.h"
#include "game/core/global_controller.h"
#include "game/core/rewarded_video.h"
#include "game/core/save_controller.h"
#include "game/core/widget_helpers.h"

namespace {
struct SpeedLevel {
    float gameSudu;  // seconds of scaled time per in-game hour
    const char* display;
    float kaifaSudu;  // seconds per development step when this is the highest unlocked level
};
constexpr SpeedLevel kLevels[] = {{2.0f, "×1", 0.6f}, {1.2f, "×2", 0.3f}, {0.5f, "×3", 0.1f}, {0.1f, "×4", 0.07f}};
constexpr int kTopLevel = 4;

const SpeedLevel* LevelAt(int level) { return level >= 1 && level <= kTopLevel ? &kLevels[level - 1] : nullptr; }

// The reward of a watched video: the next speed is unlocked and taken into use.
void UnlockNextSpeed() {
    auto* speed = TimeSudu::Instance();
    auto* g = GlobalController::Instance();
    if (!speed || !g || !g->Data) return;
    PlayerData& d = *g->Data;
    d.Gamesudu_level = SaturatingAdd(d.Gamesudu_level, 1);
    d.Gamesudu_level_Show = SaturatingAdd(d.Gamesudu_level_Show, 1);
    if (d.Gamesudu_level == kTopLevel) d.YongJiuJieSuo_SuDu = true;
    SetActive(speed->querenjiemian, false);
    speed->Gamesudushuaxin();
}
}  // namespace

std::optional<float> TimeSudu::KaifaSuduFor(int level) {
    if (const SpeedLevel* l = LevelAt(level)) return l->kaifaSudu;
    return std::nullopt;
}

bool TimeSudu::TakeData() {
    auto* g = GlobalController::Instance();
    data = g ? g->Data.get() : nullptr;
    return data != nullptr;
}

void TimeSudu::sudu() {
    if (!TakeData()) return;
    if (data->YongJiuJieSuo_SuDu) {
        data->Gamesudu_level_Show = data->Gamesudu_level_Show % kTopLevel + 1;
        Debug::Log("现在速度是" + std::to_string(data->Gamesudu_level_Show));
        Gamesudushuaxin();
    }
    if (data->Gamesudu_level != kTopLevel && querenjiemian) querenjiemian->SetActive(true);
    if (auto kaifa = KaifaSuduFor(data->Gamesudu_level)) data->Kaifa_Sudu = *kaifa;
    SaveUnlessDeveloping(*data);
}

void TimeSudu::querenkanguagngao() {
    if (!TakeData()) return;
    // The prompt stays open until the reward closes it, so the player can still cancel when no video plays.
    PlayRewardedVideo(UnlockNextSpeed);
    SaveUnlessDeveloping(*data);
}

void TimeSudu::quxiaokanguanggao() {
    if (!TakeData()) return;
    SetActive(querenjiemian, false);
    SaveUnlessDeveloping(*data);
}

void TimeSudu::Gamesudushuaxin() {
    if (!TakeData()) return;
    const SpeedLevel* l = LevelAt(data->Gamesudu_level_Show);
    if (!l) return;
    data->GameSudu = l->gameSudu;
    if (GamesuduShow) GamesuduShow->text = l->display;
}
