// What the game needs from a play-time compliance service. The local stand-in (LocalComplianceService)
// implements it; results reach the handler on the main thread.
#pragma once

#include <functional>
#include <string>

struct ComplianceConfig {
    std::string gameId;
    bool useLoginAccount = true;     // check the account signed in with the login service
    bool offerSwitchAccount = true;  // offer the player a way to switch account
};

class ComplianceService {
public:
    static constexpr int kPlayAllowed = 500;
    static constexpr int kSwitchAccount = 1001;

    using ResultHandler = std::function<void(int code, const std::string& errorMsg)>;
    virtual ~ComplianceService() = default;
    virtual void init(const ComplianceConfig& config, ResultHandler handler) = 0;
    // Checks the user and calls the handler with a code.
    virtual void startup(const std::string& userId) = 0;
    // Stops the checks for the current user.
    virtual void exit() = 0;
};
