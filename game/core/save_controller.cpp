#include "game/core/save_controller.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <utility>

#include "engine/file_io.h"
#include "engine/joining_thread.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "game/core/controller_call.h"
#include "game/core/current_record.h"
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

// The save of a slot read on another thread while the scene is built (a long career's save takes longer to read
// than the scene to build).
struct SaveReadAhead {
    std::filesystem::path file;
    SaveLoadResult result{LoadStatus::NoFile, PlayerData(), "", {}, "", "", ""};
    std::exception_ptr failed;  // thrown again where the load would have thrown it
    JoiningThread reader;       // last: it ends before the rest goes
};
std::unique_ptr<SaveReadAhead>& ReadingAhead() {
    static std::unique_ptr<SaveReadAhead> ahead;
    return ahead;
}

// What the save `file` holds: as read ahead, else read now.
SaveLoadResult ReadSave(const std::filesystem::path& file) {
    const std::unique_ptr<SaveReadAhead> ahead = std::move(ReadingAhead());
    if (!ahead) return ReadSaveFile(file);
    ahead->reader.Join();
    if (ahead->file != file) return ReadSaveFile(file);
    if (ahead->failed) std::rethrow_exception(ahead->failed);
    return std::move(ahead->result);
}
}  // namespace

void SavaController::ReadAhead(int slot) {
    std::string why;
    if (SaveSlots::Claim(slot, &why) != SaveSlots::ClaimResult::Held) return;
    auto ahead = std::make_unique<SaveReadAhead>();
    ahead->file = SaveSlots::File(slot);
    ahead->reader = JoiningThread([a = ahead.get()] {
        try {
            a->result = ReadSaveFile(a->file);
        } catch (...) {
            a->failed = std::current_exception();
        }
    });
    ReadingAhead() = std::move(ahead);
}

std::vector<std::string> SavaController::TakeFailures() { return std::exchange(Failures(), {}); }

void SavaController::Init() {
    slot = SaveSlots::Current();
    std::string why;
    switch (SaveSlots::Claim(slot, &why)) {
        case SaveSlots::ClaimResult::Held: break;
        case SaveSlots::ClaimResult::InUseElsewhere:
            elsewhere = true;
            Application::ReportFatal(why + ". This copy of the game leaves the save alone.");
            return;
        case SaveSlots::ClaimResult::Failed: Debug::LogWarning(why); break;
    }
    StartCoroutine(AutoSave());
}

void SavaController::OnDestroy() {
    if (!elsewhere) SaveSlots::Release();
}

namespace {
// A brand-new record (a first start, or a save reset in the menu) is welcomed; a record that has been played is
// welcomed back. Every visit to the game marks the record (FirstStudy) right after this greeting.
void Greet(const PlayerData& d) {
    const char* key = d.FirstStudy ? "MSG_LoadComplete" : "MSG_NewGame";
    With<MSGcontroller>(
        [&](auto& log) { log.AddMsg(FormatMessage(LanguageController::GetLocalT(key), {d.Name.value_or("")})); });
}
}  // namespace

void SavaController::ShowNotice(const std::string& text) {
    With<MSGcontroller>([&](auto& log) { log.AddMsg(text); });
    With<SaveNotice>([&](auto& notice) { notice.Show(text); });
}

void SavaController::Load(int Order) {
    GlobalController* g = With<GlobalController>([](auto& global) { return &global; }, nullptr);
    if (!g) return;
    data = g->Data.get();
    if (elsewhere) return;
    const std::string file = SaveSlots::File(Order).string();
    file_io::RemoveAbandonedTempFiles(SaveSlots::Folder(Order));
    SaveLoadResult result = ReadSave(file);
    for (const std::string& warning : result.warnings) Debug::LogWarning(file + ": " + warning);
    if (result.status == LoadStatus::Unreadable) {
        Debug::LogError(result.message);
        Application::ReportFatal("The save " + result.unreadable + " cannot be read (" + result.reason +
                                 "). It was left as it is and nothing was saved over it: give the game back the "
                                 "right to read it, or choose another slot.");
        return;
    }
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
        case LoadStatus::Loaded:
        case LoadStatus::Unreadable: break;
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
    // The lock of a slot whose folder could not be made at the start is taken now; it is held from then on.
    std::string elsewhereNow;
    SaveWriteResult result{false, ""};
    if (SaveSlots::Claim(Order, &elsewhereNow) == SaveSlots::ClaimResult::InUseElsewhere)
        result.error = elsewhereNow;
    else
        result = WriteSaveFileAtomic(SaveSlots::File(Order), WriteSaveText(*data, &textCache));
    if (!result.ok) {
        Debug::LogError("Save failed: " + result.error);
        if (Failures().size() < 100) Failures().push_back(result.error);  // a game nobody asks stays small
        ShowNotice(FormatMessage(LanguageController::GetLocalT("MSG_SaveFailed"), {result.error}));
        return false;
    }
    With<Ledger>([](auto& ledger) { ledger.Write(); });  // the ledger tells what this save holds
    With<MSGcontroller>(
        [&](auto& log) { log.AddMsg(LanguageController::GetLocalT("MSG_SaveComplete"), LogKind::Routine); });
    return true;
}

Routine SavaController::AutoSave() {
    co_await WaitForSeconds{kAutoSaveSeconds};
    if (const PlayerData* d = CurrentRecord()) SaveUnlessDeveloping(*d);
}

void SaveUnlessDeveloping(const PlayerData& d) {
    if (!d.DevelopingGames) With<SavaController>([](auto& c) { c.Save(); });
}

void SavaController::DeleteSlot(int Order) { SaveSlots::Remove(Order); }
