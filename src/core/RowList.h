#pragma once

#include "data/Prelude.h"

#include <functional>

namespace game {

// A panel's list. The first child of its content is the row template, which never shows; every other child is a row.
// The scene assigns the content object: `panel.contentTable = content;`.
class RowList {
public:
    RowList() = default;
    RowList(GameObject& content);

    GameObject& content() const;
    std::vector<GameObject*> rows() const;

    void clear();
    // A rebuilt list stays where it was scrolled to, unless this is called.
    void scrollToStart() const;
    // A new last row, shown, with its "Focus" hidden.
    GameObject& add(std::string name);
    // The same, for a row that is a button.
    GameObject& add(std::string name, std::function<void()> onClick);
    // A row that can be chosen: a click gives it the mark, then runs `onChoose`.
    GameObject& addChoice(std::string name, std::function<void()> onChoose);
    // Shows the "Focus" of this row alone; of none for null.
    void mark(const GameObject* chosen) const;

private:
    Ref<GameObject> content_;
};

} // namespace game
