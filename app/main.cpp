// solodev: the game in a window, or the headless runner.
#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "app/game_boot.h"
#include "app/script_runner.h"
#include "app/window/audio.h"
#include "app/window/front_end.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "engine/sound.h"
#include "game/core/global_controller.h"
#include "game/scenes.h"

namespace {
class WindowDriver : public FrameDriver {
public:
    WindowDriver(FrontEnd& fe, bool realTime) : fe_(fe), realTime_(realTime) {}
    void Frame(float seconds) override {
        if (realTime_) WaitForClock(seconds);
        if (!fe_.RunFrame(seconds)) CloseWindow();
    }
    bool Screenshot(const std::string& file, std::string* error) override { return fe_.SaveScreenshot(file, error); }
    bool Pointer(float x, float y, float wheelNotches, std::string*) override {
        fe_.PushPointer(x, y, wheelNotches);
        return true;
    }

    static void CloseWindow() {
        if (auto* g = GlobalController::Instance()) g->SaveOnQuit();
        Application::Quit();
    }

private:
    // Holds the frame until the clock has caught up with the script's time.
    void WaitForClock(float seconds) {
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        const double now = static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
        if (due_ == 0) due_ = now;
        due_ += seconds;
        if (due_ > now) SDL_Delay(static_cast<Uint32>((due_ - now) * 1000));
    }

    FrontEnd& fe_;
    bool realTime_;
    double due_ = 0;
};

// A fatal error ends the game with its message on stderr (and in a message box when there is a window).
int ReportFatal(bool window) {
    const std::string& message = Application::fatalError();
    if (message.empty()) return -1;
    std::cerr << "solodev: " << message << '\n';
    if (window) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Solo Studio", message.c_str(), nullptr);
    return 1;
}

// The player's game: one frame per display interval while something moves, and asleep in between (the window is
// redrawn only when the picture changed); once the picture stands still, asleep until an event comes or the game
// has something to do (FrontEnd::IdleSeconds), so an idle game costs almost nothing. A frame that ran late is not
// made up for; a sleep chosen here is counted whole, so the game's clock keeps to the real one.
void RunPaced(const FrontEnd& frontEnd, WindowDriver& driver) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto now = [frequency] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
    const double interval = frontEnd.FrameInterval();
    double last = now(), next = last, slept = 0;
    while (!Application::quitRequested() && Application::fatalError().empty()) {
        const double start = now();
        driver.Frame(static_cast<float>(std::min(start - last, 0.1 + slept)));
        last = start;
        next = std::max(next + interval, now());
        if (const double wait = next - now(); wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
        slept = frontEnd.IdleSeconds();
        frontEnd.WaitForEvent(slept);
    }
}

int RunScriptFile(const CommandLine& cl, FrameDriver& driver) {
    if (cl.script == "-") return RunScript(std::cin, driver, std::cout, std::cerr);
    std::ifstream file(cl.script);
    if (!file) {
        std::cerr << "solodev: cannot open script " << cl.script << '\n';
        return 2;
    }
    return RunScript(file, driver, std::cout, std::cerr);
}
}  // namespace

int main(int argc, char** argv) {
    const CommandLine cl = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (cl.help) {
        std::cout << UsageText();
        return 0;
    }
    if (cl.helpCommands) {
        std::cout << CommandsMarkdown();
        return 0;
    }
    if (!cl.error.empty()) {
        std::cerr << "solodev: " << cl.error << "\n" << UsageText();
        return 2;
    }
    BootOptions boot;
    boot.dataDir = cl.dataDir;
    boot.assetsDir = cl.assetsDir;
    boot.seed = cl.seed;
    boot.debugTools = cl.debug;
    boot.echoLog = cl.debug || cl.verbose ? LogEcho::All : LogEcho::Errors;
    boot.language = cl.language;
    boot.systemLocale = true;
    BootGame(boot);
    if (!cl.language.empty())
        if (const std::string why = CheckLanguageCode(cl.language); !why.empty()) {
            std::cerr << "solodev: --lang: " << why << '\n';
            return 2;
        }
    const std::string firstScene = cl.scene.empty() ? "CaiDan" : cl.scene;
    if (!SceneManager::Has(firstScene)) {
        std::cerr << "solodev: no scene named " << firstScene << " (CaiDan or SampleScene)\n";
        return 2;
    }

    if (cl.headless) {
        Sound::ReportSilent("a headless run has no audio");
        SceneManager::LoadScene(firstScene);
        if (int code = ReportFatal(false); code >= 0) return code;
        const bool startSaveFailed = ReportFailedSaves(std::cerr, "solodev: ");
        HeadlessDriver driver;
        const int code = RunScriptFile(cl, driver);
        SceneManager::Unload();
        return code == 0 && startSaveFailed ? 1 : code;
    }

    // The window opens while the game scene's save is read; the scene is built before the font atlas, which then
    // has the scene's characters (see FrontEnd::Open and Init).
    FrontEnd frontEnd;
    AudioOutput audio;
    PrepareToLoad(firstScene);
    std::string error;
    if (!frontEnd.Open(&error)) {
        std::cerr << "solodev: " << error << '\n';
        return 1;
    }
    SceneManager::LoadScene(firstScene);
    if (int code = ReportFatal(true); code >= 0) return code;
    if (!frontEnd.Init(&error)) {
        std::cerr << "solodev: " << error << '\n';
        SceneManager::Unload();
        return 1;
    }
    WindowDriver driver(frontEnd, cl.realTime);
    int code = 0;
    if (!cl.script.empty()) {
        code = RunScriptFile(cl, driver);
    } else if (!cl.screenshot.empty()) {
        for (int i = 0; i < 30; ++i) driver.Frame(1.0f / 60);
        if (!frontEnd.SaveScreenshot(cl.screenshot, &error)) {
            std::cerr << "solodev: " << error << '\n';
            code = 1;
        }
    } else {
        RunPaced(frontEnd, driver);
        if (int fatal = ReportFatal(true); fatal >= 0) code = fatal;
    }
    SceneManager::Unload();
    return code;
}
