// The words of a panel that did not come out in the language in use: Chinese left in a panel shown in another
// language, or a pack key shown in place of its missing text.
#pragma once

#include <cctype>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/widgets.h"

// A CJK ideograph, a kana or a full-width mark ("，", "：", "（"): UTF-8 sequences led by E3..E9, or EF BC / EF BD.
inline bool HasChinese(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xE3 && lead <= 0xE9) return true;
        if (lead == 0xEF && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next == 0xBC || next == 0xBD) return true;
        }
    }
    return false;
}

// A pack key as a lookup without a text returns it: "Home_ShopTitle", "Item_Index_Coffee".
inline bool LooksLikeKey(const std::string& text) {
    if (text.empty() || !std::isupper(static_cast<unsigned char>(text[0])) || text.find('_') == std::string::npos)
        return false;
    for (const char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

inline bool Untranslated(const std::string& text) { return HasChinese(text) || LooksLikeKey(text); }

// "path: text" of every text and tooltip at or under `root` (shown or not) that is untranslated, leaving out the
// objects named in `skipped` and what lies under them.
inline void CollectUntranslated(const GameObject& root, const std::vector<std::string>& skipped,
                                std::vector<std::string>& found) {
    for (const std::string& name : skipped)
        if (root.name == name) return;
    if (const auto* t = root.GetComponent<Text>(); t && Untranslated(t->text))
        found.push_back(root.Path() + ": " + t->text);
    if (const auto* t = root.GetComponent<Tooltip>(); t && Untranslated(t->text))
        found.push_back(root.Path() + " (tooltip): " + t->text);
    for (const auto& child : root.children()) CollectUntranslated(*child, skipped, found);
}

inline std::vector<std::string> UntranslatedTextsUnder(const GameObject* root,
                                                       const std::vector<std::string>& skipped = {}) {
    std::vector<std::string> found;
    if (root) CollectUntranslated(*root, skipped, found);
    return found;
}
