// Our local stand-in for the play-time compliance service: it lets every checked user play (code 500) and,
// while it runs for a user, shows a small panel whose switch-account button answers 1001. Results arrive on a frame
// update.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/widgets.h"
#include "game/services/compliance_service.h"
#include "game/services/main_thread_queue.h"

class LocalComplianceService : public Script<LocalComplianceService>, public ComplianceService {
public:
    SOLODEV_CLASS_NAME(LocalComplianceService)

    LocalComplianceService() = default;
    LocalComplianceService(const LocalComplianceService&) = delete;

    // The small panel, wired by the scene.
    GameObject* panel = nullptr;
    Text* statusText = nullptr;
    GameObject* switchAccountButton = nullptr;

    // ComplianceService
    void init(const ComplianceConfig& config, ResultHandler handler) override;
    void startup(const std::string& userId) override;
    void exit() override;

    void Update() override { results_.Deliver(); }

    // Control of the panel.
    void SwitchAccount();

    const std::string& currentUser() const { return userId_; }

private:
    void Answer(int code, const std::string& message);

    ComplianceConfig config_;
    ResultHandler handler_;
    std::string userId_;
    MainThreadQueue results_;
};
