// What the main screen shows of development: the permit card with its application dialog, and the card of
// the current title.
#include "game/core/language.h"
#include "game/core/ui_kit.h"
#include "game/development/development_run.h"
#include "game/development/development_ui_parts.h"
#include "game/development/permit.h"

namespace {
GameObject* Card(GameObject* room, const std::string& name, Rect rect) {
    GameObject* card = ui::Panel(room, name, rect, ui::palette::Panel.WithAlpha(0.94f));
    card->GetComponent<Image>()->outlineColor = ui::palette::PanelEdge;
    card->GetComponent<Image>()->outlineWidth = 2;
    return card;
}
Text* Small(GameObject* parent, const std::string& name, Rect rect, const std::string& text) {
    return ui::Label(parent, name, rect, text, ui::type::Small, ui::palette::SoftInk);
}

// The current-title card between two titles: a hint instead of an empty name, the start picture instead of
// the last title's.
class CurrentTitleIdle : public Script<CurrentTitleIdle> {
public:
    SOLODEV_CLASS_NAME(CurrentTitleIdle)
    Text* name = nullptr;
    GameObject* picture = nullptr;
    GameObject* hint = nullptr;
    GameObject* emptyPicture = nullptr;
    void Update() override {
        const bool idle = !name || name->text.empty();
        hint->SetActive(idle);
        emptyPicture->SetActive(idle);
        picture->SetActive(!idle);
    }
};
}  // namespace

void BuildPermitUi(GameSceneLayers& layers, const DevelopmentControllers& c) {
    shenqingbanhao& permit = *c.permit;

    // The card in the room: permits held, the pending application's days, apply.
    GameObject* card = Card(layers.room, "BanHaoCard", {20, 176, 300, 152});
    ui::Picture(card, "Icon", {14, 10, 36, 36}, "Icons/permit");
    ui::Label(card, "Title", {58, 10, 120, 36}, Tr("Dev_PermitCardTitle"), ui::type::Body);
    Small(card, "HeldCaption", {170, 14, 60, 30}, Tr("Dev_PermitHeldCaption"));
    permit.banhao_Num =
        ui::Label(card, "banhao_Num", {224, 8, 60, 40}, "0", ui::type::Title, ui::palette::Ink, TextAlign::Right);
    permit.shenqingbanhao_jingyantiao = ui::ProgressBar(card, "shenqingbanhao_jingyantiao", {14, 56, 272, 14});
    Small(card, "DaysCaption", {14, 74, 90, 26}, Tr("Dev_PermitProgress"));
    permit.shenqingbanhaoText = ui::Label(card, "shenqingbanhaoText", {150, 74, 44, 26}, "0", ui::type::Small,
                                          ui::palette::Ink, TextAlign::Right);
    Small(card, "DaysSlash", {196, 74, 14, 26}, "/");
    permit.zuidatianshu =
        ui::Label(card, "zuidatianshu", {208, 74, 44, 26}, std::to_string(kOrdinaryPermitDays), ui::type::Small);
    Small(card, "DaysUnit", {252, 74, 30, 26}, Tr("Dev_DaysUnit"));
    permit.shenqing =
        ui::MakeButton(card, "shenqing", {14, 106, 272, 38}, Tr("Dev_ApplyForPermit"), ui::ButtonStyle::Secondary);
    permit.shenqing->onClick.Add(&permit, "shenqingbanhao.openShenqingbanhaoPanel",
                                 &shenqingbanhao::openShenqingbanhaoPanel);
    ui::SetTooltip(permit.shenqing->gameObject(), ApplyForPermitTip());

    // The dialog with the two kinds of application; it opens over the platform page too.
    ui::Modal dialog = ui::MakeSplitModal(layers.panels, "shenqingbanhao", 600, 330, Tr("Dev_ApplyForPermit"));
    dialog.Keep("shenqingbanhao_Panel", permit.shenqingbanhao_Panel, "shenqingbanhao_Panel_background",
                permit.shenqingbanhao_Panel_background);
    ui::CloseButton(dialog.panel)
        ->onClick.Add(&permit, "shenqingbanhao.closeShenqingbanhaoPanel", &shenqingbanhao::closeShenqingbanhaoPanel);
    ui::Label(dialog.panel, "Body", {40, 72, 520, 90}, Tr("Dev_PermitDialogBody"), ui::type::Body, ui::palette::Ink,
              TextAlign::Center)
        ->wrap = true;
    Button* ordinary = ui::MakeButton(dialog.panel, "putongshenqing", {36, 210, 254, 64}, OrdinaryPermitLabel(),
                                      ui::ButtonStyle::Secondary);
    ordinary->onClick.Add(&permit, "shenqingbanhao.putongshenqing", &shenqingbanhao::putongshenqing);
    Button* video = ui::MakeButton(dialog.panel, "Shenqinag_guagngao", {310, 210, 254, 64}, VideoPermitLabel());
    ui::Picture(video->gameObject(), "Icon", {12, 16, 32, 32}, "Icons/video");
    ui::LabelOf(video)->gameObject()->rect.x = 20;
    video->onClick.Add(&permit, "shenqingbanhao.Shenqinag_guagngao", &shenqingbanhao::Shenqinag_guagngao);
}

void BuildCurrentTitleCard(GameSceneLayers& layers, const DevelopmentControllers& c) {
    UIProgressBar& bar = *c.bar;
    GameObject* card = Card(layers.room, "DangQianXiangMu", {652, 276, 220, 238});
    Small(card, "Caption", {14, 6, 190, 24}, Tr("Dev_CurrentTitle"));
    bar.GameTupian = ui::Picture(card, "GameTupian", {14, 34, 64, 64}, "Icons/develop");
    bar.GameTupian->rounding = 8;
    bar.GameNameShow = ui::Label(card, "GameNameShow", {86, 34, 126, 32}, "", ui::type::Body);
    bar.GameNameShow->ellipsis = true;  // a long name ends in "…" at the card's edge
    // Genre and theme names have up to four characters: at this size both fit side by side.
    constexpr float kTypeSize = 15;
    bar.MainTypeNameShow = ui::Label(card, "MainTypeNameShow", {86, 68, 64, 26}, "", kTypeSize, ui::palette::Secondary);
    bar.SecondTypeNameShow =
        ui::Label(card, "SecondTypeNameShow", {150, 68, 64, 26}, "", kTypeSize, ui::palette::Secondary);
    bar.MainTypeNameShow->ellipsis = bar.SecondTypeNameShow->ellipsis = true;
    // Between two titles the card says so over an empty picture.
    auto* idle = card->AddComponent<CurrentTitleIdle>();
    idle->name = bar.GameNameShow;
    idle->picture = bar.GameTupian->gameObject();
    idle->hint = ui::Label(card, "NoTitle", {86, 34, 126, 32}, Tr("Dev_NoTitle"), ui::type::Body, ui::palette::SoftInk)
                     ->gameObject();
    idle->emptyPicture = ui::Picture(card, "NoTitlePicture", {14, 34, 64, 64}, "Icons/develop")->gameObject();
    Small(card, "ProgressCaption", {14, 104, 190, 24}, Tr("Dev_Progress"));
    bar.GameProductionProgressBar = ui::ProgressBar(card, "GameProductionProgressBar", {14, 130, 192, 16});
    bar.DangQianXiangMu = card;  // the sales block joins it (game/sales/sales_block_ui.cpp)
}
