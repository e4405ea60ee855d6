#pragma once

#include <functional>
#include <string>
#include <vector>

// A small synthesiser: voices are functions of time, mixed into a stereo track.
namespace sounds {

inline constexpr int kSampleRate = 32000;
inline constexpr double kTau = 6.283185307179586;

// One sound, asked for each sample in turn with the seconds since it began.
using Voice = std::function<double(double t)>;

double pitch(int midiNote);

// Instruments. Each fades in over a few milliseconds, and has died away after its ringing time.
Voice electricPiano(double frequency, double held);
Voice vibraphone(double frequency, double held);
Voice marimba(double frequency);
Voice bass(double frequency, double held);
Voice pad(double frequency, double held);
// A sine that slides from one frequency to another as it decays.
Voice blip(double from, double to, double decay);
// Noise in a band whose centre moves with time, under a loudness that does too.
Voice breath(std::function<double(double)> centre, double sharpness, std::function<double(double)> loudness);

// A stereo recording of a fixed length, into which voices are mixed.
class Track {
public:
    // In a looping track, whatever rings past the end comes round to the start, so that the join is seamless.
    Track(double seconds, bool loops);

    // `pan` runs from -1 (left) to 1 (right).
    void add(double start, double length, const Voice& voice, double gain, double pan = 0);
    void addRoom(double wet);
    // Scales the loudest stretch to that loudness (root mean square), or less where a peak would come near clipping.
    void normalize(double loudness);
    std::string wavBytes() const;

private:
    std::vector<double> channels_[2];
    bool loops_;
};

} // namespace sounds
