/*
 * Computes sounds as functions of time and packs them into WAV bytes. An instrument returns a
 * closure, which `Track::add` calls once for each sample and mixes into two channels of equal
 * length. The calls on a track have an order: voices first, then `addRoom`, which echoes only what
 * is already mixed, then `normalize`, which sets the final level, and last `wavBytes`.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>

namespace sounds {
namespace {

constexpr double kEdgeSeconds = 0.01;
constexpr double kPeakLimit = 0.85;
constexpr double kLoudnessWindowSeconds = 0.1;

double sine(double frequency, double t) {
    return std::sin(kTau * frequency * t);
}

// The first factor rises from 0 to about 63% after `attack` seconds. The second stays at 1 until
// `held`, then falls to about 37% within each `release`; with `held` at 0 the sound decays from
// its start.
double envelope(double t, double attack, double held, double release) {
    return (1 - std::exp(-t / attack)) * (t < held ? 1 : std::exp((held - t) / release));
}

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

// One damped echo of a room.
class Echo {
public:
    explicit Echo(std::size_t length) : line_(length) {}

    double pass(double input) {
        // The slot is read before it is overwritten, so the output is what went in one line length
        // ago. The feedback is smoothed and cut to 0.8, so each repeat is duller and weaker.
        const double output = line_[at_];
        damped_ += 0.55 * (output - damped_);
        line_[at_] = input + 0.8 * damped_;
        at_ = (at_ + 1) % line_.size();
        return output;
    }

private:
    std::vector<double> line_;
    std::size_t at_ = 0;
    double damped_ = 0;
};

void appendNumber(std::string& bytes, std::size_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> 8 * i);
}

} // namespace

double pitch(int midiNote) {
    return 440 * std::exp2((midiNote - 69) / 12.0);
}

Voice electricPiano(double frequency, double held) {
    return [=](double t) {
        const double body = std::sin(kTau * frequency * t + 1.1 * std::exp(-2.5 * t) * sine(frequency, t));
        const double tine = 0.05 * std::exp(-18 * t) * sine(7 * frequency, t);
        return (body + tine) * std::exp(-0.9 * t) * envelope(t, 0.004, held, 0.12);
    };
}

Voice vibraphone(double frequency, double held) {
    return [=](double t) {
        const double bar = sine(frequency, t) + 0.22 * std::exp(-5 * t) * sine(4 * frequency, t);
        return bar * (1 - 0.14 * sine(4.6, t)) * std::exp(-1.3 * t) * envelope(t, 0.003, held, 0.2);
    };
}

Voice marimba(double frequency) {
    return [=](double t) {
        const double bar = sine(frequency, t) + 0.35 * std::exp(-30 * t) * sine(3.9 * frequency, t);
        return bar * envelope(t, 0.0015, 0, 0.13);
    };
}

Voice bass(double frequency, double held) {
    return [=](double t) {
        // The overtones carry it on a phone's small speaker.
        const double string = sine(frequency, t) + 0.5 * std::exp(-2 * t) * sine(2 * frequency, t) +
                              0.2 * std::exp(-4 * t) * sine(3 * frequency, t);
        return string * std::exp(-1.1 * t) * envelope(t, 0.008, held, 0.06);
    };
}

Voice pad(double frequency, double held) {
    return [=](double t) {
        const double choir = sine(frequency * 0.998, t) + sine(frequency * 1.002, t) + 0.25 * sine(2 * frequency, t);
        return 0.45 * choir * envelope(t, 0.5, held, 0.25);
    };
}

Voice blip(double from, double to, double decay) {
    return [=](double t) {
        // Cycles passed so far: the integral of a frequency that slides from `from` to `to`.
        // Multiplying the momentary frequency by `t` would overshoot the target.
        const double cycles = to * t + (from - to) * decay * (1 - std::exp(-t / decay));
        return std::sin(kTau * cycles) * envelope(t, 0.001, 0, decay);
    };
}

Voice breath(std::function<double(double)> centre, double sharpness, std::function<double(double)> loudness) {
    static std::minstd_rand noise;
    // The filter's memory lives in the closure, so its samples must be asked for in order, once
    // each. The generator is shared, so the noise also depends on what other breaths drew before.
    return [=, low = 0.0, band = 0.0](double t) mutable {
        // The cap at a sixth of the sample rate keeps the step from exceeding 2 * sin(30 degrees)
        // = 1.
        const double step = 2 * std::sin(kTau / 2 * std::min(centre(t), kSampleRate / 6.0) / kSampleRate);
        const double white = 2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
        low += step * band;
        band += step * (white - low - band / sharpness);
        return band * loudness(t);
    };
}

Track::Track(double seconds, bool loops) : loops_(loops) {
    for (auto& channel : channels_)
        channel.resize(samplesIn(seconds));
}

void Track::add(double start, double length, const Voice& voice, double gain, double pan) {
    // Pan -1 gives angle 0 and sound on the left alone; 0 gives both sides a gain of 0.71. The
    // squares of the two gains add up to 1, so panning keeps the power.
    const double angle = (pan + 1) * kTau / 8;
    const std::size_t size = channels_[0].size();
    for (std::size_t i = 0, at = samplesIn(start); i < samplesIn(length) && (loops_ || at < size); ++i, ++at) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The last 10 ms fade to zero, so that a voice cut while ringing does not click.
        const double sample = gain * voice(t) * std::min(1.0, (length - t) / kEdgeSeconds);
        channels_[0][at % size] += sample * std::cos(angle);
        channels_[1][at % size] += sample * std::sin(angle);
    }
}

void Track::addRoom(double wet) {
    std::size_t spread = 0;
    for (auto& channel : channels_) {
        std::vector<Echo> echoes;
        for (const std::size_t length : {797, 911, 1021, 1103, 1229, 1327, 1451, 1583})
            echoes.emplace_back(length + spread);
        spread += 37;
        const std::vector<double> dry = channel;
        // A loop goes round twice, so that its start hears the echoes of its end.
        for (int round = loops_ ? 2 : 1; round > 0; --round)
            for (std::size_t i = 0; i < dry.size(); ++i) {
                // The second round overwrites the first one's result, while the echoes keep what
                // they hold.
                channel[i] = dry[i];
                for (Echo& echo : echoes)
                    channel[i] += wet * echo.pass(dry[i]) / static_cast<double>(echoes.size());
            }
    }
}

void Track::normalize(double loudness) {
    const std::size_t size = channels_[0].size();
    const std::size_t window = std::min(size, samplesIn(kLoudnessWindowSeconds));
    double peak = 0, power = 0;
    for (auto& channel : channels_) {
        // A track that does not loop fades out over its last fifth: of 1000 samples, index 899 is
        // halved and 999 becomes 0. Measuring comes after, so the gain fits the faded sound.
        for (std::size_t i = 0; !loops_ && i < size; ++i)
            channel[i] *= std::min(1.0, static_cast<double>(size - 1 - i) / (static_cast<double>(size) / 5));
        for (const double sample : channel)
            peak = std::max(peak, std::abs(sample));
        for (auto from = channel.begin(); channel.end() - from >= std::ptrdiff_t(window); from += window / 4)
            power = std::max(power, std::inner_product(from, from + window, from, 0.0) / static_cast<double>(window));
    }
    // The smaller gain wins: for loudness 0.2, power 0.01 and peak 0.6, the first is 2 and the
    // second 1.42. Sharing it between the channels keeps the panning.
    const double gain = std::min(loudness / std::sqrt(power), kPeakLimit / peak);
    for (auto& channel : channels_)
        for (double& sample : channel)
            sample *= gain;
}

std::string Track::wavBytes() const {
    constexpr int kFrameBytes = 4;
    const std::size_t dataBytes = channels_[0].size() * kFrameBytes;
    std::string bytes = "RIFF";
    // The size counts what follows it: 4 bytes of "WAVE", 24 of format and 8 of data header make
    // 36.
    appendNumber(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    // The header's length, plain samples, two channels, the rates, the sizes of a frame and of a sample.
    const std::pair<int, int> layout[] = {
        {16, 4}, {1, 2}, {2, 2}, {kSampleRate, 4}, {kSampleRate * kFrameBytes, 4}, {kFrameBytes, 2}, {16, 2}};
    for (const auto& [value, size] : layout)
        appendNumber(bytes, value, size);
    bytes += "data";
    appendNumber(bytes, dataBytes, 4);
    // Left and right alternate. The cast keeps the bits of negative values; a sample outside -1 to
    // 1 would wrap round, which the peak limit in `normalize` prevents.
    for (std::size_t i = 0; i < channels_[0].size(); ++i)
        for (const auto& channel : channels_)
            appendNumber(bytes, static_cast<std::uint16_t>(std::lround(channel[i] * INT16_MAX)), 2);
    return bytes;
}

} // namespace sounds
