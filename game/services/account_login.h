// Sign-in and play-time compliance of the menu scene: initialises both services when the scene starts, signs
// the player in when the login control is pressed, hands the user to the compliance service and hides the
// login screen when play is allowed. Tokens are only ever logged redacted.
#pragma once

#include <string>

#include "engine/registry.h"
#include "game/services/compliance_service.h"
#include "game/services/login_service.h"

class ZhanghaoDenglu : public StaticScript<ZhanghaoDenglu> {
public:
    SOLODEV_CLASS_NAME(ZhanghaoDenglu)

    ZhanghaoDenglu();
    ZhanghaoDenglu(const ZhanghaoDenglu&) = delete;

    GameObject* Denglujiemian = nullptr;  // the login screen

    // Settings of the build ("login.clientId", "login.clientToken", "login.server", "login.region").
    const std::string clientId;
    const std::string clientToken;
    const std::string serverUrl;
    const std::string region;

    // The services, wired by the scene.
    LoginService* login = nullptr;
    ComplianceService* compliance = nullptr;

    // Initialises the services; back from the game, it signs the player in again with the stored sign-in.
    void Start() override;
    void denlgu();
    void tuichu();
    void OnComplianceResult(int code, const std::string& errorMsg);

private:
    bool HasServices() const;
    void OnStoredToken(const LoginResult<AccessToken>& result);
    void OnResumedToken(const LoginResult<AccessToken>& result);
    void OnInteractiveLogin(const LoginResult<AccessToken>& result);
    void FetchProfile();
};
