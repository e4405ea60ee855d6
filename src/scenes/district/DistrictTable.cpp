/*
 * Turns the district's text table into lots. Each line that is neither blank nor a comment is
 * split into cells and handed to a Surveyor, whose running position decides where the lot lies;
 * the street cell is only checked against it. The helpers throw a Fault that knows nothing of its
 * place, and parseDistrictTable catches it and adds the file name and line. Cells are views into
 * the text, which must outlive the parse.
 */
#include "scenes/district/DistrictTable.h"

#include "platform/model/Models.h"
#include "platform/storage/Files.h"
#include "scenes/district/StreetPlan.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace game {
namespace {

using namespace StreetPlan;

constexpr char kTableFile[] = "district/buildings.txt";
constexpr float kLeastMiddleWidth = 13;

// clang-format off
enum Column { kStreet, kWidth, kModel, kId, kType, kName, kZone, kLevel, kHours, kFee, kCharm, kStatus, kArea, kSleep,
              // The order is that of the cells in a row, and kColumns must stay last because it
              // serves as their number.
              kRent, kPrice, kCompany, kCompanyName, kCompanyPrice, kNeeds, kColumns };
// clang-format on

using Cells = std::vector<std::string_view>;

// What is wrong with the line being read.
struct Fault {
    std::string what;
};

// Text of nothing but blanks gives an empty view; without that test, npos would reach substr as a
// start and throw.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

Cells split(std::string_view text, char separator) {
    Cells cells;
    // The comparison is <= so that a separator at the very end still yields a last, empty cell:
    // "a|" has size 2, gives "a", moves start to 2 and gives "". Empty text likewise gives one
    // empty cell, not none.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        cells.push_back(trimmed(text.substr(start, end - start)));
        start = end + 1;
    }
    return cells;
}

// An empty cell is 0.
int number(std::string_view cell, int most = 1'000'000'000) {
    int value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // The end is compared too, because from_chars stops quietly at the first character that is no
    // digit: "12a" would otherwise pass as 12. A number too big for an int sets the error.
    if (!cell.empty() && (error != std::errc{} || end != cell.data() + cell.size() || value < 0 || value > most))
        throw Fault{format("\"{}\" is not a whole number from 0 to {}", cell, most)};
    return value;
}

// Either half may be empty: "10-" gives "10" and "", and number then reads the second as 0. A
// separator that occurs twice is a fault, so two kinds of blank-joined values need exactly one
// blank between them.
std::pair<std::string_view, std::string_view> pairOf(std::string_view cell, char separator) {
    const Cells halves = split(cell, separator);
    if (halves.size() != 2)
        throw Fault{format("\"{}\" is not two values joined by '{}'", cell, separator)};
    return {halves[0], halves[1]};
}

template <class Enum>
Enum member(const std::string& name) {
    const auto value = enumFromName<Enum>(name);
    if (!value)
        throw Fault{format("\"{}\" is not a known kind", name)};
    return *value;
}

// Fills the numbered fields in the order of the list, such as "a 5, b 3" for the first two; the
// remaining ones keep their defaults. The empty cell is tested first because split would return
// one empty need, which pairOf refuses.
void readNeeds(std::string_view cell, BuildSettings& building) {
    const std::array slots{
        std::pair{&building.type_req_1, &building.count_req_1}, std::pair{&building.type_req_2, &building.count_req_2},
        std::pair{&building.type_req_3, &building.count_req_3}, std::pair{&building.type_req_4, &building.count_req_4}};
    const Cells needs = cell.empty() ? Cells{} : split(cell, ',');
    if (needs.size() > slots.size())
        throw Fault{format("a company needs at most {} kinds of points", slots.size())};
    for (std::size_t index = 0; index < needs.size(); ++index) {
        const auto [kind, count] = pairOf(needs[index], ' ');
        *slots[index].first = member<TypePoints>(format("points_{}", kind));
        *slots[index].second = number(count);
    }
}

BuildSettings readBuilding(const Cells& row, float width) {
    BuildSettings building;
    building.idBuild = row[kId];
    building.typeBuild = member<typeBuilds>(std::string(row[kType]));
    building.nameOfPlace = row[kName];
    // A front of 12 is small, one of 13 is middle.
    building.sizeBuild = width < kLeastMiddleWidth ? sizeBuilds::small : sizeBuilds::middle;
    building.numberZone = number(row[kZone], 10);
    // An empty cell reads as 0 and so becomes level 1.
    building.levelBuild = std::max(1, number(row[kLevel], 10));
    if (!row[kHours].empty()) {
        const auto [opens, closes] = pairOf(row[kHours], '-');
        building.workHours_1 = number(opens, 24);
        building.workHours_2 = number(closes, 24);
    }
    building.priceVisit = number(row[kFee]);
    building.facecontrolNeedCharm = number(row[kCharm]);
    building.statusRealty = number(row[kStatus], 5);
    building.maxFreeAreaM2 = number(row[kArea]);
    building.energyRecoveryTime = static_cast<float>(number(row[kSleep], 99));
    building.priceRent = number(row[kRent]);
    building.priceRealty = number(row[kPrice]);
    building.rent = building.priceRent > 0;
    if (building.rent && building.priceRealty > 0)
        throw Fault{"a home is either for rent or for sale"};
    // "=" stands for the building's own id, so a company based here need not repeat it.
    building.id_company = row[kCompany] == "=" ? row[kId] : row[kCompany];
    building.name_company = row[kCompanyName];
    building.price_company = number(row[kCompanyPrice]);
    building.forSale = building.price_company > 0;
    readNeeds(row[kNeeds], building);
    return building;
}

// Lays the rows out from west to east, block after block.
class Surveyor {
public:
    // Checks a row against the next free stretch of street front and only then takes that stretch.
    // Rows must therefore come in order, and each block must be filled exactly before the next one
    // opens.
    void add(Cells row) {
        if (row.size() > kColumns)
            throw Fault{format("a row has at most {} cells", static_cast<int>(kColumns))};
        // Cells left out at the end of a row become empty ones, so every column can be indexed
        // below.
        row.resize(kColumns);
        const int street = blocksFilled_ / kBlocks;
        const int block = blocksFilled_ % kBlocks;
        // Once all streets are full, street + 1 is greater than kStreets, so no value can match
        // and any further row is refused. An empty cell reads as 0 and never matches.
        if (number(row[kStreet], kStreets) != street + 1)
            throw Fault{format("the next free lot is in street {}", street + 1)};
        const auto width = static_cast<float>(number(row[kWidth]));
        if (width == 0 || used_ + width > kBlockWidth)
            throw Fault{format("the width must be from 1 to the {} m left in this block", kBlockWidth - used_)};
        if (!Models::exists(row[kModel]))
            throw Fault{format("there is no model \"{}\"", row[kModel])};
        const auto hasThisId = [&row](const Lot& lot) { return lot.building.idBuild == row[kId]; };
        if (!row[kId].empty() && std::ranges::any_of(lots_, hasThisId))
            throw Fault{format("the id \"{}\" is taken", row[kId])};

        // The position is the middle of the front: after a lot 12 wide, one 10 wide lies at the
        // block's west end + 12 + 5. Without an id the row is scenery, and the cells that only
        // readBuilding looks at go unchecked.
        lots_.push_back({street, block, blockWest(block) + used_ + width / 2, width, std::string(row[kModel]),
                         row[kId].empty() ? BuildSettings{} : readBuilding(row, width)});
        used_ += width;
        // Widths are whole numbers, so their sum is exact and can be compared with ==.
        if (used_ == kBlockWidth) {
            used_ = 0;
            ++blocksFilled_;
        }
    }

    // Only full blocks are counted, so a last block with a gap is refused as well. The lots are
    // moved out, which leaves the surveyor spent.
    std::vector<Lot> finish() {
        if (blocksFilled_ != kStreets * kBlocks)
            throw Fault{format("the table ends before street {} is full", blocksFilled_ / kBlocks + 1)};
        return std::move(lots_);
    }

private:
    std::vector<Lot> lots_;
    int blocksFilled_ = 0;
    float used_ = 0;
};

} // namespace

std::vector<Lot> parseDistrictTable(std::string_view text, std::string_view fileName) {
    int lineNumber = 0;
    try {
        Surveyor surveyor;
        for (const std::string_view line : split(text, '\n')) {
            // Blank lines and comments count too, so the number matches the file. A fault from
            // finish carries the number of the last line.
            ++lineNumber;
            if (!line.empty() && !line.starts_with('#'))
                surveyor.add(split(line, '|'));
        }
        return surveyor.finish();
    } catch (const Fault& fault) {
        throw FileError(format("{}:{}: {}", fileName, lineNumber, fault.what));
    }
}

std::vector<Lot> loadDistrictTable() {
    return parseDistrictTable(Files::read(Files::assetPath(kTableFile)), kTableFile);
}

} // namespace game
