/*
 * Buys, rents, tries on and studies through the game's own buttons, then checks the balance, the
 * possessions and what the screen shows. A test usually goes to a door with standAt(), works
 * through the panels with tap() and ends with a restart, so that the last checks read loaded data
 * and not what was left in memory. A crash keeps only what was saved at the moment of purchase,
 * while an orderly relaunch is used where a later save is enough. Expected balances are written as
 * the starting purse less each price paid.
 */
#include "core/MyPlayer.h"
#include "panels/Panel_BuildActions.h"
#include "panels/Panel_Store.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/system/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/ScrollList.h"
#include "support/LifeTest.h"

namespace game {
namespace {

constexpr double kPurse = 1'000'000;
constexpr const char* kMarket = "id_d1_supermarket_6";
constexpr const char* kUniversity = "id_d1_university_1";
constexpr const char* kDealership = "id_d1_carDealership_1";
constexpr const char* kCompanyDoor = "id_d1_hotel_1";
constexpr const char* kFlatForSale = "id_d1_apartment_2";
constexpr const char* kRewardFlat = "id_d1_apartment_1";
// Its company costs 15000.
constexpr const char* kSmallCompanyDoor = "id_d1_supermarket_1";

using Taps = std::vector<std::string>;

class ShopsTest : public LifeTest {
protected:
    // The base class sets up first, since the balance and goals changed here belong to the player
    // it provides.
    void SetUp() override {
        LifeTest::SetUp();
        playerData().balance = kPurse;
        // No goal's reward changes the balance.
        playerData().setsOfGoals.clear();
    }

    // Taps in the order given, each target once it is ready, so a list may name buttons that
    // appear only after the tap before them.
    void tap(const Taps& targets) {
        for (const std::string& target : targets)
            tapWhenReady(target);
    }

    // Steps up to a door from wherever the player is, at an hour when everything is open.
    void standAt(const std::string& id) {
        // The hour and the needs are set before the move, so the door is met at noon by a player
        // who lacks nothing. Leaving any building comes before the new position, and the short
        // wait lets the game notice the door.
        playerData().timeValue = at(12);
        fillNeeds();
        gameUI().leaveBuilding();
        avatar().setPosition(building(id).effect_open_pos, hub().pointMyPlayer);
        game.wait(0.2);
    }

    // Gives exactly the points asked for and none to spare, so a purchase that follows also tests
    // the limit itself.
    static void meetTheCompanysRequirements() {
        for (const auto& [key, points] : building(kCompanyDoor).build_data->company->requirements)
            *playerData().pointsField(key) = points;
    }

    // Reading stops at the first character that is no part of a number, so a currency sign after
    // the price does no harm; a text with no number in front throws.
    double shownPrice() const { return std::stod(game.textOf("text_Price")); }

    // Looks at the whole chain of parents, so a garment that is switched on inside a hidden set
    // does not count as worn. The path must exist under the avatar.
    static bool wears(const std::string& path) { return avatar().object().findChild(path)->activeInHierarchy(); }
};

TEST_F(ShopsTest, FurnitureIsSavedTogetherWithItsPayment) {
    standAt(kHome);
    tap({"Button_RentRealty", "Button_Buy_household_items", "goods_couch", "buttonBuy"});
    EXPECT_EQ(game.textOf("goods_couch/Price"), "You have");
    EXPECT_EQ(game.textOf("text_info"), "Free 4 / 16 m2");
    crashAndRelaunch();

    // 220 is the rent paid on moving in and 610 the couch.
    EXPECT_EQ(playerData().balance, kPurse - 220 - 610);
    // The couch joins the bed that came with the home. The size is asserted because the next line
    // reads the last item.
    ASSERT_EQ(playerData().homeItems.at(kHome).size(), 2u);
    EXPECT_EQ(playerData().homeItems.at(kHome).back()->typeItem, typeItem::couch);
    EXPECT_EQ(playerData().count_homeGoods_d1, 2);
}

TEST_F(ShopsTest, AHomeComesWithPopularityAndABedOfItsOwn) {
    standAt(kHome);
    tap({"Button_RentRealty"});
    standAt(kFlatForSale);
    // Noted before the purchase, so the check below measures the gain of 6 and not a total.
    const int popularity = playerData().points_popularity;
    tap({"buttonBuy"});
    EXPECT_TRUE(game.find("Button_Buy_household_items"));
    crashAndRelaunch();

    EXPECT_EQ(playerData().balance, kPurse - 220 - 21000);
    EXPECT_TRUE(playerData().realty.contains(kFlatForSale));
    EXPECT_EQ(playerData().points_popularity, popularity + 6);
    for (const char* home : {kHome, kFlatForSale})
        EXPECT_EQ(playerData().homeItems.at(home).at(0)->idParent, home);
}

TEST_F(ShopsTest, AHomesSignComesDownWhileItIsThePlayers) {
    // Waits before looking, so the sign has had time to follow the last change of tenancy, and
    // reads the sign's own switch whatever its parents do.
    const auto signUp = [this](const char* home) {
        game.wait(1.1);
        return building(home).object().findDescendant("Notice")->activeSelf();
    };
    EXPECT_TRUE(signUp(kHome));
    EXPECT_TRUE(signUp(kFlatForSale));
    standAt(kHome);
    tap({"Button_RentRealty"});
    standAt(kFlatForSale);
    tap({"buttonBuy"});
    EXPECT_FALSE(signUp(kHome));
    EXPECT_FALSE(signUp(kFlatForSale));

    standAt(kHome);
    tap({"panel_info_cancel_rent"});
    EXPECT_TRUE(signUp(kHome));
}

TEST_F(ShopsTest, GroceriesComeToRestInTheCartAndAreKept) {
    standAt(kMarket);
    tap({"Button_Visit", "product_chicken_5", "plusCountItemButton", "plusCountItemButton", "buyItemButton"});
    // Products bought are placed under this point as models, three here: the count starts at 1 and
    // plus is tapped twice.
    const GameObject& load = *gameUI().panel_Store->get<Panel_Store>()->point_buyedItem;
    ASSERT_EQ(load.childCount(), 3);
    // The goods need time to fall and settle before their places are measured.
    game.wait(4);
    for (const GameObject* item : load.childView()) {
        // The centre is taken into the cart's own space, so the limits below hold wherever the
        // cart stands and however it is turned.
        const Vec3 middle = item->localMatrix() * Vec4(drawnBounds(*item).center(), 1);
        EXPECT_NEAR(middle.y, 0.7f, 0.24f);
        EXPECT_LT(std::abs(middle.x), 0.3f);
        EXPECT_LT(std::abs(middle.z), 0.45f);
    }

    // Far down the list, which the next visit shows from the top.
    tap({"product_steakRibeye_15", "Button_Close", "Button_Visit"});
    // A new visit starts with an empty cart and a count of 1, while the three chickens already
    // paid for stay in the inventory, as the check after the crash shows.
    EXPECT_EQ(load.childCount(), 0);
    EXPECT_EQ(game.textOf("text_count"), "1");
    EXPECT_EQ(game.find("product_chicken_5")->getInParents<platform::ScrollList>()->offset(), 0);
    crashAndRelaunch();
    EXPECT_EQ(playerData().inv_products.at("product_chicken_5")->count, 3);
    EXPECT_EQ(playerData().balance, kPurse - 3 * 15);
}

TEST_F(ShopsTest, AShopLeftForTheHospitalShowsItsListFromTheTopNextTime) {
    standAt(kMarket);
    tap({"Button_Visit", "product_steakRibeye_15"});
    const platform::ScrollList& list = *game.find("product_chicken_5")->getInParents<platform::ScrollList>();
    // Without a list that has really scrolled, the offset of 0 at the end would prove nothing.
    ASSERT_GT(list.offset(), 0);
    // Health this low sends the player to the hospital, so the shop is left without its close
    // button being tapped.
    playerData().health = 1;
    waitFor([] { return isInside(typeBuilds::hospital); });
    EXPECT_EQ(list.offset(), 0);
}

TEST_F(ShopsTest, APlaceLightsTheGoodsOfItsListsAndAFittingRoomLeavesTheLightAsItWas) {
    // Held by reference, so each check below reads the light as it is at that moment.
    const platform::Light& light = *hub().light_items_UI_1;
    standAt(kMarket);
    tap({"Button_Visit"});
    EXPECT_FLOAT_EQ(light.intensity, 0.5f);
    EXPECT_EQ(game.find("product_chicken_5/PointItem")->get<platform::ModelView>()->light.get(), &light);
    // Moving on through standAt() also leaves the market, so the fitting room opens after the
    // market has had its turn with the light.
    standAt("id_d1_boutique_1");
    tap({"Button_Visit"});
    EXPECT_FLOAT_EQ(light.intensity, 0.5f);
    EXPECT_FLOAT_EQ(hub().light_items_UI_2->intensity, 0.5f);
}

TEST_F(ShopsTest, AnotherGroceryIsPricedWithTheAmountAlreadyChosen) {
    standAt(kMarket);
    tap({"Button_Visit", "product_chicken_5", "plusCountItemButton", "plusCountItemButton", "product_juice_1"});
    EXPECT_EQ(game.textOf("text_count"), "3");
    // The 3 chosen for the chicken carries over to the juice, at 3$ apiece.
    EXPECT_EQ(game.textOf("text_amount"), "9$");
    // Three steps down from 3 reach 0, an amount that can be shown but not bought.
    tap({"minusCountItemButton", "minusCountItemButton", "minusCountItemButton"});
    EXPECT_EQ(game.textOf("text_count"), "0");
    EXPECT_FALSE(game.find("buyItemButton")->get<platform::Button>()->interactable);
}

TEST_F(ShopsTest, TheNightsRentTakesBackABuyButtonItLeavesUnaffordable) {
    standAt(kHome);
    tap({"Button_RentRealty"});
    standAt(kMarket);
    tap({"Button_Visit", "product_beef_17"});
    // Beef costs 30$: enough for it before the rent of the week's last night, too little after.
    playerData().dayWeek = GameTime::kDaysPerWeek;
    playerData().balance = building(kHome).build_data->priceRent + 20;
    // Shows the button working with 240 in hand, rent of 220 plus 20, so its later refusal can
    // only come from the night's payment.
    ASSERT_FALSE(disabled("buyItemButton"));
    passMidnight();
    closePopups();
    EXPECT_EQ(playerData().balance, 20);
    EXPECT_TRUE(disabled("buyItemButton"));
}

TEST_F(ShopsTest, BooksAndCoursesAreBoughtByPhoneInTheStreet) {
    tap({"Button_MobileMenu", "List_books", "book_2", "buyItemButton", "panel_BookStore/button_close"});
    // Closing the shop must bring back the street, although the phone was opened there and no
    // building was entered.
    waitFor([] { return hub().type_place == TypePlace::main; });
    // A book is saved at once, and a course with the next save.
    crashAndRelaunch();
    EXPECT_TRUE(playerData().books.contains("book_2"));
    EXPECT_EQ(playerData().balance, kPurse - 80);

    tap({"Button_MobileMenu", "List_courses", "course_1", "buttonBuy", "Panel_Courses_Bottom/button_close"});
    waitFor([] { return hub().type_place == TypePlace::main; });
    relaunch();
    EXPECT_TRUE(playerData().courses.contains("course_1"));
    EXPECT_EQ(playerData().balance, kPurse - 80 - 420);
}

TEST_F(ShopsTest, LecturesGoInOrderAcrossARestartAndUnlockTheNextLevel) {
    standAt(kUniversity);
    tap({"Button_Visit", "course_1", "buttonBuy", "lecture_2"});
    // Lecture 2 does not start while lecture 1 is still to be heard.
    EXPECT_EQ(hub().mode, modeGame::none);
    perform("lecture_1");
    crashAndRelaunch();

    standAt(kUniversity);
    tap({"Button_Visit"});
    // One lecture of three has been heard, and that progress survived the crash.
    EXPECT_EQ(game.textOf("course_1/Text_Done"), "33/100%");
    tap({"course_1", "lecture_1"});
    // A lecture already heard cannot be started again.
    EXPECT_EQ(hub().mode, modeGame::none);
    perform("lecture_2");
    // Starting at 23:30 makes the lecture run over midnight: its 90 minutes must end at 1:00, not
    // at 25:00.
    playerData().timeValue = at(23, 30);
    perform("lecture_3");
    EXPECT_EQ(playerData().timeValue, at(1));
    EXPECT_EQ(playerData().points_sales, 5);
    closePopups();
    // Course 2 can be bought only now that course 1 is finished, so the balance below includes
    // both prices.
    tap({"lecture_0", "course_2", "buttonBuy"});
    EXPECT_EQ(playerData().balance, kPurse - 420 - 1900);
}

TEST_F(ShopsTest, ALectureLeftRunningIsNotCreditedToAnotherCourse) {
    standAt(kUniversity);
    // Closes the panel while lecture 1 is still running, then comes back and opens a different
    // course, which is where a misplaced credit would land.
    tap({"Button_Visit", "course_1", "buttonBuy", "lecture_1", "Panel_Courses_Bottom/button_close", "Button_Visit",
         "course_4"});
    game.wait(4);
    EXPECT_EQ(DataGame::dict_Courses.at("course_4")->getTotalTimeDoneLectures(), 0);
}

TEST_F(ShopsTest, ABoughtOutfitStaysAndOneTriedOnDoesNot) {
    standAt("id_d1_boutique_3");
    tap({"Button_Visit", "ButtonUpdate"});
    // Each draw may bring another price, so it is read from the screen before buying.
    const double price = shownPrice();
    playerData().emotions = 10;
    tap({"ButtonBuy"});
    // The joy of a purchase is 6% of its price: an outfit for 500 would lift 10 to 40. The margin
    // allows for the little that drains meanwhile.
    EXPECT_NEAR(playerData().emotions, 10 + price * 0.06, 0.5);
    EXPECT_TRUE(disabled("ButtonBuy"));
    tap({"ButtonExit"});
    standAt("id_d1_boutique_1");
    tap({"Button_Visit", "ButtonExit"});
    // The second boutique is left without buying, so the set tried on there must be gone.
    EXPECT_FALSE(wears("Set_10/Skin/" + playerData().skinId));
    crashAndRelaunch();

    EXPECT_NEAR(playerData().balance, kPurse - price, 1e-6);
    EXPECT_EQ(playerData().count_looks_d1, 1);
    EXPECT_EQ(playerData().getCharm().bonus, 3);
    const structClothesPlayer& look = playerData().clothes.at(playerData().idLook);
    // With no parts listed the loop below would check nothing and still pass.
    ASSERT_FALSE(look.list_extraSets.empty());
    for (const auto& [part, variant] : look.list_extraSets)
        EXPECT_TRUE(wears(format("Set_1/{}/{}", part, variant)));
}

TEST_F(ShopsTest, ABeardIsPaidForAndKeptOnlyWhenItWasDrawnLast) {
    standAt("id_d1_beautySalon_2");
    tap({"Button_Visit"});
    playerData().emotions = 95;
    for (const double price : {360, 300}) {
        // Draws until the wanted price comes up, at most 40 times. If it never does, another look
        // is bought and the checks below fail instead of the test hanging.
        for (int draw = 0; draw < 40 && shownPrice() != price; ++draw)
            tap({"ButtonUpdate"});
        tap({"ButtonBuy"});
        // The look at 360 includes a beard and the one at 300 does not, so the second purchase
        // must also clear the beard kept from the first.
        EXPECT_EQ(playerData().idBeard.empty(), price == 300);
        // Starting from 95, the gain is cut off at 100, and the saved record must already hold the
        // capped value.
        EXPECT_EQ(savedRecord()->emotions, 100);
    }
    const std::string hairstyle = playerData().idHairstyle;
    crashAndRelaunch();

    EXPECT_EQ(playerData().balance, kPurse - 660);
    EXPECT_EQ(playerData().count_hairstyle, 2);
    EXPECT_TRUE(wears("Hairstyles/Hairstyles/" + hairstyle));
}

TEST_F(ShopsTest, AWorkerTriesThingsOnAndGetsBackToTheStreet) {
    BuildObject& shop = building("id_d1_boutique_3");
    standAt(shop.idBuild);
    // Enters as an employee and not through the visitor's button, so the way back out is tested
    // from the work place.
    gameUI().panel_BuildActions->get<Panel_BuildActions>()->action_workPlace();
    tap({"button_PlaceActions", "ButtonUpdate"});
    EXPECT_EQ(avatar().object().parent(), hub().pointPlayerButik.get());
    tap({"Button_CancelAction"});
    // The avatar was attached to the fitting room's point; cancelling must put it back within a
    // step of the shop's door.
    EXPECT_LT(glm::distance(avatar().object().position(), shop.effect_open_pos), 1);
    EXPECT_FALSE(wears("Set_1/Skin/" + playerData().skinId));
}

TEST_F(ShopsTest, CarsComeCheapestFirstAndEachPurchaseParksOne) {
    standAt(kDealership);
    tap({"Button_Visit"});
    EXPECT_TRUE(disabled("buttonLeft"));
    const double cheapest = shownPrice();
    tap({"buttonBuy"});
    double price = cheapest;
    // An empty obstacle means that the button can be tapped, so the loop ends at the last car,
    // where it no longer can.
    while (game.tapObstacle("buttonRight").empty()) {
        tap({"buttonRight"});
        EXPECT_GE(shownPrice(), price);
        price = shownPrice();
    }
    // The car in view is now the dearest one, whose price the loop left in `price`.
    tap({"buttonBuy", "Button_CancelAction"});
    relaunch();

    EXPECT_EQ(playerData().balance, kPurse - cheapest - price);
    ASSERT_EQ(playerData().cars.size(), 2u);
    for (const auto& [id, car] : playerData().cars)
        EXPECT_EQ(std::pair(car->status, car->idBuild), std::pair(1, std::string(kDealership)));
}

// Chance replayed from the seed of a game whose save already holds its draws.
TEST_F(ShopsTest, AReplayedSeedNeverGivesTwoPossessionsOneKey) {
    const Car& model = *DataGame::dict_Cars.begin()->second;
    const structClothesPlayer look = playerData().clothes.begin()->second;
    // Seeding before each save makes both rounds draw the same numbers. A key taken straight from
    // the draw would be the same twice, and the second car or outfit would replace the first.
    for (int purchase = 0; purchase < 2; ++purchase) {
        platform::Random::seed(7);
        avatar().saveNewCar(model);
        platform::Random::seed(7);
        avatar().save_Clothes(look);
    }
    EXPECT_EQ(playerData().cars.size(), 2u);
    EXPECT_EQ(playerData().clothes.count(playerData().idLook), 1u);
    // The look owned at the start plus one from each round.
    EXPECT_EQ(playerData().clothes.size(), 3u);
}

TEST_F(ShopsTest, ManagingABoutiqueFromItsDoorKeepsTheStreetInView) {
    const std::shared_ptr<Build> boutique = firstBuilding(typeBuilds::butik).build_data;
    // Puts the company straight into the player's hands, so the test needs neither its price nor
    // its requirements.
    playerData().companies[boutique->company->id] = boutique->company;
    standAt(boutique->idBuild);
    tap({"panel_info_open_manage_company"});
    hub().update_visible_camera();
    EXPECT_TRUE(hub().camera_main->activeSelf());
}

TEST_F(ShopsTest, UpgradesBoughtBeforeAndAfterALoadAreAllKept) {
    // Copied as text and number, so both stay usable after the relaunches below.
    const std::string id = building(kCompanyDoor).id_company;
    const double price = building(kCompanyDoor).price_company;
    meetTheCompanysRequirements();
    // Makes the player an employee of the very company about to be bought; the purchase must end
    // that job.
    playerData().jobData->idCompany = id;
    standAt(kCompanyDoor);
    tap({"panel_info_open_company", "buttonBuy"});
    EXPECT_EQ(playerData().jobData->idCompany, "");
    expectMessage("You no longer work at this company.");
    tap({"panel_info_open_manage_company", "upgrade_1", "buyUpgradeButton"});
    relaunch();

    standAt(kCompanyDoor);
    // The second upgrade is reached from inside the building, the first having been bought from
    // the door, so both ways to the menu are covered.
    tap({"Button_Visit", "button_CompanyMenu"});
    EXPECT_EQ(game.textOf("textLevelCompany"), "1");
    tap({"upgrade_2", "buyUpgradeButton"});
    relaunch();

    EXPECT_TRUE(playerData().companies.at(id)->dict_upgrades.at(2).bought);
    EXPECT_EQ(playerData().count_companyUpgrades_d1_l1, 1);
    // Both upgrades together come to 4.5% of the company's price: for a company at 100000 that
    // would be 4500 on top. The margin of 1 absorbs rounding.
    EXPECT_NEAR(playerData().balance, kPurse - price * 1.045, 1);
}

TEST_F(ShopsTest, EveryRefusalDisablesTheButtonAndSaysWhy) {
    struct Refusal {
        const char* door;
        // Where money is the obstacle with a known price, this is one short of it: 609 for the
        // couch at 610, 14 for chicken at 15, 419 for the course at 420.
        double balance;
        Taps taps;
        const char* button;
        // A row that gives no reason expects the button to keep its ordinary label while being
        // disabled.
        const char* reason = "Buy";
    };
    const auto furnishing = [](std::string row) { return Taps{"Button_Buy_household_items", std::move(row)}; };
    const auto managing = [](std::string row) { return Taps{"panel_info_open_manage_company", std::move(row)}; };
    // clang-format off
    const Refusal refusals[] = {
        {kHome,                 609,    furnishing("goods_couch"),          "buttonBuy"},
        {kHome,                 kPurse, furnishing("goods_refrigerator"),   "buttonBuy", "You have!"},
        {kHome,                 kPurse, furnishing("goods_gameConsole"),    "buttonBuy", "This item is for a house or an un-rented apartment."},
        {kHome,                 kPurse, furnishing("text=4600$"),           "buttonBuy", "This item is for a house."},
        {kHome,                 kPurse, furnishing("text=5000$"),           "buttonBuy", "Not enough space: 1 m2"},
        {kHome,                 kPurse, furnishing("text=2600$"),           "buttonBuy", "Need a course Music 2"},
        {kMarket,               14,     {"Button_Visit", "product_chicken_5"},                         "buyItemButton"},
        {kMarket,               kPurse, {"Button_Visit", "product_chicken_5", "minusCountItemButton"}, "buyItemButton"},
        {kMarket,               kPurse, {"Button_Visit", "product_chicken_5", "plusCountItemButton"},  "buyItemButton", "Weight exceeded!"},
        {"id_d1_bookstore_1",   kPurse, {"Button_Visit", "book_1", "buyItemButton"},                   "buyItemButton", "You have!"},
        {kUniversity,           419,    {"Button_Visit", "course_1"},       "buttonBuy"},
        {kUniversity,           kPurse, {"Button_Visit", "course_3"},       "buttonBuy", "Need Level 2"},
        {"id_d1_boutique_1",    1,      {"Button_Visit"},                   "ButtonBuy"},
        {"id_d1_beautySalon_1", 99,     {"Button_Visit"},                   "ButtonBuy"},
        {kDealership,           1,      {"Button_Visit"},                   "buttonBuy"},
        {kFlatForSale,          20999,  {},                                 "buttonBuy"},
        {kRewardFlat,           kPurse, {},                                 "buttonBuy"},
        {kSmallCompanyDoor,     14999,  {"panel_info_open_company"},        "buttonBuy"},
        {kDealership,           kPurse, {"panel_info_open_company"},        "buttonBuy", "Not enough points!"},
        {kCompanyDoor,          kPurse, managing("upgrade_1"),              "buyUpgradeButton", "You have!"},
        {kCompanyDoor,          1,      managing("upgrade_2"),              "buyUpgradeButton", "Need "},
        {kCompanyDoor,          kPurse, managing("upgrade_3"),              "buyUpgradeButton", "Need level 2"},
    };
    // clang-format on

    standAt(kHome);
    // The home must be rented before the rows run, as the furniture rows begin from its household
    // menu.
    tap({"Button_RentRealty"});
    furnish("homeGoods_2");
    playerData().points_strength = 1;
    // The player's entry and the building share one company object, so the upgrade marked as
    // bought below is seen from both sides.
    const auto& company = playerData().companies[building(kCompanyDoor).id_company] =
        building(kCompanyDoor).build_data->company;
    company->dict_upgrades.at(1).bought = true;
    // Turns down a buyer with a full purse, since a flat kept as a reward is not for sale.
    building(kRewardFlat).build_data->thisIsReward = true;
    // All that the small company asks.
    playerData().points_business = 6;
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(format("{} {}", refusal.door, refusal.reason));
        // A fitting room opened by the row before is left by its own exit first, so the next door
        // starts from the street.
        if (game.find("ButtonExit"))
            tap({"ButtonExit"});
        // Set before the player reaches the door, so the card there is filled in with this
        // balance.
        playerData().balance = refusal.balance;
        standAt(refusal.door);
        tap(refusal.taps);
        // Ends the test here if the button is absent, because the next line uses it without
        // asking.
        ASSERT_TRUE(game.find(refusal.button));
        EXPECT_FALSE(game.find(refusal.button)->get<Button>()->interactable);
        EXPECT_TRUE(game.shows(refusal.reason));
    }
}

} // namespace
} // namespace game
