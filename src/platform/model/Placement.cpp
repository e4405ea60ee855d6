/*
 * Derives the placement of something inside another from its attributes. Placement::within copies
 * the outer placement, adds the transform and then the look, so whatever the attributes leave out
 * is inherited.
 */
#include "platform/model/Placement.h"

#include "platform/base/Text.h"

namespace platform::model {
namespace {

constexpr std::pair<std::string_view, Finish> kFinishes[]{
    {"matte", Finish::matte}, {"glossy", Finish::glossy}, {"glowing", Finish::glowing}};

Finish readFinish(Attributes& attributes, Finish finish) {
    // A named finish settles it, and the flags are then not asked for.
    if (const auto* entry = attributes.take("finish")) {
        for (const auto& [name, named] : kFinishes)
            if (entry->value.text() == name)
                return named;
        entry->place.fail(format("unknown finish '{}'", entry->value.text()));
    }
    // With several flags the last in the table wins, so glossy and glowing together give glowing.
    for (const auto& [name, flagged] : kFinishes)
        if (attributes.get(name, false))
            finish = flagged;
    return finish;
}

Mat4 readTransform(Attributes& attributes) {
    return composeMatrix(attributes.get("at", kZero), fromEuler(attributes.get("rotate", kZero)),
                         attributes.get("scale", kOne));
}

void readLook(Attributes& attributes, Placement& placement) {
    if (const auto* color = attributes.take("color")) {
        placement.color = color->value.as<Color>(color->place);
        // An inherited gradient would still blend into the new colour. One given alongside the
        // colour is read afterwards and so stays.
        placement.gradient.reset();
    }
    if (const auto* gradient = attributes.take("gradient"))
        placement.gradient = gradient->value.as<Color>(gradient->place);
    placement.vary = attributes.get("vary", placement.vary);
    placement.finish = readFinish(attributes, placement.finish);
    // flat outranks smooth when both are given; with neither, the inherited value passes through
    // two negations unchanged.
    placement.smooth = !attributes.get("flat", !attributes.get("smooth", placement.smooth));
    placement.twoSided = attributes.get("twosided", placement.twoSided);
}

} // namespace

Placement Placement::within(Attributes& attributes) const {
    Placement inner = *this;
    // Multiplied on the right, so points go through the inner transform first and the outer one
    // after.
    inner.matrix *= readTransform(attributes);
    readLook(attributes, inner);
    return inner;
}

} // namespace platform::model
