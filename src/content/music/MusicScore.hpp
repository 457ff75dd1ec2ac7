#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// A music track as the game's synthesiser plays it: instruments and the notes and drum hits of
// one loop, in sixteenth-note steps. Read from data/music.json.
namespace content::music {

inline constexpr int kStepsPerBar = 16;

enum class Role { Lead, Bass, Pad, Arp };
inline constexpr int kRoles = 4;
enum class Drum { Kick, Snare, Hat, Open, Clap, Crash };
inline constexpr int kDrums = 6;

enum class Wave { Sine, Triangle, Saw, Pulse };

// How one melodic part sounds.
struct Instrument {
    Wave wave = Wave::Saw;
    float width = 0.5f;  // pulse width, 0..1
    float volume = 0.3f;
    float attack = 0.01f, decay = 0.1f, sustain = 0.7f, release = 0.1f;  // seconds, level
    float cutoff = 8000;                                                 // low-pass, Hz
    float filterEnv = 0;    // the cutoff opens by this factor at the note's start and closes
    int voices = 1;         // detuned copies
    float detune = 0;       // cents between the outer copies
    float vibrato = 0;      // semitones
    float vibratoRate = 5;  // Hz
    float vibratoDelay = 0.2f;
    int echo = 0;  // steps between echoes; 0 for none
    float echoGain = 0;
    int echoRepeats = 0;
    float sub = 0;  // a sine an octave below, at this level
};

struct Note {
    int step = 0;    // from the loop's start
    int length = 1;  // steps
    int midi = 60;
};

struct Hit {
    int step = 0;
    Drum drum = Drum::Kick;
    float velocity = 1;
};

struct Score {
    std::string name;
    float tempo = 120;  // quarter notes a minute
    int bars = 0;
    std::array<Instrument, kRoles> instruments;
    std::array<float, kDrums> drumLevels{1, 0.6f, 0.25f, 0.2f, 0.3f, 0.3f};
    std::array<std::vector<Note>, kRoles> notes;
    std::vector<Hit> hits;

    int steps() const { return bars * kStepsPerBar; }
    double stepSeconds() const { return 15.0 / double(tempo); }
    double seconds() const { return steps() * stepSeconds(); }
    const std::vector<Note>& part(Role role) const { return notes[size_t(role)]; }
};

using Scores = std::map<std::string, Score, std::less<>>;

// Every track of a score file. A fault is logged with the source, the track and the place, and
// only the faulty part stays silent; a file that cannot be read at all gives no tracks.
Scores readScores(std::string_view json, const std::string& source);
Scores readScoreFile(const std::filesystem::path& file);

// $HINGEFIGHT_DATA/music.json when that variable is set, else the source tree's data/.
std::filesystem::path defaultScoreFile();

// "C4" is 60, "A4" 69, "F#3" 54, "Bb2" 46; -1 for anything else.
int midiOf(std::string_view name);

}  // namespace content::music
