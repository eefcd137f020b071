// Our local stand-in for the account-login service: the sign-in is kept in the data folder (account.json), the
// interactive sign-in is a small dialog asking for an account name, and the user id is derived from the
// account name, so the same name is the same user on every sign-in. Results arrive on a frame update.
#pragma once

#include <optional>
#include <string>

#include "engine/object.h"
#include "engine/widgets.h"
#include "game/services/login_service.h"
#include "game/services/main_thread_queue.h"

class LocalLoginService : public Script<LocalLoginService>, public LoginService {
public:
    SOLODEV_CLASS_NAME(LocalLoginService)

    static constexpr int kErrorNotInitialised = 80000;
    static constexpr int kErrorNotSignedIn = 80001;
    static constexpr int kErrorBusy = 80003;

    LocalLoginService() = default;
    LocalLoginService(const LocalLoginService&) = delete;

    // The sign-in dialog, wired by the scene.
    GameObject* signInDialog = nullptr;
    InputField* accountInput = nullptr;
    Text* signInHint = nullptr;

    // LoginService
    void initLogin(const std::string& clientId) override;
    void initServiceBundle(const ServiceBundleConfig& config) override;
    void getAccessToken(Done<AccessToken> done) override;
    void login(Done<AccessToken> done) override;
    void getProfile(Done<LoginProfile> done) override;
    void logout() override;
    std::string toText(const AccessToken& token) const override;
    std::string toText(const LoginProfile& profile) const override;

    void Update() override { results_.Deliver(); }

    // Controls of the sign-in dialog.
    void ConfirmSignIn();
    void CancelSignIn();

    // The stable user id of an account name for a client id.
    static std::string UserIdFor(const std::string& clientId, const std::string& accountName);

private:
    struct SignIn {
        std::string account;
        std::string token;
    };
    void LoadStoredSignIn();
    void StoreSignIn(const SignIn& signIn);
    template <class T>
    bool RefuseUninitialised(const Done<T>& done);
    void CloseDialog();

    std::string clientId_;
    bool initialised_ = false;
    std::optional<SignIn> signIn_;
    Done<AccessToken> pendingLogin_;
    MainThreadQueue results_;
};
