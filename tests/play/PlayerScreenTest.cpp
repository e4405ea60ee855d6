/*
 * Opens the player's own screen and checks the figures it shows, the switching between saved looks
 * and the points offered for watching a video; looks are saved through the avatar beforehand, so
 * that there is something to leaf through.
 */
#include "core/MyPlayer.h"
#include "support/ClockTest.h"

namespace game {
namespace {

class PlayerScreenTest : public ClockTest {
protected:
    // Works on a copy of the look being worn; once saved, the new look is the last in the row and
    // the one worn.
    static void buyLook(int charm) {
        structClothesPlayer look = playerData().clothes.at(playerData().idLook);
        look.points_charm = charm;
        avatar().save_Clothes(look);
    }

    int stars() const {
        int count = 0;
        for (int star = 1; star <= 5; ++star)
            count += game.find(format("starCharmActiveObject_{}", star)) != nullptr;
        return count;
    }
};

TEST_F(PlayerScreenTest, ChangesBetweenTheSavedLooks) {
    buyLook(6);
    buyLook(3);
    playerData().weight = 70.25f;
    playerData().points_charm = 4;
    game.tap("button_PlayerMenu");
    EXPECT_EQ(game.textOf("text_nameMyPlayer"), playerData().namePlayer + " (Points X1)");
    EXPECT_EQ(game.textOf("text_currentWeight"), "70.2");
    // Own charm 4 plus 3 from the look worn. One look to the left it is 4 + 6 = 10.
    EXPECT_EQ(game.textOf("text_ValueParametr_2"), "7");
    EXPECT_EQ(stars(), 3);
    EXPECT_EQ(game.find("buttonRightLook"), nullptr);

    game.tap("buttonLeftLook");
    EXPECT_EQ(game.textOf("text_ValueParametr_2"), "10");
    EXPECT_EQ(stars(), 0);
    game.tap("buttonLeftLook");
    EXPECT_EQ(playerData().idLook, playerData().clothes.front().first);
    EXPECT_EQ(game.find("buttonLeftLook"), nullptr);

    game.tap("button_closePlayer");
    EXPECT_EQ(hub().type_place, TypePlace::main);
    EXPECT_TRUE(hub().camera_main->activeSelf());
}

TEST_F(PlayerScreenTest, ExplainsASkillAndOffersItsPointsForAVideo) {
    buyLook(3);
    game.tap("button_PlayerMenu");
    game.tap("points_cooking");
    EXPECT_TRUE(game.shows("How to get:\n- Books (3 levels)."));
    EXPECT_EQ(game.find("ButtonsAds"), nullptr);
    game.tap("button_closeInfo");

    game.tap("points_charm");
    EXPECT_TRUE(game.textOf("popup_Info/text_titleInfo").ends_with(" (+3)"));
    const int charm = playerData().points_charm;
    game.tap("ButtonsAds");
    tapWhenReady("AdCard/button_finishAndClose");
    game.wait(1.5);
    // The base charm, 3 from the look as in the popup's title, and 2 for the video.
    EXPECT_EQ(game.textOf("text_ValueParametr_2"), numberText(charm + 3 + 2));
}

} // namespace
} // namespace game
