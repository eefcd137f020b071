#include "game/services/services_menu_ui.h"

#include "game/core/language.h"
#include "game/core/ui_kit.h"
#include "game/services/account_login.h"
#include "game/services/local_compliance_service.h"
#include "game/services/local_login_service.h"

namespace {
constexpr int kAccountNameLimit = 20;

// The login screen covers the whole menu until the compliance service allows play.
GameObject* BuildLoginScreen(GameObject* overlay, ZhanghaoDenglu& gateway) {
    GameObject* screen = ui::Panel(overlay, "Denglujiemian", {0, 0, 1280, 720}, ui::palette::TopBar, 0);
    // The login button lies below the whole menu card: when the screen goes away after the sign-in, a second
    // click finds no control of the menu (above all not the exit button) under the pointer.
    ui::Picture(screen, "Developer", {540, 170, 200, 200}, "Room/developer");
    ui::Label(screen, "Title", {0, 390, 1280, 64}, Tr("Menu_GameTitle"), 52, ui::palette::TopBarText,
              TextAlign::Center);
    ui::Label(screen, "Subtitle", {0, 460, 1280, 32}, Tr("Menu_Subtitle"), ui::type::Body, ui::palette::Neutral,
              TextAlign::Center);
    ui::MakeButton(screen, "Login", {490, 576, 300, 72}, Tr("Services_Login"))
        ->onClick.Add(&gateway, "ZhanghaoDenglu.denlgu", &ZhanghaoDenglu::denlgu);
    return screen;
}

void BuildSignInDialog(GameObject* overlay, LocalLoginService& service) {
    ui::Modal dialog = ui::MakeModal(overlay, "SignInDialog", 520, 320, Tr("Services_SignInTitle"));
    ui::Label(dialog.panel, "Caption", {ui::Pad, 70, 480, 28}, Tr("Services_AccountName"), ui::type::Small,
              ui::palette::SoftInk);
    service.accountInput = ui::MakeInput(dialog.panel, "AccountName", {ui::Pad, 100, 480, 52},
                                         Tr("Services_AccountNamePlaceholder"), kAccountNameLimit);
    service.signInHint =
        ui::Label(dialog.panel, "SignInHint", {ui::Pad, 158, 480, 28}, "", ui::type::Small, ui::palette::Shortfall);
    ui::InputCounter(service.accountInput, {ui::Pad + 404, 70, 76, 28}, {ui::Pad, 190, 480, 24},
                     service.signInHint->gameObject());
    Button* confirm = ui::MakeButton(dialog.panel, "SignInConfirm", {40, 226, 210, 60}, Tr("Services_Login"));
    confirm->onClick.Add(&service, "LocalLoginService.ConfirmSignIn", &LocalLoginService::ConfirmSignIn);
    Button* cancel =
        ui::MakeButton(dialog.panel, "SignInCancel", {270, 226, 210, 60}, Tr("Core_Cancel"), ui::ButtonStyle::Neutral);
    cancel->onClick.Add(&service, "LocalLoginService.CancelSignIn", &LocalLoginService::CancelSignIn);
    ui::SetMainAction(dialog.panel, confirm);  // Enter after the account name signs in
    ui::SetWayOut(dialog.panel, cancel);
    service.signInDialog = dialog.root;
}

void BuildCompliancePanel(GameObject* overlay, LocalComplianceService& service) {
    GameObject* panel = ui::Panel(overlay, "CompliancePanel", {940, 16, 324, 118});
    panel->GetComponent<Image>()->outlineColor = ui::palette::PanelEdge;
    panel->GetComponent<Image>()->outlineWidth = 2;
    ui::Label(panel, "Title", {16, 8, 292, 28}, Tr("Services_ComplianceTitle"), ui::type::Body, ui::palette::Ink);
    service.statusText =
        ui::Label(panel, "ComplianceStatus", {16, 38, 292, 24}, "", ui::type::Small, ui::palette::SoftInk);
    auto* switchButton = ui::MakeButton(panel, "SwitchAccount", {16, 68, 292, 40}, Tr("Services_SwitchAccount"),
                                        ui::ButtonStyle::Secondary);
    switchButton->onClick.Add(&service, "LocalComplianceService.SwitchAccount", &LocalComplianceService::SwitchAccount);
    service.switchAccountButton = switchButton->gameObject();
    panel->SetActive(false);
    service.panel = panel;
}
}  // namespace

void BuildServicesMenuUi(MenuSceneLayers& layers) {
    auto* login = layers.controllers->CreateChild("LocalLoginService")->AddComponent<LocalLoginService>();
    auto* compliance =
        layers.controllers->CreateChild("LocalComplianceService")->AddComponent<LocalComplianceService>();
    auto* gateway = layers.controllers->CreateChild("ZhanghaoDenglu")->AddComponent<ZhanghaoDenglu>();
    gateway->login = login;
    gateway->compliance = compliance;

    layers.AddMenuButton("SignOut", Tr("Services_SignOut"))
        ->onClick.Add(gateway, "ZhanghaoDenglu.tuichu", &ZhanghaoDenglu::tuichu);
    gateway->Denglujiemian = BuildLoginScreen(layers.overlay, *gateway);
    BuildSignInDialog(layers.overlay, *login);
    BuildCompliancePanel(layers.overlay, *compliance);
}
