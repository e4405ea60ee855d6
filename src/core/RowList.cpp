/*
 * Builds a panel's rows by copying the first child of the content object and setting up the copy.
 * No separate record of the rows is kept: rows() reads the children anew on each call, so copies
 * of a RowList act on the same rows.
 */
#include "core/RowList.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollList.h"

namespace game {
namespace {

void setFocus(const GameObject& row, bool focused) {
    if (GameObject* focus = row.findDescendant("Focus"))
        focus->setActive(focused);
}

} // namespace

RowList::RowList(GameObject& content) : content_(content) {}

GameObject& RowList::content() const {
    return *content_;
}

std::vector<GameObject*> RowList::rows() const {
    // Skips the template, so the content must have at least that one child. The result is a copy,
    // which lets clear() destroy rows while walking it.
    const auto rows = content_->childView().subspan(1);
    return {rows.begin(), rows.end()};
}

void RowList::clear() {
    content_->child(0)->setActive(false);
    for (GameObject* row : rows())
        row->destroy();
}

void RowList::scrollToStart() const {
    content_->getInParents<ScrollList>()->scrollToStart();
}

GameObject& RowList::add(std::string name) {
    GameObject& rowTemplate = *content_->child(0);
    rowTemplate.setActive(false);
    GameObject& row = rowTemplate.copy(content_);
    row.setName(std::move(name));
    setFocus(row, false);
    row.setActive(true);
    return row;
}

GameObject& RowList::add(std::string name, std::function<void()> onClick) {
    GameObject& row = add(std::move(name));
    row.get<Button>()->onClick = std::move(onClick);
    return row;
}

GameObject& RowList::addChoice(std::string name, std::function<void()> onChoose) {
    GameObject& row = add(std::move(name));
    // Captures a copy of the list rather than this, so a later click does not depend on the
    // RowList object's lifetime.
    row.get<Button>()->onClick = [list = *this, chosen = Ref<GameObject>(row), onChoose = std::move(onChoose)] {
        list.mark(chosen);
        onChoose();
    };
    return row;
}

void RowList::mark(const GameObject* chosen) const {
    for (const GameObject* row : rows())
        setFocus(*row, row == chosen);
}

} // namespace game
