/*
 * Finds objects in a GameObject tree by name, path or bound handler, clicks controls, and prints
 * the tree as text. Name searches, handler searches and the printout share Walk, which visits a
 * parent before its children. No state is kept between calls, and the pointers handed out still
 * belong to the tree. The root must not be null.
 */
#include "engine/query.h"

#include <functional>
#include <sstream>

namespace {
// A destroyed object hides its whole subtree, while inactive ones are visited. The callback must
// not add or remove children, since the loop is still iterating over them.
void Walk(GameObject* o, const std::function<void(GameObject*)>& fn) {
    if (o->isDestroyed()) return;
    fn(o);
    for (auto& c : o->children()) Walk(c.get(), fn);
}

template <class... Args>
void AppendHandlers(std::ostringstream& out, const Event<Args...>& e) {
    for (auto& b : e.bindings()) out << " ->" << b.handler;
}
}  // namespace

GameObject* FindObject(GameObject* root, const std::string& pathOrName, std::string* error) {
    if (const size_t slash = pathOrName.find('/'); slash != std::string::npos) {
        GameObject* o = root->Find(pathOrName);
        // A path may also start at an object whose name is unique: "meiyuefeiyong/Money".
        if (!o || o == root) {
            // The part before the first slash holds no slash, so this call takes the name branch
            // and goes no deeper. It gets no error pointer, so the final message names the whole
            // path.
            if (GameObject* first = FindObject(root, pathOrName.substr(0, slash), nullptr))
                o = first->Find(pathOrName.substr(slash + 1));
        }
        if (!o || o == root) {
            if (error) *error = "no object at path " + pathOrName;
            return nullptr;
        }
        return o;
    }
    // Gathers all matches instead of stopping at the first, because the count decides between
    // success, "no object" and "not unique". Inactive objects count as well.
    std::vector<GameObject*> found;
    Walk(root, [&](GameObject* o) {
        if (o != root && o->name == pathOrName) found.push_back(o);
    });
    if (found.size() == 1) return found[0];
    if (error)
        *error = found.empty() ? "no object named " + pathOrName
                               : "name " + pathOrName + " is not unique (" + std::to_string(found.size()) +
                                     " objects); use a path";
    return nullptr;
}

std::vector<GameObject*> ControlsBoundTo(GameObject* root, const std::string& handler) {
    std::vector<GameObject*> out;
    Walk(root, [&](GameObject* o) {
        if (!IsInteractable(o)) return;
        auto* b = o->GetComponent<Button>();
        auto* t = o->GetComponent<Toggle>();
        // One test covers both controls, so an object with a button and a toggle is listed once.
        if ((b && b->onClick.BoundTo(handler)) || (t && t->onValueChanged.BoundTo(handler))) out.push_back(o);
    });
    return out;
}

bool ClickControl(GameObject* object, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = object->Path() + ": " + why;
        return false;
    };
    if (!object->activeInHierarchy()) return fail("not active");
    // The button takes precedence: if it is not interactable, the click is refused even when the
    // object also has a toggle.
    if (auto* b = object->GetComponent<Button>()) {
        if (!b->interactable) return fail("not interactable");
        b->Click();
        return true;
    }
    if (auto* t = object->GetComponent<Toggle>()) {
        if (!t->interactable) return fail("not interactable");
        t->Click();
        return true;
    }
    return fail("has no button or toggle");
}

std::string DescribeTree(GameObject* root) {
    std::ostringstream out;
    Walk(root, [&](GameObject* o) {
        // Only the root's own line is skipped; Walk still goes on to its children.
        if (o == root) return;
        out << o->Path();
        // This mark follows activeSelf, whereas ClickControl tests activeInHierarchy, so the two
        // can differ.
        if (!o->activeSelf()) out << " [inactive]";
        for (auto& c : o->components()) {
            if (c->isDestroyed()) continue;
            out << " " << c->ClassName();
            if (auto* b = dynamic_cast<Button*>(c.get())) AppendHandlers(out, b->onClick);
            if (auto* t = dynamic_cast<Toggle*>(c.get())) AppendHandlers(out, t->onValueChanged);
            if (auto* s = dynamic_cast<Slider*>(c.get())) AppendHandlers(out, s->onValueChanged);
            if (auto* f = dynamic_cast<InputField*>(c.get())) AppendHandlers(out, f->onValueChanged);
        }
        out << '\n';
    });
    return out.str();
}
