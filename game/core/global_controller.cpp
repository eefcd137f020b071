#include "game/core/global_controller.h"

#include "engine/platform.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/core/controller_call.h"
#include "game/core/save_controller.h"
#include "game/core/text_format.h"

void GlobalController::Awake() {
    try {
        PrepareRecord();
        if (flow.startUp) flow.startUp(*this);
    } catch (const std::exception& e) {
        // Half a start-up must not go on to play (and save over the player's file) with a record it never loaded.
        Application::ReportFatal(std::string("The game could not start: ") + e.what() +
                                 ". The save was left as it was.");
    }
}

void GlobalController::PrepareRecord() {
    Time::timeScale = 1;
    Register();
    Path = Application::persistentDataPath();
    if (!Data) Data = std::make_unique<PlayerData>("Dovatin");
}

void GlobalController::Start() {
    if (!Application::fatalError().empty()) return;  // the game ends without playing or saving
    UpdateUI();
    ShowDateTexts();  // the clock texts show the loaded date before the first tick
    ShowNightOfLoadedHour();
    ShowCountdownOfLoadedDebt();
    StartCoroutine(Timer());
    StartCoroutine(KaiFa_Timer());
    // The save just read is written again (so its backup is the file as it was), after the first frame is on
    // screen: a long career's save takes longer to write than the frame to draw.
    SceneManager::RunAfterFrameOnScreen([] { With<SavaController>([](auto& c) { c.Save(); }); });
}

void GlobalController::UpdateUI() {
    // The same figures, to the same precision, as every other screen shows them.
    if (MoneyText) MoneyText->text = CompactFigure(Data->Money);
    if (FansText) FansText->text = CompactFigure(static_cast<double>(Data->Fans_Num));
}

void GlobalController::xiufuBug() {
    if (Data->Gamesudu_level == 4) Data->YongJiuJieSuo_SuDu = true;
    if (Data->jiqiao_bug && Data->Dongzuo_jiqiao_fenshu == 10000) {
        Data->Dongzuo_jiqiao_fenshu = 1;
        Data->jiqiao_bug = false;
    }
}

bool GlobalController::SaveOnQuit() {
    if (!Data || Data->GameOver) return true;
    auto* save = SavaController::Instance();
    return save && save->Save();
}
