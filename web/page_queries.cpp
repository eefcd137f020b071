// What the page asks the game in the browser: whether a finger lifted at a point lifts it off a text field (the page
// then brings up the phone's keyboard while the touch still counts as the player's gesture, which phones require).
// And what its tests ask, as the desktop's tests ask the headless runner: where a control is drawn (so that a test
// can click it with the mouse or a finger, as a player does), and the runner's read-only commands.
#include <emscripten.h>

#include <sstream>
#include <string>

#include "app/script_runner.h"
#include "engine/layout.h"
#include "engine/query.h"
#include "engine/scene.h"

namespace {
// Runs no frames: the browser runs them. The commands asked through it only read.
class NoFrames : public FrameDriver {
public:
    void Frame(float) override {}
    bool Screenshot(const std::string&, std::string* error) override { return *error = "not in the page", false; }
    bool Pointer(float, float, float, std::string* error) override { return *error = "not in the page", false; }
};

std::string answer;  // what the last question returned, kept for the page to read
}  // namespace

extern "C" {
// Whether a click at the point of the 1280x720 screen goes to a text field that takes typing.
EMSCRIPTEN_KEEPALIVE int solodev_text_field_at(float x, float y) {
    Scene* scene = SceneManager::Active();
    GameObject* target = scene ? ClickTarget(scene->root(), x, y) : nullptr;
    const auto* field = target ? target->GetComponent<InputField>() : nullptr;
    return field && field->interactable;
}

// "x y w h" of the object (a path or unique name, or the handler Class.method of exactly one active control) on the
// 1280x720 screen, followed by " min max value" for a slider; "error: ..." when there is none.
EMSCRIPTEN_KEEPALIVE const char* solodev_where(const char* target) {
    Scene* scene = SceneManager::Active();
    const std::string name = target;
    std::string error = "no scene is loaded";
    GameObject* object = nullptr;
    if (scene && name.find('.') != std::string::npos) {
        const auto controls = ControlsBoundTo(scene->root(), name);
        if (controls.size() == 1) object = controls[0];
        error = std::to_string(controls.size()) + " active controls are bound to " + name;
    } else if (scene) {
        object = FindObject(scene->root(), name, &error);
    }
    if (!object) return (answer = "error: " + error).c_str();
    const Rect r = WorldRect(object);
    std::ostringstream out;
    out << r.x << ' ' << r.y << ' ' << r.w << ' ' << r.h;
    if (const auto* slider = object->GetComponent<Slider>())
        out << ' ' << slider->minValue << ' ' << slider->maxValue << ' ' << slider->value();
    return (answer = out.str()).c_str();
}

// The runner's answer to one read-only command, or "error: ..." when it fails.
EMSCRIPTEN_KEEPALIVE const char* solodev_ask(const char* command) {
    std::istringstream in(command);
    std::ostringstream out, err;
    NoFrames driver;
    const int status = RunScript(in, driver, out, err);
    answer = status == 0 ? out.str() : "error: " + err.str();
    return answer.c_str();
}
}
