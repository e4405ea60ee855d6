#pragma once

#include "core/GameUI.h"
#include "core/Panel_Dialog.h"
#include "data/ActionMyPlayer.h"
#include "data/DataGame.h"
#include "platform/storage/Files.h"
#include "player/Player.h"
#include "support/ClockTest.h"

namespace game {

// A game in free play, with the steps of everyday life.
class LifeTest : public ClockTest {
protected:
    static constexpr const char* kHome = "id_d1_apartment_r_1";

    void SetUp() override {
        // No advertisement interrupts the nights.
        Files::write(Files::dataPath("settings.json"), R"({"testModeVideo": true})");
        relaunch();
    }

    static void fillNeeds() {
        PlayerData& player = playerData();
        player.energy = player.emotions = player.food = 90;
    }

    // Hurries the clock to that moment, with a hero who wants for nothing.
    void passUntil(int day, float minute) {
        const auto reached = [=] {
            return std::pair(playerData().day, playerData().timeValue) >= std::pair(day, minute);
        };
        waitFor(
            [&] {
                fillNeeds();
                hub().speedTime = reached() ? 1 : 60;
                return reached();
            },
            300);
    }

    // Taps a row of the action list and waits for the action to end.
    void perform(const std::string& row) {
        game.tap(row);
        ASSERT_EQ(hub().mode, modeGame::doAction) << row;
        waitFor([] { return hub().mode == modeGame::none; });
    }

    void visit(const std::string& id) {
        game.walk(id);
        game.tap("Button_Visit");
    }

    void rentHome() {
        game.walk(kHome);
        game.tap("Button_RentRealty");
    }

    void closePopups() { Player(game).closePopups(); }

    void furnish(const std::string& goodsId) {
        playerData().homeItems[kHome].push_back(DataGame::dict_HomeGoods.at(goodsId));
    }
};

} // namespace game
