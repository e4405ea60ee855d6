#pragma once

#include "platform/model/Models.h"
#include "platform/navigation/NavMesh.h"
#include "platform/render/Layers.h"
#include "scenes/district/DistrictTable.h"
#include "scenes/district/StreetPlan.h"

namespace game {

// The turn about y that makes a model face that way.
inline constexpr float kFacingNorth = 0;
inline constexpr float kFacingEast = 90;
inline constexpr float kFacingSouth = 180;
inline constexpr float kFacingWest = 270;

// The intro sees the whole town at once. It leaves out what lies behind the first street, which is on a layer of its
// own, and shows stand-ins there.
inline constexpr Layers kFarTownLayer = 4;

// The district while it is being built. It puts models in place, brings their marker nodes to life (see
// docs/district.md), and notes what the navigation mesh must know.
class Site {
public:
    // A thing that stands on the ground. It fades when it hides the avatar.
    GameObject& place(GameObject& parent, std::string_view model, Vec3 position, float facing = kFacingSouth,
                      const ModelArguments& arguments = {});
    // Ground that covers `area`. The model gets `w` and `d`, its sizes along its own x and z.
    void lay(GameObject& parent, std::string_view model, Area area, float facing = kFacingNorth);

    void addWalkway(Area area);
    // Nobody gets into `area`.
    void addWall(GameObject& parent, Area area);

    void buildNavMesh(NavMesh& mesh) const;

private:
    void interpret(GameObject& node);

    std::vector<NavMesh::Floor> floors_{{StreetPlan::kTown.min, StreetPlan::kBackOfTown, 0, NavMesh::Ground::other}};
    std::vector<Bounds> obstacles_;
};

// Moves the glowing faces of the object's mesh to a child that is drawn only at night. With `limits` that hold the
// mesh, it is not built before it comes into view.
void lightAtNight(GameObject& object, Bounds limits = {});

} // namespace game
