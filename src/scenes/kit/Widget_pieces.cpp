/*
 * Builds the parts of the interface out of one another: addGroup makes a child object with a
 * rectangle, and the other methods give such a group a layout, a sprite, a text or an input
 * component. A caller goes on styling the returned part in the same chain, and a later call
 * replaces what an inner method chose, as a slider replaces the height of its bar. Cards and wells
 * look for a button above them, scrollers and model wells for a layout on their parent, so the
 * parent has to be set up before they are added.
 */
#include "data/GlobalFunctions.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "scenes/kit/Widget.h"

namespace game {
namespace {

using namespace Theme;

constexpr float kBadgeHeight = 30;
constexpr float kBadgeIconSize = 20;
constexpr float kButtonIconSize = 34;
constexpr float kBarHeight = 14;
constexpr float kListGap = 8;
// Beside a list's rows, for its thumb.
constexpr float kThumbLane = 10;
// More digits than any sum of 32 bits has, so that a longer number is never cut down to one that would pass.
constexpr int kNumberLength = 11;

std::string translate(const std::string& label) {
    return GlobalFunctions::locText(label);
}

// A card or a well that is part of a button leaves the touch to the button.
Widget addSurface(Widget parent, std::string name, Sprite sprite) {
    // The search for a Button happens once, here. A Button put on an ancestor afterwards does not
    // take the block away again, so make the outer part clickable before adding surfaces to it.
    const Widget surface = parent.addColumn(std::move(name), kSmallGap).padding(kGap).sprite(std::move(sprite));
    return parent.object().getInParents<Button>() ? surface : surface.blockTouches();
}

// Expects the content that addScroller returns, because the content's parent is handed out as the
// scrolling view. The three values are in the order of the struct: view, content, hidden template.
ListWidget listOf(Widget content) {
    const Widget item = content.addCard("Template").onClick().hidden();
    // Added while the card is still empty, the mark is its first child and lies behind whatever
    // the caller adds, the place that addTab has to ask for by index.
    item.addFocus();
    return {*content.object().parent(), content, item};
}

// Both emitters of addSparkle share these settings and differ just in shape, count and size.
Emitter sparks(ParticleShape shape, int count, Emitter::Range size) {
    return {.shape = shape,
            .count = count,
            .life = {0.5f, 0.9f},
            .spread = 180,
            .speed = {160, 460},
            .gravity = {0, -260, 0},
            .drag = 2.5f,
            .size = size,
            .growth = 0.4f,
            .spin = 240,
            .colors = {kGold, kYellow, kWhite, kGreen}};
}

} // namespace

// The object is named at once, since callers look parts up by these names.
Widget Widget::addGroup(std::string name) const {
    GameObject& group = object_->addChild(std::move(name));
    group.add<ScreenRect>();
    return group;
}

Widget Widget::addLayer(std::string name) const {
    return addGroup(std::move(name)).fill();
}

Widget Widget::addRow(std::string name, float spacing) const {
    return addGroup(std::move(name)).row(spacing);
}

Widget Widget::addColumn(std::string name, float spacing) const {
    return addGroup(std::move(name)).column(spacing);
}

Widget Widget::addPanel(std::string name) const {
    return addColumn(std::move(name)).padding(kPadding).sprite(panel()).blockTouches();
}

// Made as a panel first, so the padding and the blocking of touches stay and just the sprite is
// replaced.
Widget Widget::addGlassPanel(std::string name) const {
    return addPanel(std::move(name)).sprite(glass());
}

Widget Widget::addCard(std::string name) const {
    return addSurface(*this, std::move(name), card());
}

Widget Widget::addWell(std::string name) const {
    return addSurface(*this, std::move(name), well());
}

// Covers the whole parent and takes its touches, so what lies underneath cannot be pressed while
// the backdrop is shown.
Widget Widget::addBackdrop(std::string name) const {
    return addLayer(std::move(name)).sprite(shade()).blockTouches();
}

Widget Widget::addSpacer() const {
    return addGroup("Spacer").grow();
}

Widget Widget::addDivider() const {
    return addImage("Divider", Sprite::panel(kRaised.withAlpha(0.6f))).height(2);
}

// Leaves the text unset for the caller to fill in, while addLabel also hands over a label and the
// function that translates it.
Widget Widget::addText(std::string name, const TextStyle& style) const {
    const Widget text = addGroup(std::move(name));
    text.attach<Text>(style);
    return text;
}

Widget Widget::addLabel(std::string label, const TextStyle& style) const {
    const Widget text = addText("Label", style);
    text.get<Text>().setTranslated(std::move(label), translate);
    return text;
}

Widget Widget::addImage(std::string name, Sprite sprite) const {
    return addGroup(std::move(name)).sprite(std::move(sprite));
}

// A named icon has the colour in its sprite. With an empty name the sprite is blank and the colour
// is set on the widget instead, so the tint is not lost.
Widget Widget::addIcon(std::string_view icon, Color color, float size) const {
    const Widget image = addImage("Icon", icon.empty() ? Sprite() : Sprite::icon(icon, color)).size(size, size);
    return icon.empty() ? image.color(color) : image;
}

Widget Widget::addBadge(std::string name, std::string_view icon, Color iconColor) const {
    const Widget badge = addRow(std::move(name), kSmallGap / 2).sprite(well(kBadgeRadius)).height(kBadgeHeight);
    // Padding is for the sides alone: a 20 high icon centred in the 30 high badge already has 5
    // above and below.
    badge.padding({kListGap, 0}).align(Align::center);
    if (!icon.empty())
        badge.addIcon(icon, iconColor, kBadgeIconSize);
    badge.addText("Text", kSmall).lines(1);
    return badge;
}

Widget Widget::addButton(std::string name, std::string label, Role role, Handler onClick) const {
    const Widget made = addRow(std::move(name), kListGap).sprite(button(role)).onClick(std::move(onClick));
    // The least width equals the height, so a button with a very short label is still wide enough
    // to touch.
    made.height(kTouchSize).minSize(kTouchSize, 0).padding({kPadding, 2}).align(Align::center);
    // Renamed from "Label", so that a button's text goes by the same name as a badge's or a
    // field's.
    made.addLabel(std::move(label), kButton).named("Text");
    return made;
}

Widget Widget::addIconButton(std::string name, std::string_view icon, Role role, Handler onClick) const {
    const Widget made = addImage(std::move(name), button(role)).size(kTouchSize, kTouchSize);
    made.addIcon(icon, kWhite, kButtonIconSize);
    return made.onClick(std::move(onClick));
}

Widget Widget::addCloseButton(Handler onClick, std::string name) const {
    return addIconButton(std::move(name), "close", Role::danger, std::move(onClick));
}

Widget Widget::addHeader(std::string label, Handler onClose) const {
    const Widget header = addRow("Header");
    // The growing title takes the spare width and so pushes the close button to the far end of the
    // row.
    header.addLabel(std::move(label), kTitle).named("Title").grow();
    header.addCloseButton(std::move(onClose));
    return header;
}

Widget Widget::addTab(std::string name, std::string label, Handler onClick) const {
    const Widget tab = addButton(std::move(name), std::move(label), Role::quiet, std::move(onClick));
    tab.sprite(card()).padding({kListGap, 2}).grow();
    // The Text is on the label child, and get finds it there. Only the size is taken from kName;
    // the rest of the button's style stays.
    tab.get<Text>().style.size = kName.size;
    // As the last child the filling mark would be drawn over the label, so it is moved to the
    // first place, behind it.
    tab.addFocus().object().setSiblingIndex(0);
    return tab;
}

// Returns the mark itself, still hidden, and not the widget that it marks.
Widget Widget::addFocus() const {
    return addImage("Focus", focusMark()).fill().hidden();
}

// Has a track and a fill but neither handle nor callback, which suits a plain display of progress.
// addSlider adds those two to the same Slider.
Widget Widget::addBar(std::string name, Color color, float maxValue) const {
    const Widget bar = addGroup(std::move(name)).height(kBarHeight).minSize(kTouchSize, 0);
    Slider& slider = bar.attach<Slider>();
    slider.maxValue = maxValue;
    slider.track = Sprite::circle(kWell);
    slider.fill = barFill(color);
    return bar;
}

Widget Widget::addSlider(std::string name, Handler onChanged, float maxValue) const {
    // The bar's height of 14 is too thin for a finger, so the slider takes the full touch size.
    const Widget bar = addBar(std::move(name), kBlue, maxValue).height(kTouchSize);
    Slider& slider = bar.get<Slider>();
    slider.handle = Sprite::circle(kWhite).withShadow(5, kWell.withAlpha(0.6f), 2);
    slider.onChanged = std::move(onChanged);
    return bar;
}

Widget Widget::addField(std::string name, std::string placeholderLabel, int maxLength, Handler onChanged) const {
    const Widget box = addImage(std::move(name), well().withBorder(2, kRaised)).height(kTouchSize);
    box.minSize(2 * kTouchSize, 0);
    InputField& field = box.attach<InputField>();
    // Text and placeholder get the same inset, so typed letters start where the placeholder stood.
    field.label = box.addText("Text", kValue).fill({kPadding, 0}).plain();
    field.placeholder =
        box.addLabel(std::move(placeholderLabel)).named("Placeholder").fill({kPadding, 0}).lines(1).color(kMuted);
    field.focusMark = Sprite::outline(kBlue, 2, kCardRadius);
    field.maxLength = maxLength;
    field.onChanged = std::move(onChanged);
    return box;
}

Widget Widget::addNumberField(std::string name, std::string placeholderLabel, Handler onChanged) const {
    // The handler is left empty at first because the real one needs a reference to the field,
    // which exists only after this call.
    const Widget box = addField(std::move(name), std::move(placeholderLabel), kNumberLength, {});
    InputField& field = box.get<InputField>();
    // Every key is kept: leaving out the point of "12.5" would make another number of it.
    field.onChanged = [field = Ref(field), onChanged = std::move(onChanged)] {
        // The colour is settled before the caller's handler runs. With "12.5" the text turns red,
        // and once the point is deleted, leaving "125", it gets its usual colour back.
        field->label->style.color = field->wholeNumber() ? kValue.color : kRed;
        if (onChanged)
            onChanged();
    };
    return box;
}

Widget Widget::addScroller(std::string name, Axis axis) const {
    const Widget view = addGroup("Scroll").grow();
    // grow() counts inside a layout. Under a parent without one the view is stretched over the
    // parent instead.
    if (!object_->get<LayoutGroup>())
        view.fill();
    ScrollList& list = view.attach<ScrollList>();
    list.axis = axis;
    list.thumb = Sprite::circle(kMuted.withAlpha(0.45f));
    // What comes back is the content, not the view around it. The lane of 10 is kept free at the
    // side for a vertical list and along the bottom for a horizontal one, where the thumb runs.
    return axis == Axis::vertical ? view.addColumn(std::move(name), kListGap).padding({0, 0, kThumbLane, 0})
                                  : view.addRow(std::move(name)).padding({0, 0, 0, kThumbLane});
}

ListWidget Widget::addVerticalList(std::string name) const {
    const ListWidget list = listOf(addScroller(std::move(name)));
    // The template starts as a column, as cards do, and is turned into a row here.
    list.item.row().padding({kPadding, kListGap}).minSize(0, kTouchSize);
    return list;
}

ListWidget Widget::addHorizontalList(std::string name, float cardWidth) const {
    const ListWidget list = listOf(addScroller(std::move(name), Axis::horizontal));
    list.item.width(cardWidth);
    return list;
}

ListWidget Widget::addGridList(std::string name, Vec2 leastCellSize) const {
    const ListWidget list = listOf(addScroller(std::move(name)));
    // Changes the layout that addScroller gave the content and adds no second one, so its spacing
    // and the thumb's lane are kept.
    LayoutGroup& grid = list.content.get<LayoutGroup>();
    grid.kind = LayoutGroup::Kind::grid;
    grid.cellSize = leastCellSize;
    return list;
}

Widget Widget::addModelWell(std::string name) const {
    const Widget holder = addGroup(std::move(name)).grow();
    if (!object_->get<LayoutGroup>())
        holder.fill();
    // Added before the model's layer, so that the glow lies behind the model.
    holder.addImage("Glow", spotlight()).fill();
    holder.addLayer("PointItem").attach<ModelView>();
    // The ModelView is on the child "PointItem"; callers get it from the holder with
    // get<ModelView>().
    return holder;
}

Widget Widget::addSparkle() const {
    const Widget effect = addLayer("Effect").hidden();
    effect.rect().onTop = true;
    effect.attach<ParticleSystem>(
        std::vector{sparks(ParticleShape::star, 12, {16, 28}), sparks(ParticleShape::sparkle, 16, {14, 26})});
    return effect;
}

} // namespace game
