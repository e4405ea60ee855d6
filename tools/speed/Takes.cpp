/*
 * Builds the list of timed takes from small acts on the player. Helpers such as `look`, `scroll`
 * and `ride` return closures, so making the list plays nothing; the work happens when `prepare`
 * and then `play` are called. The acts share the running game's state, such as the player's
 * record, the hub and the avatar, so each starts from what the one before it left behind.
 */
#include "speed/Takes.h"

#include "core/GameTime.h"
#include "core/GameUI.h"
#include "core/Hub.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "data/DefaultsData.h"
#include "data/PlayerData.h"
#include "platform/ui/ScrollList.h"
#include "scenes/district/StreetPlan.h"
#include "world/BuildObject.h"

namespace game {
namespace {

using Act = std::function<void(Player&)>;
using namespace StreetPlan;

constexpr int kNoon = 12;
constexpr int kAfternoon = 17;
constexpr int kNight = 22;
constexpr double kLookSeconds = 3;
constexpr double kIntroLimitSeconds = 60;
constexpr float kScrollSpeed = 12;
constexpr int kScrollFrames = 240;

// The middle block of the street with the most in view, along its fronts and along its back, where its buildings hide
// the avatar.
constexpr int kBusiestStreet = 1;
constexpr float kFronts = frontZ(kBusiestStreet) - kFrontPavement / 2;
constexpr float kBacks = frontZ(kBusiestStreet - 1) + kLotDepth + kPavement / 2;
constexpr float kWest = blockWest(1);
// One block further on, so a walk from west to east passes a whole block.
constexpr float kEast = kWest + kBlockWidth;

// Sets the same hour and needs on every call, then waits, so that what the move sets off in those
// seconds falls into the preparation.
void standAt(Player& player, Vec3 place, int hour) {
    PlayerData& record = playerData();
    record.timeValue = GameTime::hours(hour);
    record.energy = record.emotions = record.food = 90;
    avatar().setPosition(place, hub().pointMyPlayer);
    player.wait(kLookSeconds);
}

Take walk(std::string name, float z, int hour) {
    return {std::move(name),
            [=](Player& player) {
                standAt(player, {kWest, 0, z}, hour);
            },
            [=](Player& player) {
                player.game.walkTo({kEast, 0, z});
            }};
}

Act atDoor(std::string id) {
    // The building is looked up when the act runs, not when the list is made, so the scene data
    // must hold it only by then.
    return [id](Player& player) { standAt(player, sceneData().dict_builds.at(id)->effect_open_pos, kNoon); };
}

void inTheStreet(Player& player) {
    standAt(player, {kWest, 0, kFronts}, kNoon);
}

void beforeDusk(Player& player) {
    standAt(player, {kWest, 0, kFronts}, kAfternoon);
}

Act look(std::vector<std::string> taps) {
    return [taps](Player& player) {
        // The taps go in the order given. With none, as for the main menu, the act is just the
        // wait.
        for (const std::string& target : taps)
            player.press(target);
        player.wait(kLookSeconds);
    };
}

// The same, and then every list on the screen runs to and fro.
Act scroll(std::vector<std::string> taps) {
    return [taps](Player& player) {
        look(taps)(player);
        float speed = kScrollSpeed;
        for (int frame = 0; frame < kScrollFrames; ++frame, player.game.step()) {
            bool moved = false;
            for (ScrollList* list : gameUI().object().getAllInChildren<ScrollList>()) {
                const float before = list->offset();
                list->scrollBy(list->running() ? speed : 0);
                moved |= list->offset() != before;
            }
            // One speed serves all lists, and it turns only after a frame in which none moved. A
            // single list with 30 units to go, stopping at its end, moves for three frames at 12,
            // stands still in the fourth and runs back from the fifth.
            speed = moved ? speed : -speed;
        }
    };
}

Act inside(std::string id) {
    // The takes use this to prepare, so entering the building is not timed.
    return [id](Player& player) {
        atDoor(id)(player);
        look({"Button_Visit"})(player);
    };
}

Act ride(std::string way) {
    return [way](Player& player) {
        look({way, "id_d1_cinema_1", "button_GO"})(player);
        // The wait in `look` comes first and gives the panel time to appear; without it, a panel
        // not yet there would pass for a finished ride.
        player.waitUntil([&player] { return !player.game.find("panel_Moving"); }, "the ride to end");
    };
}

void toMenu(Player& player) {
    gameUI().exitInMainMenu();
    player.game.wait(1);
}

void rideIn(Player& player) {
    player.waitUntil([] { return !DefaultsData::introMode; }, "the train to arrive", kIntroLimitSeconds);
}

void raceTheClock(Player& player) {
    // Nothing here sets the speed back; the benchmark restarts the game before each take.
    hub().speedTime = 60;
    player.wait(kLookSeconds);
}

} // namespace

// The order matters: the intro has to end before the tutorial's number is set to 0, and the
// restart follows that change. The avatar is left at the west end at noon.
void beginFreePlay(Player& player) {
    player.createHero(sex::male);
    rideIn(player);
    playerData().task_tutorial_number = 0;
    player.game.restart();
    inTheStreet(player);
}

void stroll(Player& player) {
    player.game.walkTo({kEast, 0, kFronts});
    player.game.walkTo({kWest, 0, kFronts});
}

// The names are more than labels: the benchmark matches the chosen words against them, prints them
// in a column 18 wide and uses them as file names for pictures, so they should stay short and hold
// no slash.
std::vector<Take> allTakes() {
    // Only the way to the new hero is preparation; the arrival itself is what the intro take
    // times.
    const auto newGame = [](Player& player) {
        toMenu(player);
        player.createHero(sex::female);
    };
    // clang-format off
    return {
        walk("street by day",    kFronts, kNoon),
        walk("street by night",  kFronts, kNight),
        walk("cutaway by day",   kBacks,  kNoon),
        walk("cutaway by night", kBacks,  kNight),
        {"racing into night", beforeDusk,                         raceTheClock},
        {"groceries, scroll", atDoor("id_d1_supermarket_6"),      scroll({"Button_Visit"})},
        {"books, scroll",     inTheStreet,                        scroll({"Button_MobileMenu", "List_books"})},
        {"jobs, scroll",      inTheStreet,                        scroll({"Button_MobileMenu", "List_job"})},
        {"recipes, scroll",   inTheStreet,                        scroll({"Button_MobileMenu", "List_recipes"})},
        {"dishes, scroll",    atDoor("id_d1_restaurant_1"),       scroll({"Button_Visit"})},
        {"boutique",          atDoor("id_d1_boutique_1"),         look({"Button_Visit"})},
        {"showroom",          atDoor("id_d1_carDealership_1"),    look({"Button_Visit"})},
        {"people, scroll",    inside("id_d1_bar_2"),              scroll({"button_Humans"})},
        {"player screen",     inTheStreet,                        look({"button_PlayerMenu"})},
        {"taxi ride",         inside("id_d1_bar_2"),              ride("button_taxi")},
        {"metro ride",        inside("id_d1_bar_2"),              ride("button_metro")},
        {"navigator, scroll", inTheStreet,                        scroll({"Button_Minimap"})},
        {"main menu",         toMenu,                             look({})},
        {"intro",             newGame,                            rideIn},
    };
    // clang-format on
}

} // namespace game
