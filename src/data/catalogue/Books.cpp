/*
 * Fills the catalogue of books from a fixed table. `loadBooks` empties the catalogue and passes
 * each row to `fillBook`, which derives the id and the model from the number of books already
 * there. The order of the rows therefore matters, and so does the clearing before the loop.
 */
#include "data/DataGame.h"
#include "data/Items.h"
#include "data/catalogue/Rows.h"

namespace game {
namespace {

using enum TypePoints;

// Used in rotation, so neighbouring rows look different.
constexpr const char* kModels[] = {"TSP_Book_01A", "TSP_Book_01B", "TSP_Book_02A", "TSP_Book_02B"};
// One placement serves all four models.
constexpr Placement kPlacement{0.02f, 0.13f, 0, 8, 112, -65, 1};

// One line of the table. It holds only literals and enum values, so that the whole table can be
// `constexpr`; `fillBook` makes the real record from it.
struct BookRow {
    const char* title;
    double price;
    // Reading time; the record keeps it in minutes.
    float hours;
    // The enumerator's name becomes the key of the improvement, so it must be a kind of points
    // that the player has.
    TypePoints subject;
    // Outside the intellect books, a row with 3 or more points also grants that number less 2 in
    // intellect: 3 gives 1, and 5 gives 3.
    int points;
    // Granted beside the subject's points.
    int intellect;
};

// clang-format off
constexpr BookRow kBooks[] = {
    {"One Pan and a Bent Spoon", 45, 5, points_cooking, 1, 0},
    {"Suppers for Slow Evenings", 80, 10, points_cooking, 1, 0},
    {"The Patient Saucier", 150, 12, points_cooking, 1, 0},
    {"The Cartographer of Ash Harbor", 300, 30, points_intellect, 4, 0},
    {"A Kettle for the Ferryman", 25, 13, points_intellect, 2, 0},
    {"Nine Winters in Orlenne", 260, 25, points_intellect, 3, 0},
    {"The Clockmender's Niece", 201, 24, points_intellect, 3, 0},
    {"What the Salt Marsh Kept", 300, 30, points_intellect, 4, 0},
    {"Letters to a Paper Moon Tenant", 140, 24, points_intellect, 3, 0},
    {"The Last Tram to Willowmere", 188, 18, points_intellect, 2, 0},
    {"Under the Tin Observatory", 24, 19, points_intellect, 3, 0},
    {"An Orchard of Borrowed Days", 130, 22, points_intellect, 3, 0},
    {"The Quiet Smuggler of Vell", 92, 23, points_intellect, 3, 0},
    {"Seven Keys, No Door", 57, 20, points_intellect, 3, 0},
    {"The Lamplighter's Alibi", 60, 25, points_intellect, 3, 0},
    {"Small Hours on Juniper Pier", 150, 17, points_intellect, 2, 0},
    {"The House of Unsent Parcels", 240, 30, points_intellect, 4, 0},
    {"Margins and Other Kindnesses", 30, 8, points_design, 2, 0},
    {"Teal Is Not a Mistake", 50, 9, points_design, 2, 0},
    {"The Honest Grid", 89, 14, points_design, 3, 1},
    {"Letters That Behave", 130, 15, points_design, 3, 1},
    {"Rooms That Make Sense", 144, 15, points_design, 3, 1},
    {"Sketch First, Argue Later", 90, 6, points_design, 2, 0},
    {"Shadow, Shape and Shelf", 65, 10, points_design, 2, 0},
    {"Your First Hundred Bugs", 25, 9, points_IT, 2, 0},
    {"Loops for the Impatient", 29, 10, points_IT, 2, 0},
    {"Tables, Keys and Coffee", 70, 12, points_IT, 2, 0},
    {"Packets on the Move", 99, 14, points_IT, 3, 1},
    {"Code Your Successor Can Read", 160, 18, points_IT, 3, 1},
    {"Heaps, Queues and Shortcuts", 256, 20, points_IT, 3, 1},
    {"Servers That Sleep at Night", 199, 19, points_IT, 3, 1},
    {"The Long Life of Large Programs", 210, 30, points_IT, 5, 3},
    {"Inside the Humming Box", 100, 25, points_IT, 4, 2},
    {"Clear Your Throat and Begin", 36, 7, points_rhetoric, 2, 0},
    {"Small Talk, Large Doors", 80, 7, points_rhetoric, 2, 0},
    {"The Well-Placed Pause", 195, 9, points_rhetoric, 3, 1},
    {"Disagree and Stay for Dinner", 40, 10, points_rhetoric, 3, 1},
    {"A Toast for Every Table", 54, 13, points_rhetoric, 3, 1},
    {"After the First No", 34, 9, points_sales, 2, 0},
    {"The Listening Seller", 45, 11, points_sales, 3, 1},
    {"Warm Calls on Cold Days", 70, 12, points_sales, 3, 1},
    {"A Team Worth Mondays", 82, 9, points_sales, 2, 0},
    {"The Fair Price Handshake", 150, 16, points_sales, 4, 2},
    {"Shelves That Sell Themselves", 34, 6, points_sales, 2, 0},
    {"Running the Sales Floor", 199, 20, points_sales, 4, 2},
    {"From Stall to Storefront", 67, 13, points_business, 2, 0},
    {"Where the Money Leaks", 100, 21, points_business, 3, 1},
    {"A Plan on One Napkin", 95, 10, points_business, 2, 0},
    {"The Second Branch", 168, 19, points_business, 3, 1},
    {"Hire Slowly, Thank Often", 60, 7, points_business, 2, 0},
    {"The Ledger Bites Back", 52, 6, points_business, 2, 0},
    {"Partners, Rivals, Neighbors", 99, 14, points_business, 2, 0},
    {"The Hundred-Year Shop", 190, 20, points_business, 3, 1},
    {"Open on Monday", 30, 7, points_business, 2, 0},
};
// clang-format on

void fillBook(const BookRow& row) {
    // Read before the book is added, so it is the row's position from 0. The first row becomes
    // "book_1". Inserting or moving a row renumbers the books after it, while a new row at the end
    // leaves the existing ids alone.
    const std::size_t index = DataGame::dict_Books.size();
    auto book = std::make_shared<Book>(format("book_{}", index + 1));
    book->nameBook = row.title;
    book->price = row.price;
    // A row with 5 hours is stored as 300 minutes.
    book->time = row.hours * 60;
    // The remainder wraps around the four models: the fifth book, with index 4, gets the first
    // model again.
    book->setModel(displayModel(kModels[index % std::size(kModels)], kPlacement));
    book->setImprovements(enumName(row.subject), row.points);
    // Zero means no second improvement. Rows whose subject is intellect have 0 here, so the same
    // key is not set twice for one book.
    if (row.intellect > 0)
        book->setImprovements(enumName(points_intellect), row.intellect);
    addRow(DataGame::dict_Books, book->id, book);
}

} // namespace

void DataGame_Fill::loadBooks() {
    // Without this a second load would go on counting from the old size and add every book again
    // under new ids.
    DataGame::dict_Books.clear();
    for (const BookRow& row : kBooks)
        fillBook(row);
}

} // namespace game
