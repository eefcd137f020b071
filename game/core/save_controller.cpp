#include "game/core/save_controller.h"

#include <memory>
#include <utility>

#include "engine/log.h"
#include "engine/platform.h"
#include "game/core/global_controller.h"
#include "game/core/language.h"
#include "game/core/ledger.h"
#include "game/core/message_log.h"
#include "game/core/save_file.h"
#include "game/core/save_format.h"
#include "game/core/save_notice_ui.h"
#include "game/core/save_slots.h"
#include "game/core/text_format.h"

namespace {
std::vector<std::string>& Failures() {
    static std::vector<std::string> failures;
    return failures;
}
}  // namespace

std::vector<std::string> SavaController::TakeFailures() { return std::exchange(Failures(), {}); }

void SavaController::Init() {
    slot = SaveSlots::Current();
    StartCoroutine(AutoSave());
}

namespace {
// A brand-new record (a first start, or a save reset in the menu) is welcomed; a record that has been played is
// welcomed back. Every visit to the game marks the record (FirstStudy) right after this greeting.
void Greet(const PlayerData& d) {
    const char* key = d.FirstStudy ? "MSG_LoadComplete" : "MSG_NewGame";
    if (auto* log = MSGcontroller::Instance())
        log->AddMsg(FormatMessage(LanguageController::GetLocalT(key), {d.Name.value_or("")}));
}
}  // namespace

void SavaController::ShowNotice(const std::string& text) {
    if (auto* log = MSGcontroller::Instance()) log->AddMsg(text);
    if (auto* notice = SaveNotice::Instance()) notice->Show(text);
}

void SavaController::Load(int Order) {
    GlobalController* g = GlobalController::Instance();
    if (!g) return;
    data = g->Data.get();
    const std::string file = SaveSlots::File(Order).string();
    SaveLoadResult result = ReadSaveFile(file);
    for (const std::string& warning : result.warnings) Debug::LogWarning(file + ": " + warning);
    loaded = true;

    switch (result.status) {
        case LoadStatus::NoFile:
            Debug::Log("需要创建playerdata么");
            Greet(*data);
            Save(Order);
            return;
        case LoadStatus::BrokenStartedNew:
            // Nothing readable: the new-player record made by the start-up becomes the save.
            Debug::LogError(result.message);
            ShowNotice(FormatMessage(
                LanguageController::GetLocalT("MSG_SaveBrokenStartedNew"),
                {result.brokenMovedTo.empty() ? SaveSlots::Folder(Order).string() : result.brokenMovedTo}));
            Save(Order);
            return;
        case LoadStatus::LoadedFromBackup:
            Debug::LogWarning(result.message);
            ShowNotice(result.brokenMovedTo.empty()
                           ? LanguageController::GetLocalT("MSG_SaveMissingLoadedBackup")
                           : FormatMessage(LanguageController::GetLocalT("MSG_SaveBrokenLoadedBackup"),
                                           {result.brokenMovedTo}));
            break;
        case LoadStatus::Loaded: break;
    }
    g->Data = std::make_unique<PlayerData>(std::move(result.data));
    data = g->Data.get();
    Greet(*data);
}

bool SavaController::Save(int Order) {
    GlobalController* g = GlobalController::Instance();
    if (!g || !g->Data) return false;
    if (!loaded || !Application::fatalError().empty()) {
        Debug::LogError("Not saved: the game did not start properly, so the save on disk is kept as it is");
        return false;
    }
    data = g->Data.get();
    const SaveWriteResult result = WriteSaveFileAtomic(SaveSlots::File(Order), WriteSaveText(*data, &textCache));
    if (!result.ok) {
        Debug::LogError("Save failed: " + result.error);
        if (Failures().size() < 100) Failures().push_back(result.error);  // a game nobody asks stays small
        ShowNotice(FormatMessage(LanguageController::GetLocalT("MSG_SaveFailed"), {result.error}));
        return false;
    }
    if (auto* ledger = Ledger::Instance()) ledger->Write();  // the ledger tells what this save holds
    if (auto* log = MSGcontroller::Instance())
        log->AddMsg(LanguageController::GetLocalT("MSG_SaveComplete"), LogKind::Routine);
    return true;
}

Routine SavaController::AutoSave() {
    co_await WaitForSeconds{kAutoSaveSeconds};
    GlobalController* g = GlobalController::Instance();
    if (g && g->Data && !g->Data->DevelopingGames) Save();
}

void SavaController::DeleteSlot(int Order) { SaveSlots::Remove(Order); }
