/*
 * Shows one advertisement at a time with a swaying model and a countdown. addAdCard builds the
 * hidden canvas, fills in the card's references and sets the network's onShow, which leads to
 * open(). From then on each update turns the model and reads the seconds left from the network,
 * which owns the countdown. close() hides the canvas, removes the model and tells the network
 * last.
 */
#include "scenes/screens/AdCard.h"

#include "core/Hub.h"
#include "core/SceneData.h"
#include "core/SoundManager.h"
#include "data/GlobalFunctions.h"
#include "data/PlayerData.h"
#include "platform/ads/BuiltInAds.h"
#include "platform/scene/Time.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/Slider.h"
#include "scenes/kit/Widget.h"

#include <cmath>

namespace game {
namespace {

using GlobalFunctions::locText;

constexpr int kCanvasOrder = 100;
constexpr float kTextWidth = 480;
constexpr float kFacingDegrees = 150;
constexpr float kSwayDegrees = 18;

struct Advert {
    const char* business;
    const char* slogan;
    const char* model;
    Role hue;
};

// Translated later.
// clang-format off
constexpr Advert kAdverts[] = {
    {"Bunderbolt Grill", "Stacked high and served hot. Hunger ends here.", "SM_Prop_Food_Burger_02", Role::accent},
    {"Axlewright Motors", "Why wait for the metro? Arrive in style.", "Car_22A", Role::sky},
    {"Nookwendle Home", "Everything that turns four walls into a home.", "TSP_Couch_01A", Role::pink},
    {"Heftbloom Gym", "Charm is earned one workout at a time.", "SM_Prop_Gym_Spin_Bike_01", Role::purple},
};
// clang-format on

// Shows the advertisements in turn, and keeps the countdown in step with the network's.
class AdCard final : public Component {
public:
    Ref<BuiltInAds> network;
    Ref<Text> business, slogan, status;
    Ref<Slider> progress;
    Ref<GameObject> picture, stand, button_finish;

    // The model and rewarded_ must be set before the update at the end: it turns the one and words
    // the countdown by the other. Calling it here fills in the countdown at once, not an update
    // later.
    void open(AdFormat adFormat) {
        // Each day of the game starts the round elsewhere, so that a launch does not always begin with the same one.
        const std::size_t first = hasAvatar() ? static_cast<std::size_t>(std::max(playerData().day, 0)) : 0;
        // On day 5 the first showing takes 5 % 4 = 1, the second entry, and the next takes 6 % 4 =
        // 2. Without an avatar the count starts from 0, and max() keeps a negative day from
        // turning into a huge index.
        const Advert& advert = kAdverts[(first + shown_++) % std::size(kAdverts)];
        rewarded_ = adFormat == AdFormat::rewarded;
        business->setText(locText(advert.business));
        Widget(business->object()).color(Theme::fillOf(advert.hue));
        slogan->setText(locText(advert.slogan));
        Widget(*picture).sprite(Theme::button(advert.hue));
        showModel(advert.model);
        Widget(*button_finish).text(locText(rewarded_ ? "Take the reward" : "Continue"));
        object().setActive(true);
        onRealTimeUpdate();
    }

    void close() {
        sounds().playClick();
        object().setActive(false);
        // Each open() puts a fresh copy on the stand, so this one has to go or the models would
        // pile up.
        model_->destroy();
        network->close();
    }

    void onRealTimeUpdate() override {
        const double seconds = static_cast<double>(Time::frameCount()) / Time::kFramesPerSecond;
        // Swings between 132 and 168 degrees, one full sway in about 6.3 seconds, since the sine
        // is taken of seconds as radians.
        model_->setLocalEuler({0, kFacingDegrees + kSwayDegrees * static_cast<float>(std::sin(seconds)), 0});
        showCountdown();
    }

private:
    void showModel(const std::string& name) {
        const SceneData& models = sceneData();
        // Items are searched first, so a name found in both dictionaries gives the item.
        const auto& templates = models.dict_items.contains(name) ? models.dict_items : models.dict_cars;
        model_ = templates.at(name)->copy(stand);
        model_->setActive(true);
    }

    void showCountdown() {
        const float left = network->secondsLeft();
        // The bar fills as the time runs out: 0 with the whole countdown left, 1 at the end.
        progress->setValue(1 - left / BuiltInAds::kCountdownSeconds);
        const std::string waiting = locText(rewarded_ ? "Seconds until the reward:" : "Seconds left:");
        // Rounding up shows 3 for 2.3 seconds left, so the number does not reach 0 while there is
        // still time to wait.
        status->setText(left > 0 ? format("{} {}", waiting, numberText(std::ceil(left)))
                                 : locText("Thank you for watching!"));
        // Relies on secondsLeft() ending at exactly 0.
        button_finish->get<Button>()->interactable = left == 0;
    }

    // The copy now on the stand. Updates use it unchecked, so none may run before the first
    // open().
    Ref<GameObject> model_;
    std::size_t shown_ = 0;
    bool rewarded_ = false;
};

} // namespace

void addAdCard(GameObject& parent, BuiltInAds& network) {
    Widget canvas = Widget::createCanvas("AdCard", kCanvasOrder, &parent).hidden();
    auto& card = canvas.attach<AdCard>();
    card.network = network;
    network.onShow = [card = Ref(card)](AdFormat adFormat) { card->open(adFormat); };
    const Handler close = call(card, &AdCard::close);

    Widget backdrop = canvas.addBackdrop("Backdrop").sprite(Sprite::panel(Theme::kWell));
    Widget panel = backdrop.addPanel("Poster").fill(Theme::kMargin);
    panel.addHeader("Advertisement", close);

    Widget body = panel.addRow("Body", 3 * Theme::kGap).grow();
    Widget picture = body.addCard("Picture").grow();
    card.picture = picture;
    Widget well = picture.addModelWell();
    well.child("Glow").sprite(Sprite::glow(Theme::kWhite.withAlpha(0.7f)));
    card.stand = well.child("PointItem");
    well.get<ModelView>().live = true;

    Widget words = body.addColumn().width(kTextWidth);
    words.addSpacer();
    card.business = words.addText("Business", Theme::kDisplay);
    card.slogan = words.addText("Slogan", Theme::kTitle).lines(3);
    words.addSpacer();
    card.status = words.addText("Status", Theme::kCaption);
    card.progress = words.addBar("Countdown", Theme::kBlue);
    card.button_finish = words.addButton("button_finishAndClose", "Continue", Role::confirm, close);
}

} // namespace game
