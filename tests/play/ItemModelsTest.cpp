/*
 * Holds the data tables and the models against each other. The fixture gathers the item ids that
 * goods and actions name into one set, to be matched with the scene's models; other tests measure
 * groceries, set cars driving and build models by name.
 */
#include "core/MyPlayer.h"
#include "data/ActionMyPlayer.h"
#include "data/DataGame.h"
#include "platform/model/Models.h"
#include "platform/render/MeshRenderer.h"
#include "support/ClockTest.h"
#include "world/CarObject.h"

#include <set>

namespace game {
namespace {

class ItemModelsTest : public ClockTest {
protected:
    template <class Row>
    void gather(const Table<Row>& rows) {
        for (const auto& [id, row] : rows)
            if (!row->id_item.empty())
                wanted.insert(row->id_item);
    }

    void gatherCatalogue() {
        using namespace DataGame;
        for (const Table<Food>& menu : {dict_Food, dict_Fastfood, dict_Alco, dict_Food_Hospital})
            gather(menu);
        gather(dict_Products);
        gather(dict_Books);
        gather(dict_HomeGoods);
        gather(dict_Courses);
    }

    // What a place offers depends on its type and the shelf flag, and work depends on the player's
    // job, so the lists are asked for in each of these settings.
    void gatherActions() {
        avatar().save_Book("book_1", 0);
        const Build& build = *firstBuilding(typeBuilds::cafe).build_data;
        for (const std::string& place : enumNames<typeBuilds>())
            for (const bool shelf : {false, true})
                gather(DataGame::getActionsFromPlaces(*enumFromName<typeBuilds>(place), &build, avatar(), shelf));
        for (const auto& [id, job] : DataGame::dict_Jobs) {
            playerData().jobData = job;
            gather(DataGame::getWorkActionsFromPlaces(avatar()));
        }
    }

    std::set<std::string> wanted;
};

TEST_F(ItemModelsTest, TheModelsAreExactlyThoseThatRowsAskFor) {
    gatherCatalogue();
    gatherActions();
    for (const auto& [name, model] : sceneData().dict_items) {
        // Erasing checks both directions: it returns 0 for a model that no row names, and whatever
        // remains in the set after the loop is an id without a model.
        EXPECT_TRUE(wanted.erase(name)) << "no row shows " << name;
        EXPECT_FALSE(drawnBounds(*model).empty()) << name;
    }
    EXPECT_EQ(wanted, std::set<std::string>());
}

TEST_F(ItemModelsTest, GroceriesAreOfOneSizeForTheCart) {
    for (const auto& [id, product] : DataGame::dict_Products) {
        const Vec3 size = drawnBounds(*sceneData().dict_items.at(product->id_item)).size();
        // The longest side decides, so tall and flat goods alike must measure 0.21 to 0.31 there.
        EXPECT_NEAR(std::max({size.x, size.y, size.z}), 0.26f, 0.05f) << id;
    }
}

TEST_F(ItemModelsTest, EachCarOnSaleStandsOnFourWheelsThatTurn) {
    EXPECT_EQ(sceneData().dict_cars.size(), 30u);
    for (const auto& [id, model] : sceneData().dict_cars) {
        SCOPED_TRACE(id);
        GameObject& car = model->copy();
        EXPECT_EQ(car.get<CarObject>()->car_data->price, DataGame::dict_Cars.at(id)->price);
        EXPECT_NEAR(drawnBounds(car).min.y, 0, 0.02f);

        car.get<CarObject>()->mode_drive = true;
        game.wait(0.1);
        ASSERT_EQ(car.childCount(), 4);
        for (const GameObject* wheel : car.childView()) {
            // A wheel that has turned has its up axis tilted from the vertical, while the axle,
            // its right axis, still points along x.
            EXPECT_LT(wheel->up().y, 0.99f);
            EXPECT_NEAR(wheel->right().x, 1, 1e-3f);
        }
        car.destroy();
    }
}

TEST_F(ItemModelsTest, EveryModelOfEveryFolderBuilds) {
    for (const std::string& name : Models::namesIn(""))
        EXPECT_NO_THROW(drawnBounds(Models::createTemplate(name))) << name;
}

} // namespace
} // namespace game
