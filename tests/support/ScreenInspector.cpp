/*
 * Checks the elements on the screen against limits of size, place and overlap, and gathers what
 * breaks them as lines of text. Each call of inspect() takes one list of elements and sends texts
 * and controls down separate paths, with the message box last. Missing translations arrive on
 * their own through a callback that the constructor installs. Nothing fails until the destructor
 * turns both collections into test failures.
 */
#include "support/ScreenInspector.h"

#include "core/GameUI.h"
#include "core/Hub.h"
#include "core/Panel_Dialog.h"
#include "data/DataGame.h"
#include "data/LocalizationManager.h"
#include "data/Records.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/ScrollList.h"
#include "tutorial/Reach.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// In canvas units, which are the pixels of 1280 x 720.
constexpr float kLeastTouchSize = 56;
constexpr float kLeastTypeSize = 18;
constexpr float kRounding = 0.5f;

// Cyrillic letters begin with these bytes.
bool isRussian(const std::string& text) {
    return text.find_first_of("\xD0\xD1") != text.npos;
}

float inUnits(float pixels, const ElementInfo& element) {
    return pixels / element.object->getInParents<Canvas>()->pixelsPerUnit() + kRounding;
}

// Compares two opposite corners, with a pixel of slack on each side for rounding.
bool holds(const Rect& outer, const Rect& inner) {
    return outer.grown(1).contains(inner.min()) && outer.grown(1).contains(inner.max());
}

bool scrolls(const ElementInfo& element) {
    return element.object->getInParents<ScrollList>() != nullptr;
}

bool isBackdrop(const ElementInfo& element) {
    return holds(element.rect, screenArea());
}

// The nearest panel, card or button behind it, short of a list's window.
GameObject* groundOf(const GameObject& object) {
    // The list is tested before the image, so a list with a picture of its own still ends the
    // search. The result is then null, and the text is not held against any edge.
    for (GameObject* above = object.parent(); above && !above->get<ScrollList>(); above = above->parent())
        if (above->get<Image>())
            return above;
    return nullptr;
}

// The screen, popup, bubble or part of the HUD that it belongs to. One of these may cover another.
const GameObject* screenOf(const GameObject& object) {
    const GameObject* screen = &object;
    const auto floats = [](const GameObject& part) {
        return part.name() == "panel_dialog" || (part.get<ScreenRect>() && part.get<ScreenRect>()->onTop);
    };
    // Climbs until the part floats, or sits directly under a canvas or PanelGame. The object must
    // lie below a canvas, because the parent is used without a check.
    while (!floats(*screen) && !screen->parent()->get<Canvas>() && screen->parent()->name() != "PanelGame")
        screen = screen->parent();
    return screen;
}

} // namespace

ScreenInspector::ScreenInspector() {
    LocalizationManager::onMissing = [this](const std::string& text) { untranslated_.insert(text); };
}

ScreenInspector::~ScreenInspector() {
    // The callback holds a pointer to this object, so it has to go before the object does. There
    // is one such hook for the whole game, which leaves room for one inspector at a time.
    LocalizationManager::onMissing = nullptr;
    for (const auto& [id, book] : DataGame::dict_Books)
        untranslated_.erase(book->nameBook);
    // Some texts pass through the translation a second time.
    for (const std::string& text : untranslated_)
        EXPECT_TRUE(isRussian(text)) << "no translation: " << text;
    for (const std::string& fault : faults_)
        ADD_FAILURE() << fault;
}

void ScreenInspector::inspect() {
    const std::vector<ElementInfo> all = Interface::elements();
    for (const ElementInfo& element : all) {
        // Rows of a list may scroll out of sight, and a backdrop may be larger than the screen.
        if (!scrolls(element) && !isBackdrop(element) && !holds(screenArea(), element.rect))
            note("off the screen", element);
        if (element.kind == ElementInfo::Kind::text)
            inspectText(element);
        else if (element.kind != ElementInfo::Kind::slider)
            inspectControl(element, all);
    }
    // The avatar is checked first, so that gameUI() is not asked for at the main menu.
    if (hasAvatar() && gameUI().panel_dialog->object().activeInHierarchy())
        inspectMessageBox(all);
}

void ScreenInspector::inspectText(const ElementInfo& text) {
    if (text.letterSize == 0)
        return;
    if (text.truncated)
        note("cut short", text);
    if (inUnits(text.letterSize, text) < kLeastTypeSize)
        note("too small to read", text);
    const GameObject* ground = groundOf(*text.object);
    if (ground && !holds(ground->get<ScreenRect>()->pixelRect(), text.rect))
        note("over the edge of its panel", text);
}

void ScreenInspector::inspectControl(const ElementInfo& control, const std::vector<ElementInfo>& all) {
    if (inUnits(std::min(control.rect.width, control.rect.height), control) < kLeastTouchSize)
        note("too small to touch", control);
    // Size counts even for a disabled control; the checks below concern only those that a player
    // could tap now.
    if (!control.enabled || !control.inView || isBackdrop(control))
        return;
    const Rect visible = Interface::visibleRect(*control.object);
    const GameObject* screen = screenOf(*control.object);
    if (isCovered(*control.object)) {
        const GameObject& cover = *Interface::hitTest(visible.center());
        // A cover from another screen, such as a popup, is allowed, and so is a backdrop that
        // fills the screen.
        if (screenOf(cover) == screen && !isBackdrop({.rect = cover.get<ScreenRect>()->pixelRect()}))
            note("covered by " + cover.name(), control);
        return;
    }
    // Looks for buttons that share part of the control's area while both can still be tapped.
    // Shrinking the area by a pixel lets neighbours touch, and a button nested in another does not
    // count.
    for (const ElementInfo& other : all)
        if (other.kind == ElementInfo::Kind::button && other.object != control.object && !scrolls(other) &&
            !isBackdrop(other) && other.rect.overlaps(visible.grown(-1)) && screenOf(*other.object) == screen &&
            !control.object->isInside(*other.object) && !other.object->isInside(*control.object) &&
            !isCovered(*other.object))
            note("overlapped by " + other.object->name(), control);
}

// The box may cover only what a screen covers anyway.
void ScreenInspector::inspectMessageBox(const std::vector<ElementInfo>& all) {
    GameObject& box = gameUI().panel_dialog->object();
    const Rect area = box.get<ScreenRect>()->pixelRect().grown(-1);
    if (isCovered(box))
        return;
    const Vec3 place = box.localPosition();
    // Moves the box far away for a moment, so that isCovered() tells what would be reachable
    // without it. The loop must not return early, or the box would stay there.
    box.setLocalPosition({0, 1e5f, 0});
    for (const ElementInfo& element : all)
        if (element.rect.overlaps(area) && !element.object->isInside(box) && !isBackdrop(element) &&
            Interface::visibleRect(*element.object).overlaps(area) && !isCovered(*element.object))
            note("under the message box", element);
    box.setLocalPosition(place);
}

void ScreenInspector::note(const std::string& fault, const ElementInfo& element) {
    // The set keeps equal lines once, so a fault seen in many inspections is reported a single
    // time.
    faults_.insert(format("{}: {} \"{}\"", fault, element.object->path(), element.text));
}

} // namespace game
