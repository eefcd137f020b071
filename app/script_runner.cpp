#include "app/script_runner.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/float_text.h"
#include "engine/layout.h"
#include "engine/platform.h"
#include "engine/query.h"
#include "engine/scene.h"
#include "engine/utf8.h"
#include "game/core/global_controller.h"
#include "game/core/save_controller.h"
#include "game/core/save_format.h"
#include "game/core/save_slots.h"
#include "game/services/ad_script_mode.h"

namespace {
constexpr float kFrame = 1.0f / 60;

struct Failure {
    std::string message;
};

// A value typed in a script, quoted (and shortened) for a message.
std::string Quote(const std::string& text) { return "\"" + utf8::Shorten(text, 40) + "\""; }

std::string Rest(std::istringstream& in) {
    std::string rest;
    std::getline(in >> std::ws, rest);
    while (!rest.empty() && (rest.back() == '\r' || rest.back() == ' ')) rest.pop_back();
    return rest;
}

double Number(const std::string& text, const char* what) {
    double v = 0;
    auto [p, ec] = FromChars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || p != text.data() + text.size() || !std::isfinite(v))
        throw Failure{std::string(what) + " must be a number, not " + Quote(text)};
    return v;
}

// A whole number from 0 to `max` (the hours of `ticks`).
long long Count(const std::string& text, const char* what, double max) {
    const double v = Number(text, what);
    if (v < 0 || v > max || v != std::floor(v))
        throw Failure{std::string(what) + " must be a whole number from 0 to " + std::to_string(std::lround(max)) +
                      ", not " + Quote(text)};
    return static_cast<long long>(v);
}

// A time of seconds from 0 to `max`.
double Seconds(const std::string& text, const char* what, double max) {
    const double v = Number(text, what);
    if (v < 0 || v > max)
        throw Failure{std::string(what) + " must be from 0 to " + std::to_string(std::lround(max)) + " seconds, not " +
                      Quote(text)};
    return v;
}

// Bounds of the runner's waits: far beyond any script, small enough to count in frames without overflow.
constexpr double kMaxWaitSeconds = 1e7;  // about four months of frames
constexpr double kMaxTicks = 1e9;        // about 100000 in-game years

GameObject* Root() {
    Scene* s = SceneManager::Active();
    if (!s) throw Failure{"no scene is loaded"};
    return s->root();
}

GameObject* Object(const std::string& path) {
    std::string error;
    GameObject* o = FindObject(Root(), path, &error);
    if (!o) throw Failure{error};
    return o;
}

template <class T>
T* Control(const std::string& path) {
    GameObject* o = Object(path);
    T* c = o->GetComponent<T>();
    if (!c) throw Failure{path + " has no " + T().ClassName()};
    if (!o->activeInHierarchy()) throw Failure{path + " is not active"};
    if (!c->interactable) throw Failure{path + " is not interactable"};
    return c;
}

GlobalController& Global() {
    GlobalController* g = GlobalController::Instance();
    if (!g || !g->Data) throw Failure{"the game scene is not loaded (use: scene SampleScene)"};
    return *g;
}

void Frames(FrameDriver& driver, long n) {
    for (long i = 0; i < n && !Application::quitRequested(); ++i) driver.Frame(kFrame);
}

void Execute(const std::string& line, FrameDriver& driver, std::ostream& out) {
    std::istringstream in(line);
    std::string cmd;
    in >> cmd;
    if (cmd == "scene") {
        const std::string name = Rest(in);
        if (!SceneManager::Has(name)) throw Failure{"no scene named " + name};
        SceneManager::LoadScene(name);
        SceneManager::ApplyPendingLoad();
    } else if (cmd == "slot") {
        // The save slot of the next `scene SampleScene`, as the menu's chooser sets it (Saves/<N>).
        const std::string text = Rest(in);
        SaveSlots::Choose(static_cast<int>(Count(text, "slot", SaveSlots::kCount - 1)));
    } else if (cmd == "click") {
        std::string error;
        if (!ClickControl(Object(Rest(in)), &error)) throw Failure{error};
    } else if (cmd == "press") {
        const std::string handler = Rest(in);
        auto controls = ControlsBoundTo(Root(), handler);
        if (controls.size() != 1)
            throw Failure{std::to_string(controls.size()) + " active controls are bound to " + handler +
                          " (need exactly one)"};
        std::string error;
        if (!ClickControl(controls[0], &error)) throw Failure{error};
    } else if (cmd == "toggle") {
        std::string path, state;
        in >> path >> state;
        if (state != "on" && state != "off") throw Failure{"toggle needs on or off"};
        Control<Toggle>(path)->SetIsOn(state == "on");
    } else if (cmd == "slider") {
        std::string path, value;
        in >> path >> value;
        const double v = Number(value, "slider value");
        if (std::abs(v) > std::numeric_limits<float>::max())
            throw Failure{"slider value " + Quote(value) + " is out of range"};
        Control<Slider>(path)->SetValue(static_cast<float>(v));
    } else if (cmd == "type") {
        std::string path;
        in >> path;
        Control<InputField>(path)->SetText(Rest(in));
    } else if (cmd == "key") {
        const std::string name = Rest(in);
        const KeyCode key = Input::FromName(name);
        if (key == KeyCode::None) throw Failure{"unknown key " + name};
        Input::PressKey(key);
        Frames(driver, 1);
    } else if (cmd == "wait") {
        const double seconds = Seconds(Rest(in), "wait", kMaxWaitSeconds);
        Frames(driver, std::lround(seconds / kFrame));
    } else if (cmd == "ticks") {
        const long long target = Global().tickCount + Count(Rest(in), "ticks", kMaxTicks);
        long long last = Global().tickCount;
        int still = 0;
        while (Global().tickCount < target) {
            Frames(driver, 1);
            if (Application::quitRequested()) break;
            if (!GlobalController::Instance()) throw Failure{"the game scene was left while waiting for ticks"};
            if (Global().tickCount != last) {
                last = Global().tickCount;
                still = 0;
            } else if (++still > 3600) {
                throw Failure{"the clock stood still for a minute (time scale 0: a panel is open?)"};
            }
        }
    } else if (cmd == "ad") {
        const std::string mode = Rest(in);
        if (mode == "complete")
            SetAdScriptMode(AdScriptMode::Complete);
        else if (mode == "skip")
            SetAdScriptMode(AdScriptMode::Skip);
        else if (mode == "none")
            SetAdScriptMode(AdScriptMode::None);
        else
            throw Failure{"ad needs complete, skip or none"};
    } else if (cmd == "set") {
        std::string field;
        in >> field;
        std::string error;
        GlobalController& g = Global();
        if (!SetFieldFromText(*g.Data, field, Rest(in), &error)) throw Failure{error};
        g.UpdateUI();
    } else if (cmd == "print") {
        const std::string field = Rest(in);
        bool found = false;
        std::string value = FieldValueText(*Global().Data, field, &found);
        if (!found) throw Failure{"no field named " + field};
        out << value << '\n';
    } else if (cmd == "dump") {
        out << WriteSaveText(*Global().Data);
    } else if (cmd == "text") {
        GameObject* o = Object(Rest(in));
        if (auto* t = o->GetComponent<Text>())
            out << t->text << '\n';
        else if (auto* f = o->GetComponent<InputField>())
            out << f->text() << '\n';
        else
            throw Failure{o->Path() + " has no text"};
    } else if (cmd == "active") {
        out << (Object(Rest(in))->activeInHierarchy() ? "true" : "false") << '\n';
    } else if (cmd == "tree") {
        out << DescribeTree(Root());
    } else if (cmd == "hover" || cmd == "wheel") {
        // The pointer to the centre of the object (and, for wheel, NOTCHES turns of the wheel there).
        std::string path, notches;
        in >> path >> notches;
        const Rect r = WorldRect(Object(path));
        const float turn = cmd == "wheel" ? static_cast<float>(Number(notches, "wheel notches")) : 0.0f;
        std::string error;
        if (!driver.Pointer(r.x + r.w / 2, r.y + r.h / 2, turn, &error)) throw Failure{error};
        Frames(driver, 1);
    } else if (cmd == "screenshot") {
        std::string error;
        if (!driver.Screenshot(Rest(in), &error)) throw Failure{error};
    } else if (cmd == "quit") {
        // As when the player closes the window: the game is saved and its scene ends. A later `scene` command
        // starts the game again, as a player restarting it.
        if (auto* g = GlobalController::Instance()) g->SaveOnQuit();
        SceneManager::Unload();
    } else {
        throw Failure{"unknown command " + cmd};
    }
}
}  // namespace

bool ReportFailedSaves(std::ostream& err, const std::string& where) {
    const std::vector<std::string> failures = SavaController::TakeFailures();
    for (const std::string& error : failures) err << where << "the game could not be saved: " << error << '\n';
    return !failures.empty();
}

void HeadlessDriver::Frame(float seconds) { SceneManager::Frame(seconds); }

namespace {
constexpr const char* kNeedsWindow =
    " needs a window: run without --headless (SDL_VIDEODRIVER=offscreen needs no display)";
}

bool HeadlessDriver::Screenshot(const std::string&, std::string* error) {
    *error = std::string("screenshot") + kNeedsWindow;
    return false;
}

bool HeadlessDriver::Pointer(float, float, float, std::string* error) {
    *error = std::string("the pointer") + kNeedsWindow;
    return false;
}

int RunScript(std::istream& script, FrameDriver& driver, std::ostream& out, std::ostream& err) {
    std::string line;
    int number = 0;
    bool saveFailed = false;
    SavaController::TakeFailures();  // failures before the script were reported by whoever ran those frames
    while (std::getline(script, line)) {
        ++number;
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        const std::string command = line.substr(start);
        const std::string echoed = utf8::Shorten(command, 80);  // a command quoted in a message
        try {
            Execute(command, driver, out);
            // A fatal error (a broken asset found while a scene loads) ends the game: the command failed.
            if (!Application::fatalError().empty()) throw Failure{Application::fatalError()};
        } catch (const Failure& f) {
            out.flush();
            err << "line " << number << ": " << echoed << ": " << f.message << '\n';
            return 2;
        }
        out.flush();
        saveFailed = ReportFailedSaves(err, "line " + std::to_string(number) + ": " + echoed + ": ") || saveFailed;
        if (Application::quitRequested()) break;
    }
    out.flush();
    return saveFailed ? 1 : 0;
}
