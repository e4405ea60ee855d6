/*
 * Builds the loading screen on a hidden canvas, a curtain with title, district picture, bar and
 * text in one column, and returns the widgets that a caller shows and updates.
 */
#include "scenes/menu/LoadingScreen.h"

#include "data/DefaultsData.h"
#include "platform/model/Models.h"
#include "platform/ui/ModelView.h"

namespace game {
namespace {

constexpr int kOverEverything = 100;
constexpr Vec2 kPictureSize{720, 420};
constexpr Vec3 kPictureTurn{0, 212, 0};
constexpr float kPicturePitch = 22;

Widget addDistrictPicture(Widget parent) {
    Widget picture = parent.addColumn("img_d_1", 0).size(kPictureSize.x, kPictureSize.y);
    ModelView& view = picture.addModelWell().get<ModelView>();
    view.pitch = kPicturePitch;
    // The model hangs under the ModelView's own object, a child of the well, not under the well
    // itself.
    Models::create("districtPostcard", &view.object()).setLocalEuler(kPictureTurn);
    picture.addLabel(DefaultsData::getNameDistrict(1), Theme::kHeading).centered();
    return picture;
}

} // namespace

LoadingScreen addLoadingScreen(GameObject& parent) {
    Widget panel = Widget::createCanvas("panel_Loading", kOverEverything, &parent).hidden();
    Widget sheet = panel.addLayer("Sheet").sprite(Theme::curtain()).blockTouches();
    sheet.column(Theme::kPadding).align(Align::center);
    sheet.addText("Title", Theme::kDisplay).text("Vessandrix");
    Widget picture = addDistrictPicture(sheet);
    // The picture's height serves as the bar's length: 420, centred under a picture 720 wide.
    Widget progress = sheet.addBar("sliderProgress", Theme::kOrange).width(kPictureSize.y);
    return {panel, picture, progress, sheet.addText("textProgress", Theme::kValue).color(Theme::kMuted)};
}

} // namespace game
