/*
 * Sizes and places a tree of nodes kept in a flat vector, parents before their children, where a
 * node's `end` is the index just past its subtree. For each axis a backward sweep fills `wanted`
 * and `least`, so children are measured before their parent; a forward sweep then fills `size` and
 * `corner`, so a parent's size is settled before its children's. The root is neither measured nor
 * sized here: its size must be set beforehand. The horizontal pass must finish first, because text
 * heights and grid columns depend on final widths.
 */
#include "platform/ui/Arrangement.h"

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/TextBlock.h"

namespace platform {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;
// A text gives way down to this many times its font size in width, and this share of its height.
constexpr float kLeastTextWidth = 3;
constexpr float kLeastTextHeight = 0.4f;

using Kind = LayoutGroup::Kind;

// The size a node would like, and the least it can be squeezed to when room is short.
struct Extent {
    float wanted = 0;
    float least = 0;

    void include(Extent other) { *this = {std::max(wanted, other.wanted), std::max(least, other.least)}; }
};

// Works out one axis: what each node wants, from the leaves up, then what it gets, from the root down. Widths come
// first, because a text's height depends on its width.
class AxisPass {
public:
    AxisPass(std::vector<LayoutNode>& nodes, int axis) : nodes_(nodes), axis_(axis) {}

    void run(int root) {
        for (int index = nodes_[root].end - 1; index > root; --index)
            measure(index);
        for (int index = root; index < nodes_[root].end; ++index)
            placeChildren(index);
    }

private:
    float before(const Insets& insets) const { return axis_ == kX ? insets.left : insets.top; }
    float both(const Insets& insets) const {
        return axis_ == kX ? insets.left + insets.right : insets.top + insets.bottom;
    }
    bool runsAlong(const LayoutGroup& group) const { return group.kind == (axis_ == kX ? Kind::row : Kind::column); }
    bool scrollsAlong(const LayoutNode& node) const { return node.list && int(node.list->axis) == axis_; }
    // A negative size asks for a fit to the content.
    bool fitted(const LayoutNode& node) const { return node.rect->size[axis_] < 0; }
    float gaps(const LayoutGroup& group, int count) const { return group.spacing * float(std::max(count - 1, 0)); }
    // The minimum is applied last and so wins: with a minimum of 50 and a maximum of 40 the result
    // is 50.
    float limited(const LayoutNode& node, float size) const {
        return std::max(node.rect->minSize[axis_], std::min(size, node.rect->maxSize[axis_]));
    }
    static bool takesRoom(const LayoutNode& node) { return node.rect && node.rect->inLayout; }

    // Stepping to `end` skips each child's subtree, so only direct children are seen. The list is
    // shared by the whole pass and must be gathered again for each node before any method that
    // reads children_. Its pointers hold because the vector does not grow meanwhile.
    void gatherChildren(int parent) {
        children_.clear();
        for (int index = parent + 1; index < nodes_[parent].end; index = nodes_[index].end)
            if (takesRoom(nodes_[index]))
                children_.push_back(&nodes_[index]);
    }

    void measure(int index) {
        LayoutNode& node = nodes_[index];
        if (!node.rect)
            return;
        if (!fitted(node)) {
            // A fixed size does not shrink, and the rect's limits are not applied to it.
            node.wanted[axis_] = node.least[axis_] = node.rect->size[axis_];
            return;
        }
        gatherChildren(index);
        Extent extent = childrenExtent(node);
        if (node.text)
            extent.include(textExtent(node));
        const float padding = node.group ? both(node.group->padding) : 0;
        node.wanted[axis_] = limited(node, extent.wanted + padding);
        // A list can scroll to what does not fit, so along its axis it may shrink to nothing, or
        // to its minimum size.
        node.least[axis_] = limited(node, scrollsAlong(node) ? 0 : extent.least + padding);
    }

    Extent textExtent(const LayoutNode& node) const {
        TextBlock& block = node.text->block();
        if (axis_ == kX)
            return {block.naturalWidth(), std::min(block.naturalWidth(), kLeastTextWidth * block.style().size)};
        // Uses the width that the horizontal pass has settled.
        const float height = block.heightFor(node.inner().width);
        // At font size 20, a text 100 high may shrink to 40, but one 24 high only to 20, since one
        // font size is kept. The outer min keeps the least from exceeding the height itself.
        return {height, std::min(height, std::max(height * kLeastTextHeight, block.style().size))};
    }

    Extent largestChild() const {
        Extent extent;
        for (const LayoutNode* child : children_)
            extent.include({child->wanted[axis_], child->least[axis_]});
        return extent;
    }

    Extent childrenExtent(const LayoutNode& node) const {
        if (node.group && node.group->kind == Kind::grid)
            return gridExtent(node);
        return node.group && runsAlong(*node.group) ? lineExtent(*node.group) : largestChild();
    }

    // Growing children are given room by weight, so the line must be long enough for the neediest
    // of them. Weights 1 and 2 that want 100 and 120 need 100 and 60 per share; the larger, times
    // 3 shares, asks for 300, which gives them 100 and 200.
    Extent lineExtent(const LayoutGroup& group) const {
        const float spacing = gaps(group, int(children_.size()));
        Extent extent{spacing, spacing};
        float shares = 0;
        float largestShare = 0;
        for (const LayoutNode* child : children_) {
            extent.least += child->least[axis_];
            if (const float grow = child->rect->grow; grow > 0) {
                shares += grow;
                largestShare = std::max(largestShare, child->wanted[axis_] / grow);
            } else {
                extent.wanted += child->wanted[axis_];
            }
        }
        extent.wanted += shares * largestShare;
        return extent;
    }

    static int columnsOf(const LayoutNode& node) {
        const LayoutGroup& grid = *node.group;
        // One spacing is added because n cells have only n - 1 gaps: 320 wide with cells of 100
        // and spacing 10 gives 330 / 110 = 3 columns. The lower bound of 1 on the divisor prevents
        // a division by zero.
        const float room = node.size.x - grid.padding.left - grid.padding.right + grid.spacing;
        return grid.columns > 0 ? grid.columns
                                : std::max(1, int(room / std::max(1.0f, grid.cellSize.x + grid.spacing)));
    }

    float cellHeight(const LayoutGroup& grid) const {
        // A negative height takes the tallest child's, so children_ must hold this grid's
        // children, already measured on the vertical axis.
        return grid.cellSize.y < 0 ? largestChild().wanted : grid.cellSize.y;
    }

    Extent gridExtent(const LayoutNode& node) const {
        const LayoutGroup& grid = *node.group;
        if (axis_ == kX) {
            // The grid's width is not known yet, so a column count that depends on it is taken as
            // 1 here.
            const int columns = std::max(grid.columns, 1);
            const Extent cell = largestChild();
            return {cell.wanted * columns + gaps(grid, columns), cell.least * columns + gaps(grid, columns)};
        }
        // Rounds up: 7 children in 3 columns need 3 rows.
        const int rows = (int(children_.size()) + columnsOf(node) - 1) / columnsOf(node);
        const float height = cellHeight(grid) * rows + gaps(grid, rows);
        return {height, height};
    }

    void placeChildren(int parent) {
        const LayoutNode& node = nodes_[parent];
        for (int index = parent + 1; index < node.end; index = nodes_[index].end) {
            // A child without a rect takes the parent's size. A list's first child is its content,
            // at least as large as the list and longer where it scrolls. Other children are
            // anchored, except those a group arranges further down.
            LayoutNode& child = nodes_[index];
            if (!child.rect)
                child.size[axis_] = node.size[axis_];
            else if (node.list && index == parent + 1)
                child.size[axis_] = std::max(node.size[axis_], scrollsAlong(node) ? child.wanted[axis_] : 0);
            else if (!node.group || !takesRoom(child))
                anchor(child, node.size[axis_]);
        }
        if (!node.group)
            return;
        gatherChildren(parent);
        const LayoutGroup& group = *node.group;
        const float room = node.size[axis_] - both(group.padding);
        if (group.kind == Kind::grid)
            placeInGrid(node, room);
        else if (runsAlong(group))
            placeAlong(group, room);
        else
            for (LayoutNode* child : children_)
                placeInSlot(*child, group, before(group.padding), room);
    }

    void anchor(LayoutNode& node, float parentSize) const {
        const ScreenRect& rect = *node.rect;
        const float room = parentSize - both(rect.margin);
        const float stretch = rect.anchorMax[axis_] - rect.anchorMin[axis_];
        float& size = node.size[axis_];
        // Stretched nodes take their share of the room. Others shrink to fit it, but not below
        // their least, so they may overflow; those on top keep the size they want.
        if (stretch > 0)
            size = limited(node, room * stretch);
        else if (room > 0 && !rect.onTop)
            size = std::max(node.least[axis_], std::min(node.wanted[axis_], room));
        else
            size = node.wanted[axis_];
        // Anchors count from the bottom, corners from the top.
        const auto fromStart = [this](float share) { return axis_ == kX ? share : 1 - share; };
        const float pivotAt = fromStart(rect.anchorMin[axis_] + stretch * rect.pivot[axis_]);
        // The node's pivot is put on the anchor point. Across a room of 800 with anchors and pivot
        // at 0.5, a size of 200 starts at 400 - 100 = 300. Vertically, anchor and pivot at 1 both
        // turn into 0, which puts the corner at the top margin.
        node.corner[axis_] = before(rect.margin) + room * pivotAt - size * fromStart(rect.pivot[axis_]);
    }

    void placeInSlot(LayoutNode& node, const LayoutGroup& group, float start, float room) const {
        const float size = group.stretch ? room : std::min(node.wanted[axis_], room);
        // Only fitted nodes stretch or shrink to the slot; a fixed size stays, even if it is
        // larger than the slot.
        node.size[axis_] = fitted(node) ? limited(node, size) : node.wanted[axis_];
        node.corner[axis_] = start + (room - node.size[axis_]) * shareOf(group.across);
    }

    void placeInGrid(const LayoutNode& node, float room) const {
        const LayoutGroup& grid = *node.group;
        const int columns = columnsOf(node);
        // Columns divide the whole width equally, so cellSize.x matters only for how many there
        // are.
        const float cell = axis_ == kX ? (room - gaps(grid, columns)) / columns : cellHeight(grid);
        for (int i = 0; i < int(children_.size()); ++i) {
            const int place = axis_ == kX ? i % columns : i / columns;
            placeInSlot(*children_[i], grid, before(grid.padding) + place * (cell + grid.spacing), cell);
        }
    }

    void placeAlong(const LayoutGroup& group, float room) {
        room -= gaps(group, int(children_.size()));
        for (LayoutNode* child : children_)
            child->size[axis_] = child->rect->grow > 0 ? child->least[axis_] : child->wanted[axis_];
        if (const float spare = room - totalSize(); spare < 0)
            shrinkBy(-spare);
        else
            growBy(spare);

        // Room is left over here if nothing grows or limits stop the growth; `along` says what
        // share of it goes before the first child.
        float pen = before(group.padding) + (room - totalSize()) * shareOf(group.along);
        for (LayoutNode* child : children_) {
            child->corner[axis_] = pen;
            pen += child->size[axis_] + group.spacing;
        }
    }

    float totalSize() const {
        float sum = 0;
        for (const LayoutNode* child : children_)
            sum += child->size[axis_];
        return sum;
    }

    void shrinkBy(float excess) const {
        float slack = 0;
        for (const LayoutNode* child : children_)
            slack += child->size[axis_] - child->least[axis_];
        // Children give way in proportion to what they can spare: with 60 and 20 to spare and an
        // excess of 40, they lose 30 and 10. If all they can spare is not enough, each goes to its
        // least and the line overflows. That branch also covers a slack of zero, which must not be
        // divided by.
        const float share = slack > excess ? excess / slack : 1;
        for (LayoutNode* child : children_)
            child->size[axis_] -= (child->size[axis_] - child->least[axis_]) * share;
    }

    // The growing children share their room by weight, but for those whose share would break a limit of theirs.
    void growBy(float spare) {
        growing_.clear();
        float room = spare;
        float shares = 0;
        for (LayoutNode* child : children_)
            if (child->rect->grow > 0) {
                growing_.push_back(child);
                // The children's starting sizes go back into the pot, so that weights divide the
                // whole room and not just the spare part.
                room += child->size[axis_];
                shares += child->rect->grow;
            }
        for (std::size_t i = 0; i < growing_.size();) {
            LayoutNode& child = *growing_[i];
            const float share = room * child.rect->grow / shares;
            child.size[axis_] = std::max(child.least[axis_], limited(child, share));
            // Exact comparison works, since a share within the limits comes back unchanged.
            if (child.size[axis_] == share) {
                ++i;
                continue;
            }
            // A child stopped by a limit keeps that size and leaves the sharing, and the rest are
            // worked out again from the first. With room 300, three equal weights and a maximum of
            // 50 on one, the others get 125 each. Each restart removes a child, so the loop ends.
            room -= child.size[axis_];
            shares -= child.rect->grow;
            growing_.erase(growing_.begin() + i);
            i = 0;
        }
    }

    std::vector<LayoutNode>& nodes_;
    int axis_;
    // Of the node in hand, those that take room in it.
    std::vector<LayoutNode*> children_;
    std::vector<LayoutNode*> growing_;
};

} // namespace

void arrange(std::vector<LayoutNode>& nodes, int root) {
    AxisPass(nodes, kX).run(root);
    AxisPass(nodes, kY).run(root);
}

} // namespace platform
