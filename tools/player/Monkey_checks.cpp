/*
 * Decides after each move, and more strictly in the street, whether the game is still sound. The
 * record's values are held against fixed limits, the street against what must be closed or
 * switched off there, and the footprint against the first one measured. A broken rule throws a
 * plain runtime_error, which attempt() does not take for a refusal, so it ends the run with a
 * report. Days are counted here too, and that count ends play().
 */
#include "core/GameTime.h"
#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "data/ActionMyPlayer.h"
#include "data/Records.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/EntityTable.h"
#include "platform/scene/World.h"
#include "player/Monkey.h"
#include "world/BuildObject.h"

#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace game {
namespace {

// Closed lists keep their last rows, and possessions and contacts have objects of their own; all of that has a limit.
constexpr Monkey::Footprint kAllowance{.entities = 20000, .pendingCalls = 120, .heapKilobytes = 20000};
constexpr double kMostMoney = 1e10;

void require(bool holds, std::string_view fault) {
    if (!holds)
        throw std::runtime_error(std::string(fault));
}

// Both limits are allowed. The condition is written as a negated "within" so that NaN, for which
// every comparison is false, fails as well.
void requireWithin(std::string_view name, double value, double least, double most) {
    if (!(value >= least && value <= most))
        throw std::runtime_error(format("{} is {}, outside {} to {}", name, value, least, most));
}

std::size_t heapBytes() {
#ifdef __SANITIZE_ADDRESS__
    // Under AddressSanitizer its own allocator serves the program, so the C library's figures
    // would not show the heap.
    return __sanitizer_get_current_allocated_bytes();
#else
    // Large blocks are mapped separately and missing from the first figure, so the second is
    // added.
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

} // namespace

void Monkey::checkLogAndRecord() {
    // This comes before the test for an avatar, so that errors logged in the menu count too.
    require(loggedError_.empty(), loggedError_);
    if (!hasAvatar())
        return;
    const PlayerData& record = playerData();
    requireWithin("energy", record.energy, 0, 100);
    requireWithin("food", record.food, 0, 100);
    // A purchase or a reply may carry the mood past its limits, until the next tick.
    requireWithin("emotions", record.emotions, -100, 300);
    requireWithin("intox", record.intox, 0, 100);
    requireWithin("health", record.health, 0, 100);
    requireWithin("weight", record.weight, 30, 200);
    requireWithin("balance", record.balance, -kMostMoney, kMostMoney);
    // Two days' worth of minutes leaves room for a time that has run past midnight before the day
    // is changed.
    requireWithin("timeValue", record.timeValue, 0, 2 * GameTime::kMinutesPerDay);
    requireWithin("dayWeek", record.dayWeek, 1, GameTime::kDaysPerWeek);
    for (const auto& [id, car] : record.cars)
        requireWithin("petrol", car->petrol, 0, car->petrolMax);
    for (const auto& [id, home] : record.realty)
        for (const auto& [idProduct, product] : home->inv_products)
            requireWithin("a stock of groceries", product->count, 0, kMostMoney);
    // A speed other than 1 is right only while some action is selected.
    require(hub().speedTime == 1 || hub().selectedAction, "the clock races without an action");
}

void Monkey::checkStreet() {
    // The checks below hold only in the street. The way back does not go through attempt(), so the
    // record is checked again after it.
    returnToStreet();
    checkLogAndRecord();
    // Renting a home and managing a company happen at the door.
    require(!playerData().currentBuild || avatar().current_buildObject, "the record has the walking avatar indoors");
    // A lecture that was begun on the phone goes on after the phone is put away, and past midnight's advertisement.
    while (hub().selectedAction && hub().selectedAction->type == typeActions::lecture && hub().speedTime != 1) {
        awaitEndOfAction();
        // Screens may have opened during the wait, so the way back is taken again before the
        // lecture is looked at anew.
        returnToStreet();
    }
    require(hub().speedTime == 1 && hub().mode != modeGame::doAction, "an action runs in the street");
    require(!hub().choosedHuman, "a conversation goes on while the avatar walks");
    require(!gameUI().panel_ItemActions->activeSelf() && !gameUI().panel_Actions->activeSelf(),
            "a place's actions are offered in the street");
    require(hub().camera_main->activeSelf() && hub().light_sun->activeSelf(), "the street is not in view");
    for (const GameObject* camera : {hub().camera_dialog, hub().camera_boutique, hub().camera_beauty_salon})
        require(!camera->activeSelf(), camera->name() + " is on in the street");
    const Vec3 place = avatar().object().position();
    // The hospital serves as a fixed landmark: without a path to it, the avatar stands off the
    // walkable ground or is cut off from the town.
    require(!NavMesh::current()->findPath(place, sceneData().hospital->effect_open_pos).empty(),
            format("the avatar walks outside the town, at ({:.1f}, {:.1f}, {:.1f})", place.x, place.y, place.z));
    checkFootprint();
}

void Monkey::checkFootprint() {
    const Footprint now{liveEntityCount(), World::current().scheduler.pendingCount(),
                        static_cast<int>(heapBytes() / 1024)};
    note(format("in the street: {} entities, {} pending calls, {} KB", now.entities, now.pendingCalls,
                now.heapKilobytes));
    // Zero entities means that nothing has been measured yet, so the first visit sets the baseline
    // and passes.
    if (first.entities == 0)
        first = now;
    const std::pair<const char*, int Footprint::*> measures[] = {{"the number of entities", &Footprint::entities},
                                                                 {"the number of calls", &Footprint::pendingCalls},
                                                                 {"the heap", &Footprint::heapKilobytes}};
    for (const auto& [name, measure] : measures) {
        // The maximum is updated before the test, so it includes a value that fails. The limit
        // hangs on the first visit, not the last, so slow growth adds up: from 5,000 entities it
        // allows 25,000.
        most.*measure = std::max(most.*measure, now.*measure);
        requireWithin(name, now.*measure, 0, first.*measure + kAllowance.*measure);
    }
}

void Monkey::countDays() {
    const int day = hasAvatar() ? playerData().day : 0;
    // Day 5 to 6 counts one, and a new life that falls from day 9 to 1 counts none. Coming from
    // the menu, where the day is 0, a record at day 7 does not count seven either.
    if (lastDay_ != 0)
        daysPlayed_ += std::max(day - lastDay_, 0);
    lastDay_ = day;
}

} // namespace game
