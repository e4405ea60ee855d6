/*
 * Shows where the places of one district lie and lets the player track one of them. fill() lists
 * them with their distances and turns on the map camera, and placeChosen() finds the building in
 * the scene, marks it and shows its hours. show_minimap() hands that building to the avatar as the
 * tracking target. Leaving goes through close_action(), which clears the choice and, if asked, the
 * markers.
 */
#include "panels/Panel_Navigation.h"

#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "core/SoundManager.h"
#include "data/Build.h"
#include "data/GlobalFunctions.h"
#include "data/OpeningHours.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "world/BuildObject.h"

namespace game {
namespace {

constexpr int kDistrict = 1;
constexpr float kMarkerHeight = 100;

// Width and height double from one size to the next, 10 by 12.5, then 20 by 25, then 40 by 50,
// while the depth stays 0.5.
Vec3 markerScale(sizeBuilds size) {
    switch (size) {
    case sizeBuilds::middle: return {20, 25, 0.5f};
    case sizeBuilds::big: return {40, 50, 0.5f};
    default: return {10, 12.5f, 0.5f};
    }
}

void placeMapCamera(GameObject& camera, float reach) {
    camera.setLocalPosition(Panel_Navigation::kCameraPlace);
    // An orthographic size is half the visible height, so a reach of 140 shows 280 units from
    // north to south.
    camera.get<Camera>()->lens.orthographicSize = reach;
}

std::string distanceText(const BuildObject* building) {
    if (!building)
        return {};
    const float metres = glm::distance(avatar().object().position(), building->object().position());
    return format("{}{}", truncateToInt(metres), GlobalFunctions::locText("m"));
}

} // namespace

void Panel_Navigation::fill() {
    layerInfo->setActive(false);
    button_tracking->setActive(false);
    hub().camera_minimap_navigation->setActive(true);
    placeMapCamera(*hub().camera_minimap_navigation, kMapReach);
    // The game's minimap camera is put at the same place here, with half the reach, so that it is
    // ready when show_minimap() turns it on.
    placeMapCamera(*hub().camera_minimap_game, kMinimapReach);

    choosedPlaceObject = nullptr;
    for (const auto& [place, row] : listPlaces(kDistrict))
        setText(row, "Distance", distanceText(findRow(sceneData().dict_builds, place->idBuild)));
}

void Panel_Navigation::placeChosen() {
    choosedPlaceObject = findRow(sceneData().dict_builds, choosedPlace->idBuild);
    // The old marker goes first, so that choosing one place after another does not pile them up. A
    // place without a building in the scene gets no new one.
    removeMarkers();
    if (!choosedPlaceObject)
        return;
    button_tracking->setActive(true);
    showMinimapPoints(*choosedPlaceObject, *sceneData().minimap_point_target_1);
}

void Panel_Navigation::showMinimapPoints(const BuildObject& buildObj, const GameObject& obj_point_) {
    // obj_point_ is a template: the name and the scale are set on its copy, and the list remembers
    // that copy for removeMarkers().
    GameObject& marker = obj_point_.copyAt(buildObj.object().position() + kUp * kMarkerHeight, obj_point_.rotation());
    marker.setName("minimap_point");
    marker.setLocalScale(markerScale(buildObj.sizeBuild));
    list_minimap_points.emplace_back(marker);

    const auto hours = OpeningHours::of(buildObj);
    // A place without opening hours hides the whole layer, so the text set next is not seen.
    layerInfo->setActive(hours.exist());
    timeWork->setText(hours.text() +
                      (buildObj.checkOpened()
                           ? ""
                           : GlobalFunctions::colored(format(" ({})", GlobalFunctions::locText("Closed")), "red")));
}

// The target is passed on before close_action() clears choosedPlaceObject. The false keeps the
// marker on the minimap; without a chosen building the minimap is simply opened.
void Panel_Navigation::show_minimap() {
    sounds().playClick();
    hub().camera_minimap_game->setActive(true);
    if (choosedPlaceObject) {
        avatar().tracking_buildObject = choosedPlaceObject;
        sceneData().createTrackingArrow();
    }
    close_action(false);
}

void Panel_Navigation::close_action(bool delPoints) {
    choosedPlace = nullptr;
    choosedPlaceObject = nullptr;
    // Resets the kind of places to all, so that a filter does not outlast the screen.
    selectionType = DataGame::kAllPlaces;
    if (delPoints)
        removeMarkers();
    hub().camera_minimap_navigation->setActive(false);
    hide();
    gameUI().updateVisibleUI_mobileMenu(false);
}

void Panel_Navigation::removeMarkers() {
    // The list is emptied before the markers are destroyed, so it holds no reference to a
    // destroyed one.
    for (GameObject* marker : std::exchange(list_minimap_points, {}))
        sceneData().DestroyEffect(marker);
}

} // namespace game
