#pragma once

#include "platform/render/View.h"

namespace platform {

class GameObject;
class ModelView;

// From where the models of a `ModelView` are seen.
struct ModelFraming {
    // Takes the view's own space to one in which the models are about a unit large, around the origin.
    Mat4 fit{1};
    View view;

    // For a picture of that aspect. There must be something to draw.
    static ModelFraming of(const ModelView& model, float aspect);
    // Changes whenever `of` would give another answer, for a `live` view.
    static std::size_t liveSignature(const ModelView& model);

    // What stands in for the world matrix of the view's object.
    Mat4 placement(const ModelView& model) const;
};

} // namespace platform
