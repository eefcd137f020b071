#include "game/core/menu.h"

#include "engine/log.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "game/core/save_controller.h"
#include "game/core/save_file.h"
#include "game/core/save_format.h"
#include "game/core/widget_helpers.h"

void Fangchenmi::dakaicundangjiemian() {
    SetText(cundangTishi, "");
    SetActive(cundang, true);
}

void Fangchenmi::shanchucundang(int Order) {
    Path = Application::persistentDataPath() + "/Saves/";
    if (!data) data.emplace("Dovatin");
    const std::string file = Path + std::to_string(Order) + "/PlayerData.save";
    const SaveWriteResult result = WriteSaveFileAtomic(file, WriteSaveText(*data));
    if (!result.ok) {
        // The old save is untouched; the panel stays open and says so.
        Debug::LogError("Save reset failed: " + result.error);
        SetText(cundangTishi, "重置失败，原存档保持不变：" + result.error);
        return;
    }
    // The new player has sold nothing yet: the old titles' sales history goes with the old save.
    std::string error;
    if (!RemoveSalesHistory(Path + std::to_string(Order), &error))
        Debug::LogError("Save reset: the old sales history could not be removed: " + error);
    SetActive(cundang, false);
}

void Fangchenmi::quxiaoshanchucundang() { SetActive(cundang, false); }

void Fangchenmi::qiehuanchangjing() { SceneManager::LoadScene("SampleScene"); }

void Fangchenmi::OnExitGame() { Application::Quit(); }
