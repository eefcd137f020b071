#include "game/services/account_login.h"
#include "game/core/widget_helpers.h"

#include "engine/log.h"
#include "engine/settings.h"
#include "game/core/controller_call.h"
#include "game/core/menu.h"
#include "game/core/text_format.h"
#include "game/services/redact.h"

namespace {
// Defaults of the build settings: a client id of 18 lower-case letters and digits, a client token of 40
// letters and digits (a secret, kept only in the settings file), the service's secure endpoint and its
// mainland-China region.
const std::string kDefaultClientId = "k7m2q9x4a1c8e5r3t6";
const std::string kDefaultServer = "https://account.solo-studio.example/v1";
const std::string kDefaultRegion = "cn";

// Continuations come back through the slot, so a result arriving after the scene has gone does nothing.
template <class Result>
auto Resume(void (ZhanghaoDenglu::*step)(const Result&)) {
    return [step](const Result& result) { With<ZhanghaoDenglu>([&](auto& self) { (self.*step)(result); }); };
}
}  // namespace

ZhanghaoDenglu::ZhanghaoDenglu()
    : clientId(Settings::GetString("login.clientId", kDefaultClientId)),
      clientToken(Settings::GetString("login.clientToken", "")),  // a secret: only in the settings file
      serverUrl(Settings::GetString("login.server", kDefaultServer)),
      region(Settings::GetString("login.region", kDefaultRegion)) {}

bool ZhanghaoDenglu::HasServices() const {
    if (login && compliance) return true;
    Debug::LogWarning("ZhanghaoDenglu: the login or compliance service is missing from this scene");
    return false;
}

void ZhanghaoDenglu::Start() {
    if (!HasServices()) return;
    login->initLogin(clientId);
    login->initServiceBundle({clientId, clientToken, serverUrl, region});
    login->initLogin(clientId);
    compliance->init({clientId, true, true}, [](int code, const std::string& errorMsg) {
        if (auto* self = Instance()) self->OnComplianceResult(code, errorMsg);
    });
    // Our choice: back from the game the player stays signed in; only a stored sign-in is used, never the
    // interactive one, so a game entered without signing in comes back to the splash.
    if (Fangchenmi::TakeReturnFromGame()) login->getAccessToken(Resume(&ZhanghaoDenglu::OnResumedToken));
}

void ZhanghaoDenglu::OnResumedToken(const LoginResult<AccessToken>& result) {
    if (result.ok()) FetchProfile();
}

void ZhanghaoDenglu::denlgu() {
    if (!HasServices()) return;
    login->getAccessToken(Resume(&ZhanghaoDenglu::OnStoredToken));
}

void ZhanghaoDenglu::OnStoredToken(const LoginResult<AccessToken>& result) {
    if (result.ok()) {
        Debug::Log("已登录");
        FetchProfile();
        return;
    }
    Debug::Log("当前未登录");
    login->login(Resume(&ZhanghaoDenglu::OnInteractiveLogin));
}

void ZhanghaoDenglu::OnInteractiveLogin(const LoginResult<AccessToken>& result) {
    if (result.ok()) {
        Debug::Log(login->toText(*result.value));
    } else {
        Debug::Log(FormatMessage("encounter exception:{0} message:{1}",
                                 {std::to_string(result.error.code), result.error.message}));
        if (result.error.code == LoginError::kCancelled) Debug::Log("登录取消");
    }
    FetchProfile();
}

void ZhanghaoDenglu::FetchProfile() {
    login->getProfile([](const LoginResult<LoginProfile>& result) {
        auto* self = Instance();
        if (!self) return;
        if (!result.ok()) {
            Debug::LogWarning("cannot fetch the profile: " + std::to_string(result.error.code) + " " +
                              result.error.message);
            return;
        }
        self->compliance->startup(result.value->userId);
        Debug::Log(self->login->toText(*result.value));
        Debug::Log("登陆成功" + result.value->userId);
    });
}

void ZhanghaoDenglu::tuichu() {
    if (!HasServices()) return;
    login->logout();
    compliance->exit();
    // Our choice: the login screen comes back so the player can sign in as someone else.
    SetActive(Denglujiemian, true);
}

void ZhanghaoDenglu::OnComplianceResult(int code, const std::string& errorMsg) {
    if (code == ComplianceService::kSwitchAccount) {
        login->logout();
        compliance->exit();
    } else if (code == ComplianceService::kPlayAllowed) {
        SetActive(Denglujiemian, false);
    }
    Debug::Log(FormatMessage("code: {0} error Message: {1}", {std::to_string(code), errorMsg}));
}
