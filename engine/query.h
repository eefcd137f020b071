// Finding objects and controls the way scripts and tests name them.
#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/widgets.h"

// A `/`-separated path of names from the root (or from an object whose name is unique in the tree), or a
// name that is unique in the tree. nullptr with a reason
// in `error` when there is none or more than one.
GameObject* FindObject(GameObject* root, const std::string& pathOrName, std::string* error);
// Active, interactable buttons and toggles bound to the handler ("Class.method").
std::vector<GameObject*> ControlsBoundTo(GameObject* root, const std::string& handler);
// Clicks the button or toggle of the object as a player would; false with a reason when it cannot be clicked.
bool ClickControl(GameObject* object, std::string* error);
// The whole tree, one object a line: path, [inactive], components and the handlers bound to its controls.
std::string DescribeTree(GameObject* root);
