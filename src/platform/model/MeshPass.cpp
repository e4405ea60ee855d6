/*
 * Evaluates a body and gathers its shapes into one mesh. The interpreter walks the statements and
 * calls make for those that produce something: a plain shape is built, placed and added at once,
 * while a loft runs its own body first. The rings in that body reach their loft through loft_ and
 * leave a loop and a look each, which makeLoft then joins into a surface.
 */
#include "platform/model/MeshPass.h"

#include "platform/model/MeshBuilder.h"
#include "platform/model/Shapes.h"

#include <utility>

namespace platform::model {
namespace {

void roughen(Surface& surface, float amount, Vec3 seed) {
    if (amount == 0)
        return;
    for (Vec3& point : surface.points) {
        const Vec3 key = point * 16.0f + seed;
        point += (Vec3(chance(key, 0), chance(key, 1), chance(key, 2)) * 2.0f - 1.0f) * amount;
    }
}

// A loft whose rings are being gathered.
struct Loft {
    Sweep sweep;
    Mat4 axis;
    float round;
    Placement placement;
    Surface surface{};
    std::vector<Surface::Loop> loops{};
    // One for each loop, in the same order, since a face's look is an index into this list.
    std::vector<Placement> rings{};
};

class MeshPass final : public Interpreter {
public:
    MeshPass() : Interpreter(&Effects::shapes) {}

    MeshData finish() { return std::move(mesh_); }

private:
    void make(const Statement& statement, Attributes& attributes, const Surroundings& surroundings,
              const Placement& placement) override {
        if (statement.kind == Statement::Kind::loft)
            makeLoft(statement, attributes, surroundings, placement);
        else if (statement.kind == Statement::Kind::ring)
            makeRing(attributes, placement);
        else
            makeShape(*statement.shape, attributes, placement);
    }

    void makeShape(const Shape& shape, Attributes& attributes, Placement placement) {
        for (const std::string_view name : shape.values)
            attributes.nameNext(name);
        Surface surface = shape.build(attributes);
        // The shape is to stand on the given point, so it is lowered or raised until its lowest
        // point is at y = 0. This happens before its own turn and scale are read into the
        // placement.
        if (const auto* on = attributes.take("on")) {
            placement.matrix *= composeMatrix(on->value.as<Vec3>(on->place), kNoRotation, kOne);
            const float base = surface.bounds().min.y;
            for (Vec3& point : surface.points)
                point.y -= base;
        }
        placement = placement.within(attributes);
        // The points are still in the shape's own space here, so its scale also acts on the
        // roughness.
        roughen(surface, attributes.get("rough", 0.0f), placement.matrix[3]);
        surface.transform(placement.matrix);
        addToMesh(mesh_, surface, {&placement, 1});
    }

    void makeLoft(const Statement& statement, Attributes& attributes, const Surroundings& surroundings,
                  const Placement& placement) {
        Loft loft{Sweep(attributes, 8), alongAxis(attributes.axis(1)), attributes.get("round", 1.0f),
                  placement.within(attributes)};
        // The rings find their loft through this pointer; the outer one is put back for a loft
        // within a loft.
        Loft* const outer = std::exchange(loft_, &loft);
        run(statement.body, surroundings, loft.placement);
        loft_ = outer;
        if (loft.rings.size() < 2)
            statement.place.fail("a loft needs at least two rings");

        Surface& surface = loft.surface;
        const bool lids = !attributes.get("open", false) && loft.sweep.whole;
        if (lids)
            surface.addFace(loft.loops.back());
        // The band between rings i and i + 1 wears the look of ring i, so three rings make two
        // bands with looks 0 and 1.
        for (surface.look = 0; surface.look + 1 < loft.loops.size(); ++surface.look)
            surface.addBand(loft.loops[surface.look], loft.loops[surface.look + 1], loft.sweep.whole);
        surface.look = 0;
        if (lids)
            surface.addFace(loft.loops.front(), true);
        // The rings were placed as they were read, so no transform follows and the roughness is
        // not scaled.
        roughen(surface, attributes.get("rough", 0.0f), loft.placement.matrix[3]);
        surface.faceOutwards();
        addToMesh(mesh_, surface, loft.rings);
    }

    void makeRing(Attributes& attributes, Placement placement) {
        if (!loft_)
            attributes.place().fail("a ring belongs in a loft");
        // This must come before the ring's own attributes are read, so that they win over what is
        // carried over.
        if (!loft_->rings.empty())
            carryOver(loft_->rings.back(), placement);

        attributes.nameNext("size");
        Outline outline = ringOutline(loft_->sweep, attributes.need<Vec2>("size"),
                                      attributes.get("round", loft_->round), attributes.get("taper", 1.0f));
        // The outline is first turned to the loft's axis and then placed by the ring.
        const Mat4 matrix = loft_->rings.emplace_back(placement.within(attributes)).matrix * loft_->axis;
        for (Vec3& point : outline)
            point = matrix * Vec4(point, 1);
        loft_->loops.push_back(loft_->surface.addLoop(outline));
    }

    // What the ring before had holds on, unless a group inside the loft has changed it.
    void carryOver(const Placement& previous, Placement& next) const {
        const Placement& loft = loft_->placement;
        // A colour equal to the loft's counts as unchanged: after a red ring, one that names no
        // colour is red too. The gradient goes along with the colour.
        if (next.color == loft.color) {
            next.color = previous.color;
            next.gradient = previous.gradient;
        }
        if (next.finish == loft.finish)
            next.finish = previous.finish;
    }

    MeshData mesh_;
    Loft* loft_ = nullptr;
};

} // namespace

MeshData buildMesh(const Interpreter::Closure& body, const Placement& placement) {
    MeshPass pass;
    pass.run(*body.block, body.surroundings, placement);
    return pass.finish();
}

} // namespace platform::model
