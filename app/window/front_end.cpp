#include "app/window/front_end.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "app/window/game_window.h"
#include "app/window/input_router.h"
#include "app/window/painting.h"
#include "app/window/renderer_choice.h"
#include "app/window/scaled_sprites.h"
#include "app/window/screen_map.h"
#include "app/window/textures_and_fonts.h"
#include "engine/joining_thread.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/settings.h"

namespace {
const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
}  // namespace

// The parts of the front end, each of one job, and the order in which a frame goes through them.
struct FrontEnd::Impl {
    ScreenMap map;
    GameWindow window;
    TexturesAndFonts textures{map};
    InputRouter input{map, window, textures};
    Painter painter{map, textures, input};
    bool imguiReady = false;
    // Releases of keys pressed since the last frame, held back to the next one: ImGui reads each key's state once
    // a frame, so a key pressed and released in between (a quick Enter after a name) would never be seen down.
    std::vector<SDL_Event> heldReleases;
    int stillFrames = 0;     // frames in a row that changed neither the tree nor the picture on screen
    bool opened = false;     // the window and renderer are made
    JoiningThread fontFile;  // reads the font file while the window opens (last: it ends before the rest goes)

    void Process(SDL_Event& e, bool& open) {
        ImGui_ImplSDL2_ProcessEvent(&e);
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        window.HandleEvent(e);
        input.HandleEvent(e, painter.scrollViews());
    }

    // The reference screen letterboxed into the renderer's pixels.
    void UpdateMapping() {
        int w = 0, h = 0;
        window.OutputSize(&w, &h);
        MapTo(w, h);
    }
    void MapTo(int w, int h) {
        map.Fit(w, h);
        if (textures.FollowScale()) painter.SizesChanged();
    }

    void RebuildFontIfNeeded() {
        if (!textures.RebuildFontIfNeeded()) return;
        painter.FontsChanged();
        window.ForgetShown();  // the new texture may have the old one's id
    }

    // The frame as ImGui draw lists (not yet sent to the renderer).
    void Build() {
        ImGui_ImplSDLRenderer_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        ImDrawList* dl = ImGui::GetBackgroundDrawList();
        // Shapes drawn from the atlas's white pixel are textured triangles, which the software renderer fills pixel
        // by pixel: without a texture it fills them as rectangles and plain triangles, several times faster.
        if (textures.exact()) dl->PushTextureID(nullptr);
        if (Scene* scene = SceneManager::Active()) {
            input.BeginFrame(scene->root());
            painter.Paint(dl, scene->root());
        }
        if (textures.exact()) dl->PopTextureID();
        ImGui::Render();
        painter.EndFrame();
        textures.EndFrame();
    }

    // A scene change destroys the widgets the front end was following.
    void ForgetSceneState() {
        input.ForgetScene();
        painter.ForgetScene();
    }
};

FrontEnd::FrontEnd() : impl_(std::make_unique<Impl>()) { SceneManager::SetFramesOnScreen(true); }

FrontEnd::~FrontEnd() {
    SceneManager::SetFramesOnScreen(false);
    Impl& m = *impl_;
    m.fontFile.Join();  // a window that failed to open
    m.textures.Release();
    m.window.SaveState();
    if (m.imguiReady) {
        ImGui_ImplSDLRenderer_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    m.window.Close();
    SDL_Quit();
}

bool FrontEnd::Open(std::string* error) {
    Impl& m = *impl_;
    if (m.opened) return true;
    // The window and its renderer are made while the font file is read on another thread (and, when the game
    // scene comes first, its save on a third): the slowest steps of a start, none waiting for the others.
    // Without a graphics device the software renderer draws: every text size then has a font of its own, asked
    // for at the scale of the window about to open.
    if (!GameWindow::StartVideo(error)) return false;
    // The size is settled before anything is made for it: the fonts are made at its scale.
    m.textures.Choose(PreferSoftwareRenderer(std::getenv("SDL_RENDER_DRIVER")));
    m.window.LoadPlacement();
    m.MapTo(m.window.placement().width, m.window.placement().height);
    const std::string fontPath = Settings::GetString("font.path", kDefaultFont);
#ifdef __EMSCRIPTEN__
    // The browser gives the page no threads: the same work, one step after the other.
    m.textures.LoadFontFile(fontPath, Resources::Root());
#else
    m.fontFile = JoiningThread([&m, fontPath] { m.textures.LoadFontFile(fontPath, Resources::Root()); });
#endif
    if (!m.window.Open(m.textures.exact(), error)) return false;
    m.opened = true;
    return true;
}

bool FrontEnd::Init(std::string* error) {
    Impl& m = *impl_;
    if (!Open(error)) return false;
    m.fontFile.Join();
    // The renderer asked for was not made: the fonts and pictures follow the one that was.
    if (m.window.software() != m.textures.exact()) {
        m.textures.Choose(m.window.software());
        m.textures.NoteAssetText(Resources::Root());
    }
    // The atlas is built with the characters of the assets and of the scene's texts, so that the first frame needs
    // no other, while the pictures of the first frame are made on another thread.
    m.textures.NoteScene(SceneManager::Active());
    std::vector<ScaledSprites::Ahead> shown;
    if (Scene* scene = SceneManager::Active()) m.textures.ShownPictures(scene->root(), shown);
#ifdef __EMSCRIPTEN__
    ScaledSprites::Prepare(shown);
    m.textures.BuildFont();
#else
    {
        JoiningThread pictures([&shown] { ScaledSprites::Prepare(shown); });
        m.textures.BuildFont();
    }
#endif
    m.textures.Adopt(m.window.renderer(), shown);
    IMGUI_CHECKVERSION();
    ImGui::CreateContext(&m.textures.atlas());
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsLight();
    // Lines drawn from the atlas's texture would be sampled without filtering: they are drawn as shapes instead.
    if (m.textures.exact()) ImGui::GetStyle().AntiAliasedLinesUseTex = false;
    ImGui_ImplSDL2_InitForSDLRenderer(m.window.window());
    ImGui_ImplSDLRenderer_Init(m.window.renderer());
    m.imguiReady = true;
    TexturesAndFonts::CreateFontTexture();
    return true;
}

bool FrontEnd::PumpEvents() {
    Impl& m = *impl_;
    bool open = true;
    std::vector<SDL_Event> held = std::move(m.heldReleases);
    m.heldReleases.clear();
    for (SDL_Event& e : held) m.Process(e, open);
    std::vector<SDL_Scancode> pressed;  // keys that went down in this pump
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_KEYDOWN) pressed.push_back(e.key.keysym.scancode);
        if (e.type == SDL_KEYUP && std::find(pressed.begin(), pressed.end(), e.key.keysym.scancode) != pressed.end()) {
            m.heldReleases.push_back(e);
            continue;
        }
        m.Process(e, open);
    }
    return open;
}

void FrontEnd::Render() {
    Impl& m = *impl_;
    // A scene's texts join the atlas before its first frame; a character first seen while drawing makes the
    // atlas and the frame again, so no frame shows a character missing.
    m.textures.NoteScene(SceneManager::Active());
    m.RebuildFontIfNeeded();
    m.UpdateMapping();
    m.Build();
    if (m.textures.fontWanted()) {
        m.RebuildFontIfNeeded();
        m.Build();
    }
}

void FrontEnd::Draw() {
    Impl& m = *impl_;
    if (!m.window.visible()) return;
    Render();
    m.window.PresentIfChanged();
}

void FrontEnd::WaitForEvent(double seconds) const { impl_->window.WaitForEvent(seconds); }
double FrontEnd::FrameInterval() const { return impl_->window.FrameInterval(); }
long long FrontEnd::presentedFrames() const { return impl_->window.presentedFrames(); }

bool FrontEnd::RunFrame(float seconds) {
    Impl& m = *impl_;
    const Scene* before = SceneManager::Active();
    const unsigned long long version = before ? before->treeVersion() : 0;
    const bool open = PumpEvents();
    SceneManager::Frame(seconds);
    if (SceneManager::Active() != before) m.ForgetSceneState();
    if (Scene* scene = SceneManager::Active()) m.input.Track(scene->root());
    m.window.ApplyScreenMode();
    Draw();
    SceneManager::FrameOnScreen();
    const Scene* after = SceneManager::Active();
    const bool still =
        after == before && (!after || after->treeVersion() == version) && (m.window.unchanged() || !m.window.visible());
    m.stillFrames = still ? m.stillFrames + 1 : 0;
    return open;
}

double FrontEnd::IdleSeconds() const {
    constexpr int kStillFrames = 6;         // a fade's steps may be a few frames apart
    constexpr double kLongestSleep = 0.25;  // seconds
    const Impl& m = *impl_;
    if (m.stillFrames < kStillFrames || m.input.focused() || !m.heldReleases.empty()) return 0;
    return std::min({kLongestSleep, SceneManager::SecondsToNextDue(), m.input.SecondsToTooltip()});
}

void FrontEnd::PushPointer(float refX, float refY, float wheelNotches) {
    Impl& m = *impl_;
    m.UpdateMapping();
    const SDL_Point at = m.window.ToPoint(m.map.ToScreen(refX, refY));
    SDL_WarpMouseInWindow(m.window.window(), at.x, at.y);  // the pointer itself moves, so every reader agrees
    if (wheelNotches == 0) return;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = static_cast<Sint32>(wheelNotches);
    wheel.wheel.preciseY = wheelNotches;
    wheel.wheel.mouseX = at.x, wheel.wheel.mouseY = at.y;
    SDL_PushEvent(&wheel);
}

bool FrontEnd::SaveScreenshot(const std::string& file, std::string* error) {
    Render();
    return impl_->window.SaveFrame(file, error);
}
