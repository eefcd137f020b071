// The window as the player uses it: real SDL events for the mouse, the wheel and the keys go through the front
// end to the widgets and the game's keyboard.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <imgui.h>
#include <imgui_internal.h>

#include "app/window/front_end.h"
#include "engine/layout.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/utf8.h"
#include "game/core/global_controller.h"
#include "game/core/message_log.h"
#include "game/core/player_data.h"
#include "game/core/save_controller.h"
#include "game/core/save_format.h"
#include "support/files.h"
#include "window/window_fixture.h"

namespace {
constexpr int kSettle = 20;  // frames a player takes between two deliberate clicks (a third of a second)

class FrontEndTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (HasFatalFailure()) return;
        Open("SampleScene");
    }
    void Open(const std::string& scene) {
        LoadScene(scene);
        Run(kSettle);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) frontEnd.RunFrame(1.0f / 60);
    }
    static SDL_Point CentreOf(GameObject* o) {
        const Rect r = WorldRect(o);
        return {static_cast<int>(r.x + r.w / 2), static_cast<int>(r.y + r.h / 2)};
    }
    // A left click at the centre of the object, as SDL reports it (the window is 1280x720: no scaling): the
    // pointer arrives and the button goes down in the same frame, as in a quick move and click. Then the pause a
    // player makes before the next click (none for the first click of a double click).
    void ClickAt(const std::string& path, int settle = kSettle) {
        PressAndRelease(CentreOf(Find(path)), false, settle);
    }
    // The mouse's button, or a finger (`touch`: the mouse events SDL makes of a touch), down and up at `p`.
    void PressAndRelease(SDL_Point p, bool touch, int settle = kSettle) {
        frontEnd.PushPointer(static_cast<float>(p.x), static_cast<float>(p.y), 0);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event b{};
            b.type = type;
            b.button.which = touch ? SDL_TOUCH_MOUSEID : 0;
            b.button.button = SDL_BUTTON_LEFT;
            b.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            b.button.x = p.x, b.button.y = p.y;
            SDL_PushEvent(&b);
            Run(1);
        }
        Run(settle);
    }
    void DoubleClickAt(const std::string& path) {
        ClickAt(path, 3);
        ClickAt(path);
    }
    // Text as an input method commits it: in events of at most 31 bytes, split between characters.
    void Type(const std::string& text) {
        for (size_t at = 0; at < text.size();) {
            size_t end = std::min(text.size(), at + 30);
            while (end > at && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
            SDL_Event e{};
            e.type = SDL_TEXTINPUT;
            SDL_strlcpy(e.text.text, text.substr(at, end - at).c_str(), sizeof e.text.text);
            SDL_PushEvent(&e);
            at = end;
        }
        Run(2);
    }
    // A key pressed and released, with two frames between; `quick`: both before the next frame.
    void Key(SDL_Keycode key, SDL_Scancode code, bool quick = false) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.sym = key;
            e.key.keysym.scancode = code;
            SDL_PushEvent(&e);
            if (!quick) Run(2);
        }
        if (quick) Run(3);
    }
    void Esc() { Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE); }
    void Enter() { Key(SDLK_RETURN, SDL_SCANCODE_RETURN); }
    void Space() { Key(SDLK_SPACE, SDL_SCANCODE_SPACE); }
    void Wheel(const std::string& path, float notches) {
        const SDL_Point p = CentreOf(Find(path));
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = static_cast<Sint32>(notches);
        e.wheel.preciseY = notches;
        e.wheel.mouseX = p.x, e.wheel.mouseY = p.y;
        SDL_PushEvent(&e);
        Run(2);
    }
    void OpenSetupPage() {
        ClickAt("GameStartButton");
        ClickAt("Pingtai_A");
        ClickAt("Xiayibu");
        ASSERT_TRUE(IsActive("KaiFaXuanZe"));
    }
    InputField& NameField() { return *Find("GameName")->GetComponent<InputField>(); }
};

TEST_F(FrontEndTest, AClickReachesTheButtonUnderThePointerAndNotWhatAPanelCovers) {
    ClickAt("GameStartButton");
    EXPECT_TRUE(IsActive("PingTaiXuanZe"));
    EXPECT_EQ(Time::timeScale, 0.0f);
    // The shop button lies under the page's backdrop now: a click there reaches nothing.
    ClickAt("ShopButton");
    EXPECT_FALSE(IsActive("Panels/ShopWindow/Shop"));
}

// A tap that lands on no control reaches the nearest one within a fingertip's reach (4.5 mm: 26.5 pixels of this
// 1280x720 window), of what is drawn over the point; a mouse click reaches only what is under it. The screen: two
// 30-pixel buttons 30 apart on a background, and a dialog over them (a backdrop over the whole screen, a window
// of x 400-700, y 200-400 with its close button at its top right corner) with a button of the screen 20 pixels
// beside it and one under it.
TEST_F(FrontEndTest, ATapBesideASmallControlReachesTheNearestWithinAFingertipNeverBehindADialog) {
    std::string clicked;
    SceneManager::Register("TouchReachTest", [&clicked](Scene& scene) {
        scene.root()->CreateChild("Background", {0, 0, 1280, 720})->AddComponent<Image>();
        const auto button = [&clicked](GameObject* parent, const std::string& name, Rect r) {
            GameObject* o = parent->CreateChild(name, r);
            o->AddComponent<Image>();
            o->AddComponent<Button>()->onClick.Add(nullptr, name,
                                                   std::function<void()>([&clicked, name] { clicked = name; }));
        };
        button(scene.root(), "Left", {100, 100, 30, 30});
        button(scene.root(), "Right", {160, 100, 30, 30});
        button(scene.root(), "Beside", {720, 300, 30, 30});
        button(scene.root(), "Covered", {640, 360, 30, 30});  // under the window when it shows
        GameObject* dialog = scene.root()->CreateChild("Dialog", {0, 0, 1280, 720});
        dialog->CreateChild("Backdrop", {0, 0, 1280, 720})->AddComponent<Image>();
        GameObject* window = dialog->CreateChild("Window", {400, 200, 300, 200});
        window->AddComponent<Image>();
        button(window, "Close", {260, 10, 30, 30});  // x 660-690, y 210-240 on the screen
        dialog->SetActive(false);
    });
    Open("TouchReachTest");
    enum Over { Nothing, DialogShown, WindowOnly };  // what lies over the screen's buttons
    struct Case {
        const char* what;
        Over over;
        bool touch;
        SDL_Point at;
        const char* reaches;
    } cases[] = {
        {"a tap 5 pixels right of the left button", Nothing, true, {135, 115}, "Left"},
        {"a tap between the two, nearer the right one", Nothing, true, {152, 115}, "Right"},
        {"a tap on a button", Nothing, true, {175, 115}, "Right"},
        {"a mouse click 5 pixels beside a button", Nothing, false, {135, 115}, ""},
        {"a tap 30 pixels below a button, past the reach", Nothing, true, {115, 160}, ""},
        {"a tap on the screen 8 pixels beside a button, by a window", WindowOnly, true, {712, 315}, "Beside"},
        {"a tap on a window 22 pixels from a button of the screen beside it", WindowOnly, true, {698, 315}, ""},
        {"a tap on the screen 20 pixels below a button the window covers", WindowOnly, true, {655, 410}, ""},
        {"a tap on the backdrop beside the window, near a button under it", DialogShown, true, {712, 315}, ""},
        {"a tap on the backdrop beside the window's close button", DialogShown, true, {705, 225}, "Close"},
    };
    for (const Case& c : cases) {
        Find("Dialog")->SetActive(c.over != Nothing);
        Find("Backdrop")->SetActive(c.over == DialogShown);
        Run(kSettle);
        clicked.clear();
        PressAndRelease(c.at, c.touch);
        EXPECT_EQ(clicked, c.reaches) << c.what;
    }
}

TEST_F(FrontEndTest, TypingGoesToTheFocusedInputField) {
    OpenSetupPage();
    ClickAt("GameName");
    Type("独立");
    Type("游戏");
    EXPECT_EQ(TextOf("GameName"), "独立游戏");
}

TEST_F(FrontEndTest, TheFirstClickAfterTypingPressesTheButton) {
    OpenSetupPage();
    ClickAt("GameName");
    Type("剑之旅");
    // In a real window Dear ImGui claims the mouse while its text field is active and the pointer was over it;
    // the offscreen driver gives ImGui no pointer, so the claim is made here. The button must still take the
    // click.
    ImGui::GetIO().WantCaptureMouse = true;
    ClickAt("Yanfazhong");  // once
    EXPECT_TRUE(Data().DevelopingGames);
    EXPECT_EQ(Data().LINSHI_GameName, "剑之旅");
    EXPECT_FALSE(IsActive("KaiFaXuanZe"));
}

TEST_F(FrontEndTest, ADoubleClickOnNextStepDoesNotAlsoPressTheNewPagesButton) {
    ClickAt("GameStartButton");
    ClickAt("Pingtai_A");
    // The develop button of the set-up page opens where the next-step button was.
    DoubleClickAt("Xiayibu");
    EXPECT_TRUE(IsActive("KaiFaXuanZe"));
    EXPECT_FALSE(IsActive("TishiGameName"));  // the develop button was not pressed
    // Once the page has settled, it takes clicks.
    ClickAt("Yanfazhong");
    EXPECT_TRUE(IsActive("TishiGameName"));
}

TEST_F(FrontEndTest, SigningInWithEnterAndADoubleClickOnLoginForAReturningPlayerDoNotQuit) {
    Open("CaiDan");
    ClickAt("Login");
    ASSERT_TRUE(IsActive("SignInDialog"));
    ClickAt("AccountName");
    Type("小明");
    Enter();
    Run(kSettle);
    EXPECT_FALSE(IsActive("SignInDialog"));
    EXPECT_FALSE(IsActive("Denglujiemian"));
    // Next start: the sign-in is stored, so the login screen goes away at the first click.
    SceneManager::Unload();
    Open("CaiDan");
    ASSERT_TRUE(IsActive("Denglujiemian"));
    DoubleClickAt("Login");
    EXPECT_FALSE(IsActive("Denglujiemian"));
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_EQ(SceneManager::Active()->name(), "CaiDan");
}

TEST_F(FrontEndTest, TheSlotChooserTakesTheMouseAndEscAndPlaysTheSlotClicked) {
    Open("CaiDan");
    ClickAt("Login");
    ClickAt("AccountName");
    Type("小明");
    Enter();
    Run(kSettle);
    ClickAt("EnterGame");
    ASSERT_TRUE(IsActive("SlotChooserWindow"));
    Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    Run(kSettle);
    EXPECT_FALSE(IsActive("SlotChooserWindow"));
    ClickAt("EnterGame");
    ClickAt("SlotCard1/Enter");
    SceneManager::ApplyPendingLoad();
    Run(kSettle);
    ASSERT_EQ(SceneManager::Active()->name(), "SampleScene");
    EXPECT_EQ(SavaController::Instance()->VisitSlot(), 1);
    EXPECT_TRUE(std::filesystem::exists(SavePath(1)));
}

TEST_F(FrontEndTest, TypingStopsAtTheLimitAndRefusesWhatTheFontCannotDraw) {
    OpenSetupPage();
    ClickAt("GameName");
    Type("一二三四五六七八九十一二三四五六七八九十一二三四五");  // 25 characters while the field is focused
    EXPECT_EQ(utf8::Length(NameField().text()), 16u);
    EXPECT_EQ(ImGui::GetCurrentContext()->InputTextState.CurLenW, 16);  // what the field shows while typing
    EXPECT_EQ(TextOf("GameNameCounter"), "16/16");
    EXPECT_EQ(TextOf("GameNameNotice"), "最多16个字");
    Type("六");
    EXPECT_EQ(NameField().text(), "一二三四五六七八九十一二三四五六");  // the text typed first stays
    ClickAt("NameCaption");                                             // leaving the field keeps it as it is
    EXPECT_EQ(utf8::Length(NameField().text()), 16u);

    ClickAt("GameName");
    for (int i = 0; i < 16; ++i) Key(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
    EXPECT_EQ(NameField().text(), "");
    Type("游戏\xF0\x9F\x98\x80");  // an emoji: no glyph in the font
    EXPECT_EQ(NameField().text(), "游戏");
    EXPECT_EQ(TextOf("GameNameNotice"), "不支持表情符号等特殊字符");
}

TEST_F(FrontEndTest, EnterInTheNameFieldStartsTheDevelopment) {
    OpenSetupPage();
    ClickAt("GameName");
    Type("星际快递");
    Enter();
    EXPECT_TRUE(Data().DevelopingGames);
    EXPECT_EQ(Data().LINSHI_GameName, "星际快递");
}

TEST_F(FrontEndTest, AKeyTappedBetweenTwoFramesStillCounts) {
    // A quick Enter after the name was lost: the text field never saw the key down.
    OpenSetupPage();
    ClickAt("GameName");
    Type("快手");
    Key(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, true);
    EXPECT_EQ(NameField().text(), "快");
    Type("递");
    Key(SDLK_RETURN, SDL_SCANCODE_RETURN, true);
    EXPECT_TRUE(Data().DevelopingGames);
    EXPECT_EQ(Data().LINSHI_GameName, "快递");
    // The game's own keys too: a quick Space pauses and resumes.
    Run(kSettle);
    if (IsActive("xuexi")) ClickAt("xuexi");
    Key(SDLK_SPACE, SDL_SCANCODE_SPACE, true);
    EXPECT_TRUE(IsActive("PauseMark"));
    Key(SDLK_SPACE, SDL_SCANCODE_SPACE, true);
    EXPECT_FALSE(IsActive("PauseMark"));
}

TEST_F(FrontEndTest, EscClosesTheTopmostDialogThenOpensTheMenu) {
    ClickAt("ShopButton");
    ClickAt("Article_naicha_a");
    ASSERT_TRUE(IsActive("PurchaseWindow/querenjiemian"));
    Esc();  // the purchase dialog over the shop
    EXPECT_FALSE(IsActive("PurchaseWindow/querenjiemian"));
    EXPECT_TRUE(IsActive("Shop"));
    Esc();
    EXPECT_FALSE(IsActive("Shop"));
    EXPECT_FALSE(IsActive("GameMenuWindow"));
    Esc();  // nothing open: the in-game menu, and the game stands still
    EXPECT_TRUE(IsActive("GameMenuWindow"));
    EXPECT_TRUE(Time::paused);
    Esc();
    EXPECT_FALSE(IsActive("GameMenuWindow"));
    EXPECT_FALSE(Time::paused);
    Run(kSettle);

    // Esc while typing leaves the field and closes its page.
    OpenSetupPage();
    ClickAt("GameName");
    Type("名字");
    Esc();
    EXPECT_FALSE(IsActive("GameStartPanel"));
    EXPECT_EQ(NameField().text(), "名字");
}

TEST_F(FrontEndTest, SpacePausesTheClockUntilSpaceAgainWhatEverPanelsDo) {
    Space();
    EXPECT_TRUE(IsActive("PauseMark"));
    const double gameTime = Time::time;  // scaled time: the clock and every timed event
    Run(60);
    EXPECT_EQ(Time::time, gameTime);
    // A panel that opens and closes sets the time scale back to 1: the game stays paused.
    ClickAt("GameStartButton");
    ClickAt("PingTaiXuanZe/Close");
    EXPECT_FALSE(IsActive("GameStartPanel"));
    EXPECT_EQ(Time::timeScale, 1.0f);
    Run(60);
    EXPECT_EQ(Time::time, gameTime);
    EXPECT_TRUE(IsActive("PauseMark"));
    Space();
    EXPECT_FALSE(IsActive("PauseMark"));
    Run(60);
    EXPECT_GT(Time::time, gameTime + 0.9);
}

// With nothing changing the window is not drawn again; a change is drawn once. (Each frame comes a display interval
// after the one before, as in play, so that every change could be presented.)
// The start writes the save it read again (its backup then holds the file as it was) once the first frame is on
// screen, not before it: a long career's save takes longer to write than that frame to draw.
TEST_F(FrontEndTest, TheStartWritesTheSaveAgainOnceTheFirstFrameIsOnScreen) {
    SceneManager::Unload();
    std::filesystem::remove_all(dataDir / "Saves");
    PlayerData played("Dovatin");
    played.Name = "老玩家";
    played.Money = 4321;
    played.FirstStudy = true;
    const std::string text = WriteSaveText(played);
    WriteSave(text);
    const std::filesystem::path backup = SavePath().string() + ".bak";

    SceneManager::LoadScene("SampleScene");
    EXPECT_EQ(Data().Name, "老玩家");
    EXPECT_FALSE(std::filesystem::exists(backup)) << "written before the first frame";
    frontEnd.RunFrame(1.0f / 60);
    EXPECT_GT(frontEnd.presentedFrames(), 0);
    EXPECT_EQ(ReadFile(backup), text);
    EXPECT_NE(ReadSave().find("\"Name\": \"老玩家\""), std::string::npos);
}

TEST_F(FrontEndTest, AnIdleGameIsNotDrawnAgainAndAChangeIsDrawnOnce) {
    Space();  // the clock stands still
    const auto frames = [this](int n) {
        for (int i = 0; i < n; ++i) {
            SDL_Delay(static_cast<Uint32>(frontEnd.FrameInterval() * 1000) + 2);
            Run(1);
        }
    };
    frames(3);
    const long long idle = frontEnd.presentedFrames();
    frames(5);
    EXPECT_EQ(frontEnd.presentedFrames(), idle);

    MSGcontroller::Instance()->AddMsg("新的一条");
    frames(3);
    EXPECT_EQ(frontEnd.presentedFrames(), idle + 1);

    // A tooltip appears once the pointer has rested: that is a change too.
    const SDL_Point p = CentreOf(Find("ShopButton"));
    frontEnd.PushPointer(static_cast<float>(p.x), static_cast<float>(p.y), 0);
    frames(2);
    const long long hovered = frontEnd.presentedFrames();  // the button's glow
    EXPECT_GT(hovered, idle + 1);
    frames(30);  // the tooltip's delay
    EXPECT_EQ(frontEnd.presentedFrames(), hovered + 1);
}

// The font atlas holds the characters in use and takes a new one as it is typed.
TEST_F(FrontEndTest, ACharacterTypedForTheFirstTimeJoinsTheAtlas) {
    constexpr ImWchar kMeow = 0x55B5;  // 喵: in the font, in no text of the game
    auto held = [] {                   // by a font of the atlas (one for each text size with the software renderer)
        for (ImFont* font : ImGui::GetIO().Fonts->Fonts)
            if (font->FindGlyphNoFallback(kMeow)) return true;
        return false;
    };
    EXPECT_FALSE(held());
    EXPECT_LE(ImGui::GetIO().Fonts->TexWidth * ImGui::GetIO().Fonts->TexHeight, 2048 * 1024);
    OpenSetupPage();
    ClickAt("GameName");
    Type("小喵");
    EXPECT_EQ(NameField().text(), "小喵");
    EXPECT_TRUE(held());  // the atlas was built again
}

TEST_F(FrontEndTest, TheWheelScrollsTheLogWhichFollowsNewLinesUntilScrolledUp) {
    for (int i = 0; i < 60; ++i) MSGcontroller::Instance()->AddMsg("第" + std::to_string(i) + "条");
    Run(2);
    auto* log = Find("MsgScroll")->GetComponent<ScrollView>();
    ASSERT_GT(log->MaxScroll(), 0);
    EXPECT_EQ(log->scrollY(), log->MaxScroll());  // newest at the bottom, in view

    Wheel("MsgScroll", 2);  // up, toward older lines
    const float up = log->scrollY();
    EXPECT_LT(up, log->MaxScroll());
    MSGcontroller::Instance()->AddMsg("新的一条");
    Run(2);
    EXPECT_EQ(log->scrollY(), up);  // reading older lines: the view stays

    Wheel("MsgScroll", -100);  // back down to the end: it follows again
    MSGcontroller::Instance()->AddMsg("又一条");
    Run(2);
    EXPECT_EQ(log->scrollY(), log->MaxScroll());

    // Under a dialog the wheel does not reach the log.
    ClickAt("GameStartButton");
    Wheel("MsgScroll", 2);
    EXPECT_EQ(log->scrollY(), log->MaxScroll());
}
}  // namespace
