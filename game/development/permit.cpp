#include "game/development/permit.h"

#include <string>

#include "engine/log.h"
#include "game/core/current_record.h"
#include "game/core/player_data.h"
#include "game/core/rewarded_video.h"

void shenqingbanhao::UpdatabanhaoBar(float curAmount, int MaxAmount) {
    if (MaxAmount <= 0) return;
    if (shenqingbanhao_jingyantiao) shenqingbanhao_jingyantiao->fillAmount = curAmount / static_cast<float>(MaxAmount);
    if (zuidatianshu) zuidatianshu->text = std::to_string(MaxAmount);
}

void shenqingbanhao::Banhaoshenqing_JingYanTiao() {
    data = CurrentRecord();
    if (data && shenqingbanhaoText) shenqingbanhaoText->text = std::to_string(data->banhaotime_current);
}

void shenqingbanhao::openShenqingbanhaoPanel() {
    data = CurrentRecord();
    if (!data || data->BanHao_shenqing_yesno) return;
    if (shenqingbanhao_Panel) shenqingbanhao_Panel->SetActive(true);
    if (shenqingbanhao_Panel_background) shenqingbanhao_Panel_background->SetActive(true);
}

void shenqingbanhao::closeShenqingbanhaoPanel() {
    if (shenqingbanhao_Panel) shenqingbanhao_Panel->SetActive(false);
    if (shenqingbanhao_Panel_background) shenqingbanhao_Panel_background->SetActive(false);
}

void shenqingbanhao::Apply(int kind, const char* days) {
    data = CurrentRecord();
    if (!data) return;
    data->putongbanhaoORguagngaobanhao = kind;
    if (shenqing) shenqing->interactable = false;
    closeShenqingbanhaoPanel();
    if (zuidatianshu) zuidatianshu->text = days;
    data->BanHao_shenqing_yesno = true;
}

void shenqingbanhao::putongshenqing() { Apply(1, "100"); }

void shenqingbanhao::Shenqinag_guagngao() {
    data = CurrentRecord();
    if (!data) return;
    // The reward runs on a later frame: the controller is looked up again then.
    PlayRewardedVideo([] {
        Debug::Log("申请了么");
        if (auto* permit = shenqingbanhao::Instance()) permit->Apply(2, "15");
    });
}
