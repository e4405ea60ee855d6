/*
 * Plays the game through a Driver with moves drawn by weight from a seeded Dice, and stops at the
 * first fault. The loop in play() runs rounds of moves, then checks the street and lets the day
 * pass at home. Moves go through attempt(), which takes a DriverError for a refusal and carries
 * on, then checks log and record and counts midnights; other exceptions climb to play(), which
 * adds the remembered moves to the message. Moves to a building share goTo(), which first gets the
 * avatar into the street.
 */
#include "player/Monkey.h"

#include "core/GameTime.h"
#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "data/ActionMyPlayer.h"
#include "data/DefaultsData.h"
#include "data/Records.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "platform/system/Keyboard.h"
#include "player/Student.h"
#include "world/BuildObject.h"
#include "world/ManagerJoystick.h"

namespace game {
namespace {

constexpr std::size_t kMovesRemembered = 40;
constexpr int kMovesInARound = 25;
constexpr int kMostRoundsInADay = 20;
constexpr int kMostActionsInANight = 40;
constexpr int kLatestWaking = 20;
constexpr int kMostStepsToSetOut = 10;
constexpr int kFinger = 3, kOtherFinger = 4;
constexpr float kLowNeed = 30;
constexpr double kLongestActionSeconds = 120;
constexpr float kNearby = 25;

bool inTheStreet() {
    return hasAvatar() && !DefaultsData::introMode && avatar().mode_visible == modeVisiblePlayer::none;
}

// Buildings without a rent count as infinitely dear, so one of them is returned only if nothing is
// for rent. The list must not be empty, as the result of the search is dereferenced at once.
std::string cheapestHome() {
    const auto rent = [](const auto& entry) {
        return entry.second->priceRent > 0 ? entry.second->priceRent : HUGE_VAL;
    };
    return std::ranges::min_element(sceneData().dict_builds, {}, rent)->first;
}

} // namespace

// The seed also fixes the character of the run: seed 7 relaunches and is rich, seed 10 does
// neither.
Monkey::Monkey(Driver& driver, std::uint64_t seed)
    : game_(driver), player_(driver), dice_(seed), relaunches_(seed % 2 == 1), rich_(seed % 5 != 0) {
    // Only the first error is kept, since later ones are often its consequences. Nothing is thrown
    // here, inside the game's own call; checkLogAndRecord() raises it after the move.
    redirectLog([this](std::string_view line) {
        if (line.starts_with("error: ") && loggedError_.empty())
            loggedError_ = line;
    });
}

// The log's callback holds this object's address, so it has to go before the object does.
Monkey::~Monkey() {
    redirectLog({});
}

void Monkey::play(int days) {
    try {
        listButtons();
        for (int rounds = 0; daysPlayed_ < days; ++rounds) {
            // The allowance adds up over the run: before the first midnight round 21 throws, after
            // three days round 81 does. Days that pass quickly thus leave rounds over for slow
            // ones.
            if (rounds > (daysPlayed_ + 1) * kMostRoundsInADay)
                throw std::runtime_error("the days do not pass");
            for (int moves = 0; moves < kMovesInARound; ++moves)
                attempt(chooseMove());
            checkStreet();
            attempt(&Monkey::seeTheDayOut);
        }
        // The last thing in the loop is a night at home, whose effects no street check has seen
        // yet.
        checkStreet();
    } catch (const std::exception& fault) {
        std::string report = format("{}\nat move {}, after:", fault.what(), movesMade);
        for (const std::string& move : lastMoves_)
            report += "\n  " + move;
        throw std::runtime_error(report);
    }
}

// The weights are relative and need not add up to 100. They sum to 98.5, so tapAround comes up in
// about 41% of draws, some ten times a round, and turnDevice in about 0.3%.
Monkey::Move Monkey::chooseMove() {
    // clang-format off
    static constexpr std::pair<double, Move> kMoves[] = {
        {40,  &Monkey::tapAround},
        {5,   &Monkey::tapPoint},
        {4,   &Monkey::drag},
        {5,   &Monkey::tapTwoAtOnce},
        {2,   &Monkey::type},
        {1,   &Monkey::holdKey},
        {5,   &Monkey::idle},
        {1,   &Monkey::stroll},
        {9,   &Monkey::visit},
        {4,   &Monkey::goOnDate},
        {8,   &Monkey::runErrand},
        {4,   &Monkey::passTime},
        {4,   &Monkey::followTutorial},
        {4,   &Monkey::changeFortune},
        {0.5, &Monkey::fallIll},
        {1,   &Monkey::leaveApplication},
        {0.3, &Monkey::turnDevice},
        {0.7, &Monkey::relaunch},
    };
    // clang-format on
    std::vector<double> weights;
    for (const auto& [weight, move] : kMoves)
        weights.push_back(weight);
    return kMoves[dice_.weighted(weights)].second;
}

// The checks run after a refused move too, because it may have changed the game before it was
// refused.
void Monkey::attempt(Move move) {
    ++movesMade;
    try {
        (this->*move)();
    } catch (const DriverError& refusal) {
        // The screen need not allow what comes into a monkey's head.
        note(format("  refused: {}", refusal.what()));
    }
    checkLogAndRecord();
    countDays();
}

// A move that notes itself before it acts, as tapPoint() does, is the last line of the report if
// it brings out a fault.
void Monkey::note(const std::string& move) {
    const std::string when =
        hasAvatar() ? format("day {} minute {}", playerData().day, playerData().timeValue) : "menu";
    lastMoves_.push_back(format("{}: {}", when, move));
    if (onMove)
        onMove(lastMoves_.back());
    if (lastMoves_.size() > kMovesRemembered)
        lastMoves_.pop_front();
}

void Monkey::tapAround() {
    // One to six taps. The control is chosen anew each time, as the previous tap may have changed
    // the screen; when there is none, the turn only waits.
    for (std::size_t taps = 1 + dice_.below(6); taps > 0; --taps) {
        if (GameObject* control = chooseControl())
            tap(*control);
        // Often before anything has slid into place.
        game_.wait(dice_.chance(0.5) ? 0 : dice_.between(0, 0.6));
    }
}

void Monkey::tapPoint() {
    const Vec2 point = anyPoint();
    note(format("tap at {:.0f} {:.0f}", point.x, point.y));
    // Press and release both come before the game's next step.
    Interface::pointerDown(kFinger, point);
    Interface::pointerUp(kFinger, point);
    game_.step();
}

void Monkey::drag() {
    // Three drags in ten start at any point, as do those for which no control can be found.
    const GameObject* control = dice_.chance(0.7) ? chooseControl() : nullptr;
    const Vec2 from = control ? Interface::visibleRect(*control).center() : anyPoint();
    const Vec2 to = anyPoint();
    note(format("drag from {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    Interface::pointerDown(kFinger, from);
    // The finger travels in uneven jumps: from x = 100 to x = 500 it passes 140 and 260 before it
    // arrives.
    for (const float share : {0.1f, 0.4f, 1.0f}) {
        Interface::pointerMove(kFinger, glm::mix(from, to, share));
        game_.wait(dice_.between(0, 0.1));
    }
    Interface::pointerUp(kFinger, to);
    Interface::wheel(from, static_cast<float>(dice_.between(-5, 5)));
    game_.step();
}

// One finger stays on its control, or on the joystick, while the other changes the screen under it.
void Monkey::tapTwoAtOnce() {
    const GameObject* held = dice_.chance(0.2) ? &hub().managerJoystick->object() : chooseControl();
    if (!held)
        return;
    // The point is worked out once, before the second finger taps. That tap may destroy the held
    // control, so `held` must not be used after it.
    const Vec2 point = Interface::visibleRect(*held).center();
    note("hold " + held->path());
    Interface::pointerDown(kOtherFinger, point);
    Interface::pointerMove(kOtherFinger, point + Vec2(4, -4));
    if (GameObject* control = chooseControl())
        tap(*control);
    game_.wait(dice_.chance(0.7) ? 0 : dice_.between(0, 1));
    note("let go");
    Interface::pointerUp(kOtherFinger, point);
    game_.step();
}

void Monkey::type() {
    static constexpr const char* kTexts[] = {
        "250", "Алёна", "0",         "7",     "Alex", "-5",   "1e99",     "99999999999999999999",
        "0.5", " ",     "<b><size=", "{0}%s", "nan",  "🙂", "\xff\xc3", "a/../*|\"\\"};
    if (!Interface::fieldHasFocus())
        return;
    // The plain number comes up a little more than half the time, so that amount fields often get
    // something they can use. The note gives the index and not the text, one of which is not valid
    // UTF-8.
    const std::size_t text = dice_.chance(0.5) ? 0 : dice_.below(std::size(kTexts));
    note(format("type text {}", text));
    Interface::typeText(kTexts[text]);
    if (dice_.chance(0.3))
        Interface::pressKey(dice_.chance(0.5) ? "Backspace" : "Return");
}

void Monkey::holdKey() {
    static constexpr const char* kKeys[] = {"Left", "Right", "Up", "Down", "W", "Escape", "Return"};
    const char* key = dice_.pick(kKeys);
    note(format("hold the key {}", key));
    // The key stays down during all the taps, so that the screens they open meet a key that is
    // already held.
    Keyboard::press(key);
    tapAround();
    Keyboard::release(key);
}

void Monkey::idle() {
    note("wait");
    // About one wait in 33 may last up to 45 seconds, the others at most 2.
    game_.wait(dice_.between(0, dice_.chance(0.03) ? 45 : 2));
}

void Monkey::stroll() {
    if (!inTheStreet())
        return;
    const BuildObject& door = *dice_.pick(sceneData().dict_builds).second;
    const Vec3 way = door.effect_open_pos - avatar().object().position();
    note("walk towards " + door.idBuild);
    // Goes at most 25 units: a door 100 units away shortens the way to a quarter, one 10 units
    // away is walked to in full. The small addend avoids a division by zero at the door itself.
    game_.walkTo(avatar().object().position() + way * std::min(1.0f, kNearby / (glm::length(way) + 1e-3f)));
}

void Monkey::leaveForStreet() {
    // The street is looked for before the count, so reaching it with the tenth step still
    // succeeds. The failure is a DriverError, which attempt() treats as a refusal.
    for (int steps = 0; !inTheStreet() || !joystickIsFree(); ++steps) {
        if (steps == kMostStepsToSetOut)
            throw DriverError("the avatar cannot set out");
        stepTowardsStreet();
    }
}

void Monkey::goTo(const BuildObject& building) {
    // On the way to the street the district may be loaded anew and its buildings with it. The Ref
    // shows whether this one is still there; the plain reference must not be used after
    // leaveForStreet().
    const Ref<const BuildObject> door = &building;
    leaveForStreet();
    if (!door)
        throw DriverError("the district was loaded anew");
    note("go to " + door->idBuild);
    // The jump ends short of the building, and the rest is walked, so that the avatar arrives at
    // the door on foot.
    avatar().setPosition(door->object().position() - kForward * 3.5f);
    game_.wait(0.1);
    game_.walkTo(door->effect_open_pos);
    game_.wait(0.1);
}

void Monkey::visit() {
    if (!hasAvatar())
        return;
    const PlayerData& record = playerData();
    const BuildObject* place = dice_.pick(sceneData().dict_builds).second;
    // Places that matter to this life: the employer, one home, one company and the nearest shop of
    // some kind. Six times in ten one of them replaces the random building, unless its id has no
    // building in the district.
    std::vector<std::string> haunts{record.jobData->idCompany};
    if (!record.realty.empty())
        haunts.push_back(dice_.pick(record.realty).first);
    if (!record.companies.empty())
        haunts.push_back(dice_.pick(record.companies).second->idBuild);
    using enum typeBuilds;
    static constexpr typeBuilds kShops[] = {apartment,     supermarket, butik, barbershop,
                                            carDealirship, university,  casino};
    haunts.push_back(Player::nearest(dice_.pick(kShops)));
    if (const Ref<BuildObject> haunt = findRow(sceneData().dict_builds, dice_.pick(haunts)); haunt && dice_.chance(0.6))
        place = haunt;

    goTo(*place);
    if (playerData().health < PlayerData::kFullNeed && dice_.chance(0.8))
        changeFortune();
    if (dice_.chance(0.6))
        tapAny({"ButtonWork", "Button_Visit"});
    tapAround();
}

bool Monkey::beginLongAction() {
    if (!hasAvatar() || !playerData().currentBuild)
        return false;
    player_.closePopups();
    std::vector<std::string> rows;
    std::vector<double> weights;
    for (const auto& [id, action] : gameUI().actions) {
        // Debt counts as an empty purse, so with a balance of -50 an action that costs nothing
        // still qualifies.
        if (action->time > 0 && action->price <= std::max(playerData().balance, 0.0)) {
            rows.push_back("contentActions/" + id);
            // Squaring favours long actions: one of 120 minutes is four times as likely as one of
            // 60.
            weights.push_back(action->time * action->time);
        }
    }
    // The test for empty rows must come first, as there would be no row for the drawn index.
    return !rows.empty() && tapAny({rows[dice_.weighted(weights)].c_str()});
}

void Monkey::awaitEndOfAction() {
    // Frozen time ends the wait as well, so the action may still be unfinished on return. A
    // timeout is no DriverError, so attempt() lets it end the run.
    if (!game_.waitUntil([] { return hub().speedTime == 1 || Time::frozen(); }, kLongestActionSeconds))
        throw std::runtime_error("an action does not end");
}

// Taps about while an action runs, so that the clock's events find screens open.
void Monkey::passTime() {
    if (!beginLongAction())
        return;
    if (dice_.chance(0.6))
        tapAround();
    awaitEndOfAction();
}

// Stays at home until midnight, and on until an hour of the next day that the dice choose, so that the rounds find
// the shops open and the shifts running as often as the streets empty.
void Monkey::seeTheDayOut() {
    const int today = playerData().day;
    // A minute of the next day, anywhere in its first 20 hours: 450 means half past seven.
    const double wakingMinute = dice_.between(0, kLatestWaking * GameTime::kMinutesPerHour);
    // Without a home it goes to the cheapest one for rent, where the next tap tries to rent it.
    // Taps that find no button change nothing.
    goTo(*sceneData().dict_builds.at(Player::home().empty() ? cheapestHome() : Player::home()));
    tapAny({"Button_RentRealty"});
    tapAny({"Button_Visit"});
    // Both parts are needed: the minute alone could already be reached this evening, before
    // midnight.
    const auto awake = [&] { return playerData().day > today && playerData().timeValue >= wakingMinute; };
    for (int actions = 0; actions < kMostActionsInANight && !awake(); ++actions) {
        // Food is topped up only when it runs low, while energy is set to the same low value
        // before every action, whatever the last one did to it.
        if (playerData().food < kLowNeed)
            playerData().food = PlayerData::kFullNeed;
        playerData().energy = kLowNeed;
        if (!beginLongAction())
            return;
        awaitEndOfAction();
    }
}

void Monkey::followTutorial() {
    if (!hasAvatar() || playerData().task_tutorial_number == 0)
        return;
    if (dice_.chance(0.15)) {
        note("skip the tutorial");
        playerData().task_tutorial_number = 0;
        playerData().timeValue += 10;
        return game_.restart();
    }
    note(format("follow the tutorial from step {}", playerData().task_tutorial_number));
    // Goes on for 1 to 30 steps: from step 12 it studies until some step from 13 to 42.
    Student(game_, {.choice = static_cast<int>(dice_.below(2))})
        .studyUntil(playerData().task_tutorial_number + 1 + static_cast<int>(dice_.below(30)));
}

void Monkey::changeFortune() {
    if (!hasAvatar())
        return;
    note("change fortune");
    PlayerData& record = playerData();
    for (float* need : {&record.energy, &record.food, &record.emotions})
        *need = static_cast<float>(dice_.between(kLowNeed, PlayerData::kFullNeed));
    record.health = PlayerData::kFullNeed;
    // A rich monkey gets 10,000 to 3,000,000 nine times in ten; otherwise, and for a poor one
    // throughout, the balance lies between -50 and 300, so that debt occurs too.
    record.balance = std::round(rich_ && dice_.chance(0.9) ? dice_.between(1e4, 3e6) : dice_.between(-50, 300));
    // Not every kind of points has a field in the record, hence the test for null. Each field
    // gains 0 to 19, and a poor monkey skips the loop.
    for (int kind = 1; rich_ && kind <= static_cast<int>(TypePoints::points_dance); ++kind)
        if (int* points = record.pointsField(static_cast<TypePoints>(kind)))
            *points += static_cast<int>(dice_.below(20));
}

// The ambulance comes within five minutes, to whatever is open by then.
void Monkey::fallIll() {
    if (!hasAvatar() || DefaultsData::introMode)
        return;
    note("fall ill");
    playerData().health = static_cast<float>(dice_.between(1, 50));
    // Makes 5 to 30 taps. They may end the life or lead to the menu, so the avatar is asked for
    // again before health is restored.
    for (int bursts = 0; bursts < 5; ++bursts)
        tapAround();
    // A whole cure takes days.
    if (hasAvatar() && dice_.chance(0.85))
        playerData().health = PlayerData::kFullNeed;
}

void Monkey::leaveApplication() {
    note("pause and resume the application");
    game_.setPaused(true);
    game_.setPaused(false);
}

void Monkey::turnDevice() {
    static constexpr std::pair<int, int> kSizes[] = {{1280, 720}, {2340, 1080}, {1024, 768}};
    // The driver's options and the system's screen size are changed together, so that they agree.
    std::tie(game_.options.width, game_.options.height) = dice_.pick(kSizes);
    note(format("resize to {}x{}", game_.options.width, game_.options.height));
    System::setScreenSize(game_.options.width, game_.options.height);
}

void Monkey::relaunch() {
    // With an even seed the move is still drawn and counted, but does nothing.
    if (!relaunches_)
        return;
    const bool killed = dice_.chance(0.5);
    note(killed ? "kill and launch" : "quit and launch");
    if (killed)
        game_.kill();
    game_.options.language = dice_.chance(0.5) ? Language::russian : Language::english;
    // The date stays or moves on by one or two days, never back, and only if the driver was given
    // one.
    if (game_.options.date)
        game_.options.date = game_.options.date->addDays(static_cast<int>(dice_.below(3)));
    game_.restart();
}

} // namespace game
