#include "game/core/save_notice_ui.h"

void BuildSaveNoticeUi(GameSceneLayers&) {}
