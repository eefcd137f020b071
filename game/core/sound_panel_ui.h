// Builds the sound settings panel into a scene (the game scene's menu and the title screen open it).
#pragma once

class GameObject;
class SoundPanel;

// The dialog goes under `dialogs`, its controller under `controllers`.
SoundPanel* BuildSoundPanelUi(GameObject* dialogs, GameObject* controllers);
