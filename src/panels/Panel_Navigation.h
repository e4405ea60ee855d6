#pragma once

#include "panels/PlaceListPanel.h"

namespace game {

// The navigator. It lists the district's places with their distances, marks the chosen one on the map with its opening
// hours, and can make it the target of the minimap and the tracking arrow.
class Panel_Navigation final : public PlaceListPanel {
public:
    // The local position of both map cameras, and how far each sees to the north and the south.
    static constexpr Vec3 kCameraPlace{-500, -400, 150};
    static constexpr float kMapReach = 140;
    static constexpr float kMinimapReach = 70;

    void fill();
    // Tracks the chosen place, and closes.
    void show_minimap();
    void close_action(bool delPoints);

    Ref<GameObject> button_tracking;
    Ref<GameObject> layerInfo;
    Ref<Text> timeWork;

    Ref<BuildObject> choosedPlaceObject;

private:
    void refill() override { fill(); }
    void placeChosen() override;
    void showMinimapPoints(const BuildObject& buildObj, const GameObject& obj_point_);
    void removeMarkers();

    std::vector<Ref<GameObject>> list_minimap_points;
};

} // namespace game
