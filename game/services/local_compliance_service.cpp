#include "game/services/local_compliance_service.h"
#include "game/core/language.h"
#include "game/core/widget_helpers.h"

#include "engine/log.h"

void LocalComplianceService::init(const ComplianceConfig& config, ResultHandler handler) {
    config_ = config;
    handler_ = std::move(handler);
}

void LocalComplianceService::Answer(int code, const std::string& message) {
    results_.Post([this, code, message] {
        if (handler_) handler_(code, message);
    });
}

void LocalComplianceService::startup(const std::string& userId) {
    if (!handler_) {
        Debug::LogWarning("the compliance service is not initialised; no check for " + userId);
        return;
    }
    userId_ = userId;
    if (statusText) statusText->text = Tr("Services_CompliancePassed");
    SetActive(switchAccountButton, config_.offerSwitchAccount);
    SetActive(panel, true);
    Answer(kPlayAllowed, "play allowed");
}

void LocalComplianceService::exit() {
    userId_.clear();
    results_.Clear();  // answers still on their way belong to the user who left
    SetActive(panel, false);
}

void LocalComplianceService::SwitchAccount() {
    if (userId_.empty() || !config_.offerSwitchAccount) return;
    Answer(kSwitchAccount, "the player chose to switch account");
}
