#include "game/core/core_tools_ui.h"

#include "game/core/debug_tools.h"
#include "game/core/game_options.h"
#include "game/core/game_speed.h"
#include "game/core/shortfall_prompts.h"
#include "game/core/tabs.h"
#include "game/core/tutorial.h"
#include "game/core/ui_kit.h"

namespace {
using namespace ui;

// Keeps a backing image exactly as opaque as the text on it, so the money notice vanishes with its text.
class FadeWithText : public Script<FadeWithText> {
public:
    SOLODEV_CLASS_NAME(FadeWithText)
    Text* text = nullptr;
    Image* backing = nullptr;
    float opacity = 0.9f;  // of the backing while the text is opaque
    void Update() override {
        if (text && backing) backing->color.a = text->color.a * opacity;
    }
    void RemapReferences(const CloneMap& map) override {
        map.Remap(text);
        map.Remap(backing);
    }
};

void NoClicks(GameObject* o) {
    if (auto* img = o->GetComponent<Image>()) img->raycastTarget = false;
}

void BuildSpeedControls(GameSceneLayers& layers, TimeSudu* speed) {
    GameObject* slot = layers.TopBarSlot("speed");
    GameObject* button = Panel(slot, "SpeedButton", {0, 0, slot->rect.w, slot->rect.h}, palette::Secondary, 16);
    button->AddComponent<Button>()->onClick.Add(speed, "TimeSudu.sudu", &TimeSudu::sudu);
    SetTooltip(button, "游戏速度：看视频解锁更快的一档；四档全部解锁后，点击在四档之间切换");
    Picture(button, "Icon", {10, 8, 36, 36}, "Icons/speed");
    speed->GamesuduShow = Label(button, "GamesuduShow", {50, 0, slot->rect.w - 60, slot->rect.h}, "×1", type::Title,
                                palette::AccentText, TextAlign::Center);

    Modal prompt = MakeModal(layers.panels, "querenjiemian", 560, 320, "解锁更快的游戏速度");
    Picture(prompt.panel, "Icon", {40, 84, 72, 72}, "Icons/video");
    Label(prompt.panel, "Explain", {132, 80, 400, 36}, "观看一段视频，解锁下一档游戏速度。", type::Body, palette::Ink);
    Label(prompt.panel, "Explain2", {132, 122, 400, 30}, "四档全部解锁后，可随意切换速度。", type::Small,
          palette::SoftInk);
    MakeButton(prompt.panel, "Watch", {300, 224, 220, ButtonH}, "观看视频")
        ->onClick.Add(speed, "TimeSudu.querenkanguagngao", &TimeSudu::querenkanguagngao);
    Button* cancel = MakeButton(prompt.panel, "Cancel", {40, 224, 220, ButtonH}, "取消", ButtonStyle::Neutral);
    cancel->onClick.Add(speed, "TimeSudu.quxiaokanguanggao", &TimeSudu::quxiaokanguanggao);
    SetWayOut(prompt.panel, cancel);
    speed->querenjiemian = prompt.root;
}

void BuildShortfallNotices(GameSceneLayers& layers, MoneyIsNot* notices) {
    GameObject* money = layers.notices->CreateChild("MoneyIsNot_tishikuang", {440, 310, 400, 84});
    auto* backing = Panel(money, "Backing", {0, 0, 400, 84}, palette::Panel, 42)->GetComponent<Image>();
    backing->outlineColor = palette::Shortfall;
    backing->outlineWidth = 2;
    backing->raycastTarget = false;
    notices->MoneyText =
        Label(money, "MoneyText", {0, 0, 400, 84}, "金钱不足！", 40, palette::Shortfall, TextAlign::Center);
    auto* fade = money->AddComponent<FadeWithText>();
    fade->text = notices->MoneyText;
    fade->backing = backing;
    backing->color.a = 0;
    money->SetActive(false);
    notices->MoneyIsNot_tishikuang = money;

    GameObject* tili = Panel(layers.notices, "TiliPanel", {370, 280, 540, 150});
    auto* frame = tili->GetComponent<Image>();
    frame->outlineColor = palette::Shortfall;
    frame->outlineWidth = 3;
    frame->raycastTarget = false;
    Picture(tili, "Icon", {30, 39, 72, 72}, "Icons/stamina");
    notices->TiliText =
        Label(tili, "TiliText", {120, 20, 390, 110}, "体力不足，先去商店买点吃的吧", type::Title, palette::Shortfall);
    notices->TiliText->wrap = true;
    tili->SetActive(false);
    notices->TiliPanel = tili;
}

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
    tutorial->Yanfa = Hint(screen, "Yanfa", {16, 540, 360, 56}, "点这里开始开发你的第一款游戏", Pointing::Down, 50);
    // The platform page: a centred 900x560 dialog (x 190..1090, y 80..640); point at its upper half.
    tutorial->pigntai = Hint(n, "pigntai", {1104, 170, 168, 110}, "选择一个发行平台，然后点下一步", Pointing::Left, 50);
    // The set-up page: a centred 1000x600 dialog (down to y 660) with its develop button at the bottom right.
    tutorial->yanfa =
        Hint(n, "yanfa", {780, 672, 340, 42}, "起个名字，选好类型和题材，点研发", Pointing::Up, 240, type::Small);
    // Step 4 points at the study button of the bottom bar and pauses the game until the study window opens; the
    // hint itself is a button too, so the player can always go on.
    const GameObject* study = layers.bottomBar->FindChild("StudyButton");
    const float studyCentre = study ? study->rect.x + study->rect.w / 2 : 290;
    tutorial->xuexi =
        Hint(screen, "xuexi", {studyCentre - 140, 520, 300, 76},
             "研发开始啦！点「学习」提升能力\n（点这条提示也可以继续）", Pointing::Down, 140, type::Small);
    tutorial->xuexi->AddComponent<Button>()->onClick.Add(tutorial, "XinShouYinDao.ContinueAfterStudyHint",
                                                         &XinShouYinDao::ContinueAfterStudyHint);
}

void BuildTabBar(GameSceneLayers& layers, TabController* tabs) {
    tabs->Root = layers.panels->CreateChild("TabRoot", {0, 0, 1280, 720});
    tabs->ButtonRoot = layers.panels->CreateChild("TabButtonRoot", {140, 70, 1000, 52});
    GameObject* templ = layers.scene.CreateTemplate("TabButton", {0, 0, 150, 48});
    auto* look = Panel(templ, "Background", {0, 0, 150, 48}, palette::Card, 12)->GetComponent<Image>();
    look->outlineColor = palette::PanelEdge;
    look->outlineWidth = 2;
    auto* tabButton = templ->AddComponent<TabButton>();
    templ->AddComponent<Button>()->onClick.Add(tabButton, "TabButton.Click", &TabButton::Click);
    Label(templ, "Text", {0, 0, 150, 48}, "", type::Body, palette::Ink, TextAlign::Center);
    tabs->ButtonTemplate = templ;
}

void BuildDebugTools(GameSceneLayers& layers) {
    layers.controllers->CreateChild("Tester")->AddComponent<Tester>();
    GameObject* group = layers.BottomBarCorner()->CreateChild("VideoTest", {0, 22, 160, 66});
    auto* test = group->AddComponent<Test>();
    test->btn = MakeButton(group, "btn", {0, 0, 110, 66}, "视频测试", ButtonStyle::Secondary);
    test->countTxt =
        Label(group, "countTxt", {114, 0, 46, 66}, "0", type::Title, palette::TopBarText, TextAlign::Center);
}
}  // namespace

void BuildCoreToolsUi(GameSceneLayers& layers) {
    GameObject* c = layers.controllers;
    BuildSpeedControls(layers, c->CreateChild("TimeSudu")->AddComponent<TimeSudu>());
    // Hints first, so the shortfall notices are drawn over them.
    BuildTutorialHints(layers, c->CreateChild("XinShouYinDao")->AddComponent<XinShouYinDao>());
    BuildShortfallNotices(layers, c->CreateChild("MoneyIsNot")->AddComponent<MoneyIsNot>());
    BuildTabBar(layers, c->CreateChild("TabController")->AddComponent<TabController>());
    if (GameOptions::Current().debugTools) BuildDebugTools(layers);
}
