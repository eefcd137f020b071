// What the game needs from an account-login service. `ZhanghaoDenglu` talks only to this interface; the local
// stand-in (LocalLoginService) implements it, and a real service can take its place behind the same calls.
// Asynchronous calls complete through their callback, always on the main thread.
#pragma once

#include <functional>
#include <optional>
#include <string>

// The error of a failed login call: a numeric code and a message.
struct LoginError {
    static constexpr int kCancelled = 80002;  // the player cancelled the interactive sign-in
    int code = 0;
    std::string message;
};

// The value of a completed call, or its error.
template <class T>
struct LoginResult {
    std::optional<T> value;
    LoginError error;
    bool ok() const { return value.has_value(); }
    static LoginResult Success(T v) { return {std::move(v), {}}; }
    static LoginResult Failure(int code, std::string message) { return {std::nullopt, {code, std::move(message)}}; }
};

struct AccessToken {
    std::string token;  // a secret: never logged in the clear
};

struct LoginProfile {
    std::string userId;  // the user's id for this app
    std::string name;
};

// The configuration the login and compliance services share.
struct ServiceBundleConfig {
    std::string clientId;
    std::string clientToken;  // a secret: never logged in the clear
    std::string serverUrl;
    std::string region;
};

class LoginService {
public:
    template <class T>
    using Done = std::function<void(const LoginResult<T>&)>;

    virtual ~LoginService() = default;
    virtual void initLogin(const std::string& clientId) = 0;
    virtual void initServiceBundle(const ServiceBundleConfig& config) = 0;
    // Completes when a user is already signed in on this device; fails otherwise.
    virtual void getAccessToken(Done<AccessToken> done) = 0;
    // Completes with a token, or fails; LoginError::kCancelled when the player cancels.
    virtual void login(Done<AccessToken> done) = 0;
    virtual void getProfile(Done<LoginProfile> done) = 0;
    // Removes the stored sign-in.
    virtual void logout() = 0;
    // Text forms for the debug log; the token's text form shows only a redacted token.
    virtual std::string toText(const AccessToken& token) const = 0;
    virtual std::string toText(const LoginProfile& profile) const = 0;
};
