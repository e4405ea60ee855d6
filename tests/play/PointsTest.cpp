/*
 * Checks what one gain of points does: how it is scaled and limited, what text it returns and
 * whether it announces a job. Each test writes the shared player data directly, calls
 * updateParametr on the avatar, and then compares the fields, the returned text or the information
 * popup.
 */
#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "data/DataGame.h"
#include "data/GlobalFunctions.h"
#include "platform/ui/Text.h"
#include "support/ClockTest.h"

namespace game {

using PointsTest = ClockTest;

TEST_F(PointsTest, TheCoefficientScalesEveryKeyButThePastimes) {
    struct Case {
        const char* key;
        int count;
        bool useCoef;
        int gain;
    };
    // clang-format off
    const Case cases[] = {
        {"points_IT",       3, true,  6},
        {"points_business", 3, true,  6},
        {"points_business", 3, false, 3},
        {"points_cooking",  3, true,  3},
        {"points_music",    3, true,  3},
        {"points_dance",    3, true,  3},
        {"points_charm",    3, true,  6},
        {"points_IT",       0, true,  0},
        {"points_IT",      -2, true, -4},
    };
    // clang-format on
    PlayerData& player = playerData();
    // With 2, a scaled gain of 3 becomes 6 and a loss of 2 becomes 4, while cooking, music and
    // dance stay at 3.
    player.coefPoints = 2;
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        int& field = *player.pointsField(each.key);
        // Taken in each row, because the gains of earlier rows stay with the player.
        const int before = field;
        const int strength = player.points_strength;
        const std::string report = avatar().updateParametr(each.key, each.count, true, each.useCoef, true);

        EXPECT_EQ(field - before, each.gain);
        EXPECT_EQ(player.points_strength - strength, each.key == std::string("points_charm") ? each.gain : 0);
        const std::string shown = format("{0} +{1}", GlobalFunctions::getNameFromID(each.key), each.gain);
        EXPECT_EQ(report, each.count > 0 ? shown : "");
    }
}

TEST_F(PointsTest, StrengthFollowsCharmNoFurtherThanAHundredAndOtherKeysChangeNothing) {
    PlayerData& player = playerData();
    player.points_strength = 98;
    avatar().updateParametr("points_charm", 5);
    EXPECT_EQ(player.points_strength, 100);

    // The cap is already reached, so the report gives the real gain, 0, and not the 5 asked for.
    EXPECT_EQ(avatar().updateParametr("points_strength", 5, true, true, true),
              GlobalFunctions::getNameFromID("points_strength") + " +0");
    EXPECT_EQ(player.points_strength, 100);
}

TEST_F(PointsTest, APointThatOpensAJobAnnouncesIt) {
    // A job that wants points_IT and nothing else can be opened by that one field, which is then
    // set a single point short.
    const auto single = std::ranges::find_if(DataGame::dict_Jobs, [](const auto& row) {
        const PointsTable& needs = row.second->requirements;
        return needs.size() == 1 && needs.begin()->first == "points_IT";
    });
    ASSERT_NE(single, DataGame::dict_Jobs.end());
    const Job& job = *single->second;
    const int need = job.requirements.begin()->second;
    playerData().points_IT = need - 1;

    avatar().updateParametr("points_IT", 1, false);
    ASSERT_TRUE(gameUI().popup_Info->activeSelf());
    EXPECT_EQ(gameUI().text_titleInfo->text(), "New jobs are available!");
    EXPECT_NE(gameUI().text_textInfo->text().find(job.name), std::string::npos);

    // Closed by hand, so that the popup would be seen active if the next point announced the job
    // again.
    gameUI().popup_Info->setActive(false);
    avatar().updateParametr("points_IT", 1, false);
    EXPECT_FALSE(gameUI().popup_Info->activeSelf());
}

} // namespace game
