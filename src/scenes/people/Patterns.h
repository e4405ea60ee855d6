/*
 * Tables of constants from which garments are cut: a colour is a number for Color::hex, and a Top,
 * Bottom or Shoes is a row of choices, measurements and trim bits that steer how it is sewn. Rows
 * are filled by position, so the columns must keep the order of the struct's fields, and fields
 * left out at the end take their defaults. Heights count up from the ground.
 */
#pragma once

#include "scenes/people/Garments.h"

// The patterns and colours that the avatar's and the crowd's clothes are made from.
// clang-format off
namespace game::Patterns {

// Written as red, green and blue bytes: kRed is 0xD6 red, 0x3C green and 0x3C blue.
inline constexpr std::uint32_t
    kWhite = 0xF6F3EC, kCream = 0xEFE0C2, kSand = 0xD2B98C, kCamel = 0xBE8A52, kBrown = 0x70452A, kGrey = 0x9AA0AA,
    kSlate = 0x5B6472, kCharcoal = 0x3A3D48, kBlack = 0x24242C, kNavy = 0x283A66, kDenim = 0x41679E, kFaded = 0x86A9CF,
    kBlue = 0x2F86E0, kSky = 0xA9D3F2, kTeal = 0x1FA39A, kMint = 0x9BDDC0, kGreen = 0x43A35A, kEmerald = 0x12745A,
    kOlive = 0x73804A, kYellow = 0xF6C93E, kMustard = 0xD9A02C, kOrange = 0xF08535, kCoral = 0xF4705E, kRed = 0xD63C3C,
    kWine = 0x7E2239, kPink = 0xF59BB8, kLilac = 0xB79BE3, kPurple = 0x6C3FA6, kGilt = 0xE5B94E;

inline constexpr std::uint32_t
    kBlackHair = 0x2A2228, kDarkHair = 0x4A2F22, kChestnutHair = 0x74452A, kAuburnHair = 0x9A4426,
    kGingerHair = 0xD2742E, kFairHair = 0xE2B960, kGreyHair = 0xB4B4BC, kPinkHair = 0xE57FAE, kBlueHair = 0x4A7FCC;

using enum Top::Neck;
using enum Top::Outer;
using enum Shoes::Last;
using namespace Trim;
// Readable names for the bool columns. kTucked and kSkirt are both plain true, so the compiler
// accepts either in the other's place; keep each to its own table.
inline constexpr bool kTucked = true, kLoose = false, kSkirt = true, kTrousers = false;

// Columns: neck, sleeves, tucked, trims, outer garment. Trims are bits joined with |, so kTuxedo
// can carry four. A row with an outer garment but no trims, such as kCoat, needs the 0 to keep the
// last value in its column.
inline constexpr Top
    kTee         {crew,      Top::kShort,      kLoose},
    kPrintedTee  {crew,      Top::kShort,      kLoose,  print},
    kStripedTee  {crew,      Top::kShort,      kLoose,  stripes},
    kVeeTee      {vee,       Top::kShort,      kLoose},
    kScoopTee    {scoop,     Top::kShort,      kTucked, print},
    kTank        {scoop,     Top::kSleeveless, kTucked},
    kStripedTank {scoop,     Top::kSleeveless, kTucked, stripes},
    kHoodie      {crew,      Top::kLong,       kLoose,  hood},
    kTrackTop    {roll,      Top::kLong,       kLoose,  zip | chestBand | ribbing},
    kPolo        {crew,      Top::kShort,      kLoose,  collar | ribbing},
    kSummerShirt {crew,      Top::kShort,      kLoose,  collar | buttons},
    kCasualShirt {crew,      Top::kRolled,     kTucked, collar | buttons},
    kPlainShirt  {crew,      Top::kLong,       kTucked, collar},
    kOfficeShirt {crew,      Top::kLong,       kTucked, collar | tie},
    kSweater     {crew,      Top::kLong,       kLoose,  ribbing | chestBand},
    kCollarKnit  {crew,      Top::kLong,       kLoose,  collar | ribbing},
    kRollNeck    {roll,      Top::kLong,       kTucked},
    kPuffTop     {scoop,     Top::kShort,      kTucked, puffs},
    kBlouse      {vee,       Top::kLong,       kTucked, puffs | shine},
    kBowBlouse   {crew,      Top::kRolled,     kTucked, collar | bowTie | puffs},
    kBodice      {strapless, Top::kSleeveless, kTucked, shine},
    kSilkTop     {vee,       Top::kSleeveless, kTucked, shine | jewels},
    kJewelBodice {strapless, Top::kSleeveless, kTucked, shine | jewels},
    kRoyalBodice {scoop,     Top::kShort,      kTucked, shine | jewels | puffs},
    kJacket      {crew,      Top::kLong,       kTucked, 0,                                 jacket},
    kLeather     {crew,      Top::kLong,       kTucked, shine,                             jacket},
    kWaistcoat   {crew,      Top::kLong,       kTucked, collar | tie,                      waistcoat},
    kBlazer      {roll,      Top::kLong,       kTucked, pockets,                           blazer},
    kOpenBlazer  {scoop,     Top::kLong,       kTucked, 0,                                 blazer},
    kCoat        {roll,      Top::kLong,       kTucked, 0,                                 coat},
    kSuit        {crew,      Top::kLong,       kTucked, collar | tie | pockets,            blazer},
    kTuxedo      {crew,      Top::kLong,       kTucked, collar | bowTie | pockets | shine, blazer};

// Columns: skirt or trousers, hem height, ease, trims. For trousers, ease is the lift of the cloth
// at the hem, so kSkinny at 0.005 clings and kFlares at 0.044 stand off; skirts pass it to
// Body::skirt. A trim works only where the cut reads it: pleats on skirts, pockets and stripes on
// trousers, belt, ribbing and shine on both. Ribbing takes the trim dye on a skirt, but a lighter
// shade of the main dye on trousers.
inline constexpr Bottom
    kJeans        {kTrousers, 0.10f, 0.018f, belt},
    kTurnUps      {kTrousers, 0.15f, 0.014f, belt | ribbing},
    kSkinny       {kTrousers, 0.13f, 0.005f, belt},
    kLeggings     {kTrousers, 0.20f, 0.005f, stripes},
    kJoggers      {kTrousers, 0.12f, 0.016f, stripes},
    kCargo        {kTrousers, 0.12f, 0.022f, belt | pockets},
    kSlacks       {kTrousers, 0.09f, 0.021f, belt},
    kDressSlacks  {kTrousers, 0.09f, 0.021f, shine},
    kFlares       {kTrousers, 0.08f, 0.044f, belt},
    kBermudas     {kTrousers, 0.54f, 0.018f, ribbing},
    kShorts       {kTrousers, 0.68f, 0.011f, belt | ribbing},
    kMiniSkirt    {kSkirt,    0.66f, 0.14f,  belt},
    kSummerSkirt  {kSkirt,    0.56f, 0.26f,  ribbing},
    kPleatedSkirt {kSkirt,    0.58f, 0.26f,  pleats},
    kPencilSkirt  {kSkirt,    0.53f, 0.03f,  belt},
    kPartySkirt   {kSkirt,    0.60f, 0.42f,  pleats | ribbing | shine},
    kLongSkirt    {kSkirt,    0.16f, 0.11f,  shine},
    kBallSkirt    {kSkirt,    0.09f, 0.27f,  pleats | ribbing | shine};

// Columns: last, shaft height, trims. A shaft of 0 makes a low shoe; above 0 the leg is covered up
// to that height, 0.42 for kTallBoots. Laces show on sporty and slim shoes only, as a heeled one
// is finished before they are reached.
inline constexpr Shoes
    kTrainers   {sporty, 0,     laces},
    kSlipOns    {slim},
    kHighTops   {sporty, 0.17f, laces},
    kWorkBoots  {sporty, 0.21f, laces},
    kLoafers    {slim,   0,     shine},
    kOxfords    {slim,   0,     shine | laces},
    kPumps      {heeled, 0,     shine},
    kAnkleBoots {heeled, 0.20f},
    kTallBoots  {heeled, 0.42f, shine};

} // namespace game::Patterns
// clang-format on
