/*
 * Frames a model well on the upper part of a standing figure.
 */
#include "scenes/kit/FigureView.h"

#include "platform/ui/ModelView.h"
#include "scenes/people/People.h"

namespace game {

Widget addFigureView(Widget parent, float share) {
    // With room for a hat.
    constexpr float kTop = 1.06f * People::kCrowdHeight;
    constexpr float kHalfWidth = 0.1f;
    constexpr float kTurn = 195;

    const Widget well = parent.addModelWell();
    ModelView& view = well.get<ModelView>();
    // y runs up from the figure's feet: a share of 0.5 shows the upper half of kTop, and 1 reaches
    // down to 0.
    view.frame = Bounds{{-kHalfWidth, kTop * (1 - share), 0}, {kHalfWidth, kTop, 0}};
    view.fill = 1;
    view.pitch = 4;
    view.object().addChild("Point").setLocalEuler({0, kTurn, 0});
    return well;
}

} // namespace game
