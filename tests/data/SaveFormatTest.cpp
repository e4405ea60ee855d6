/*
 * Sends player records through encode and decode, and checks that what comes back is whole, owns
 * no leaked cycles and is sound even when the bytes were damaged. Records are mostly compared by
 * encoding the loaded one again, so encode has to give the same bytes for the same content. Damage
 * has to end either in a FileError or in a record that can itself be encoded.
 */
#include "data/SaveController.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"
#include "support/LateGame.h"

namespace game {
namespace {

using SaveFormatTest = EngineTest;
using SaveController::decode;
using SaveController::encode;

TEST_F(SaveFormatTest, ALateGameComesBackWhole) {
    const auto saved = lateGameRecord();
    const std::string bytes = encode(saved);
    const auto loaded = decode(bytes);
    // Equal bytes mean equal fields, order and sharing.
    EXPECT_TRUE(encode(loaded) == bytes);
    EXPECT_EQ(loaded->namePlayer, "Алёна");
    EXPECT_EQ(loaded->balance, 1234567.25);
    EXPECT_EQ(loaded->nextDateGift.dateText(), "2027-01-31");
    EXPECT_EQ(loaded->contacts.back().second.typeRapport, typeRapport::friend_);
    EXPECT_EQ(loaded->companies.at("company_7")->dict_upgrades.at(2).kind, typeUpgrade::tax);
    EXPECT_EQ(loaded->cars.front().second->currentBuild, loaded->realty.at("home_5"));
    EXPECT_NE(loaded->books.at("book_1"), DataGame::dict_Books.at("book_1"));
    EXPECT_EQ(fieldNames<PlayerData>().size(), 104u);
}

TEST_F(SaveFormatTest, CyclesAreKeptAndDoNotLeak) {
    auto loaded = decode(encode(lateGameRecord()));
    // A weak pointer watches the list without owning it; a strong one would keep the list alive
    // past the reset below.
    const std::weak_ptr<SetOfGoals> list = loaded->setsOfGoals.at("task_d_1_2")->dict_targets.at(1)->set;
    ASSERT_FALSE(list.expired());
    // The second target leads back to the list that holds it, which is the cycle under test.
    EXPECT_EQ(list.lock()->dict_targets.at(2)->set.lock(), list.lock());
    loaded.reset();
    EXPECT_TRUE(list.expired());
}

TEST_F(SaveFormatTest, ACutOrAlteredFileIsRefusedOrStillSound) {
    auto record = std::make_shared<PlayerData>();
    record->homeItems["home"] = {std::make_shared<HomeGoods>()};
    const std::string bytes = encode(record);
    // The first cut leaves no bytes at all, and that must throw too. As 7 and 8 share no factor,
    // the flipped bit runs through all eight positions: 0 at byte 0, 7 at byte 7, 6 at byte 14.
    for (std::size_t at = 0; at < bytes.size(); at += 7) {
        EXPECT_THROW(decode(bytes.substr(0, at)), FileError) << at;
        std::string altered = bytes;
        altered[at] = static_cast<char>(altered[at] ^ (1 << at % 8));
        try {
            // Some flips still decode, so the result is encoded to walk through it. An exception
            // of another type is not caught and fails the test.
            encode(decode(altered));
        } catch (const FileError&) {
        }
    }
}

TEST_F(SaveFormatTest, WhatTheGameCouldNotLiveWithIsRefusedOrMadeGood) {
    EXPECT_THROW(decode(encode(nullptr)), FileError);
    const auto record = std::make_shared<PlayerData>();
    record->jobData = nullptr;
    EXPECT_TRUE(decode(encode(record))->jobData);
    record->sex = static_cast<sex>(3);
    EXPECT_THROW(decode(encode(record)), FileError);
    // A valid value goes back in, so that the next refusal can only come from the null car.
    record->sex = sex::male;
    record->cars["car"] = nullptr;
    EXPECT_THROW(decode(encode(record)), FileError);
}

} // namespace
} // namespace game
