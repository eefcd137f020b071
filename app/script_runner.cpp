/*
 * Plays a text script against the game, one command a line, and stops at the first command that
 * fails. RunScript passes each line to Execute, which looks the name up in kCommands and runs its
 * step with a Call: the rest of the line, the frame driver and the output. A step reports trouble
 * by throwing Failure, which RunScript turns into a message with the line number and the result 2.
 * Frames are made through the FrameDriver, so the same steps serve a headless run and a window.
 */
#include "app/script_runner.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "app/game_boot.h"
#include "engine/float_text.h"
#include "engine/layout.h"
#include "engine/platform.h"
#include "engine/query.h"
#include "engine/scene.h"
#include "engine/utf8.h"
#include "game/core/global_controller.h"
#include "game/core/language.h"
#include "game/core/save_controller.h"
#include "game/core/save_format.h"
#include "game/core/save_slots.h"
#include "game/services/ad_script_mode.h"

namespace {
// Each frame advances the game by this fixed step, however long it really took, so a script asks
// for the same steps with either driver.
constexpr float kFrame = 1.0f / 60;

// Thrown by value from any depth of a step and caught in RunScript. It does not derive from
// std::exception, so a handler for that type would miss it.
struct Failure {
    std::string message;
};

// A value typed in a script, quoted (and shortened) for a message.
std::string Quote(const std::string& text) { return "\"" + utf8::Shorten(text, 40) + "\""; }

// Takes everything left on the line, so it must be the last read of a step. Spaces inside stay,
// while trailing spaces and the carriage return of a Windows line ending go: "  a b \r" gives "a
// b". With nothing left the result is empty.
std::string Rest(std::istringstream& in) {
    std::string rest;
    std::getline(in >> std::ws, rest);
    while (!rest.empty() && (rest.back() == '\r' || rest.back() == ' ')) rest.pop_back();
    return rest;
}

// The parse must use up the whole text: for "12px" it stops at the p, short of the end, and the
// value is refused. Infinity and NaN are refused too, so callers can compare and round the result
// freely.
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
    // The floor test refuses fractions: 2.5 differs from its floor, 2. The range test also keeps
    // the cast below within what a long long holds.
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

// The scene is looked up on each call rather than kept, because steps such as scene and quit
// replace or unload it.
GameObject* Root() {
    Scene* s = SceneManager::Active();
    if (!s) throw Failure{"no scene is loaded"};
    return s->root();
}

// Never returns null: a path that finds nothing becomes a Failure with FindObject's own message,
// so steps use the result unchecked.
GameObject* Object(const std::string& path) {
    std::string error;
    GameObject* o = FindObject(Root(), path, &error);
    if (!o) throw Failure{error};
    return o;
}

// For steps that change a control directly: it must exist, be active and be interactable, so a
// script cannot move what the game has disabled. The checks run in that order and the first to
// fail gives the message. T needs a default constructor, since a temporary T supplies the class
// name.
template <class T>
T* Control(const std::string& path) {
    GameObject* o = Object(path);
    T* c = o->GetComponent<T>();
    if (!c) throw Failure{path + " has no " + T().ClassName()};
    if (!o->activeInHierarchy()) throw Failure{path + " is not active"};
    if (!c->interactable) throw Failure{path + " is not interactable"};
    return c;
}

// Tests Data as well as the instance because the steps dereference both.
GlobalController& Global() {
    GlobalController* g = GlobalController::Instance();
    if (!g || !g->Data) throw Failure{"the game scene is not loaded (use: scene SampleScene)"};
    return *g;
}

// Can make fewer than n frames, since a quit request ends the loop, and it does not tell the
// caller. Steps that loop over it must test for the quit themselves.
void Frames(FrameDriver& driver, long n) {
    for (long i = 0; i < n && !Application::quitRequested(); ++i) driver.Frame(kFrame);
}

// What a command's step works with: the rest of its line, the frames, and where its prints go.
struct Call {
    std::istringstream& in;
    FrameDriver& driver;
    std::ostream& out;
};

// The pointer to the centre of the object (and `notches` turns of the wheel there).
void PointAt(Call& c, bool wheel) {
    // Both are single words, so a path with a space in it would be cut there. For hover the second
    // word is ignored.
    std::string path, notches;
    c.in >> path >> notches;
    const Rect r = WorldRect(Object(path));
    const float turn = wheel ? static_cast<float>(Number(notches, "wheel notches")) : 0.0f;
    std::string error;
    // The centre of a rectangle at x 100 with width 40 is x 120. A headless driver refuses here,
    // before any frame is made.
    if (!c.driver.Pointer(r.x + r.w / 2, r.y + r.h / 2, turn, &error)) throw Failure{error};
    // The window driver merely queues the pointer; this frame gives the game the chance to react
    // before the next command.
    Frames(c.driver, 1);
}

// The step is a plain function pointer, so the lambdas in the table cannot capture anything: all
// they work with comes through Call.
struct Command {
    RunnerCommand help;
    void (*run)(Call&);
};

// Every command of the runner: its name, its arguments and what it does (printed by `solodev --help` and into the
// README), and its step.
const Command kCommands[] = {
    {{"scene", "NAME", "load a scene: CaiDan (the menu) or SampleScene (the game)"},
     [](Call& c) {
         const std::string name = Rest(c.in);
         if (!SceneManager::Has(name)) throw Failure{"no scene named " + name};
         SceneManager::LoadScene(name);
         // Carries out the load within this command, so the next line already works on the new
         // scene and RunScript sees a fatal error from loading under this line's number.
         SceneManager::ApplyPendingLoad();
     }},
    {{"slot", "N",
      "the save slot (0, 1 or 2) that the next scene SampleScene plays, as the menu's chooser sets it; 0 until a "
      "script chooses another"},
     [](Call& c) {
         const std::string text = Rest(c.in);
         // The upper limit is the last valid index, so a number past the slots fails before it
         // reaches Choose.
         SaveSlots::Choose(static_cast<int>(Count(text, "slot", SaveSlots::kCount - 1)));
     }},
    {{"lang", "CODE",
      "the language (zh-CN, en) from the next scene command on, as --lang sets it; fails for a code no pack has"},
     [](Call& c) {
         const std::string code = Rest(c.in);
         // Checked before choosing, so a refused code leaves the language as it was.
         if (const std::string why = CheckLanguageCode(code); !why.empty()) throw Failure{why};
         LanguageController::ChooseForThisRun(code);
     }},
    {{"click", "PATH", "click a button or a toggle; fails if it is missing, inactive or not interactable"},
     [](Call& c) {
         std::string error;
         // Control<T> does not fit here, because the path may name either a button or a toggle;
         // the reason for a refusal comes from ClickControl.
         if (!ClickControl(Object(Rest(c.in)), &error)) throw Failure{error};
     }},
    {{"press", "Class.method",
      "click the one active, interactable control bound to that handler; fails if there is none or more than one"},
     [](Call& c) {
         const std::string handler = Rest(c.in);
         auto controls = ControlsBoundTo(Root(), handler);
         // With two matches the script would not say which one it means, so that fails just as
         // none does.
         if (controls.size() != 1)
             throw Failure{std::to_string(controls.size()) + " active controls are bound to " + handler +
                           " (need exactly one)"};
         std::string error;
         if (!ClickControl(controls[0], &error)) throw Failure{error};
     }},
    {{"toggle", "PATH on|off", "switch a toggle on or off"},
     [](Call& c) {
         std::string path, state;
         c.in >> path >> state;
         // A missing word leaves state empty and fails here too, before the toggle is looked up.
         if (state != "on" && state != "off") throw Failure{"toggle needs on or off"};
         Control<Toggle>(path)->SetIsOn(state == "on");
     }},
    {{"slider", "PATH VALUE", "set a slider to the value"},
     [](Call& c) {
         std::string path, value;
         c.in >> path >> value;
         const double v = Number(value, "slider value");
         // A finite double can still be too large for a float: 1e39 passes Number but exceeds the
         // float maximum of about 3.4e38, and converting it would be undefined.
         if (std::abs(v) > std::numeric_limits<float>::max())
             throw Failure{"slider value " + Quote(value) + " is out of range"};
         Control<Slider>(path)->SetValue(static_cast<float>(v));
     }},
    {{"type", "PATH TEXT", "set the text of an input field to the rest of the line"},
     [](Call& c) {
         std::string path;
         c.in >> path;
         // Text may contain spaces, but those at its ends are dropped. A path with nothing after
         // it sets the field to empty text.
         Control<InputField>(path)->SetText(Rest(c.in));
     }},
    {{"key", "NAME", "press a key for one frame: escape, return, space, f11, m, q or s"},
     [](Call& c) {
         const std::string name = Rest(c.in);
         const KeyCode key = Input::FromName(name);
         if (key == KeyCode::None) throw Failure{"unknown key " + name};
         Input::PressKey(key);
         // Without a frame the next command would run before the game had handled the key.
         Frames(c.driver, 1);
     }},
    {{"hover", "PATH", "(in a window only) the mouse pointer to the object's centre"},
     [](Call& c) { PointAt(c, false); }},
    {{"wheel", "PATH NOTCHES",
      "(in a window only) the mouse pointer to the object's centre and the wheel turned there, positive toward "
      "older lines"},
     [](Call& c) { PointAt(c, true); }},
    {{"wait", "SECONDS", "run frames of 1/60 s for that many seconds"},
     [](Call& c) {
         const double seconds = Seconds(Rest(c.in), "wait", kMaxWaitSeconds);
         // Rounds to the nearest frame: 0.01 s is 0.6 of a frame and runs one, 0.008 s is 0.48 and
         // runs none. The longest wait, 1e7 s, is 6e8 frames, which fits even a 32-bit long.
         Frames(c.driver, std::lround(seconds / kFrame));
     }},
    {{"ticks", "N", "run frames until N more in-game hours have passed; fails if the clock stands still for a minute"},
     [](Call& c) {
         // Counted from the present hour, so N of 0 makes no frames.
         const long long target = Global().tickCount + Count(Rest(c.in), "ticks", kMaxTicks);
         long long last = Global().tickCount;
         // Frames in a row without a new hour. At 1/60 s each, 3600 of them make the minute, and
         // one more fails the command; any change of the hour starts the count again.
         int still = 0;
         while (Global().tickCount < target) {
             Frames(c.driver, 1);
             // Once a quit is requested Frames does nothing, so without this the loop would spin
             // until it wrongly blamed a stopped clock.
             if (Application::quitRequested()) break;
             // Tested before Global() is called again, whose message would only say that the game
             // scene is not loaded.
             if (!GlobalController::Instance()) throw Failure{"the game scene was left while waiting for ticks"};
             if (Global().tickCount != last) {
                 last = Global().tickCount;
                 still = 0;
             } else if (++still > 3600) {
                 throw Failure{"the clock stood still for a minute (time scale 0: a panel is open?)"};
             }
         }
     }},
    {{"ad", "complete|skip|none",
      "how the local video service behaves from now on: each video is watched to the end, closed before its "
      "end, or none is ready"},
     [](Call& c) {
         const std::string mode = Rest(c.in);
         if (mode == "complete")
             SetAdScriptMode(AdScriptMode::Complete);
         else if (mode == "skip")
             SetAdScriptMode(AdScriptMode::Skip);
         else if (mode == "none")
             SetAdScriptMode(AdScriptMode::None);
         else
             throw Failure{"ad needs complete, skip or none"};
     }},
    {{"set", "FIELD VALUE", "write a field of the record, the value written as the save file writes it"},
     [](Call& c) {
         std::string field;
         c.in >> field;
         std::string error;
         GlobalController& g = Global();
         if (!SetFieldFromText(*g.Data, field, Rest(c.in), &error)) throw Failure{error};
         // The value was written straight into the record, so the screen has to be brought in line
         // with it.
         g.UpdateUI();
     }},
    {{"print", "FIELD", "print a field of the record as the save file writes it"},
     [](Call& c) {
         const std::string field = Rest(c.in);
         // Kept apart from the text, so that an unknown name is not mistaken for a field with an
         // empty value.
         bool found = false;
         std::string value = FieldValueText(*Global().Data, field, &found);
         if (!found) throw Failure{"no field named " + field};
         c.out << value << '\n';
     }},
    {{"dump", "", "print the whole record as the save file holds it"},
     [](Call& c) { c.out << WriteSaveText(*Global().Data); }},
    {{"text", "PATH", "print the text of a text or an input field"},
     [](Call& c) {
         // Object does not ask for an active object, so hidden text can be read too. A Text
         // component wins over an InputField on the same object.
         GameObject* o = Object(Rest(c.in));
         if (auto* t = o->GetComponent<Text>())
             c.out << t->text << '\n';
         else if (auto* f = o->GetComponent<InputField>())
             c.out << f->text() << '\n';
         else
             throw Failure{o->Path() + " has no text"};
     }},
    {{"active", "PATH", "print whether the object is active in the hierarchy: true or false"},
     [](Call& c) { c.out << (Object(Rest(c.in))->activeInHierarchy() ? "true" : "false") << '\n'; }},
    {{"tree", "", "print every object of the scene: its path, its widgets and the handlers its controls call"},
     [](Call& c) { c.out << DescribeTree(Root()); }},
    {{"screenshot", "FILE", "(in a window only) save the frame as a PNG file"},
     [](Call& c) {
         std::string error;
         if (!c.driver.Screenshot(Rest(c.in), &error)) throw Failure{error};
     }},
    {{"quit", "",
      "as closing the window: the game is saved and its scene ends; a later scene command starts it again, as a "
      "player restarting it"},
     [](Call&) {
         // Saving comes before the unload, while the controller still has its scene; without a
         // controller there is nothing to save. Application::Quit is not called, so the script
         // goes on, unlike when the window is closed.
         if (auto* g = GlobalController::Instance()) g->SaveOnQuit();
         SceneManager::Unload();
     }},
};

// The name must match exactly. The stream is left just after it, where the step starts reading its
// arguments; words a step leaves unread are not an error.
void Execute(const std::string& line, FrameDriver& driver, std::ostream& out) {
    std::istringstream in(line);
    std::string name;
    in >> name;
    for (const Command& command : kCommands)
        if (name == command.help.name) {
            Call call{in, driver, out};
            return command.run(call);
        }
    throw Failure{"unknown command " + name};
}
}  // namespace

std::vector<RunnerCommand> RunnerCommands() {
    std::vector<RunnerCommand> commands;
    // Copying is cheap and outlives the loop: the string views point at literals in the table.
    for (const Command& command : kCommands) commands.push_back(command.help);
    return commands;
}

bool ReportFailedSaves(std::ostream& err, const std::string& where) {
    const std::vector<std::string> failures = SavaController::TakeFailures();
    for (const std::string& error : failures) err << where << "the game could not be saved: " << error << '\n';
    return !failures.empty();
}

// No clock is consulted, so a headless script runs as fast as the frames can be computed.
void HeadlessDriver::Frame(float seconds) { SceneManager::Frame(seconds); }

namespace {
constexpr const char* kNeedsWindow =
    " needs a window: run without --headless (SDL_VIDEODRIVER=offscreen needs no display)";
}

// The false result makes the screenshot step throw, so a headless script that asks for a picture
// ends with 2.
bool HeadlessDriver::Screenshot(const std::string&, std::string* error) {
    *error = std::string("screenshot") + kNeedsWindow;
    return false;
}

// Serves both hover and wheel, which fail here in the same way.
bool HeadlessDriver::Pointer(float, float, float, std::string* error) {
    *error = std::string("the pointer") + kNeedsWindow;
    return false;
}

// A failed command outranks a failed save: the result is 2 even when an earlier line had already
// recorded a save failure.
int RunScript(std::istream& script, FrameDriver& driver, std::ostream& out, std::ostream& err) {
    std::string line;
    int number = 0;
    bool saveFailed = false;
    SavaController::TakeFailures();  // failures before the script were reported by whoever ran those frames
    while (std::getline(script, line)) {
        // Counted before blank lines and comments are skipped, so the number in a message matches
        // the line in the script.
        ++number;
        // The carriage return is in the set so that an empty line with a Windows ending counts as
        // blank.
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        const std::string command = line.substr(start);
        const std::string echoed = utf8::Shorten(command, 80);  // a command quoted in a message
        try {
            Execute(command, driver, out);
            // A fatal error (a broken asset found while a scene loads) ends the game: the command failed.
            if (!Application::fatalError().empty()) throw Failure{Application::fatalError()};
        } catch (const Failure& f) {
            // Flushed before err is written, so earlier prints come ahead of the message when both
            // streams share a terminal.
            out.flush();
            err << "line " << number << ": " << echoed << ": " << f.message << '\n';
            return 2;
        }
        out.flush();
        // The call stands left of the || on purpose: the other way round, one failed save would
        // short-circuit it and later failures would go unreported.
        saveFailed = ReportFailedSaves(err, "line " + std::to_string(number) + ": " + echoed + ": ") || saveFailed;
        // A requested quit ends the script without an error; the lines after it are not run.
        if (Application::quitRequested()) break;
    }
    out.flush();
    return saveFailed ? 1 : 0;
}
