/*
 * Lets the game talk to a local HTTP server and checks which requests it sends and what it makes
 * of the replies. A balance change starts a chain of delete, add and download, and the downloaded
 * rows fill the score list. The server answers on its own threads, so requests and the prepared
 * reply are shared under a mutex, while the tests poll until the game has caught up.
 */
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "data/DefaultsData.h"
#include "data/PlayerData.h"
#include "platform/storage/Files.h"
#include "services/RatingManager.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>
#include <httplib.h>

namespace game {
namespace {

using testing::ElementsAre;

// The game, pointed at a real server on this machine.
class LeaderboardTest : public PlayTest {
protected:
    void SetUp() override {
        // The request is recorded before any stall, so a test can see it while its reply is held
        // back. Waiting on the condition gives up the lock, which lets answer() in to end the
        // stall.
        server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(mutex_);
            requests_.push_back(request.target);
            changed_.wait(lock, [this] { return !stalls_; });
            response.status = status_;
            response.set_content(reply_, "text/plain");
        });
        port_ = server.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server.listen_after_bind(); });
        // The listening thread must be up before the game sends anything and before stop() can be
        // called.
        while (!server.is_running())
            std::this_thread::yield();

        beginFreePlay();
        playerData().namePlayerID = "Alex_123";
        pointAt(format("http://127.0.0.1:{}/lb/", port_));
        waitForServer([] { return !scores().empty(); });
        // Launching the game has already downloaded the board, and that request must not mix with
        // those of the test.
        takeRequests();
    }

    // Relaunches the game with that base address and both codes, or none.
    void pointAt(const std::string& webURL, bool withCodes = true) {
        const char* codes = withCodes ? R"("privateCode": "write-secret", "publicCode": "read-secret")" : "";
        Files::write(Files::dataPath("settings.json"),
                     format(R"({{"webURL": "{}"{}{}}})", webURL, withCodes ? ", " : "", codes));
        game.restart();
    }

    void TearDown() override {
        // A handler may still be stalled, and without this release the server could not finish and
        // the join would hang.
        answer(200, "");
        server.stop();
        thread_.join();
        EXPECT_FALSE(contains(log.text(), "secret"));
    }

    static std::vector<PlayerScore>& scores() { return hub().ratingManager->scoreList; }

    int port() const { return port_; }

    // Replies held so far are released unless stalls is passed again, and they then carry the new
    // status and text, since the handler reads both after its wait.
    void answer(int status, std::string reply, bool stalls = false) {
        const std::lock_guard lock(mutex_);
        status_ = status;
        reply_ = std::move(reply);
        stalls_ = stalls;
        changed_.notify_all();
    }

    std::vector<std::string> requests() {
        const std::lock_guard lock(mutex_);
        return requests_;
    }

    std::vector<std::string> takeRequests() {
        const std::lock_guard lock(mutex_);
        // Reading and emptying under one lock loses no request that arrives in between.
        return std::exchange(requests_, {});
    }

    // Lets the server's real time pass along with the game's.
    void waitForServer(const std::function<bool()>& condition) {
        waitFor(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return condition();
            },
            180);
    }

    std::vector<std::string> postBalance(double balance) {
        // The download comes last in the chain, so rows in the emptied board mean that the whole
        // chain is done.
        scores().clear();
        avatar().updateBalance(balance - playerData().balance);
        waitForServer([] { return !scores().empty(); });
        return takeRequests();
    }

    // Runs the game that long while the server's real time passes too.
    void play(double seconds) {
        const bool never = game.waitUntil(
            [] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return false;
            },
            seconds);
        EXPECT_FALSE(never);
    }

    void expectAnError() {
        errorsAreFailures = false;
        // Only text added from here on counts, or the error of an earlier call would match at
        // once.
        const std::size_t from = log.text().size();
        waitForServer([&] { return log.text().find("Error uploading", from) != std::string::npos; });
        game.wait(3);
    }

    httplib::Server server;

private:
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> requests_;
    int status_ = 200;
    // The third field and the blank line are to be ignored, which leaves the two rows a with 10
    // and b with 5.
    std::string reply_ = "a|10|more\n\nb|5\n";
    bool stalls_ = false;
};

TEST_F(LeaderboardTest, ABalanceChangeDeletesAddsAndDownloads) {
    EXPECT_THAT(postBalance(-12.75), ElementsAre("/lb/write-secret/delete/Alex_123",
                                                 "/lb/write-secret/add/Alex_123/-12", "/lb/read-secret/pipe/0/100"));
    EXPECT_THAT(scores(), ElementsAre(PlayerScore{"a", 10}, PlayerScore{"b", 5}));

    // Two changes a second apart make two chains, each of which posts the balance of its own moment.
    avatar().updateBalance(1);
    game.wait(1);
    avatar().updateBalance(1);
    waitForServer([this] { return requests().size() == 6; });
    game.wait(3);
    // Two changes bring -12.75 to -10.75, and both chains send -10: the score is read when the add
    // request is made, and its fraction is cut off toward zero. The chains overlap, so their order
    // is left open.
    EXPECT_THAT(takeRequests(),
                testing::UnorderedElementsAre("/lb/write-secret/delete/Alex_123", "/lb/write-secret/delete/Alex_123",
                                              "/lb/write-secret/add/Alex_123/-10", "/lb/write-secret/add/Alex_123/-10",
                                              "/lb/read-secret/pipe/0/100", "/lb/read-secret/pipe/0/100"));
}

TEST_F(LeaderboardTest, NeitherANameNorAFortuneCanBendTheRequest) {
    DefaultsData::namePlayerID_del = "..";
    playerData().namePlayerID = "../clear?#_123";
    // The delete name gains an underscore, so it is no longer a bare ".." that would climb a path.
    // Slash, question mark and hash are percent-encoded, and the fortune stops at the largest
    // 32-bit int.
    EXPECT_THAT(postBalance(5e12), ElementsAre("/lb/write-secret/delete/.._",
                                               "/lb/write-secret/add/..%2Fclear%3F%23_123/2147483647", testing::_));
    // An empty name would leave a step out.
    playerData().namePlayerID.clear();
    avatar().updateBalance(1);
    play(5);
    EXPECT_TRUE(takeRequests().empty());
}

TEST_F(LeaderboardTest, RubbishKeepsTheRowsBeforeIt) {
    for (const char* rubbish : {"b", "b|", "b|1x", "b|99999999999", "<html>\xFF"}) {
        answer(200, format("a|1\r\n{}\nc|3", rubbish));
        scores().clear();
        hub().ratingManager->DownloadScores();
        waitForServer([] { return !scores().empty(); });
        // Reading stops at the bad line, but the board keeps its length: that line and the one
        // after it stay as blank rows, so even the good "c|3" is not taken over.
        EXPECT_THAT(scores(), ElementsAre(PlayerScore{"a", 1}, PlayerScore{}, PlayerScore{})) << rubbish;
    }
}

TEST_F(LeaderboardTest, AFailingOrAbsentServerEndsTheChainAndKeepsTheBoard) {
    answer(500, "oops|1");
    avatar().updateBalance(1);
    expectAnError();
    // The chain stops at its failed first step, so no add or download follows.
    EXPECT_EQ(takeRequests().size(), 1u);
    server.stop();
    hub().ratingManager->DownloadScores();
    expectAnError();
    // These are the two rows from the launch; neither the 500 reply with its own row nor the
    // refused connection has touched them.
    EXPECT_EQ(scores().size(), 2u);
}

TEST_F(LeaderboardTest, ASlowServerHoldsUpNeitherFramesNorQuitting) {
    answer(200, "", true);
    scores().clear();
    avatar().updateBalance(1);
    waitForServer([this] { return !takeRequests().empty(); });
    game.wait(5);
    // Had anything waited for the reply, its time limit would have put an error in the log.
    answer(200, "late|7\n");
    waitForServer([] { return !scores().empty(); });
    EXPECT_THAT(scores(), ElementsAre(PlayerScore{"late", 7}));

    // The reply is still held back when the game quits, so quitting must not wait for it.
    answer(200, "", true);
    avatar().updateBalance(1);
    waitForServer([this] { return !takeRequests().empty(); });
    game.quit();
}

TEST_F(LeaderboardTest, NoRequestIsMadeUntilTheServiceIsNamed) {
    const std::string address = format("http://127.0.0.1:{}/lb", port());
    // First the address is missing, then the codes; either gap is enough to keep the game silent.
    for (const auto& [webURL, withCodes] : {std::pair{std::string(), true}, {address, false}}) {
        pointAt(webURL, withCodes);
        avatar().updateBalance(1);
        play(5);
        EXPECT_TRUE(takeRequests().empty()) << webURL;
    }
    // A base address without its last slash.
    pointAt(address);
    waitForServer([] { return !scores().empty(); });
    EXPECT_THAT(takeRequests(), ElementsAre("/lb/read-secret/pipe/0/100"));
    EXPECT_THAT(postBalance(20), ElementsAre("/lb/write-secret/delete/Alex_123", "/lb/write-secret/add/Alex_123/20",
                                             "/lb/read-secret/pipe/0/100"));
}

} // namespace
} // namespace game
