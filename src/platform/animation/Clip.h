#pragma once

#include "platform/animation/Rig.h"

#include <memory>

namespace platform {

// The changing value of one property of one bone. It loops, and never overshoots its keys.
struct Track {
    enum class Channel { turn, move, scale, reach, bend };

    struct Key {
        // A share of the clip's length, from 0 up to 1.
        float phase = 0;
        Vec3 value{0};
    };

    int bone = 0;
    Channel channel = Channel::turn;
    // In order, and at least one.
    std::vector<Key> keys;

    Vec3 sample(float phase) const;
};

// One looping movement.
struct Clip {
    std::string name;
    float seconds = 1;
    // The ground that one loop covers, in metres; 0 for a clip that stays on the spot.
    float stride = 0;
    std::vector<Track> tracks;

    void sample(const Rig& rig, float phase, Pose& pose) const;
};

// The clips of one file, for all rigs that have the same bones. The format is described in docs/people.md.
class ClipSet {
public:
    // Both throw FileError, which names the file and the line of the fault.
    static std::shared_ptr<const ClipSet> load(std::string_view asset, const Rig& rig);
    static std::shared_ptr<const ClipSet> parse(std::string_view text, std::string_view fileName, const Rig& rig);

    // At least one.
    const std::vector<Clip>& clips() const { return clips_; }
    const Clip* find(std::string_view name) const;

private:
    friend class ClipReader;

    std::vector<Clip> clips_;
};

} // namespace platform
