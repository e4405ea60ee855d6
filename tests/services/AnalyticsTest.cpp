/*
 * Runs the analytics manager against a provider that writes to a file in the data folder, and
 * reads that file back to see which events arrived. The fixture puts both components on one
 * object, and the engine has to run before a logged event reaches the file.
 */
#include "platform/analytics/FileAnalytics.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Files.h"
#include "services/AnalyticsManager.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;

class AnalyticsTest : public EngineTest {
protected:
    static AnalyticsManager& createManager() {
        GameObject& object = GameObject::create("AnalyticsManager");
        object.add<FileAnalytics>();
        return object.add<AnalyticsManager>();
    }
    static std::string events() { return Files::read(Files::dataPath(FileAnalytics::kFileName)); }

    AnalyticsManager& manager = createManager();
};

TEST_F(AnalyticsTest, TheFirstManagerLogsOnceTheProviderIsAvailable) {
    // The engine run below must leave this reference empty: the first manager stays.
    const Ref second = createManager();
    AnalyticsManager::log("too_early");
    engine.run(1);
    EXPECT_FALSE(second);
    AnalyticsManager::log("bare");
    manager.LogEvent("counted", "step", "", 7);
    EXPECT_THAT(events(),
                AllOf(Not(HasSubstr("too_early")), HasSubstr(R"("event":"bare"})"), HasSubstr(R"({"step":7})")));
}

TEST_F(AnalyticsTest, AFullFileLosesItsOldestLines) {
    engine.run(1);
    for (int number = 1; number <= 3000; ++number)
        AnalyticsManager::log(format("event_{}", number));
    EXPECT_LE(events().size(), FileAnalytics::kLargestFile);
    // The closing quote after event_1 matters, since event_10 or event_1000 would match without
    // it. The opening text shows that the cut falls between lines.
    EXPECT_THAT(events(),
                AllOf(testing::StartsWith(R"({"date")"), HasSubstr("event_3000"), Not(HasSubstr("event_1\""))));
}

} // namespace
} // namespace game
