#pragma once

#include "platform/scene/Ref.h"

#include <vector>

namespace platform {

// While it lives, copying one of `originals` gives the copy an id that was set aside for it, and copying a Ref to one
// of them gives a Ref to that id. So references come out right in whatever order the copies are made.
class CopyScope {
public:
    explicit CopyScope(const std::vector<const Entity*>& originals);
    ~CopyScope();
    CopyScope(const CopyScope&) = delete;
    CopyScope& operator=(const CopyScope&) = delete;

private:
    const std::vector<const Entity*>& originals_;
};

// How many game objects and components exist.
int liveEntityCount();

} // namespace platform
