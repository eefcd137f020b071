#include "game/core/tutorial_ui.h"

#include "game/core/language.h"
#include "game/core/tutorial.h"
#include "game/core/ui_kit.h"

namespace {
using namespace ui;

enum class Pointing { Down, Up, Left };

// A bright rounded callout with a triangular marker on one side; `along` is where the marker sits on that side
// (from the callout's left edge for Down/Up, from its top for Left). It never takes a click.
GameObject* Hint(GameObject* parent, const std::string& name, Rect box, const std::string& text, Pointing dir,
                 float along, float textSize = type::Body) {
    GameObject* hint = parent->CreateChild(name, box);
    GameObject* bubble = Panel(hint, "Bubble", {0, 0, box.w, box.h}, palette::Accent, 14);
    auto* img = bubble->GetComponent<Image>();
    img->outlineColor = Colors::White;
    img->outlineWidth = 3;
    NoClicks(bubble);
    Label(hint, "Text", {12, 4, box.w - 24, box.h - 8}, text, textSize, palette::AccentText, TextAlign::Center)->wrap =
        true;
    // The marker: steps of a triangle, 16 px deep and 32 px wide at its base.
    GameObject* marker = hint->CreateChild("Arrow", {0, 0, box.w, box.h});
    constexpr int kSteps = 8;
    constexpr float kStep = 2, kBase = 32;
    for (int k = 0; k < kSteps; ++k) {
        const float len = kBase - 4 * k;
        Rect r;
        switch (dir) {
            case Pointing::Down: r = {along - len / 2, box.h + kStep * k, len, kStep}; break;
            case Pointing::Up: r = {along - len / 2, -kStep * (k + 1), len, kStep}; break;
            case Pointing::Left: r = {-kStep * (k + 1), along - len / 2, kStep, len}; break;
        }
        NoClicks(Panel(marker, "Step" + std::to_string(k), r, palette::Accent, 0));
    }
    hint->SetActive(false);
    return hint;
}

void BuildTutorialHints(GameSceneLayers& layers, XinShouYinDao* tutorial) {
    // Hints at the main screen lie under the dialogs; hints at a dialog lie over it.
    GameObject* screen = layers.overlay;
    GameObject* n = layers.notices;
    // The develop button is the first of the bottom bar (x 16..116, from y 618).
    tutorial->Yanfa = Hint(screen, "Yanfa", {16, 540, 360, 56}, Tr("Core_TutorialDevelop"), Pointing::Down, 50);
    // The platform page: a centred 900x560 dialog (x 190..1090, y 80..640); point at its upper half.
    tutorial->pigntai = Hint(n, "pigntai", {1104, 170, 168, 110}, Tr("Core_TutorialPlatform"), Pointing::Left, 50);
    // The set-up page: a centred 1000x600 dialog (down to y 660) with its develop button at the bottom right.
    tutorial->yanfa = Hint(n, "yanfa", {780, 672, 340, 42}, Tr("Core_TutorialSetUp"), Pointing::Up, 240, type::Small);
    // Step 4 points at the study button of the bottom bar and pauses the game until the study window opens; the
    // hint itself is a button too, so the player can always go on.
    const GameObject* study = layers.bottomBar->FindChild("StudyButton");
    const float studyCentre = study ? study->rect.x + study->rect.w / 2 : 290;
    tutorial->xuexi = Hint(screen, "xuexi", {studyCentre - 140, 520, 300, 76}, Tr("Core_TutorialStudy"), Pointing::Down,
                           140, type::Small);
    tutorial->xuexi->AddComponent<Button>()->onClick.Add(tutorial, "XinShouYinDao.ContinueAfterStudyHint",
                                                         &XinShouYinDao::ContinueAfterStudyHint);
}
}  // namespace

void BuildTutorialUi(GameSceneLayers& layers) {
    BuildTutorialHints(layers, layers.controllers->CreateChild("XinShouYinDao")->AddComponent<XinShouYinDao>());
}
