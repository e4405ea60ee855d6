/*
 * Drives the game purely through lines of text, as an outside program would, and reads the JSON
 * that runCommand returns. Every reply carries "ok"; a refused line also carries an "error" with
 * the reason. The helpers wrap this: run expects success, expectRefusal expects failure with a
 * given piece of text, and player and element pick parts out of the "state" and "ui" replies. Most
 * effects are therefore checked by sending a further command.
 */
#include "driver/Commands.h"
#include "driver/Reports.h"
#include "platform/storage/Files.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

class DriverCommandsTest : public PlayTest {
protected:
    Json run(const std::string& line) {
        const Json reply = Json::parse(runCommand(game, line));
        EXPECT_EQ(reply["ok"], true) << line << ": " << reply;
        return reply;
    }

    Json player() { return run("state")["player"]; }

    // Finds the first element whose path ends in the whole name: "job_1" matches ".../job_1" but
    // not ".../old_job_1". Gives a null value when there is none.
    Json element(const std::string& name) {
        // Held in a variable because the loop walks over a part of it; a temporary reply would be
        // gone before the first pass.
        const Json reply = run("ui");
        for (const Json& each : reply["elements"])
            if (each["path"].get<std::string>().ends_with("/" + name))
                return each;
        return {};
    }

    void expectRefusal(const std::string& line, const std::string& why) {
        const Json reply = Json::parse(runCommand(game, line));
        EXPECT_EQ(reply["ok"], false) << line;
        // A reply without "error" is read as empty text, so the check fails with a message instead
        // of throwing.
        EXPECT_THAT(reply.value("error", ""), testing::HasSubstr(why)) << line;
    }
};

TEST_F(DriverCommandsTest, AGameIsMadeWalkedAndLeftInWords) {
    EXPECT_TRUE(player().is_null());
    // The typed text keeps its space, and Backspace takes off the last letter: "Al exx" becomes
    // "Al ex".
    for (const char* line : {"tap enteredName", "type Al exx", "key Backspace down", "key Backspace up",
                             "tap button_Begin", "wait 20", "set task_tutorial_number 0", "set jobData.dayWork 4"})
        run(line);
    EXPECT_EQ(player()["namePlayer"], "Al ex");
    EXPECT_EQ(player()["jobData"]["dayWork"], 4);

    const Json start = run("state")["position"];
    const Json building = run("city")["buildings"][0];
    // Compares x and z only, at indices 0 and 2, and leaves height out.
    const auto standsAt = [this](const Json& point) {
        const Json position = run("state")["position"];
        return std::hypot(double(position[0]) - double(point[0]), double(position[2]) - double(point[2])) < 2.5;
    };
    run("walk " + building["idBuild"].get<std::string>());
    EXPECT_TRUE(standsAt(building["door"]));
    run(format("walkto {} {}", double(start[0]), double(start[2])));
    EXPECT_TRUE(standsAt(start));

    const double minute = player()["timeValue"];
    run("app pause");
    run("wait 5");
    run("app resume");
    run("wait 3");
    // Five seconds pass while paused and three after resuming. Only the three may count: a clock
    // that ran on would be at minute + 8, well outside the tolerance.
    EXPECT_NEAR(player()["timeValue"], minute + 3, 1);

    run("set balance 123.5");
    run("app restart");
    run("wait 1");
    EXPECT_EQ(player()["balance"], 123.5);
    run("app quit");
    for (const char* line : {"wait 1", "state", "city", "ui", "tap Button_MobileMenu"})
        expectRefusal(line, "the game has quit");
}

TEST_F(DriverCommandsTest, RawTouchesAndTheWheelReachTheScreen) {
    beginFreePlay();
    const Json rect = element("Button_MobileMenu")["rect"];
    for (const char* phase : {"down", "move", "up"})
        run(format("touch {} {} {}", phase, double(rect[0]) + 20, double(rect[1]) + 20));
    for (const char* line : {"wait 1.5", "tap List_job", "wait 1.5"})
        run(line);

    const double top = element("job_1")["rect"][1];
    run("wheel 600 400 -1");
    EXPECT_LT(element("job_1")["rect"][1], top);
    EXPECT_EQ(element("buttonGetJob")["enabled"], false);
    run("tap text=2");
    EXPECT_EQ(element("text_NameDistrict")["text"], "Bronx");
}

TEST_F(DriverCommandsTest, PicturesAndFramesAreDrawn) {
    // The space in the name shows that shot takes the rest of the line as one path.
    const std::string picture = Files::dataPath("a picture.png");
    run("shot " + picture);
    EXPECT_TRUE(Files::read(picture).starts_with("\x89PNG"));
    EXPECT_GT(run("frames 2")["triangles"], 0);
    expectRefusal("shot /no/such/folder/a.png", "/no/such/folder");
}

TEST_F(DriverCommandsTest, BadInputIsRefusedWithAReasonAndTheGameGoesOn) {
    expectRefusal("set balance 1", "no avatar");
    expectRefusal("walkto 0 0", "not out in the street");
    // The two refusals above need a game without an avatar, so they come before free play begins.
    // The table then covers missing words, numbers out of range and unknown names; its \xFF is not
    // valid UTF-8, yet the reply must still be readable JSON.
    beginFreePlay();
    // clang-format off
    const std::pair<const char*, const char*> refusals[] = {
        {"",                    "missing"},
        {"dance \xFF",          "no command"},
        {"wait",                "missing"},
        {"wait -1",             "not a number"},
        {"wait nan",            "not a number"},
        {"wait 1e99",           "not a number"},
        {"wait 2s",             "not a number"},
        {"tap",                 "missing"},
        {"tap nothing",         "absent"},
        {"touch poke 1 1",      "down, move or up"},
        {"touch down 1",        "missing"},
        {"wheel 1 1 far",       "not a number"},
        {"type hello",          "focus"},
        {"key W",               "down or up"},
        {"key Banana down",     "no key"},
        {"walk id_nowhere",     "id_nowhere"},
        {"set luck 1",          "no field"},
        {"set balance lots",    "cannot be set"},
        {"set day 99999999999", "cannot be set"},
        {"set bankData 1",      "cannot be set"},
        {"frames 0",            "not a number"},
        {"app sleep",           "pause, resume"},
    };
    // clang-format on
    for (const auto& [line, why] : refusals)
        expectRefusal(line, why);
    // None of the refused lines, "set balance lots" among them, has changed the money.
    EXPECT_EQ(player()["balance"], 5000);
}

} // namespace
} // namespace game
