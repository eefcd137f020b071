/*
 * Runs the game in fixed steps of 1/60 s: Frames calls SceneManager::Frame, and the other stepping
 * helpers build on it. SetUp boots into a new folder and installs process-wide hooks for the log,
 * the local clock and the ad mode, which TearDown resets. SetUp leaves no scene loaded, so a test
 * calls LoadScene before it steps the clock or looks up objects.
 */
#include "support/game_fixture.h"

#include "app/game_boot.h"
#include "engine/platform.h"
#include "engine/query.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/core/global_controller.h"
#include "game/services/ad_script_mode.h"
#include "support/files.h"

namespace {
int& Counter() {
    static int n = 0;
    return n;
}
}  // namespace

void GameFixture::SetUp() {
    // The process id separates test programs running at once, and the counter separates the tests
    // within one.
    dataDir = std::filesystem::temp_directory_path() /
              ("solodev_test_" + std::to_string(::getpid()) + "_" + std::to_string(++Counter()));
    // A folder left by an earlier process with the same id would otherwise bring in old saves.
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    BootOptions options;
    options.dataDir = dataDir;
    options.seed = 12345;
    options.echoLog = LogEcho::None;
    options.language = language;
    BootGame(options);
    LocalClock::SetSource([] { return LocalTime{14, 3, 27}; });
    // Installed after BootGame, so log_ holds no lines of the boot itself. The observer captures
    // this and must be removed before the fixture is destroyed.
    Debug::SetObserver([this](LogLevel, std::string_view line) { log_.emplace_back(line); });
    SetAdScriptMode(AdScriptMode::Complete);
    SceneManager::Unload();
    Time::Reset();
}

void GameFixture::TearDown() {
    SceneManager::Unload();
    Debug::SetObserver({});
    Debug::SetLogFile("");
    LocalClock::SetSource({});
    SetAdScriptMode(AdScriptMode::Interactive);
    Time::Reset();
    Application::ResetQuit();
    // With an error code, a folder that cannot be removed does not throw out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

void GameFixture::LoadScene(const std::string& name) {
    SceneManager::LoadScene(name);
    // Carries out the requested load now, so the frame below already belongs to the new scene.
    SceneManager::ApplyPendingLoad();
    Frames(1);
}

std::filesystem::path GameFixture::SavePath(int slot) const {
    return dataDir / "Saves" / std::to_string(slot) / "PlayerData.save";
}

void GameFixture::WriteSave(const std::string& text, int slot) {
    // An output stream creates the file but not its folders.
    std::filesystem::create_directories(SavePath(slot).parent_path());
    WriteFile(SavePath(slot), text);
}

std::string GameFixture::ReadSave(int slot) const { return ReadFile(SavePath(slot)); }

void GameFixture::Frames(int n) {
    for (int i = 0; i < n; ++i) SceneManager::Frame(1.0f / 60);
}

void GameFixture::Key(KeyCode key) {
    Input::PressKey(key);
    Frames(1);
}

// The added 0.5 rounds to the nearest frame: 2.5 s gives 150.5, cut to 150.
void GameFixture::Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

void GameFixture::Ticks(int hours) {
    const long long target = Global().tickCount + hours;
    int idle = 0;
    long long last = Global().tickCount;
    while (Global().tickCount < target) {
        Frames(1);
        if (Global().tickCount != last) {
            last = Global().tickCount;
            idle = 0;
        } else if (++idle > 3600) {
            FAIL() << "the clock stood still for a minute";
        }
    }
}

// A missing object is recorded as a failure but does not stop the test, so callers check for null.
GameObject* GameFixture::Find(const std::string& path) const {
    std::string error;
    GameObject* o = FindObject(SceneManager::Active()->root(), path, &error);
    EXPECT_NE(o, nullptr) << error;
    return o;
}

void GameFixture::Click(const std::string& path) {
    GameObject* o = Find(path);
    if (!o) return;
    std::string error;
    EXPECT_TRUE(ClickControl(o, &error)) << error;
}

void GameFixture::Press(const std::string& handler) {
    auto controls = ControlsBoundTo(SceneManager::Active()->root(), handler);
    // With none or several matches it stops here, so controls[0] below exists and is the only
    // candidate.
    ASSERT_EQ(controls.size(), 1u) << "controls bound to " << handler;
    std::string error;
    EXPECT_TRUE(ClickControl(controls[0], &error)) << error;
}

std::string GameFixture::TextOf(const std::string& path) const {
    GameObject* o = Find(path);
    if (!o) return {};
    if (auto* t = o->GetComponent<Text>()) return t->text;
    if (auto* f = o->GetComponent<InputField>()) return f->text();
    ADD_FAILURE() << path << " has no text";
    return {};
}

// A path that is not found also fails the test through Find, so false is meant for objects that
// exist but are hidden.
bool GameFixture::IsActive(const std::string& path) const {
    GameObject* o = Find(path);
    return o && o->activeInHierarchy();
}

GlobalController& GameFixture::Global() const { return *GlobalController::Instance(); }
PlayerData& GameFixture::Data() const { return *GlobalController::Instance()->Data; }

bool GameFixture::LogContains(const std::string& fragment) const {
    for (auto& line : log_)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}
