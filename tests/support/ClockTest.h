#pragma once

#include "core/GameTime.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "data/Records.h"
#include "data/SaveController.h"
#include "services/AdsManager.h"
#include "support/PlayTest.h"
#include "world/BuildObject.h"

namespace game {

// A game without the tutorial, on Monday morning of day 1, whose clock the test sets and steps.
class ClockTest : public PlayTest {
protected:
    ClockTest() {
        beginFreePlay();
        // No daily gift disturbs the balance, and no advertisement stops the clock.
        hub().adsManager->dict_interstitialADS.clear();
        playerData().nextDateGift = DateTime::fromDate(9000, 1, 1);
    }

    static constexpr float at(int hour, int minute = 0) { return GameTime::hours(hour) + float(minute); }

    void passMinutes(int count) {
        for (; count > 0; --count)
            waitFor([before = playerData().timeValue] { return playerData().timeValue != before; });
    }

    // Runs the one tick that reaches that minute.
    void tickTo(float minute) {
        playerData().timeValue = minute - 1;
        passMinutes(1);
    }

    void passMidnight() { tickTo(GameTime::kMinutesPerDay); }

    void expectMessage(const std::string& text) {
        EXPECT_TRUE(game.waitUntil([&] { return game.shows(text); }, 30)) << text;
    }

    static BuildObject& firstBuilding(const std::function<bool(const BuildObject&)>& fits) {
        for (const auto& [id, building] : sceneData().dict_builds)
            if (fits(*building))
                return *building;
        throw std::logic_error("the district has no such building");
    }

    static BuildObject& firstBuilding(typeBuilds type) {
        return firstBuilding([type](const BuildObject& building) { return building.typeBuild == type; });
    }

    static std::shared_ptr<PlayerData> savedRecord() { return SaveController::loadMyPlayer().value().player_data; }
};

} // namespace game
