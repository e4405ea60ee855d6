/*
 * Holds the tables of what can be worn: clothing sets, hairstyles with their colours, and the
 * models of the crowd, each with a list for men and one for women. Rows pair a pattern with the
 * dyes it comes in, and their braces are read by position. A dye is a main colour and an optional
 * trim; on a top, Top::sew gives the main colour to the outer layer if there is one, and the trim
 * to the shirt or tie beneath. The lists are built on first use and never change afterwards.
 */
#include "scenes/people/Wardrobe.h"

#include "scenes/people/Patterns.h"

namespace game {

using namespace Patterns;
using enum Hairstyle;

// Gathers into one value what the patterns of all three lists leave bare, so the result covers any
// choice of top, bottoms and shoes and not one particular outfit. Dyes play no part in it. If the
// three lists are empty, the result is a default Bareness.
Bareness Outfits::bareness() const {
    Bareness bare;
    // The parameter is generic so that one body serves all three lists, whatever pattern their
    // lines hold; a pattern only needs a bareness() that Bareness::include accepts. An empty list
    // adds nothing.
    const auto include = [&bare](const auto& lines) {
        for (const auto& line : lines)
            bare.include(line.pattern.bareness());
    };
    include(tops);
    include(bottoms);
    include(shoes);
    return bare;
}

// clang-format off
const std::vector<ClothingSet>& clothingSets(bool female) {
    // From the cheapest boutique to the dearest; a row each for tops, bottoms and shoes.
    static const std::vector<ClothingSet> men = {
        {10, {{{kPrintedTee, {{kRed}, {kBlue, kYellow}, {kCharcoal, kOrange}}}, {kStripedTee, {{kWhite, kNavy}, {kGreen}}}, {kVeeTee, {{kGrey}, {kMustard}}}},
              {{kJeans, {{kNavy}, {kFaded}}}, {kBermudas, {{kSand}, {kSlate}}}},
              {{kTrainers, {{kRed}, {kCharcoal}}}, {kSlipOns, {{kDenim}}}}}},
        {8,  {{{kHoodie, {{kOrange}, {kGrey}, {kTeal}}}, {kTrackTop, {{kRed}, {kNavy}, {kGreen}}}},
              {{kJoggers, {{kBlack}, {kNavy}, {kSlate}}}, {kBermudas, {{kCharcoal}}}},
              {{kTrainers, {{kWhite, kGrey}, {kBlue}}}, {kHighTops, {{kBlack}}}}}},
        {1,  {{{kPolo, {{kCoral}, {kNavy}, {kEmerald}}}, {kSummerShirt, {{kSky, kNavy}, {kYellow, kBrown}}}},
              {{kTurnUps, {{kSand}, {kDenim}, {kOlive}}}, {kBermudas, {{kCream}}}},
              {{kSlipOns, {{kBrown}, {kNavy}}}, {kTrainers, {{kWhite, kCamel}}}}}},
        {9,  {{{kJacket, {{kDenim}, {kOlive, kBlack}, {kMustard, kCharcoal}, {kRed}}}},
              {{kCargo, {{kSand}, {kCharcoal}}}, {kTurnUps, {{kNavy}, {kBlack}}}},
              {{kWorkBoots, {{kCamel, kBrown}, {kBrown, kBlack}}}, {kHighTops, {{kRed}}}}}},
        {3,  {{{kCollarKnit, {{kWine}, {kEmerald}, {kNavy, kSky}}}, {kSweater, {{kCream, kBrown}, {kTeal, kCream}}}},
              {{kSlacks, {{kSand}, {kSlate}, {kBrown}}}},
              {{kLoafers, {{kBrown, kBlack}, {kCamel, kBrown}, {kNavy}}}}}},
        {4,  {{{kLeather, {{kBlack}, {kBrown, kCream}, {kWine, kBlack}, {kCamel, kNavy}}}},
              {{kSkinny, {{kBlack}, {kNavy}}}, {kJeans, {{kCharcoal}}}},
              {{kWorkBoots, {{kBlack, kCharcoal}, {kBrown, kBlack}}}, {kHighTops, {{kWhite, kGilt}}}}}},
        {5,  {{{kOfficeShirt, {{kSky, kNavy}, {kWhite, kRed}}}, {kWaistcoat, {{kSlate, kWine}, {kNavy, kGilt}, {kBrown, kEmerald}}}},
              {{kSlacks, {{kCharcoal}, {kNavy}, {kSlate}}}},
              {{kOxfords, {{kBrown, kBlack}, {kBlack, kCharcoal}}}, {kLoafers, {{kWine, kBlack}}}}}},
        {6,  {{{kBlazer, {{kTeal, kBlack}, {kWine, kCream}, {kGrey, kNavy}}}, {kCoat, {{kCamel, kBlack}, {kNavy, kCream}}}},
              {{kSlacks, {{kBlack}, {kCharcoal}, {kCream}}}},
              {{kLoafers, {{kBlack, kCharcoal}, {kCamel, kBrown}}}, {kOxfords, {{kWine, kBlack}}}}}},
        {2,  {{{kSuit, {{kNavy, kRed}, {kCharcoal, kGilt}, {kSlate, kPurple}, {kBlack, kBlue}}}},
              {{kSlacks, {{kNavy}, {kCharcoal}, {kBlack}}}},
              {{kOxfords, {{kBlack, kCharcoal}, {kBrown, kBlack}, {kWine, kBlack}}}}}},
        {7,  {{{kTuxedo, {{kBlack}, {kCream}, {kWine}, {kEmerald}, {kGilt}}}},
              {{kDressSlacks, {{kBlack}, {0x1C2340}, {0x30303A}}}},
              {{kOxfords, {{kBlack, kBlack}, {kWhite, kBlack}}}, {kLoafers, {{kBlack, kGilt}}}}}},
        {11, {{{kSummerShirt, {{kCoral}, {kMint, kTeal}}}, {kCasualShirt, {{kWhite, kCamel}}}},
              {{kBermudas, {{kWhite}, {kSky}}}, {kTurnUps, {{kCream}}}},
              {{kSlipOns, {{kCamel}, {kWhite, kCamel}, {kNavy}}}}}},
    };
    // Uses the same numbers as the men's list, 1 to 11, each once, but in another order: the
    // second row is 8 for men and 9 here. The same position in both lists therefore does not mean
    // the same number, and a new row needs a number that its list does not hold yet. Within a row
    // the lists for tops, bottoms and shoes are told apart by their order alone. As an example of
    // a row's extent, the first has seven dyed tops, five bottoms and four pairs of shoes, or 140
    // combinations.
    static const std::vector<ClothingSet> women = {
        {10, {{{kVeeTee, {{kGrey}, {kMint}}}, {kStripedTee, {{kWhite, kRed}}}, {kTank, {{kYellow}, {kLilac}}}, {kScoopTee, {{kCoral, kCream}, {kTeal, kYellow}}}},
              {{kShorts, {{kFaded}, {kSand}}}, {kMiniSkirt, {{kDenim}}}, {kTurnUps, {{kDenim}, {kCharcoal}}}},
              {{kSlipOns, {{kRed}}}, {kHighTops, {{kBlack}}}, {kTrainers, {{kYellow}, {kPink}}}}}},
        {9,  {{{kHoodie, {{kPink}, {kLilac}, {kYellow}}}, {kTrackTop, {{kTeal}, {kCoral}}}},
              {{kLeggings, {{kBlack}, {kPurple}}}, {kJoggers, {{kGrey}, {kNavy}}}},
              {{kTrainers, {{kWhite, kPink}, {kMint}}}, {kHighTops, {{kPurple}}}}}},
        {11, {{{kPuffTop, {{kWhite}, {kYellow}, {kSky}}}, {kStripedTank, {{kWhite, kNavy}, {kCoral}}}},
              {{kSummerSkirt, {{kRed}, {kTeal}, {kNavy}}}, {kShorts, {{kCream}}}},
              {{kSlipOns, {{kCamel}, {kWhite, kCamel}, {kCoral}}}}}},
        {5,  {{{kJacket, {{kFaded}, {kOlive, kCream}}}, {kLeather, {{kBlack, kRed}, {kWine}}}},
              {{kSkinny, {{kNavy}, {kBlack}}}, {kMiniSkirt, {{kCharcoal}, {kCamel}}}},
              {{kAnkleBoots, {{kBrown}, {kBlack}}}, {kWorkBoots, {{kCamel, kBrown}}}}}},
        {8,  {{{kCollarKnit, {{kEmerald}, {kPink}}}, {kRollNeck, {{kCream}, {kMustard}}}, {kSweater, {{kSky}}}},
              {{kPleatedSkirt, {{kWine}, {kNavy}, {kCamel}}}},
              {{kTallBoots, {{kBrown}, {kBlack}}}, {kLoafers, {{kWine, kBlack}}}}}},
        {6,  {{{kBlouse, {{kCream}, {kLilac}, {kTeal}}}, {kBowBlouse, {{kWhite}, {kPink}}}},
              {{kPencilSkirt, {{kBlack}, {kNavy}, {kWine}}}, {kFlares, {{kCamel}}}},
              {{kPumps, {{kBlack}, {kRed}, {kSand}}}}}},
        {2,  {{{kOpenBlazer, {{kWhite, kBlack}, {kRed}, {kNavy}}}, {kBlazer, {{kPink}, {kEmerald, kCream}}}},
              {{kFlares, {{kBlack}, {kWhite}}}, {kPencilSkirt, {{kCharcoal}}}},
              {{kPumps, {{kBlack}, {kWhite}, {kWine}}}}}},
        {4,  {{{kCoat, {{kCamel, kBlack}, {kRed, kBlack}, {kCream, kBrown}, {kTeal, kCream}}}},
              {{kSkinny, {{kBlack}, {kNavy}, {kCharcoal}}}},
              {{kTallBoots, {{kBlack}, {kBrown}, {kWine}}}}}},
        {7,  {{{kBodice, {{kRed}, {kBlack}, {kPink}}}, {kSilkTop, {{kTeal}, {kPurple}}}},
              {{kPartySkirt, {{kBlack, kGilt}, {kWhite, kGilt}, {kNavy, kGrey}}}},
              {{kPumps, {{kRed}, {kGilt}, {kBlack}}}}}},
        {3,  {{{kJewelBodice, {{kWine}, {kEmerald}, {kNavy}}}, {kSilkTop, {{kCream}, {kBlack}}}},
              {{kLongSkirt, {{kBlack}, {kCream}, {kGilt}}}},
              {{kPumps, {{kGilt}, {kGrey}, {kBlack}}}}}},
        {1,  {{{kRoyalBodice, {{kWhite}, {kGilt}}}, {kJewelBodice, {{kCream}, {kBlack}}}},
              {{kBallSkirt, {{kRed, kGilt}, {kPurple, kGilt}, {kWhite, kGilt}, {kEmerald, kGilt}}}},
              {{kPumps, {{kGilt}, {kWhite}, {kRed}}}}}},
    };
    // Both lists are built on the first call, whichever is asked for. They last until the program
    // ends and are const, so a caller may keep the reference, or pointers to rows, without
    // copying.
    return female ? women : men;
}

// Pairs each hairstyle with the colours it is offered in. A style stands in one row of one list
// only, so the men's and the women's styles do not overlap.
const std::vector<HairLine>& hairLines(bool female) {
    // Receding is absent here although a crowd model below wears it, so this list does not cover
    // every style that a figure can have.
    static const std::vector<HairLine> men = {
        {tousled,  {kDarkHair, kFairHair}},
        {buzz,     {kBlackHair, kChestnutHair}},
        {quiff,    {kBlackHair, kGingerHair}},
        {spiky,    {kFairHair, kDarkHair}},
        {curls,    {kBlackHair, kAuburnHair}},
        {parted,   {kChestnutHair, kGreyHair}},
        {topKnot,  {kDarkHair, kFairHair}},
        {shaggy,   {kChestnutHair, kBlackHair}},
        {mohawk,   {kAuburnHair, kBlueHair}},
        {mop,      {kGingerHair, kBlackHair}},
    };
    // This list does cover all the styles that the women of the crowd wear. A style added to a
    // crowd model does not turn up here by itself; the two tables are kept apart.
    static const std::vector<HairLine> women = {
        {bob,      {kBlackHair, kPinkHair}},
        {straight, {kFairHair, kBlackHair}},
        {bun,      {kDarkHair, kFairHair}},
        {pigtails, {kGingerHair, kBlueHair}},
        {pixie,    {kAuburnHair, kGreyHair}},
        {afro,     {kBlackHair, kChestnutHair}},
        {braid,    {kFairHair, kDarkHair}},
        {twinBuns, {kDarkHair, kPinkHair}},
        {ponytail, {kAuburnHair, kFairHair}},
        {wavy,     {kChestnutHair, kFairHair}},
    };
    // Both lists have ten rows, so an index that is valid for one is valid for the other. That
    // holds only as long as rows are added to both.
    return female ? women : men;
}

// Describes the figures of the crowd, each by a name, one hair colour, the hairstyles to choose
// from, the lists of tops, bottoms and shoes, a flag and the extra parts. Unlike in hairLines, the
// colour belongs to the model and not to the style: Man_Casual has four styles, all listed with
// kDarkHair.
const std::vector<CrowdModel>& crowdModels(bool female) {
    using Part = CharacterPart;
    // Two rows, Man_Office and Man_Street, end with one more list of patterns. It stands outside
    // the braces that hold tops, bottoms and shoes, and its patterns, kSuit and kJacket, are ones
    // that clothingSets has among the tops. The other rows leave it out, so that member keeps its
    // default. The flag before the parts is false throughout this list.
    static const std::vector<CrowdModel> men = {
        {"Man_Casual", kDarkHair, {tousled, quiff, buzz, topKnot},
         {{{kPrintedTee, {{kRed}, {kTeal}, {kYellow, kRed}}}, {kStripedTee, {{kWhite, kBlue}}}, {kPolo, {{kGreen}, {kPurple}}}},
          {{kJeans, {{kDenim}, {kCharcoal}}}, {kTurnUps, {{kSand}}}},
          {{kTrainers, {{kRed}, {kNavy}, {kWhite, kGrey}}}}},
         false, {Part::beard, Part::watch}},
        {"Man_Office", kBlackHair, {parted, quiff, buzz},
         {{{kPlainShirt, {{kWhite}, {kSky}, {kPink}}}},
          {{kSlacks, {{kCharcoal}, {kNavy}, {kSlate}}}},
          {{kLoafers, {{kBlack, kCharcoal}, {kBrown, kBlack}}}}},
         false, {Part::tie, Part::glasses}, {{kSuit, {{kNavy}, {kSlate}, {kCamel}}}}},
        {"Man_Student", kFairHair, {spiky, mop, tousled, shaggy},
         {{{kHoodie, {{kOrange}, {kBlue}, {kGreen}}}, {kTrackTop, {{kRed}, {kPurple}}}},
          {{kJoggers, {{kBlack}, {kSlate}}}, {kJeans, {{kDenim}}}},
          {{kTrainers, {{kWhite, kGrey}, {kYellow}}}}},
         false, {Part::headphones}},
        {"Man_Tourist", kChestnutHair, {tousled, buzz, mop},
         {{{kSummerShirt, {{kCoral}, {kYellow, kBrown}, {kMint, kTeal}, {kSky, kNavy}}}},
          {{kBermudas, {{kSand}, {kNavy}, {kOlive}}}},
          {{kSlipOns, {{kBrown}, {kBlue}}}}},
         false, {Part::hat, Part::fannyPack}},
        {"Man_Street", kBlackHair, {curls, mohawk, topKnot, buzz},
         {{{kTee, {{kWhite}, {kYellow}, {kGrey}}}},
          {{kCargo, {{kOlive}, {kSand}}}, {kJeans, {{kBlack}}}},
          {{kTrainers, {{kCamel, kBrown}, {kRed}}}}},
         false, {Part::beard}, {{kJacket, {{kDenim}, {kRed}, {kBrown}, {kTeal}}}}},
        {"Man_Shopkeeper", kGingerHair, {parted, receding, topKnot, quiff},
         {{{kCasualShirt, {{kWhite, kGrey}, {kSky, kNavy}, {kMustard, kBrown}, {kWine}}}},
          {{kSlacks, {{kBrown}, {kCharcoal}}}},
          {{kLoafers, {{kBrown, kBlack}, {kBlack, kCharcoal}}}}},
         false, {Part::beard, Part::apron}},
    };
    // The flag is true in two rows, Woman_Summer and Woman_Evening, and these are also the two
    // whose skirt has an empty dye. Such a dye names neither main colour nor trim, so both keep
    // the defaults of Dye; it is still an entry, and the skirt's list of dyes is not empty. Only
    // Woman_Office has the additional list at the end, with kOpenBlazer.
    static const std::vector<CrowdModel> women = {
        {"Woman_Casual", kChestnutHair, {ponytail, bob, braid, straight},
         {{{kScoopTee, {{kYellow, kCoral}, {kTeal}, {kPink}}}, {kStripedTee, {{kWhite, kRed}}}},
          {{kSkinny, {{kDenim}, {kBlack}}}, {kTurnUps, {{kFaded}}}},
          {{kTrainers, {{kWhite, kGrey}, {kRed}}}}},
         false, {Part::bracelet, Part::glasses}},
        {"Woman_Office", kBlackHair, {bun, bob, pixie},
         {{{kRollNeck, {{kWhite}, {kSky}, {kPink}}}},
          {{kPencilSkirt, {{kCharcoal}, {kNavy}, {kWine}}}},
          {{kPumps, {{kBlack}, {kRed}}}}},
         false, {Part::earrings, Part::watch}, {{kOpenBlazer, {{kNavy}, {kRed}, {kCream}}}}},
        {"Woman_Summer", kFairHair, {wavy, straight, braid, ponytail},
         {{{kPuffTop, {{kRed}, {kSky}, {kLilac}}}, {kTank, {{kYellow}, {kTeal}, {kCoral}}}},
          {{kSummerSkirt, {{}}}},
          {{kPumps, {{kWhite}, {kCamel}}}}},
         true, {Part::choker, Part::bracelet}},
        {"Woman_Sporty", kDarkHair, {ponytail, braid, pixie},
         {{{kHoodie, {{kPink}, {kMint}, {kOrange}}}, {kTrackTop, {{kPurple}, {kBlue}}}},
          {{kLeggings, {{kBlack}, {kNavy}, {kSlate}}}},
          {{kTrainers, {{kWhite, kPink}, {kYellow}}}}},
         false, {Part::headphones, Part::fannyPack}},
        {"Woman_Student", kGingerHair, {pigtails, bob, wavy, twinBuns},
         {{{kCollarKnit, {{kEmerald}, {kNavy}}}, {kSweater, {{kCream, kRed}, {kMustard}}}},
          {{kPleatedSkirt, {{kWine}, {kSlate}}}, {kMiniSkirt, {{kDenim}}}},
          {{kSlipOns, {{kBrown, kBlack}, {kBlack}}}}},
         false, {Part::legs, Part::glasses}},
        {"Woman_Evening", kBlackHair, {afro, straight, bun, wavy},
         {{{kSilkTop, {{kEmerald}, {kPurple}, {kOrange}}}, {kBlouse, {{kWine}, {kBlue}}}},
          {{kPleatedSkirt, {{}}}},
          {{kPumps, {{kBlack}, {kGilt}}}}},
         true, {Part::earrings, Part::choker}},
    };
    // Six rows in either list, with names that differ across both, so a name alone tells which
    // list a model comes from. As with the other tables, the reference stays valid until the
    // program ends.
    return female ? women : men;
}
// clang-format on

} // namespace game
