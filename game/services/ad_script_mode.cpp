/*
 * Holds one process-wide script mode, interactive until set, behind a setter and getter.
 */
#include "game/services/ad_script_mode.h"

namespace {
AdScriptMode& Mode() {
    static AdScriptMode mode = AdScriptMode::Interactive;
    return mode;
}
}  // namespace

void SetAdScriptMode(AdScriptMode mode) { Mode() = mode; }
AdScriptMode GetAdScriptMode() { return Mode(); }
