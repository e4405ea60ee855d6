/*
 * Loads model files, ties their names together and builds models on request. The constructor reads
 * and declares all definitions first, then chains the namespaces, and only then links the bodies,
 * because a body may use a piece from a file read later. Linking settles what each call means and
 * which effects a statement can have. `nodes` keeps what it has built, so asking again with the
 * same arguments returns the stored result.
 */
#include "platform/model/Library.h"

#include "platform/base/Text.h"
#include "platform/model/Parser.h"
#include "platform/model/Shapes.h"
#include "platform/storage/Files.h"

#include <utility>

namespace platform::model {
namespace {

using Kind = Statement::Kind;

constexpr std::string_view kModelsFolder = "models";
constexpr const char* kCommonFolder = "common";

void link(Block& block);

// The answer is kept in the body's effects, so a finished definition isn't walked again. Claiming
// too much for a piece that uses itself only costs needless visits, whereas claiming too little
// would make the interpreter skip statements.
Effects link(Definition& definition) {
    // A piece that uses itself is taken to lead to anything.
    if (definition.progress == Definition::Progress::begun)
        return {.shapes = true, .nodes = true, .children = true};
    if (definition.progress == Definition::Progress::untouched) {
        definition.progress = Definition::Progress::begun;
        link(definition.body);
        definition.progress = Definition::Progress::done;
    }
    return definition.body.effects;
}

Effects linkCall(Statement& call) {
    if (Definition* piece = call.place.findPiece(call.name)) {
        call.piece = piece;
        Effects effects = link(*piece);
        // What `children` means inside the piece is settled by this call's body, so the flag is
        // swapped for that body's effects. If the body contains `children` itself, the flag comes
        // back, now meaning the piece around the call.
        if (std::exchange(effects.children, false))
            effects.include(call.body.effects);
        return effects;
    }
    // A call that names no piece must be a shape, and its kind is changed here so that the
    // interpreter passes it to `make`.
    call.kind = Kind::shape;
    call.shape = findShape(call.name);
    if (!call.shape)
        call.place.fail(format("unknown shape or piece '{}'", call.name));
    if (!call.body.statements.empty())
        call.place.fail(format("'{}' takes no body", call.name));
    return {.shapes = true};
}

Effects effectsOf(Statement& statement) {
    switch (statement.kind) {
    // A node counts only as a node, whatever its body contains. The body keeps its own effects, so
    // a pass looking for shapes doesn't enter the node from outside.
    case Kind::node: return {.nodes = true};
    case Kind::children: return {.children = true};
    case Kind::loft:
    case Kind::ring: return {.shapes = true};
    case Kind::piece: return linkCall(statement);
    default: break;
    }
    Effects effects = statement.body.effects;
    effects.include(statement.otherwise.effects);
    return effects;
}

// Finds what each statement's first word means, and what it may lead to.
void link(Block& block) {
    for (Statement& statement : block.statements) {
        // The nested blocks come first, as `effectsOf` and `linkCall` read their effects.
        link(statement.body);
        link(statement.otherwise);
        statement.effects = effectsOf(statement);
        block.effects.include(statement.effects);
    }
}

// The first definition stays in the table, and the fault at the second one names the place of the
// first.
void declareOnce(Namespace::Table& table, Definition& definition) {
    const auto [entry, fresh] = table.emplace(definition.name, &definition);
    if (!fresh)
        definition.place.fail(format("'{}' is already defined at {}", definition.name, entry->second->place.text()));
}

} // namespace

std::vector<Library::File> Library::assetFiles() {
    std::vector<File> files;
    // Cuts off the folder and its slash: "models/cars/van.model" becomes "cars/van.model".
    for (const std::string& name : Files::listAssets(kModelsFolder, ".model"))
        files.push_back({name.substr(kModelsFolder.size() + 1), Files::read(Files::assetPath(name))});
    return files;
}

Library::Library(std::vector<File> files) {
    for (File& file : files)
        read(std::move(file));
    // Makes the common folder even if no file is in it. Names then lead from a file to its folder,
    // on to the common folder and last to the models; the common folder skips itself, or the chain
    // would never end.
    Namespace& common = folders_[kCommonFolder];
    for (auto& [name, folder] : folders_)
        folder.outer = &folder == &common ? &models_ : &common;
    for (Definition& definition : definitions_)
        if (definition.kind != Definition::Kind::constant)
            link(definition);
}

void Library::read(File file) {
    // The folder is the part before the first slash, so "cars/van.model" and "cars/old/van.model"
    // share "cars". A name without a slash is its own folder. This has to come before the name is
    // moved away.
    Namespace& folder = folders_[file.name.substr(0, file.name.find('/'))];
    // Definitions and namespaces are pointed to from here on, so the containers must not move
    // their elements as they grow.
    Source& source = sources_.emplace_back(std::move(file.name), std::move(file.text));
    source.names.outer = &folder;
    for (Definition& definition : parse(source))
        declare(definitions_.emplace_back(std::move(definition)), source, folder);
}

void Library::declare(Definition& definition, Source& source, Namespace& folder) {
    const bool constant = definition.kind == Definition::Kind::constant;
    // Constants may share a name with a shape, since they are looked up in a table of their own.
    if (!constant && findShape(definition.name))
        definition.place.fail(format("'{}' is the name of a shape", definition.name));
    // A model's name must be unique across all files, while a piece's needs to be unique only
    // within its file.
    if (definition.kind == Definition::Kind::model)
        declareOnce(models_.pieces, definition);

    const auto table = constant ? &Namespace::constants : &Namespace::pieces;
    declareOnce(source.names.*table, definition);
    // Two files of a folder may define the same name. The entry then becomes null and favours
    // neither, while each file still finds its own through `source.names`. A third definition
    // leaves it null.
    if (const auto [entry, fresh] = (folder.*table).emplace(definition.name, &definition); !fresh)
        entry->second = nullptr;
}

std::vector<std::string> Library::namesIn(std::string_view fileOrFolder) const {
    // The slash keeps "cars" from matching "cars2/van.model". An empty argument gives an empty
    // prefix, which fits all files.
    const std::string folder = fileOrFolder.empty() ? "" : std::string(fileOrFolder) + '/';
    std::vector<std::string> names;
    for (const Definition& definition : definitions_) {
        const std::string& file = definition.place.source->name;
        if (definition.kind == Definition::Kind::model && (file == fileOrFolder || file.starts_with(folder)))
            names.emplace_back(definition.name);
    }
    return names;
}

const Node& Library::nodes(std::string_view name, const ModelArguments& arguments) {
    if (!has(name))
        throw ModelError(format("there is no model '{}'", name));
    const Definition& model = *models_.pieces.at(name);

    // The key holds the arguments in the order given, so the same ones in another order are built
    // separately.
    std::string key(name);
    std::vector<Attributes::Entry> entries;
    for (const ModelArgument& argument : arguments) {
        const Value value = std::visit([](const auto& given) { return Value(given); }, argument.value);
        key += format("\n{}={}", argument.name, value.text());
        // Arguments have no place in a file, so faults about them point to the model.
        entries.push_back({argument.name, value, model.place});
    }
    if (const auto found = built_.find(key); found != built_.end())
        return found->second;
    Attributes attributes(model.name, model.place, std::move(entries));
    // The result is stored only once it is built, so a failed build leaves nothing behind and is
    // tried again next time.
    return built_.emplace(std::move(key), buildNodes(model, attributes)).first->second;
}

} // namespace platform::model
