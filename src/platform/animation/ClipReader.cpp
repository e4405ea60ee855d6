/*
 * Parses animation text into a `ClipSet`, one line at a time. A line opens a clip or adds a track
 * to the clip opened last; `rest_` holds what is still unread of it, and `peek`, `word` and
 * `accept` eat it from the front. Faults go through `fail`, which throws, so a set comes out whole
 * or not at all. Centimetres and percentages are converted on the way in, and keys end up sorted,
 * as `Track::sample` needs.
 */
#include "platform/animation/Clip.h"
#include "platform/base/Text.h"
#include "platform/storage/Files.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

constexpr float kCentimetre = 0.01f;
constexpr float kPercent = 0.01f;
constexpr std::string_view kBlanks = " \t\r";

using Channel = Track::Channel;
constexpr std::pair<std::string_view, Channel> kChannels[] = {{"turn", Channel::turn},
                                                              {"move", Channel::move},
                                                              {"scale", Channel::scale},
                                                              {"reach", Channel::reach},
                                                              {"bend", Channel::bend}};

// Keys at 0, 0.25 and 0.75 become 0.5, 0.75 and 0.25, so they must be sorted again for the search
// in `Track::sample`.
void delayByHalf(std::vector<Track::Key>& keys) {
    for (Track::Key& key : keys)
        key.phase = std::fmod(key.phase + 0.5f, 1.0f);
    std::ranges::sort(keys, {}, &Track::Key::phase);
}

// Reflects left to right: a place or direction flips its x, a turn keeps its part about x and
// flips the others, and a scale has no side.
void mirror(Track& track) {
    for (Track::Key& key : track.keys)
        if (track.channel == Channel::turn)
            key.value *= Vec3{1, -1, -1};
        else if (track.channel != Channel::scale)
            key.value.x = -key.value.x;
}

} // namespace

// Reads the text of an animation file, a line at a time.
class ClipReader {
public:
    ClipReader(std::string_view fileName, const Rig& rig) : fileName_(fileName), rig_(rig) {}

    ClipSet read(std::string_view text) {
        while (!text.empty()) {
            const std::string_view line = text.substr(0, text.find('\n'));
            text.remove_prefix(std::min(text.size(), line.size() + 1));
            ++lineNumber_;
            rest_ = line.substr(0, line.find('#'));
            if (accept("clip"))
                readClip();
            else if (!peek().empty())
                readTrack();
            if (!peek().empty())
                fail(format("unexpected \"{}\"", peek()));
        }
        if (set_.clips_.empty())
            fail("the file has no clip");
        return std::move(set_);
    }

private:
    [[noreturn]] void fail(std::string_view fault) const {
        throw FileError(format("{}:{}: {}", fileName_, lineNumber_, fault));
    }

    std::string_view peek() {
        // With only blanks left the search gives `npos`, and the minimum then empties the rest.
        // `\r` counts as a blank, so Windows line ends do no harm.
        rest_.remove_prefix(std::min(rest_.size(), rest_.find_first_not_of(kBlanks)));
        return rest_.substr(0, rest_.find_first_of(kBlanks));
    }

    std::string_view word() {
        const std::string_view found = peek();
        if (found.empty())
            fail("the line ends too early");
        rest_.remove_prefix(found.size());
        return found;
    }

    // Takes the word only if it matches; `word` is called for that effect.
    bool accept(std::string_view expected) { return peek() == expected && !word().empty(); }

    float number(std::string_view text) const {
        float value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole word must be used up, so "1.5x" fails, as do infinities and NaN.
        if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
            fail(format("\"{}\" is not a number", text));
        return value;
    }

    void readClip() {
        // Braces evaluate from left to right, so the name is read before the length.
        Clip clip{.name = std::string(word()), .seconds = number(word())};
        if (set_.find(clip.name))
            fail(format("there is already a clip \"{}\"", clip.name));
        if (clip.seconds <= 0)
            fail("a clip's length must be above 0");
        if (accept("stride"))
            clip.stride = number(word()) * kCentimetre;
        if (accept("like")) {
            const std::string_view name = word();
            const Clip* model = set_.find(name);
            if (!model)
                fail(format("no earlier clip is named \"{}\"", name));
            // Copied before `push_back`, which may move the clips and leave `model` dangling.
            // Length and stride aren't inherited.
            clip.tracks = model->tracks;
        }
        set_.clips_.push_back(std::move(clip));
    }

    void readTrack() {
        if (set_.clips_.empty())
            fail("a track must follow a clip");
        const std::string bone(word());
        Track track{.channel = readChannel()};
        const bool twice = accept("twice");
        // With `twice` the keys must lie in the first half: those at 0 and 25 per cent are
        // repeated at 50 and 75.
        track.keys = readKeys(track.channel, twice ? 0.5f : 1.0f);
        if (twice) {
            std::vector<Track::Key> repeat = track.keys;
            delayByHalf(repeat);
            track.keys.insert(track.keys.end(), repeat.begin(), repeat.end());
        }

        // "leg.alternate" gives "leg.R" the keys as written and "leg.L" their mirror image half a
        // loop later; "leg.both" leaves out the delay.
        const bool alternate = bone.ends_with(".alternate");
        if (!alternate && !bone.ends_with(".both"))
            return add(bone, track);
        const std::string pair = bone.substr(0, bone.rfind('.'));
        add(pair + ".R", track);
        mirror(track);
        if (alternate)
            delayByHalf(track.keys);
        add(pair + ".L", track);
    }

    Channel readChannel() {
        const std::string_view name = word();
        for (const auto& [known, channel] : kChannels)
            if (name == known)
                return channel;
        fail(format("\"{}\" is not a channel", name));
    }

    std::vector<Track::Key> readKeys(Channel channel, float end) {
        const float unit = channel == Channel::move || channel == Channel::reach ? kCentimetre : 1;
        const auto value = [&] { return Vec3{number(word()), number(word()), number(word())} * unit; };
        // Without times the line is a single value, held through the whole clip.
        if (!peek().ends_with(':'))
            return {{0, value()}};

        std::vector<Track::Key> keys;
        while (peek().ends_with(':')) {
            const std::string_view time = word();
            const float phase = number(time.substr(0, time.size() - 1)) * kPercent;
            // The end is left out because the next loop starts there. Phases must rise strictly,
            // since `Track::sample` divides by the gap between keys.
            if (phase < 0 || phase >= end || (!keys.empty() && phase <= keys.back().phase))
                fail(format("the key \"{}\" is out of order or outside the clip", time));
            keys.push_back({phase, value()});
        }
        return keys;
    }

    // Takes the place of a track that the clip inherited.
    void add(const std::string& bone, Track track) {
        track.bone = rig_.find(bone);
        if (track.bone < 0)
            fail(format("there is no bone \"{}\"", bone));
        // Reaching turns the two bones above this one, and needs a bend to know which way.
        if (track.channel == Channel::reach && rig_.bones[track.bone].bend == kZero)
            fail(format("\"{}\" is not the end of a limb", bone));
        std::vector<Track>& tracks = set_.clips_.back().tracks;
        // A later line for the same bone and channel also replaces an earlier one of this very
        // clip.
        std::erase_if(tracks, [&](const Track& old) { return old.bone == track.bone && old.channel == track.channel; });
        tracks.push_back(std::move(track));
    }

    std::string_view fileName_;
    const Rig& rig_;
    ClipSet set_;
    int lineNumber_ = 0;
    std::string_view rest_;
};

std::shared_ptr<const ClipSet> ClipSet::parse(std::string_view text, std::string_view fileName, const Rig& rig) {
    return std::make_shared<const ClipSet>(ClipReader(fileName, rig).read(text));
}

std::shared_ptr<const ClipSet> ClipSet::load(std::string_view asset, const Rig& rig) {
    return parse(Files::read(Files::assetPath(asset)), asset, rig);
}

} // namespace platform
