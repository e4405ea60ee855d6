#pragma once

#include <map>
#include <memory>

namespace platform {

// What the graphics card holds for each shared `Source`, kept for as long as that lives.
template <class Source, class Resource>
class GpuCache {
public:
    // The arguments construct the resource if there is none yet.
    template <class... Arguments>
    Resource& get(const std::shared_ptr<Source>& source, Arguments&&... arguments) {
        return resources_.try_emplace(source, std::forward<Arguments>(arguments)...).first->second;
    }

    bool has(const std::shared_ptr<Source>& source) const { return resources_.contains(source); }

    void dropDead() {
        dropDead([](const Resource&) { return false; });
    }
    // Also those resources of which `unwanted` holds.
    template <class Predicate>
    void dropDead(Predicate unwanted) {
        std::erase_if(resources_, [&](const auto& entry) { return entry.first.expired() || unwanted(entry.second); });
    }

    template <class Visit>
    void forEach(Visit visit) {
        for (auto& [source, resource] : resources_)
            visit(resource);
    }

private:
    std::map<std::weak_ptr<Source>, Resource, std::owner_less<>> resources_;
};

} // namespace platform
