/*
 * Builds each short sound effect from a few voices placed on a track in seconds, then gives the
 * track some room and a set loudness. A quieter or louder effect scales the shared loudness rather
 * than its voices, whose gains only balance them against one another.
 */
#include "Pieces.h"

#include <cmath>

// The tuned effects keep to the music's key, F major.
namespace sounds {
namespace {

constexpr double kLoudness = 0.13;

// Air that swells and fades while its pitch slides.
Voice gust(double from, double to, double seconds) {
    // The pitch slides by equal ratios: from 700 to 2800 it passes 1400 halfway. The swell is
    // silent at both ends and, through the power of 0.7, peaks early, at about 37% of the time.
    return breath([=](double t) { return from * std::pow(to / from, t / seconds); }, 2.5,
                  [=](double t) { return std::pow(std::sin(kTau / 2 * std::pow(t / seconds, 0.7)), 2); });
}

Track finished(Track& track, double room, double loudness = kLoudness) {
    // Room comes first, so that the loudness is set on the sound with its echo.
    track.addRoom(room);
    track.normalize(loudness);
    return track;
}

} // namespace

Track click() {
    Track track(0.12, false);
    track.add(0, 0.1, blip(1400, pitch(81), 0.014), 1);
    track.add(0, 0.1, blip(500, pitch(65), 0.02), 0.5);
    return finished(track, 0.05);
}

Track swipe() {
    Track track(0.26, false);
    track.add(0, 0.2, gust(700, 2800, 0.2), 1);
    return finished(track, 0.1, kLoudness * 0.75);
}

Track drop() {
    Track track(0.4, false);
    track.add(0, 0.3, blip(260, 620, 0.035), 1);
    track.add(0.055, 0.34, marimba(pitch(77)), 0.55);
    return finished(track, 0.15);
}

Track complete() {
    Track track(1.9, false);
    double start = 0;
    for (const int note : {72, 77, 81, 84}) {
        // The notes move across from -0.3 to 0.3 as they climb, and the last is held longest.
        track.add(start, 1.5, vibraphone(pitch(note), note == 84 ? 0.7 : 0.3), 1, start * 2 - 0.3);
        start += 0.1;
    }
    for (const int note : {53, 60, 69})
        track.add(0.3, 1.5, electricPiano(pitch(note), 0.8), 0.4);
    return finished(track, 0.4, kLoudness * 1.2);
}

// A fanfare over a round of applause.
Track cheers() {
    constexpr int kClaps = 130;
    Track track(2.4, false);
    for (const auto& [start, held] : {std::pair{0.0, 0.08}, {0.13, 0.08}, {0.28, 0.9}})
        for (const int note : {65, 72, 77, 81})
            track.add(start, held + 0.8, electricPiano(pitch(held < 0.5 ? note - 5 : note), held), 0.3);
    for (int clap = 0; clap < kClaps; ++clap) {
        const double share = static_cast<double>(clap) / kClaps;
        // The sine of a fast-growing number scatters the claps between -1 and 1, yet gives the
        // same applause on every run.
        const double scatter = std::sin(clap * clap * 12.9898);
        const Voice hands = breath([=](double) { return 1500 + 600 * scatter; }, 1.8,
                                   [](double t) { return (1 - std::exp(-t / 0.0006)) * std::exp(-t / 0.011); });
        // The power of 1.5 crowds the early claps: half of them start within 0.6 of the 1.7
        // seconds. The gain rises and then dies away almost to nothing.
        track.add(0.22 + 1.7 * share * std::sqrt(share) + 0.02 * scatter, 0.1, hands,
                  0.9 * std::sin(kTau / 2 * (0.12 + 0.85 * share)), 0.9 * std::cos(clap * 2.4));
    }
    return finished(track, 0.4, kLoudness * 1.2);
}

Track whoosh() {
    Track track(0.75, false);
    track.add(0, 0.55, gust(1900, 320, 0.55), 1, -0.3);
    track.add(0.04, 0.55, gust(1300, 260, 0.55), 1, 0.3);
    return finished(track, 0.25, kLoudness * 0.75);
}

} // namespace sounds
