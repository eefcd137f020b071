#include "game/services/local_login_service.h"
#include "game/core/language.h"
#include "game/core/widget_helpers.h"

#include <cstdint>
#include <filesystem>
#include <random>

#include "engine/bounded_json.h"
#include "engine/file_io.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/utf8.h"
#include "game/services/redact.h"

namespace {
constexpr std::uintmax_t kMaxAccountFileBytes = 64u << 10;  // a name and a token

std::filesystem::path AccountFile() {
    return std::filesystem::path(Application::persistentDataPath()) / "account.json";
}

std::string Hex(uint64_t value, int digits) {
    static const char* kDigits = "0123456789abcdef";
    std::string s(static_cast<size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4) s[static_cast<size_t>(i)] = kDigits[value & 0xF];
    return s;
}

std::string NewToken() {
    std::random_device device;
    std::string token;
    for (int i = 0; i < 4; ++i) token += Hex((uint64_t{device()} << 32) ^ device(), 8);
    return token;
}

bool HasControlCharacter(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}
}  // namespace

std::string LocalLoginService::UserIdFor(const std::string& clientId, const std::string& accountName) {
    uint64_t hash = 1469598103934665603ull;  // FNV-1a: stable across runs and machines
    for (unsigned char c : clientId + "/" + accountName) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return "u" + Hex(hash, 16);
}

void LocalLoginService::initLogin(const std::string& clientId) {
    clientId_ = clientId;
    initialised_ = true;
    LoadStoredSignIn();
}

void LocalLoginService::initServiceBundle(const ServiceBundleConfig& config) {
    clientId_ = config.clientId;
    Debug::Log("[LocalLoginService] bundle for " + config.clientId + " at " + config.serverUrl + " (" + config.region +
               "), client token " + RedactSecret(config.clientToken));
}

void LocalLoginService::LoadStoredSignIn() {
    signIn_.reset();
    std::string text;
    const file_io::ReadResult read = file_io::ReadRegularFile(AccountFile(), text, kMaxAccountFileBytes);
    if (read.status == file_io::ReadStatus::Missing) return;
    const auto doc = read.ok() ? bounded_json::Parse<nlohmann::json>(text) : nlohmann::json();
    const auto textOf = [&doc](const char* key) -> const std::string* {
        const auto it = doc.is_object() ? doc.find(key) : doc.end();
        return it != doc.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
    };
    const std::string* account = textOf("account");
    const std::string* token = textOf("token");
    // A name typed in the dialog has no control characters; one that has came from elsewhere.
    if (!account || !token || account->empty() || HasControlCharacter(*account)) {
        Debug::LogWarning("the stored sign-in " + AccountFile().string() + " is unreadable (" +
                          (read.ok() ? "not a sign-in" : read.Why()) + "); please sign in again");
        return;
    }
    signIn_ = SignIn{*account, *token};
}

void LocalLoginService::StoreSignIn(const SignIn& signIn) {
    // The token is a credential: only the player may read the file (an older file of another mode is replaced).
    const std::string text = nlohmann::json{{"account", signIn.account}, {"token", signIn.token}}.dump(2);
    if (!file_io::WriteNewFile(AccountFile(), text, 0600))
        Debug::LogWarning("cannot keep the sign-in in " + AccountFile().string() + "; it lasts until the game ends");
}

template <class T>
bool LocalLoginService::RefuseUninitialised(const Done<T>& done) {
    if (initialised_) return false;
    results_.Post([done] { done(LoginResult<T>::Failure(kErrorNotInitialised, "login is not initialised")); });
    return true;
}

void LocalLoginService::getAccessToken(Done<AccessToken> done) {
    if (RefuseUninitialised(done)) return;
    if (signIn_)
        results_.Post([done, token = signIn_->token] { done(LoginResult<AccessToken>::Success({token})); });
    else
        results_.Post([done] { done(LoginResult<AccessToken>::Failure(kErrorNotSignedIn, "no stored sign-in")); });
}

void LocalLoginService::login(Done<AccessToken> done) {
    if (RefuseUninitialised(done)) return;
    if (pendingLogin_) {
        results_.Post([done] { done(LoginResult<AccessToken>::Failure(kErrorBusy, "a sign-in is already open")); });
        return;
    }
    pendingLogin_ = std::move(done);
    if (accountInput) accountInput->SetText("");
    if (signInHint) signInHint->text = "";
    SetActive(signInDialog, true);
}

void LocalLoginService::ConfirmSignIn() {
    if (!pendingLogin_) return;
    const std::string name = utf8::Trim(accountInput ? accountInput->text() : "");
    const std::string problem = name.empty()                ? Tr("Services_AccountNameMissing")
                                : HasControlCharacter(name) ? Tr("Services_AccountNameControl")
                                                            : std::string();
    if (!problem.empty()) {
        if (signInHint) {
            signInHint->text = problem;
            signInHint->gameObject()->SetActive(true);  // the field's feedback hides it once a name is typed
        }
        return;
    }
    signIn_ = SignIn{name, NewToken()};
    StoreSignIn(*signIn_);
    auto done = std::exchange(pendingLogin_, {});
    CloseDialog();
    results_.Post([done, token = signIn_->token] { done(LoginResult<AccessToken>::Success({token})); });
}

void LocalLoginService::CancelSignIn() {
    if (!pendingLogin_) return;
    auto done = std::exchange(pendingLogin_, {});
    CloseDialog();
    results_.Post([done] {
        done(LoginResult<AccessToken>::Failure(LoginError::kCancelled, "the player cancelled the sign-in"));
    });
}

void LocalLoginService::CloseDialog() { SetActive(signInDialog, false); }

void LocalLoginService::getProfile(Done<LoginProfile> done) {
    if (RefuseUninitialised(done)) return;
    if (!signIn_) {
        results_.Post([done] { done(LoginResult<LoginProfile>::Failure(kErrorNotSignedIn, "nobody is signed in")); });
        return;
    }
    LoginProfile profile{UserIdFor(clientId_, signIn_->account), signIn_->account};
    results_.Post([done, profile] { done(LoginResult<LoginProfile>::Success(profile)); });
}

void LocalLoginService::logout() {
    signIn_.reset();
    std::error_code ec;
    std::filesystem::remove(AccountFile(), ec);
    if (ec) Debug::LogWarning("cannot remove the stored sign-in " + AccountFile().string() + ": " + ec.message());
}

std::string LocalLoginService::toText(const AccessToken& token) const {
    return "AccessToken{token=" + RedactSecret(token.token) + "}";
}

std::string LocalLoginService::toText(const LoginProfile& profile) const {
    return "Profile{userId=" + profile.userId + ", name=" + profile.name + "}";
}
