/*
 * Plays a written score into one track, bar by bar. Each row of the score gives a bass root, a
 * chord and a melody, and a BarPlayer turns them into notes for the instruments at the bar's place
 * in time. The section, counted in runs of eight bars, decides which players join in. Positions
 * within a bar are counted in eighths from 0 to 8, and one function turns them into seconds, so
 * that all players share the same swing.
 */
#include "Pieces.h"

#include <array>
#include <cmath>
#include <sstream>

// An easy walk in F major: a tune, a bridge, and the tune again with a marimba beside it.
namespace sounds {
namespace {

// Seconds in a beat at 88 beats a minute, about 0.68.
constexpr double kBeat = 60.0 / 88;
// Where the off-beat falls within a beat.
constexpr double kSwing = 0.58;
// Seconds a note may sound on after it is let go.
constexpr double kRing = 1.2;
constexpr int kBarsPerSection = 8;
constexpr double kLoudness = 0.26;

// The players index these lists unchecked: a chord needs four notes and a melody eight entries,
// parted by spaces. A melody must open with a note or a rest, as a hold does not reach across
// bars.
struct Bar {
    const char* root;
    const char* chord;
    // Eight eighth notes: "-" holds the last note and "." rests.
    const char* melody;
};

// clang-format off
constexpr Bar kScore[] = {
    {"F2",  "A3 C4 E4 G4",   "A4 -  C5 -  E5 -  -  C5"},
    {"A2",  "G3 C4 E4 A4",   "E5 -  -  D5 C5 -  .  . "},
    {"Bb2", "A3 D4 F4 C5",   "D5 -  F5 -  A5 -  G5 F5"},
    {"C3",  "Bb3 D4 F4 G4",  "G5 -  -  -  .  .  E5 F5"},
    {"A2",  "G3 C4 E4 A4",   "G5 -  E5 -  C5 -  -  A4"},
    {"D2",  "A3 C4 E4 F4",   "F5 -  -  E5 D5 -  .  A4"},
    {"G2",  "Bb3 D4 F4 A4",  "Bb4 - D5 -  F5 -  E5 D5"},
    {"C2",  "Bb3 D4 E4 A4",  "C5 -  -  -  -  -  .  . "},

    {"Bb2", "A3 D4 F4 C5",   ".  .  F5 G5 A5 -  -  - "},
    {"C3",  "G3 Bb3 E4 G4",  "G5 -  -  E5 C5 -  .  . "},
    {"A2",  "G3 C4 E4 A4",   ".  .  E5 F5 G5 -  C6 - "},
    {"D2",  "A3 C4 E4 F4",   "A5 -  -  -  F5 -  .  . "},
    {"G2",  "Bb3 D4 F4 A4",  ".  D5 F5 A5 Bb5 - A5 - "},
    {"A2",  "G3 C4 E4 A4",   "G5 -  -  E5 C5 -  E5 - "},
    {"Bb2", "A3 D4 F4 C5",   "F5 -  -  D5 A4 -  D5 - "},
    {"C2",  "Bb3 D4 F4 G4",  "C5 -  -  -  .  .  G4 - "},

    {"F2",  "A3 C4 E4 G4",   "A4 -  C5 -  E5 -  G5 - "},
    {"A2",  "G3 C4 E4 A4",   "E5 -  -  D5 C5 -  .  C5"},
    {"Bb2", "A3 D4 F4 C5",   "D5 -  F5 -  A5 -  C6 - "},
    {"Bb2", "G3 Db4 F4 Bb4", "Bb5 - -  G5 F5 -  Db5 -"},
    {"A2",  "G3 C4 E4 A4",   "C5 -  E5 -  G5 -  -  E5"},
    {"D2",  "A3 C4 E4 F4",   "F5 -  -  E5 D5 -  A4 - "},
    {"G2",  "Bb3 D4 F4 A4",  "Bb4 - D5 -  G5 -  -  F5"},
    {"C2",  "Bb3 D4 E4 A4",  "E5 -  -  -  .  .  G4 - "},
};
// clang-format on

std::vector<std::string> words(const char* text) {
    std::istringstream stream(text);
    std::vector<std::string> list;
    for (std::string word; stream >> word;)
        list.push_back(word);
    return list;
}

int midiNote(const std::string& name) {
    // Indexed by letter from A to G, so the list starts at A although octaves are counted from C.
    constexpr std::array kStepsAboveC = {9, 11, 0, 2, 4, 5, 7};
    // A4 gives 12 * 5 + 9 = 69, and Bb3 gives 12 * 4 + 11 - 1 = 58. The octave must be a single
    // last digit, and flats are the only accidentals read.
    return 12 * (name.back() - '0' + 1) + kStepsAboveC[name[0] - 'A'] - (name[1] == 'b' ? 1 : 0);
}

// Writes the players' notes of one bar.
class BarPlayer {
public:
    BarPlayer(Track& track, int number) : track_(track), bar_(kScore[number]), start_(number * 4 * kBeat) {}

    void melody() {
        const std::vector<std::string> notes = words(bar_.melody);
        // Each turn takes one entry and the holds after it: "A4 - C5" plays A4 from 0 to 2, then
        // goes on from 2. Notes on the off-beat are a little softer.
        for (int from = 0, to = 1; from < 8; from = to++) {
            while (to < 8 && notes[to] == "-")
                ++to;
            if (notes[from] != ".")
                play(vibraphone, midiNote(notes[from]), from, to, from % 2 ? 0.27 : 0.33, 0.15);
        }
    }

    void harmony(bool withPad) {
        double pan = -0.5;
        for (const std::string& name : words(bar_.chord)) {
            // The chord is struck at 0 and again, softer, on the off-beat at 3. Its notes spread
            // from -0.5 to 0.1, with the pad mirrored on the other side.
            play(electricPiano, midiNote(name), 0, 3, 0.085, pan);
            play(electricPiano, midiNote(name), 3, 7, 0.06, pan);
            if (withPad)
                play(pad, midiNote(name), 0, 8, 0.045, -pan);
            pan += 0.2;
        }
    }

    void bassLine() {
        const int root = midiNote(bar_.root);
        play(bass, root, 0, 3, 0.24, 0);
        play(bass, root, 3, 4, 0.13, 0);
        // Seven semitones up is the fifth above the root.
        play(bass, root + 7, 4, 7, 0.19, 0);
    }

    void arpeggio() {
        const std::vector<std::string> chord = words(bar_.chord);
        // Halving the eighths 1, 3, 5 and 7 gives chord notes 0 to 3, played an octave higher on
        // the off-beats.
        for (const int eighth : {1, 3, 5, 7})
            track_.add(at(eighth), kRing, marimba(pitch(midiNote(chord[eighth / 2]) + 12)), 0.075, 0.6);
    }

    void brushes() {
        const auto hiss = [](double centre, double decay) {
            // A very short rise keeps the hiss from starting abruptly; the decay then sets how
            // long the stroke lasts.
            return breath([centre](double) { return centre; }, 1.2,
                          [decay](double t) { return (1 - std::exp(-t / 0.004)) * std::exp(-t / decay); });
        };
        for (int eighth = 0; eighth < 8; ++eighth)
            track_.add(at(eighth), 0.2, hiss(5200, 0.022), eighth % 2 ? 0.035 : 0.022, 0.4);
        for (const int eighth : {2, 6})
            track_.add(at(eighth), 0.4, hiss(2100, 0.055), 0.06, -0.25);
        for (const int eighth : {0, 5})
            track_.add(at(eighth), 0.4, blip(105, 50, 0.055), 0.15);
    }

private:
    // Even eighths fall on the beat and odd ones 0.58 of the way to the next: 3 is 1.58 beats in.
    // 8 is valid too and is the start of the next bar.
    double at(int eighth) const { return start_ + (eighth / 2 + eighth % 2 * kSwing) * kBeat; }

    void play(Voice (*instrument)(double, double), int note, int from, int to, double gain, double pan) {
        // Measured between swung positions, so an eighth on the beat lasts longer than one off it.
        const double held = at(to) - at(from);
        track_.add(at(from), held + kRing, instrument(pitch(note), held), gain, pan);
    }

    Track& track_;
    const Bar& bar_;
    double start_;
};

} // namespace

Track music() {
    const int bars = std::ssize(kScore);
    Track track(bars * 4 * kBeat, true);
    for (int number = 0; number < bars; ++number) {
        // The 24 bars make sections 0 to 2: the pad joins from the second and the marimba plays
        // only in the last.
        const int section = number / kBarsPerSection;
        BarPlayer bar(track, number);
        bar.melody();
        bar.harmony(section > 0);
        bar.bassLine();
        bar.brushes();
        if (section == 2)
            bar.arpeggio();
    }
    track.addRoom(0.4);
    track.normalize(kLoudness);
    return track;
}

} // namespace sounds
