#include "scenes/tutorial/TutorialScreen.h"

#include "core/GameUI.h"
#include "core/SceneControl.h"
#include "core/SoundManager.h"
#include "data/Goals.h"
#include "panels/Panel_BuildActions.h"
#include "platform/scene/Time.h"
#include "platform/system/System.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextBlock.h"
#include "scenes/kit/Widget.h"
#include "tutorial/Reach.h"
#include "tutorial/TutorialManager.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

// A step's offsets and scales say which way its guidance lies. How far and how large is settled here, from the
// elements as they are laid out on this screen, so that a ring fits, and a bubble is readable and covers no target.
namespace game {
namespace {

constexpr float kBubbleWidth = 400;
constexpr float kTailSize = 22;
constexpr float kArrowSize = 72;
constexpr float kRingWidth = 5;
constexpr float kRingRim = 2;
constexpr float kRingGlow = 6;
constexpr float kDistanceFromTarget = 26;
constexpr float kPulsesPerSecond = 1.2f;
constexpr float kBobHeight = 8;
constexpr int kFramesPerPlacing = 6;
// In pixels' sense: y is down.
constexpr Vec2 kBelow{0, 1};

// From -1 to 1.
float pulse() {
    return static_cast<float>(std::sin(Time::now() * kPulsesPerSecond * glm::two_pi<double>()));
}

// Takes its parent's offset and scale off its own object, and makes its glow pulse.
class RingFitter final : public Component {
public:
    Ref<ScreenRect> glow;

    void onLateUpdate() override {
        const GameObject& ring = *object().parent();
        object().setLocalScale(kOne / ring.localScale());
        object().setLocalPosition(-ring.localPosition() / ring.localScale());
        glow->opacity = 0.6f + 0.4f * pulse();
        // On top, the ring is not cut off by the edge of a list that its element touches.
        if (frames_++ % kFramesPerPlacing == 0)
            object().get<ScreenRect>()->onTop = isInPlainView(*ring.parent());
    }

private:
    static bool isInPlainView(const GameObject& element) {
        const Vec2 hidden = element.get<ScreenRect>()->pixelRect().size() - Interface::visibleRect(element).size();
        return std::max(hidden.x, hidden.y) < 1 && !isCovered(element);
    }

    int frames_ = 0;
};

// The ringed element, or the button that closes the panel which the step wants closed.
const GameObject* findTarget() {
    const TutorialManager& tutorial = *hub().tutorialManager;
    if (const GameObject* ring = tutorial.shownRing())
        return ring->parent();
    const auto step = tutorial.currentStep();
    const bool closing = step && step->typeEvent_1 == TypeEvent::closed_panel;
    const GameObject* panel = closing ? GameObject::find(step->valueEvent_id_1) : nullptr;
    return panel ? panel->findDescendant("button_close") : nullptr;
}

// There the hero stands beside the buttons, and the look being tried on must stay in sight. A popup over them hides it
// anyway.
bool inFittingRoom(const GameObject& target) {
    const GameObject& card = *gameUI().panel_BuildActions;
    const Panel_BuildActions& door = *card.get<Panel_BuildActions>();
    return target.isInside(card) &&
           (door.panel_info_boutique->activeInHierarchy() || door.panel_info_beauty_salon->activeInHierarchy());
}

// Keeps its object at full size beside the target, on the side that its parent's offset points to or else on one with
// room. Without a target the object stays where that offset puts it. It is drawn over everything, so its children are
// hidden while something covers the target.
class BesideTarget final : public Component {
public:
    // Overrides the offset's direction. In pixels' sense: y is down.
    std::optional<Vec2> side;
    // Moved to the edge that faces the target.
    Ref<GameObject> tail;
    // Lets a tap through to the target when no side has room for the bubble beside it.
    Ref<Image> card;

    void onLateUpdate() override {
        // A bubble that has just appeared, or changed its words, takes its size from the layout only after its first
        // placing, and the layout follows a move only partly within a frame: for a round of frames after its size
        // changes, it is placed on each, rather than jump a few frames later.
        const Vec2 size = object().get<ScreenRect>()->pixelRect().size();
        if (glm::any(glm::greaterThan(glm::abs(size - placedSize_), Vec2(1)))) {
            placedSize_ = size;
            settling_ = kFramesPerPlacing;
        }
        const bool now = settling_ > 0 || frames_ % kFramesPerPlacing == 0;
        ++frames_;
        settling_ = std::max(settling_ - 1, 0);
        if (now)
            place();
    }

private:
    void place() {
        const GameObject& holder = *object().parent();
        object().setLocalScale(kOne / holder.localScale());
        const GameObject* element = findTarget();
        const Rect target = element ? Interface::visibleRect(*element) : Rect{};
        const bool covered = element && isCovered(*element);
        for (GameObject* child : object().childView())
            child->setActive(!covered && (child != tail.get() || !target.empty()));
        if (covered || target.empty())
            return;

        const float pixelsPerUnit = object().getInParents<Canvas>()->pixelsPerUnit();
        const Rect own = object().get<ScreenRect>()->pixelRect();
        const bool fitting = !side && inFittingRoom(*element);
        const Vec2 center = bestCenter(element, target, own.size(), pixelsPerUnit, fitting ? kBelow : side, fitting);
        const auto toUnits = [pixelsPerUnit](Vec2 pixels) { return Vec3(pixels.x, -pixels.y, 0) / pixelsPerUnit; };
        object().setLocalPosition(object().localPosition() + toUnits(center - own.center()) / holder.localScale());
        if (card)
            card->blocksTouches =
                !Rect::between(center - own.size() / 2.0f, center + own.size() / 2.0f).contains(target.center());
        if (tail) {
            // Past other buttons, it would point at them.
            tail->setActive(!movedPastButtons_);
            const Vec2 half = own.size() / 2.0f;
            const Vec2 towards = target.center() - center;
            const bool sideways = std::abs(towards.x) > half.x + target.width / 2;
            const float corner = (Theme::kPanelRadius + kTailSize / 2) * pixelsPerUnit;
            const Vec2 reach = half - (sideways ? Vec2(0, corner) : Vec2(corner, 0));
            tail->setLocalPosition(toUnits(glm::clamp(towards, -reach, reach)));
        }
    }

    // With `clearing`, a side asked for is kept only while it leaves the other buttons free too, however far along it
    // that takes the object: beneath the fitting room's buttons lies the way out.
    Vec2 bestCenter(const GameObject* element, const Rect& target, Vec2 size, float pixelsPerUnit,
                    std::optional<Vec2> preferred, bool clearing) {
        movedPastButtons_ = false;
        const Vec3 offset = object().parent()->localPosition();
        const Vec2 across{offset.x < 0 ? -1 : 1, 0}, upright{0, offset.y < 0 ? 1 : -1};
        // Straight over a row, a bubble would hide the row's neighbours.
        const bool row = offset.x == 0 && offset.y > 0;
        // The foot of the screen belongs to the message box.
        const bool atTheFoot = target.center().y + size.y > static_cast<float>(System::screen().height);
        const bool acrossFirst = row || (std::abs(offset.x) >= std::abs(offset.y) && !atTheFoot);
        const Vec2 first = acrossFirst ? across : upright, second = acrossFirst ? upright : across;

        const Vec2 least = size / 2.0f + Theme::kMargin * pixelsPerUnit;
        const Vec2 most = glm::max(least, Vec2(System::screen().width, System::screen().height) - least);
        const Vec2 apart = (target.size() + size) / 2.0f + kDistanceFromTarget * pixelsPerUnit;
        const InPlainView others = preferred && !clearing ? InPlainView{} : inPlainView(element, pixelsPerUnit);
        if (preferred && clearing) {
            const Vec2 center = glm::clamp(target.center() + *preferred * apart, least, most);
            if (const std::optional<Vec2> clear =
                    pastButtons(center, size, *preferred, others.buttons, kTailSize * pixelsPerUnit, least, most)) {
                movedPastButtons_ = *clear != center;
                return *clear;
            }
            preferred.reset();
        }
        // A side asked for is kept while it leaves the target free. Else, of the sides that do, the one that hides the
        // fewest other buttons, then the least of them, then the least of the words that the player is to read.
        std::optional<std::pair<Vec2, std::tuple<int, float, float>>> best;
        for (const Vec2 direction : {preferred.value_or(first), -first, second, -second}) {
            const Vec2 center = glm::clamp(target.center() + direction * apart, least, most);
            const Rect own = Rect::between(center - size / 2.0f, center + size / 2.0f);
            if (own.overlaps(target.grown(kTailSize / 2)))
                continue;
            if (preferred)
                return center;
            const auto [hidden, pressable] = coverage(own, others.buttons);
            const std::tuple cost{hidden, pressable, coverage(own, others.texts).second};
            if (!best || cost < best->second)
                best = {center, cost};
        }
        return best ? best->first : glm::clamp(target.center() - second * apart, least, most);
    }

    struct InPlainView {
        std::vector<Rect> buttons;
        // Where their words stand.
        std::vector<Rect> texts;
    };

    // Enabled buttons and texts in plain view, other than the target and what is part of this object.
    InPlainView inPlainView(const GameObject* element, float pixelsPerUnit) const {
        using Kind = Interface::ElementInfo::Kind;
        struct Shown {
            const GameObject* object;
            Rect rect;
            bool text;
        };
        std::vector<Shown> shown;
        std::vector<Vec2> centers;
        for (const Interface::ElementInfo& info : Interface::elements()) {
            const GameObject& other = *info.object;
            const bool text = info.kind == Kind::text && !info.text.empty();
            if ((info.kind != Kind::button && !text) || !info.enabled || !info.inView || other.isInside(object()) ||
                (element && (&other == element || other.isInside(*element) || element->isInside(other))))
                continue;
            const Rect rect = text ? wordsOf(info, pixelsPerUnit) : info.visible;
            if (!rect.empty()) {
                shown.push_back({&other, rect, text});
                centers.push_back(rect.center());
            }
        }
        // As if this object were not there, so that it does not count as what hides them. All on one look at the
        // screen: laying it out anew for each would stall a frame over a long list.
        const std::vector<GameObject*> hits = Interface::hitTest(centers, &object());
        InPlainView found;
        for (std::size_t index = 0; index < shown.size(); ++index) {
            const GameObject* hit = hits[index];
            const GameObject& other = *shown[index].object;
            if (hit && (hit == &other || hit->isInside(other) || other.isInside(*hit)))
                (shown[index].text ? found.texts : found.buttons).push_back(shown[index].rect);
        }
        return found;
    }

    // A text that grows to fill its row stands only where its words are.
    static Rect wordsOf(const Interface::ElementInfo& info, float pixelsPerUnit) {
        const Text& text = *info.object->get<Text>();
        Rect words = info.rect;
        words.width = std::min(info.rect.width, text.block().naturalWidth() * pixelsPerUnit);
        words.x += (info.rect.width - words.width) * shareOf(text.style.horizontal);
        return words.intersection(info.visible);
    }

    // The center moved along the direction, one of the four sides, until an object of that size overlaps none of the
    // buttons, its near edge a gap beyond the far edge of each in the way. None when the screen ends first.
    static std::optional<Vec2> pastButtons(Vec2 center, Vec2 size, Vec2 direction, const std::vector<Rect>& buttons,
                                           float gap, Vec2 least, Vec2 most) {
        const Vec2 along = glm::abs(direction);
        for (std::size_t moves = 0; moves <= buttons.size(); ++moves) {
            const Rect own = Rect::between(center - size / 2.0f, center + size / 2.0f);
            const auto inTheWay =
                std::ranges::find_if(buttons, [&](const Rect& button) { return own.overlaps(button); });
            if (inTheWay == buttons.end())
                return center;
            const Vec2 farEdge = inTheWay->center() + direction * inTheWay->size() / 2.0f;
            center = center * (Vec2(1) - along) + (farEdge + direction * (gap + size / 2.0f)) * along;
            if (glm::clamp(center, least, most) != center)
                return std::nullopt;
        }
        return std::nullopt;
    }

    // How many of the rectangles lose their middle under `own`, and how much of them it covers.
    static std::pair<int, float> coverage(const Rect& own, const std::vector<Rect>& rects) {
        std::pair<int, float> cost{0, 0.0f};
        for (const Rect& rect : rects) {
            const Rect covered = own.intersection(rect);
            // Two that only meet at an edge share no pixel, whatever the rounding of a scrolled list leaves over.
            if (!own.overlaps(rect) || std::min(covered.width, covered.height) < 1)
                continue;
            cost.first += own.contains(rect.center()) ? 1 : 0;
            cost.second += covered.width * covered.height;
        }
        return cost;
    }

    int frames_ = 0;
    // Its size when it last changed, and how many frames on it is still placed on each.
    Vec2 placedSize_{0, 0};
    int settling_ = 0;
    bool movedPastButtons_ = false;
};

class Bobbing final : public Component {
public:
    void onLateUpdate() override { object().setLocalPosition({0, kBobHeight * pulse(), 0}); }
};

Widget createRing(std::string name, float outset) {
    Widget ring = Widget::createTemplate(std::move(name)).fill();
    Widget mark = ring.addGroup("Mark").fill(-outset);
    const auto addBand = [&](std::string bandName, Color color, float width, float beyond) {
        return mark.addImage(std::move(bandName), Sprite::outline(color, width, Theme::kCardRadius + outset + beyond))
            .fill(-beyond);
    };
    mark.attach<RingFitter>().glow = addBand("Glow", Theme::kGold.withAlpha(0.6f), kRingGlow, kRingGlow).rect();
    // Gold alone is lost on a sunny street.
    addBand("Rim", Theme::kWell, kRingWidth + 2 * kRingRim, kRingRim);
    addBand("Outline", Theme::kGold, kRingWidth, 0);
    return ring;
}

Widget createBubble() {
    Widget bubble = Widget::createTemplate("panel_miniTutorial").at(Anchor::center).size(0, 0).onTop();
    Widget frame = bubble.addGroup("Frame").at(Anchor::center).row().maxWidth(kBubbleWidth).onTop();
    Widget tail = frame.addImage("Tail", Sprite::panel(Theme::kGold, 3)).at(Anchor::center).size(kTailSize, kTailSize);
    tail.object().setLocalEuler({0, 0, 45});
    BesideTarget& placing = frame.attach<BesideTarget>();
    placing.tail = tail;

    Widget card = frame.addPanel("Card").row(0).grow().align(Align::start);
    placing.card = card.object().get<Image>();
    card.padding({Theme::kPanelRadius, Theme::kGap, 0, Theme::kGap});
    card.sprite(Sprite::panel(Theme::kPanel, Theme::kPanelRadius).withBorder(3, Theme::kGold));
    card.addText("Text", Theme::kHeading).color(Theme::kWhite).grow();
    // Faint, so that it is not taken for the button that "Close the panel." means.
    card.addGroup("ButtonClose")
        .size(Theme::kTouchSize, Theme::kTouchSize)
        .onClick([] { sounds().playClick(); })
        .addIcon("close", Theme::kMuted);
    return bubble;
}

Widget createArrow() {
    Widget arrow = Widget::createTemplate("arrowObject").at(Anchor::center).size(0, 0).onTop();
    Widget frame = arrow.addGroup("Frame").at(Anchor::center).size(kArrowSize, kArrowSize / 2);
    frame.attach<BesideTarget>().side = Vec2(0, -1);
    frame.addIcon("arrow-down-bold", Theme::kGold, kArrowSize).at(Anchor::center).attach<Bobbing>();
    return arrow;
}

} // namespace

void equipTutorial(TutorialManager& tutorial) {
    tutorial.highlightEffect_target = createRing("highlightEffect_target", kRingWidth - kRingRim);
    // Rows stand close together.
    tutorial.highlightEffect_cell = createRing("highlightEffect_cell", 0);
    tutorial.panel_miniTutorial = createBubble();
    tutorial.arrowObject = createArrow();
    tutorial.list_hiddenNameObjectsForFinding = {"Button_Minimap",
                                                 "button_tracking",
                                                 "button_fun",
                                                 "button_food",
                                                 "button_workAndMyCompanies",
                                                 "Button_Buy_household_items",
                                                 "Button_Visit",
                                                 "ButtonWork",
                                                 "Button_MobileMenu",
                                                 "ButtonUpdate",
                                                 "ButtonBuy",
                                                 "ButtonExit"};
}

} // namespace game
