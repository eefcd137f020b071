#include "game/services/services_ui.h"

#include "game/core/language.h"
#include "game/core/ui_kit.h"
#include "game/services/ads.h"
#include "game/services/local_ad_service.h"

namespace {
constexpr Color kVideoBackdrop{0.03f, 0.03f, 0.06f, 0.94f};
constexpr Color kVideoScreen = Color::Hex(0x1B2233);

// The full-screen video: a dark screen with drifting shapes, its title, a countdown bar and a close control.
// It sits over the whole scene (after the notices layer) so nothing can be clicked while it plays.
void BuildVideoOverlay(GameObject* root, LocalAdService& service) {
    GameObject* overlay = ui::Panel(root, "AdVideo", {0, 0, 1280, 720}, kVideoBackdrop, 0);
    GameObject* screen = ui::Panel(overlay, "AdVideoScreen", {190, 90, 900, 460}, kVideoScreen);
    screen->clipChildren = true;
    screen->AddComponent<Button>()->onClick.Add(&service, "LocalAdService.ClickVideo", &LocalAdService::ClickVideo);
    const Color shapeColors[] = {ui::palette::Accent, ui::palette::Secondary, ui::palette::MatchSoft};
    float y = 70;
    for (const Color& c : shapeColors) {
        GameObject* shape = ui::Panel(screen, "Shape", {0, y, 120, 120}, c.WithAlpha(0.85f), 60);
        shape->GetComponent<Image>()->raycastTarget = false;
        service.videoShapes.push_back(shape);
        y += 100;
    }
    ui::Label(screen, "AdVideoTitle", {0, 190, 900, 80}, Tr("Services_AdVideoTitle"), 56, ui::palette::TopBarText,
              TextAlign::Center);
    service.videoProgress = ui::ProgressBar(overlay, "AdVideoProgress", {190, 570, 900, 18}, ui::palette::Accent);
    service.videoCountdown =
        ui::Label(overlay, "AdVideoCountdown", {190, 600, 700, 40}, "", ui::type::Body, ui::palette::TopBarText);
    Button* close =
        ui::MakeButton(overlay, "AdVideoClose", {960, 596, 130, 48}, Tr("Services_Close"), ui::ButtonStyle::Neutral);
    close->onClick.Add(&service, "LocalAdService.CloseVideo", &LocalAdService::CloseVideo);
    ui::SetWayOut(overlay, close);
    ui::SetTooltip(close->gameObject(), Tr("Services_AdVideoCloseTip"));
    overlay->SetActive(false);
    service.videoOverlay = overlay;
}

void BuildConsentDialog(GameObject* root, LocalAdService& service) {
    ui::Modal dialog = ui::MakeModal(root, "AdConsent", 560, 300, Tr("Services_AdConsentTitle"));
    ui::Label(dialog.panel, "Body", {ui::Pad, 70, 520, 110}, Tr("Services_AdConsentBody"), ui::type::Body,
              ui::palette::Ink, TextAlign::Center)
        ->wrap = true;
    ui::MakeButton(dialog.panel, "Agree", {40, 210, 230, 60}, Tr("Services_Agree"))
        ->onClick.Add(&service, "LocalAdService.AgreeConsent", &LocalAdService::AgreeConsent);
    Button* disagree = ui::MakeButton(dialog.panel, "Disagree", {290, 210, 230, 60}, Tr("Services_Disagree"),
                                      ui::ButtonStyle::Neutral);
    disagree->onClick.Add(&service, "LocalAdService.RefuseConsent", &LocalAdService::RefuseConsent);
    ui::SetWayOut(dialog.panel, disagree);
    service.consentDialog = dialog.root;
}

GameObject* BuildNotReadyNotice(GameObject* notices) {
    GameObject* toast =
        ui::Panel(notices, "AdNotReadyNotice", {440, 520, 400, 56}, ui::palette::TopBar.WithAlpha(0.92f));
    toast->GetComponent<Image>()->raycastTarget = false;
    ui::Label(toast, "Text", {0, 0, 400, 56}, Tr("Services_AdNotReady"), ui::type::Body, ui::palette::TopBarText,
              TextAlign::Center);
    toast->SetActive(false);
    return toast;
}
}  // namespace

void BuildServicesGameUi(GameSceneLayers& layers) {
    auto* service = layers.controllers->CreateChild("LocalAdService")->AddComponent<LocalAdService>();
    auto* ads = layers.controllers->CreateChild("Ads")->AddComponent<Ads>();
    ads->service = service;
    ads->notReadyNotice = BuildNotReadyNotice(layers.notices);
    BuildVideoOverlay(layers.scene.root(), *service);
    BuildConsentDialog(layers.scene.root(), *service);
}
