#include "game/core/menu.h"

#include "engine/platform.h"
#include "engine/scene.h"

void Fangchenmi::qiehuanchangjing() { SceneManager::LoadScene("SampleScene"); }

void Fangchenmi::OnExitGame() { Application::Quit(); }
