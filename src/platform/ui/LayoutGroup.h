#pragma once

#include "platform/ui/Element.h"
#include "platform/ui/Geometry.h"

namespace platform {

// Places the active children of its object, in order: left to right, top to bottom, or in a grid that fills row by
// row. When they need more room than there is, the children of fitted size give way.
class LayoutGroup : public Element {
public:
    enum class Kind { row, column, grid };

    Kind kind = Kind::column;
    // Also around a text on the same object.
    Insets padding;
    float spacing = 0;
    // Where the children lie along a row or column that they do not fill, and across it.
    Align along = Align::start;
    Align across = Align::center;
    // Children of fitted size take the whole height of a row, or the whole width of a column.
    bool stretch = true;

    // A grid shares its width among `columns` cells; with 0, among as many of at least `cellSize.x` as fit. A cell
    // height of `kFit` is that of the tallest child.
    int columns = 0;
    Vec2 cellSize{100, -1};

    void join(LayoutNode& node) override;
};

} // namespace platform
