/*
 * Sells goods for one home and records what stands in it under the home's id. fill() binds the
 * panel to a home and has to come first, because the other member functions that are not static
 * read buildObj. A click stores the good and its row together, and buyAction() uses both. The two
 * static functions need no filled panel, so a home can be furnished without opening it.
 */
#include "panels/Panel_HomeGoods.h"

#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SoundManager.h"
#include "data/Build.h"
#include "data/DataGame.h"
#include "data/DistrictCounter.h"
#include "data/GlobalFunctions.h"
#include "data/Items.h"
#include "data/PlayerData.h"
#include "panels/Shopping.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "world/BuildObject.h"

#include <algorithm>

namespace game {

using namespace GlobalFunctions;
using namespace Shopping;

namespace {

// Compares idGoods, since each placed good has an id of its own. A home without an entry holds
// nothing, and this is checked first because at() needs the entry to exist.
bool holdsKindOf(const Build& home, const HomeGoods& item) {
    const auto& homeItems = playerData().homeItems;
    return homeItems.contains(home.idBuild) && std::ranges::any_of(homeItems.at(home.idBuild), [&](const auto& own) {
               return own->idGoods == item.idGoods;
           });
}

// Only apartments are restricted. The placement types act as a rising scale: an apartment with a
// rent price takes goods up to kAnyHome, one without takes them up to kUnrentedHome.
bool suits(const HomeGoods& goods, const Build& home) {
    const int allowed = home.priceRent > 0 ? HomeGoods::kAnyHome : HomeGoods::kUnrentedHome;
    return home.typeBuild != typeBuilds::apartment || goods.type_placement <= allowed;
}

} // namespace

void Panel_HomeGoods::addHomegoodsInThePlace(const Build& choosedRealty, const HomeGoods& item) {
    if (holdsKindOf(choosedRealty, item))
        return;
    // A copy is placed, so its new id and its parent leave the catalogue's good unchanged. The
    // copy keeps idGoods, by which holdsKindOf() finds it.
    auto placed = std::make_shared<HomeGoods>(item);
    placed->id = getRandomID(item.idGoods);
    placed->idParent = choosedRealty.idBuild;
    playerData().homeItems[choosedRealty.idBuild].push_back(std::move(placed));
    DistrictCounters::kHomeGoods.raise(playerData(), choosedRealty.numberDistrict);
    avatar().saveData();
}

void Panel_HomeGoods::addFreeBed(const Build& home) {
    // Stops at the first bed in the catalogue. A home that already holds that kind stays as it is.
    for (const auto& [id, goods] : DataGame::dict_HomeGoods)
        if (goods->typeItem == typeItem::bed)
            return addHomegoodsInThePlace(home, *goods);
}

bool Panel_HomeGoods::checkHaveItemInHome(const HomeGoods& item) const {
    return holdsKindOf(*buildObj->build_data, item);
}

void Panel_HomeGoods::fill(BuildObject& home) {
    buildObj = home;
    choosedGoods = nullptr;
    labelButton(*buttonBuy, locText("Buy"), false);
    text_info->setText(areaText());
    text_itemName->setText(locText("Free area"));
    showModel(*layerPreview, "");

    contentGoodsTable.clear();
    for (const auto& [id, goods] : DataGame::dict_HomeGoods) {
        // Goods with a price of 0 are not offered here, though addFreeBed() can still place one
        // because it ignores the price.
        if (goods->price == 0)
            continue;
        GameObject& row = contentGoodsTable.add(format("goods_{}", enumName(goods->typeItem)));
        row.get<Button>()->onClick = [this, chosen = goods, clicked = Ref<GameObject>(row)] {
            sounds().playClick();
            // The good and its row are stored before updateEnableBuyButton(), which reads the
            // choice without checking it.
            choosedGoods = chosen;
            chosenRow_ = clicked;
            contentGoodsTable.mark(clicked);
            showModel(*layerPreview, chosen->id_item);
            updateEnableBuyButton();
        };
        showModel(row, goods->id_item);
        setText(row, "Text", format("{} {}", goods->areaM2, locText("m2")));
        showOwnership(row, *goods);
    }
}

void Panel_HomeGoods::showOwnership(const GameObject& row, const HomeGoods& goods) const {
    const bool owned = checkHaveItemInHome(goods);
    setShown(row, "LayerHave", owned);
    setText(row, "Price", owned ? colored(locText("You have"), "green") : moneyText(truncateToInt(goods.price)));
}

std::string Panel_HomeGoods::areaText() const {
    return format("{} / {} {}", buildObj->getAreaItems(), buildObj->maxFreeAreaM2, locText("m2"));
}

std::string Panel_HomeGoods::obstacle() const {
    // With 38 m2 taken, a good of 5 and a limit of 40, 3 m2 are lacking. An exact fit gives 0 and
    // passes. Lack of space is reported before an unsuitable kind of home.
    const int lacking = buildObj->getAreaItems() + choosedGoods->areaM2 - buildObj->maxFreeAreaM2;
    if (lacking > 0)
        return format("{}: {} {}", locText("Not enough space"), lacking, locText("m2"));
    if (suits(*choosedGoods, *buildObj->build_data))
        return "";
    return choosedGoods->type_placement == HomeGoods::kHouseOnly
               ? locText("This item is for a house.")
               : locText("This item is for a house or an un-rented apartment.");
}

void Panel_HomeGoods::updateEnableBuyButton() {
    const HomeGoods& goods = *choosedGoods;
    const std::string notice = obstacle();
    text_itemName->setText(goods.name);
    text_info->setText(notice.empty() ? format("{} {}", locText("Free"), areaText()) : notice);

    const std::string& skill = goods.needPointsID_1;
    // Ownership outranks a missing skill, and both outrank the offer. An obstacle does not change
    // which label is chosen; it is passed to labelOffer() and shown in text_info.
    if (checkHaveItemInHome(goods))
        labelButton(*buttonBuy, locText("You have!"), false);
    else if (!skill.empty() && !checkPointsPlayer(skill, goods.needPointsCount_1, avatar()))
        labelButton(*buttonBuy,
                    format("{} {} {}", locText("Need a course"), getNameFromID(skill), goods.needPointsCount_1), false);
    else
        labelOffer(*buttonBuy, locText("Buy"), goods.price, notice.empty());
}

void Panel_HomeGoods::buyAction() {
    sounds().playDrop();
    if (!choosedGoods)
        return;
    const Build& home = *buildObj->build_data;
    // The payment comes first because addHomegoodsInThePlace() saves, so that the save holds both
    // the payment and the good.
    avatar().updateBalance(-choosedGoods->price);
    addHomegoodsInThePlace(home, *choosedGoods);
    showMessage(format("{} {} - {}", locText("From"), locText(home.nameOfPlace), choosedGoods->name),
                locText("You bought"));
    // Both calls look at the home's goods again, so they must follow the placing. The row then
    // reads "You have" and the button is disabled.
    showOwnership(*chosenRow_, *choosedGoods);
    updateEnableBuyButton();
    playPurchaseEffect(*buttonBuy);
}

void Panel_HomeGoods::closePanel() {
    gameUI().close_lowerPanel(object());
}

} // namespace game
