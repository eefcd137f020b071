#include "game/core/menu.h"

#include "engine/log.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "game/core/language.h"
#include "game/core/save_file.h"
#include "game/core/save_format.h"
#include "game/core/save_slots.h"
#include "game/core/widget_helpers.h"

void Fangchenmi::dakaicundangjiemian() {
    SetText(cundangTishi, "");
    SetActive(cundang, true);
}

bool Fangchenmi::shanchucundang(int Order) {
    if (!data) data.emplace("Dovatin");
    const SaveWriteResult result = WriteSaveFileAtomic(SaveSlots::File(Order), WriteSaveText(*data));
    if (!result.ok) {
        // The old save is untouched; the panel stays open and says so.
        Debug::LogError("Save reset failed: " + result.error);
        SetText(cundangTishi, Tr("Menu_ResetFailed", {result.error}));
        return false;
    }
    // The new player has sold nothing yet: the old titles' sales history and the old career's years go with the
    // old save.
    SaveSlots::RemoveSalesHistory(Order);
    SaveSlots::RemoveCareerYears(Order);
    SetActive(cundang, false);
    return true;
}

void Fangchenmi::quxiaoshanchucundang() { SetActive(cundang, false); }

void Fangchenmi::qiehuanchangjing() { SceneManager::LoadScene("SampleScene"); }

void Fangchenmi::OnExitGame() { Application::Quit(); }
