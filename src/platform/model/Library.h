#pragma once

#include "platform/model/Models.h"
#include "platform/model/NodePass.h"

#include <deque>

namespace platform::model {

// A set of model files, parsed and linked. It must outlive the meshes that it hands out.
class Library {
public:
    struct File {
        // Relative to the models folder.
        std::string name;
        std::string text;
    };

    static std::vector<File> assetFiles();

    explicit Library(std::vector<File> files);
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    bool has(std::string_view name) const { return models_.pieces.contains(name); }
    std::vector<std::string> namesIn(std::string_view fileOrFolder) const;
    const Node& nodes(std::string_view name, const ModelArguments& arguments = {});

private:
    void read(File file);
    void declare(Definition& definition, Source& source, Namespace& folder);

    std::deque<Source> sources_;
    std::deque<Definition> definitions_;
    // A name is looked for in its file, its folder, the common folder and lastly among the models.
    std::unordered_map<std::string, Namespace> folders_;
    Namespace models_;
    // By name and arguments.
    std::unordered_map<std::string, Node> built_;
};

} // namespace platform::model
