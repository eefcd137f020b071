// The game in the browser: the desktop's window front end on SDL's renderer, which draws through WebGL, one frame
// each time the browser shows one (emscripten_set_main_loop). The browser gives the page no threads.
//
// The data folder is /data, kept in the browser's IndexedDB (Emscripten's IDBFS): it is read in before the game
// starts, and written back soon after any of its files changed (a save, the ledger, the preferences) and at once
// when the page is hidden or closed, after the game saved, so a reload plays on where the player left.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_boot.h"
#include "app/window/audio.h"
#include "app/window/front_end.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "game/core/global_controller.h"

// web/page_bridge.js
extern "C" {
void solodev_mount_data(const char* folder);
void solodev_write_back();
void solodev_tell_page(const char* what, const char* text);
}

namespace {
constexpr char kDataDir[] = "/data";
constexpr double kSyncCheckSeconds = 0.5;  // how often the data folder is looked at for changed files

struct WebGame {
    FrontEnd frontEnd;
    AudioOutput audio;
};
std::unique_ptr<WebGame> game;
CommandLine options;
bool dataReady = false;  // the data folder was read in from IndexedDB
bool syncing = false;    // a write-back to IndexedDB is under way
std::string synced;      // the data folder's signature at the last write-back
double lastFrame = 0, lastCheck = 0;
bool typing = false;  // the game takes text (a field is focused): the page brings up a phone's keyboard

// The files of the data folder with their sizes and times: a change means something must be written back.
std::string DataSignature() {
    std::string signature;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(kDataDir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) continue;
        const auto size = it->file_size(fileError);
        const auto time = static_cast<long long>(it->last_write_time(fileError).time_since_epoch().count());
        signature += it->path().string() + ' ' + std::to_string(size) + ' ' + std::to_string(time) + '\n';
    }
    return signature;
}

void WriteBack() {
    std::string now = DataSignature();
    if (syncing || now == synced) return;
    syncing = true;
    synced = std::move(now);
    solodev_write_back();
}

void ShowFatal(const std::string& message) {
    solodev_tell_page("fatal", message.c_str());
    emscripten_cancel_main_loop();
}

// The page is hidden (another tab, the phone's home screen) or closed: the game is saved and written back now,
// as closing the window does on the desktop, since the page may never come back.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (game && e->hidden) {
        if (auto* g = GlobalController::Instance()) g->SaveOnQuit();
        syncing = false;  // a write-back under way may have missed this save: another one goes
        WriteBack();
    }
    return EM_FALSE;
}

bool Start() {
    BootOptions boot;
    boot.dataDir = kDataDir;
    boot.assetsDir = "/assets";
    boot.seed = options.seed;
    boot.debugTools = options.debug;
    boot.language = options.language;
    boot.systemLocale = true;  // Emscripten's LANG is the browser's language ("en_US.UTF-8" for en-US)
    BootGame(boot);
    if (!options.language.empty())
        if (const std::string why = CheckLanguageCode(options.language); !why.empty())
            return ShowFatal("?lang=: " + why), false;
    game = std::make_unique<WebGame>();
    const std::string firstScene = options.scene.empty() ? "CaiDan" : options.scene;
    if (!SceneManager::Has(firstScene)) return ShowFatal("no scene named " + firstScene), false;
    SceneManager::LoadScene(firstScene);
    if (!Application::fatalError().empty()) return ShowFatal(Application::fatalError()), false;
    std::string error;
    if (!game->frontEnd.Init(&error)) return ShowFatal(error), false;
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    synced = DataSignature();
    solodev_tell_page("started", "");
    return true;
}

void Frame() {
    const double now = emscripten_get_now() / 1000;
    if (!game) {
        if (!dataReady || !Start()) return;
        lastFrame = lastCheck = now;
    }
    game->frontEnd.RunFrame(static_cast<float>(std::min(now - lastFrame, 0.1)));
    lastFrame = now;
    if (const bool wants = SDL_IsTextInputActive(); wants != typing)
        solodev_tell_page("typing", (typing = wants) ? "1" : "0");
    if (!Application::fatalError().empty()) return ShowFatal(Application::fatalError());
    if (now - lastCheck >= kSyncCheckSeconds) {
        lastCheck = now;
        WriteBack();
    }
}
}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void solodev_data_ready() { dataReady = true; }
// Text typed on a phone's keyboard into the page's hidden field, and its backspace, as SDL's own events.
EMSCRIPTEN_KEEPALIVE void solodev_type_text(const char* text) {
    std::string rest = text;
    while (!rest.empty()) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::size_t n = std::min(rest.size(), sizeof(e.text.text) - 1);
        while (n > 0 && n < rest.size() && (static_cast<unsigned char>(rest[n]) & 0xC0) == 0x80)
            --n;  // whole characters
        rest.copy(e.text.text, n);
        rest.erase(0, n);
        SDL_PushEvent(&e);
    }
}
EMSCRIPTEN_KEEPALIVE void solodev_key_backspace() {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
        e.key.keysym.sym = SDLK_BACKSPACE;
        SDL_PushEvent(&e);
    }
}
// Frames the game handed to the screen since it started (the browser tests measure the redraws with it).
EMSCRIPTEN_KEEPALIVE double solodev_presented_frames() {
    return game ? static_cast<double>(game->frontEnd.presentedFrames()) : 0;
}
// Whether the data folder holds changes not yet written back (or being written back) to IndexedDB.
EMSCRIPTEN_KEEPALIVE int solodev_unsynced() { return syncing || DataSignature() != synced; }
EMSCRIPTEN_KEEPALIVE void solodev_synced() {
    syncing = false;
    solodev_tell_page("synced", "");
}
}

// The page hands on the options of its address (?seed=7&scene=SampleScene: --seed 7 --scene SampleScene).
int main(int argc, char** argv) {
    options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.error.empty()) return ShowFatal(options.error), 1;
    solodev_mount_data(kDataDir);
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}
