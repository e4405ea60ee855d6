/*
 * Turns the command line into one sheet of the chosen kind and saves it as a PNG. Each row of a
 * table becomes a subcommand, and its function fills the sheet once the window, renderer and
 * engine are up. Options are parsed first and completed inside the try block, so a failure there
 * or while drawing is logged and ends the program with 1.
 */
#include "Kinds.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/model/Expressions.h"
#include "platform/model/Parser.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

#include <CLI/CLI.hpp>

#include <filesystem>

using namespace platform;

namespace {

// The name is what the user types as the subcommand; a new kind of sheet needs only a row in the
// table below.
struct Kind {
    const char* name;
    void (*add)(sheets::Sheet& sheet);
    const char* help;
};

// clang-format off
constexpr Kind kKinds[]{
    {"effects", sheets::addEffects, "The visual effects, or those named, at three moments each"},
    {"fog", sheets::addFog, "The fog of war around a walker in a row of rooms"},
    {"models", sheets::addModels, "Models by name, file or folder, each with its count of triangles"},
    {"items", sheets::addItems, "The items as their cards show them; subjects: dishes, drinks, home and so on"},
    {"outfits", sheets::addOutfits, "The avatar's clothing sets; subjects: female, heavy, close, walking, running"},
    {"heads", sheets::addHeads, "The avatar's faces, hairstyles and beards; subjects as for outfits"},
    {"accessories", sheets::addAccessories, "The avatar's accessories, bag and phone; subjects as for outfits"},
    {"crowd", sheets::addCrowd, "Draws of each of the crowd's models; subjects as for outfits"},
    {"animations", sheets::addAnimations, "Four frames of each animation; subjects as for outfits"},
};
// clang-format on

ModelArguments readArguments(const std::string& text) {
    // The option's name stands in for a file name as the source of the text.
    const model::Source source{"--with", text, {}};
    ModelArguments arguments;
    for (const model::Argument& written : model::parseArguments(source)) {
        const model::Value value = model::evaluate(written.value, {});
        // The reference is used only until the next turn of the loop, when emplace_back may move
        // the elements.
        auto& argument = arguments.emplace_back(std::string(written.name)).value;
        // The written value picks the type: floors=3 becomes a double and wall=#b5533c a Color. A
        // list is read as a Vec3, and whatever is left is kept as text.
        if (value.isNumber())
            argument = value.as<double>(written.place);
        else if (value.isColor())
            argument = value.as<Color>(written.place);
        else if (value.isList())
            argument = value.as<Vec3>(written.place);
        else
            argument = value.text();
    }
    return arguments;
}

void draw(const Kind& kind, const sheets::Options& options, const std::string& path) {
    // The order matters: the renderer needs the window, and the sheet keeps references to engine
    // and renderer, so it is declared last and destroyed first. The window has a cell's size
    // because some sheets capture the whole frame.
    Window window({.title = "Sheets", .width = options.cellWidth, .height = options.cellHeight, .offScreen = true});
    Renderer renderer(window);
    Engine engine({.dataFolder = std::filesystem::temp_directory_path() / "vessandrix-sheets"});
    sheets::Sheet sheet(engine, renderer, options);
    kind.add(sheet);
    sheet.save(path);
}

} // namespace

int main(int argc, char** argv) {
    sheets::Options options;
    std::string path = "sheet.png";
    std::string arguments;
    // One value serves as both width and height, since front and back are then the same element;
    // 400x300 is split at the x into two.
    std::vector<int> cell{options.cellWidth};

    CLI::App app("Draws a labelled contact sheet of the game's art.");
    // Exactly one kind must be named. Fallthrough lets options such as --cell follow the
    // subcommand, and it is set before the subcommands are added because they inherit it on
    // creation.
    app.require_subcommand(1)->fallthrough();
    app.add_option("-o,--output", path, "The PNG file to write")->capture_default_str();
    app.add_option("--with", arguments, "The models' arguments: 'floors=3 wall=#b5533c'");
    app.add_option("--cell", cell, "A cell's size in pixels: 256 or 400x300")
        ->delimiter('x')
        ->check(CLI::Range(16, 4096));
    app.add_option("--columns", options.columns, "Cells in a row");
    app.add_option("--turn", options.turns, "Degrees away from the front, a cell for each: 0,90,180")->delimiter(',');
    app.add_option("--pitch", options.pitch, "Degrees from above")->capture_default_str();
    // All subcommands fill the same list of subjects, which is unambiguous as only one can be
    // given.
    for (const Kind& kind : kKinds)
        app.add_subcommand(kind.name, kind.help)->add_option("subjects", options.subjects, "What to show");
    // Returns from main by itself after a parsing error or a request for help.
    CLI11_PARSE(app, argc, argv);

    try {
        options.cellWidth = cell.front();
        options.cellHeight = cell.back();
        options.arguments = readArguments(arguments);
        for (const Kind& kind : kKinds)
            if (app.got_subcommand(kind.name))
                draw(kind, options, path);
    } catch (const std::exception& error) {
        logError(error.what());
        return 1;
    }
}
