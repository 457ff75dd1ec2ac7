/*
 * Turns the JSON text of the music file into one Score per track, with notes and drum hits placed
 * on a grid of steps. readScores checks the document and gives each track to a TrackReader, which
 * reads tempo and instruments first and then walks the sections in order, adding each one's parts
 * after the bars before it. The lead comes from written lines, while bass, pad and arp come from
 * character patterns applied to the section's chords, and drums from one-bar patterns. A fault is
 * logged and costs the part it is in, so the rest of the track still plays.
 */
#include "content/music/MusicScore.hpp"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/DataFile.hpp"
#include "engine/DataJson.hpp"
#include "engine/DataRoot.hpp"
#include "engine/Log.hpp"
#include "engine/TextNumbers.hpp"

namespace content::music {
namespace {

using nlohmann::json;

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    std::istringstream in{std::string(text)};
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

struct Chord {
    int root = 0;  // pitch class, 0 = C
    // Semitones above the root, rising from 0. Never empty, which toneOf relies on when it takes a
    // remainder by the size.
    std::vector<int> intervals;
};

// Splits a symbol into root and quality: "F#m7" gives root 6 and {0, 3, 7, 10}. An unknown root or
// quality gives nothing.
std::optional<Chord> chordOf(std::string_view symbol) {
    if (symbol.empty()) return std::nullopt;
    size_t skip = symbol.size() > 1 && (symbol[1] == '#' || symbol[1] == 'b') ? 2 : 1;
    // midiOf demands an octave, so one is lent here and taken off again by the remainder below.
    // That also brings "Cb" home: Cb4 is 59, and 59 % 12 is 11, a B.
    int root = midiOf(std::string(symbol.substr(0, skip)) + "4");
    if (root < 0) return std::nullopt;
    std::string_view quality = symbol.substr(skip);
    static const std::map<std::string_view, std::vector<int>> kQualities = {
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},   {"dim", {0, 3, 6}},      {"5", {0, 7}}};
    auto it = kQualities.find(quality);
    if (it == kQualities.end()) return std::nullopt;
    return Chord{root % 12, it->second};
}

constexpr const char* kDrumPieces[kDrums] = {"kick", "snare", "hat", "open", "clap", "crash"};

// Reads one track, logging every fault with its place. Parts that fail stay silent; a wrong type
// is such a fault too, never an exception.
class TrackReader {
  public:
    TrackReader(const std::string& source, const std::string& track, Score& score)
        : source_(source), track_(track), score_(score) {}

    void read(const json& t);

  private:
    void warn(const std::string& where, const std::string& what,
              const char* outcome = "that part stays silent") const {
        eng::Log::warn("Music: " + source_ + ", track \"" + track_ + "\"" +
                       (where.empty() ? "" : ", " + where) + ": " + what + "; " + outcome);
    }
    // The member of `o` named `key` when it is an object; a member of another type is logged.
    const json* object(const json& o, const char* key, const std::string& where) const;
    float number(const json& o, const char* key, float fallback, float lo, float hi,
                 const std::string& where) const;
    void readInstrument(const json* o, Role role, const char* name);
    std::optional<std::vector<Note>> lineOf(const std::string& name, const std::string& where);
    std::optional<std::string> pattern(const char* family, const json& name,
                                       const std::string& where) const;
    void readSection(const json& s, int firstBar, const std::string& where);
    void chordPart(Role role, const std::string& pattern, const std::vector<Chord>& chords,
                   int firstBar, int bars);
    void drums(const json& names, int firstBar, int bars, const std::string& where);

    // References, not copies: the source, the track name and the score must outlive the reader.
    // readScores uses it as a temporary within one statement.
    const std::string& source_;
    const std::string& track_;
    Score& score_;
    // Copies of the track's "lines" and of the whole track, where the pattern families sit. read
    // must set both before the first section, since lineOf, pattern and drums look names up in
    // them.
    json lines_, families_;
};

// A value out of range is replaced by the fallback, not clamped: a tempo of 300 becomes 120, not
// 240. A missing member takes the fallback without a word.
float TrackReader::number(const json& o, const char* key, float fallback, float lo, float hi,
                          const std::string& where) const {
    auto it = o.find(key);
    if (it == o.end()) return fallback;
    if (!it->is_number() || it->get<double>() < lo || it->get<double>() > hi) {
        eng::Log::warn("Music: " + source_ + ", track \"" + track_ + "\", " + where + ": \"" + key +
                       "\" must be a number from " + std::to_string(lo) + " to " +
                       std::to_string(hi) + "; using " + std::to_string(fallback));
        return fallback;
    }
    return it->get<float>();
}

const json* TrackReader::object(const json& o, const char* key, const std::string& where) const {
    const json* member = eng::jsonMember(o, key);
    if (!member || member->is_object()) return member;
    warn(where, std::string("\"") + key + "\" must be an object", "using the built-in one");
    return nullptr;
}

void TrackReader::readInstrument(const json* from, Role role, const char* name) {
    Instrument& in = score_.instruments[size_t(role)];
    // With no object in the file the instrument keeps the values the Score started with. Below,
    // each present value is the fallback for its own key, so a file need only name what it
    // changes.
    if (!from) return;
    const json& o = *from;
    std::string where = std::string("instrument \"") + name + "\"";
    static const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},
                                                       {"triangle", Wave::Triangle},
                                                       {"saw", Wave::Saw},
                                                       {"pulse", Wave::Pulse}};
    if (auto w = o.find("wave"); w != o.end()) {
        // The type is tested first because get<std::string>() throws on any other type.
        auto it = w->is_string() ? kWaves.find(w->get<std::string>()) : kWaves.end();
        if (it == kWaves.end())
            eng::Log::warn("Music: " + source_ + ", track \"" + track_ + "\", " + where +
                           ": unknown wave; using a saw");
        else
            in.wave = it->second;
    }
    in.width = number(o, "width", in.width, 0.05f, 0.95f, where);
    in.volume = number(o, "volume", in.volume, 0, 1, where);
    // Attack, decay and release are kept above zero because the renderer's envelope divides by
    // each of them.
    in.attack = number(o, "attack", in.attack, 0.001f, 4, where);
    in.decay = number(o, "decay", in.decay, 0.001f, 8, where);
    in.sustain = number(o, "sustain", in.sustain, 0, 1, where);
    in.release = number(o, "release", in.release, 0.001f, 8, where);
    in.cutoff = number(o, "cutoff", in.cutoff, 40, 18000, where);
    in.filterEnv = number(o, "filterEnv", in.filterEnv, 0, 20, where);
    // Read as a float and cut to a whole number, so 2.7 voices become 2. The two echo counts below
    // go the same way.
    in.voices = int(number(o, "voices", float(in.voices), 1, 4, where));
    in.detune = number(o, "detune", in.detune, 0, 100, where);
    in.vibrato = number(o, "vibrato", in.vibrato, 0, 2, where);
    in.vibratoRate = number(o, "vibratoRate", in.vibratoRate, 0, 20, where);
    in.vibratoDelay = number(o, "vibratoDelay", in.vibratoDelay, 0, 4, where);
    // The distance between echoes in steps, not seconds, so echoes follow the tempo; 0 turns them
    // off in the renderer.
    in.echo = int(number(o, "echo", float(in.echo), 0, 32, where));
    // Kept below 1 so that repeats die away: at 0.5 they sound at 0.5, 0.25, 0.125.
    in.echoGain = number(o, "echoGain", in.echoGain, 0, 0.95f, where);
    in.echoRepeats = int(number(o, "echoRepeats", float(in.echoRepeats), 0, 6, where));
    in.sub = number(o, "sub", in.sub, 0, 1, where);
}

void TrackReader::read(const json& t) {
    score_.tempo = number(t, "tempo", 120, 40, 240, "tempo");
    const json* instruments = object(t, "instruments", "");
    // An empty object serves when there are no instruments, so the lookups below find nothing and
    // the built-in sounds stay.
    const json none = json::object();
    const json& sounds = instruments ? *instruments : none;
    readInstrument(object(sounds, "lead", "instruments"), Role::Lead, "lead");
    readInstrument(object(sounds, "bass", "instruments"), Role::Bass, "bass");
    readInstrument(object(sounds, "pad", "instruments"), Role::Pad, "pad");
    readInstrument(object(sounds, "arp", "instruments"), Role::Arp, "arp");
    if (const json* d = object(sounds, "drums", "instruments")) {
        for (int k = 0; k < kDrums; ++k)
            score_.drumLevels[size_t(k)] =
                number(*d, kDrumPieces[k], score_.drumLevels[size_t(k)], 0, 1, "drum levels");
    }
    const json* lines = object(t, "lines", "");
    lines_ = lines ? *lines : json::object();
    families_ = t;
    auto sections = t.find("sections");
    if (sections == t.end() || !sections->is_array() || sections->empty()) {
        warn("", "no \"sections\"");
        return;
    }
    int bar = 0;
    for (size_t i = 0; i < sections->size(); ++i) {
        const json& s = (*sections)[i];
        std::string where = "section " + std::to_string(i + 1);
        // The order matters: indexing a const json needs an object that has the key, so both are
        // established before s["bars"].
        std::optional<long long> counted =
            s.is_object() && s.contains("bars") ? eng::jsonInteger(s["bars"], 1, 64) : std::nullopt;
        int bars = counted ? int(*counted) : 0;
        // A section without a usable length takes no room, and the next one moves up. With lengths
        // 4, bad and 8 the third section starts at bar 4 and the track has 12 bars.
        if (bars <= 0) {
            warn(where, "needs \"bars\" from 1 to 64");
            continue;
        }
        // Counted whatever becomes of the parts, so a section whose parts all fail still lasts its
        // bars as silence.
        score_.bars = bar + bars;
        readSection(s, bar, where);
        bar += bars;
    }
}

// Reads tokens of the form pitch:steps, with "r" for a rest. "C4:4 r:2 E4:10" gives note 60 at
// step 0 and note 64 at step 6, and lasts 16 steps. One bad token drops the whole line, because
// every note after it would land at the wrong time.
std::optional<std::vector<Note>> TrackReader::lineOf(const std::string& name,
                                                     const std::string& where) {
    auto it = lines_.find(name);
    if (it == lines_.end() || !it->is_string()) {
        warn(where, "no lead line \"" + name + "\"");
        return std::nullopt;
    }
    std::vector<Note> out;
    int step = 0;
    for (const std::string& token : words(it->get<std::string>())) {
        size_t colon = token.find(':');
        // A token without a colon ends up with length 0 and is refused below.
        auto steps = colon == std::string::npos
                         ? eng::TextNumber<long long>{0, "a length"}
                         : eng::readInteger(std::string_view(token).substr(colon + 1), 1, 64);
        int length = steps ? int(steps.value) : 0;
        std::string pitch = token.substr(0, colon);
        // 0 is free to mean a rest: the lowest pitch midiOf can return is 11, for Cb0.
        int midi = pitch == "r" ? 0 : midiOf(pitch);
        if (length <= 0 || length > 64 || midi < 0) {
            warn(where, "line \"" + name + "\" has a bad token \"" + token + "\"");
            return std::nullopt;
        }
        if (midi > 0) out.push_back({step, length, midi});
        step += length;
    }
    // Refusing an empty line also protects readSection, which steps forward by this length and
    // would never finish with 0.
    if (step == 0 || step % kStepsPerBar != 0) {
        warn(where, "line \"" + name + "\" lasts " + std::to_string(step) +
                        " steps, not a whole number of bars");
        return std::nullopt;
    }
    out.push_back({step, 0, 0});  // the line's length, removed by the caller
    return out;
}

std::optional<std::string> TrackReader::pattern(const char* family, const json& name,
                                                const std::string& where) const {
    if (!name.is_string()) return std::nullopt;
    const json* it = eng::jsonMember(families_, family);
    if (it) it = eng::jsonMember(*it, name.get<std::string>());
    // Besides giving whole bars, this keeps out the empty pattern: chordPart takes a remainder by
    // the pattern's size.
    if (!it || !it->is_string() || it->get<std::string>().empty() ||
        it->get<std::string>().size() % kStepsPerBar != 0) {
        warn(where, std::string("no ") + family + " pattern \"" + name.get<std::string>() +
                        "\" of whole bars");
        return std::nullopt;
    }
    return it->get<std::string>();
}

// Adds one section's parts to the score. Lead and drums stand alone, while bass, pad and arp need
// the chords, so a harmony fault silences those three together.
void TrackReader::readSection(const json& s, int firstBar, const std::string& where) {
    // Dereferenced unchecked: read calls this only after the same test of "bars" has passed.
    int bars = int(*eng::jsonInteger(s["bars"], 1, 64));
    int start = firstBar * kStepsPerBar, end = (firstBar + bars) * kStepsPerBar;
    if (s.contains("lead")) {
        if (auto line = lineOf(s["lead"].is_string() ? s["lead"].get<std::string>() : "", where)) {
            // The last entry carries the total, which the notes alone would not show when a line
            // ends in a rest.
            int length = line->back().step;
            line->pop_back();
            // Repeats the line until the section is full and cuts the last pass short. A 32-step
            // line in a section from 0 to 48 starts at 0 and 32; its note at step 14 of length 4
            // comes again at 46, shortened to 2 so as not to run into the next section.
            for (int offset = start; offset < end; offset += length)
                for (Note n : *line)
                    if (offset + n.step < end) {
                        n.step += offset;
                        n.length = std::min(n.length, end - n.step);
                        score_.notes[size_t(Role::Lead)].push_back(n);
                    }
        }
    }
    std::vector<Chord> chords;
    bool reported = false;  // one line for a section's broken harmony, not one per part
    std::string symbols;
    if (const json* c = eng::jsonMember(s, "chords"); c && c->is_string()) {
        symbols = c->get<std::string>();
    } else if (c) {
        warn(where, "\"chords\" must be a text of chord symbols");
        reported = true;
    }
    for (const std::string& symbol : words(symbols)) {
        auto chord = chordOf(symbol);
        if (!chord) {
            warn(where, "unknown chord \"" + symbol + "\"");
            // One unknown symbol discards them all: without it the later chords would no longer
            // match their bars.
            chords.clear();
            reported = true;
            break;
        }
        chords.push_back(*chord);
    }
    // One chord per bar is required, since chordPart picks the chord by bar number. An empty list
    // is left to the parts below, which complain only if they need one.
    if (!chords.empty() && int(chords.size()) != bars) {
        warn(where,
             std::to_string(chords.size()) + " chords for " + std::to_string(bars) + " bars");
        chords.clear();
        reported = true;
    }
    const std::pair<Role, const char*> parts[] = {
        {Role::Bass, "bass"}, {Role::Pad, "pad"}, {Role::Arp, "arp"}};
    for (auto [role, family] : parts) {
        if (!s.contains(family)) continue;
        // Looked up even when the chords are broken, so a fault in the pattern is logged in the
        // same run.
        auto p = pattern(family, s[family], where);
        if (p && chords.empty() && !reported)
            warn(where, std::string(family) + " needs the chords");
        if (p && !chords.empty()) chordPart(role, *p, chords, firstBar, bars);
    }
    if (s.contains("drums")) drums(s["drums"], firstBar, bars, where);
    if (const json* crash = eng::jsonMember(s, "crash"); crash && !crash->is_boolean())
        warn(where, "\"crash\" must be true or false", "no crash there");
    else if (crash && crash->get<bool>())
        score_.hits.push_back({start, Drum::Crash, 1});
}

// The tone of a chord that a pattern character names, or -1 for none.
int toneOf(Role role, char c, const Chord& chord) {
    const std::vector<int>& iv = chord.intervals;
    auto at = [&](size_t k) { return k < iv.size() ? iv[k] : iv.back() + 12 * int(k / iv.size()); };
    if (role == Role::Bass) {
        int root = 36 + chord.root;  // C2 .. B2
        switch (c) {
            case 'R':
                return root;
            case 'T':
                // The chord's second tone, whatever its quality: 4 above the root in a major
                // chord, 5 in a sus4, 7 in a "5" chord.
                return root + at(1);
            case 'F':
                // A "5" chord has only two tones, so the plain fifth is given; a "dim" chord gives
                // its own 6.
                return root + (iv.size() > 2 ? iv[2] : 7);
            case 'S':
                // Triads have no fourth tone and get the minor seventh, 10; "maj7" gives its own
                // 11.
                return root + (iv.size() > 3 ? iv[3] : 10);
            case 'O':
                return root + 12;
            default:
                return -1;
        }
    }
    if (role == Role::Arp && c >= '0' && c <= '7') {
        // Digits climb the chord's tones and go on an octave higher when they run out. For C major
        // '3' is 60 + 0 + 12 = 72, and '7' is 60 + 4 + 24 = 88.
        size_t k = size_t(c - '0');
        return 60 + chord.root + iv[k % iv.size()] + 12 * int(k / iv.size());
    }
    return -1;
}

// Lays a pattern over the section, starting it again whenever it runs out. '.' holds the note
// before it, '-' is a rest, and other characters may start a note. "R...F.-.R......." gives the
// root at 0 for 4 steps, the fifth at 4 for 2, silence at 6 and 7, and the root at 8 for 8.
void TrackReader::chordPart(Role role, const std::string& pattern, const std::vector<Chord>& chords,
                            int firstBar, int bars) {
    auto& out = score_.notes[size_t(role)];
    int steps = bars * kStepsPerBar, cycle = int(pattern.size());
    for (int i = 0; i < steps; ++i) {
        char c = pattern[size_t(i % cycle)];
        if (c == '.' || c == '-') continue;
        int length = 1;
        // A note ends at the latest where the pattern starts over or the section ends, so a
        // pattern that opens with '.' opens in silence each time round.
        while (i + length < steps && (i + length) % cycle != 0 &&
               pattern[size_t((i + length) % cycle)] == '.')
            ++length;
        // Chosen by the bar the note starts in; a note held over the bar line keeps that chord.
        const Chord& chord = chords[size_t(i / kStepsPerBar)];
        int step = firstBar * kStepsPerBar + i;
        if (role == Role::Pad) {
            if (c != 'X') continue;
            // Close voicing with the root between E3 and D#4, where a pad sits under the lead.
            int root = 48 + chord.root + (chord.root < 4 ? 12 : 0);
            // All tones start together: for G7 the root is 55 and the notes are 55, 59, 62 and 65.
            for (int interval : chord.intervals) out.push_back({step, length, root + interval});
        } else if (int midi = toneOf(role, c, chord); midi > 0) {
            out.push_back({step, length, midi});
        }
    }
}

// Takes one name or a list and gives each bar the next name, going round: two names over 5 bars
// play first, second, first, second, first. A pattern here is exactly one bar, unlike those of
// chordPart.
void TrackReader::drums(const json& names, int firstBar, int bars, const std::string& where) {
    std::vector<std::string> list;
    if (names.is_string()) list.push_back(names.get<std::string>());
    if (names.is_array())
        for (const json& n : names)
            if (n.is_string()) list.push_back(n.get<std::string>());
    if (list.empty()) return warn(where, "\"drums\" must name patterns");
    const json* family = eng::jsonMember(families_, "drums");
    // Names already complained about in this section. Both kinds of fault below share it, so a
    // pattern gets one line however many bars use it.
    std::vector<std::string> reported;
    for (int b = 0; b < bars; ++b) {
        const std::string& name = list[size_t(b) % list.size()];
        const json* p = family ? eng::jsonMember(*family, name) : nullptr;
        if (!p || !p->is_object()) {
            if (std::find(reported.begin(), reported.end(), name) == reported.end())
                warn(where, "no drum pattern \"" + name + "\"");
            reported.push_back(name);
            continue;
        }
        for (int k = 0; k < kDrums; ++k) {
            const json* piece = eng::jsonMember(*p, kDrumPieces[k]);
            // A piece left out or given as empty text is simply not played in this pattern, which
            // is no fault.
            if (!piece || (piece->is_string() && piece->get_ref<const std::string&>().empty()))
                continue;
            if (!piece->is_string() ||
                piece->get_ref<const std::string&>().size() != size_t(kStepsPerBar)) {
                // Each bar of the section would say it again.
                if (std::find(reported.begin(), reported.end(), name) == reported.end())
                    warn(where, "drum pattern \"" + name + "\" " + kDrumPieces[k] +
                                    " must be a text of one bar");
                reported.push_back(name);
                // Only this piece falls silent; the pattern's other pieces still play.
                continue;
            }
            const std::string& line = piece->get_ref<const std::string&>();
            // 'x' is a full hit and 'o' a soft one, later scaled by the piece's drum level; any
            // other character is silence. With 16 steps to a bar, step 4 in the second bar of a
            // section starting at bar 4 lands at 5 * 16 + 4 = 84.
            for (int i = 0; i < kStepsPerBar; ++i)
                if (line[size_t(i)] == 'x' || line[size_t(i)] == 'o')
                    score_.hits.push_back({(firstBar + b) * kStepsPerBar + i, Drum(k),
                                           line[size_t(i)] == 'x' ? 1.0f : 0.55f});
        }
    }
}

}  // namespace

// Takes a capital letter, an optional '#' or 'b' and one octave digit from 0 to 8; anything else
// gives -1. "A4" is 12 * 5 + 9 = 69 and "Bb3" is 12 * 4 + 10 = 58.
int midiOf(std::string_view name) {
    static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
    int pc = kLetters[name[0] - 'A'];
    size_t i = 1;
    // The pitch class may leave 0 to 11 here, and the sum below still comes out right: B#4 is 60 +
    // 12 = 72, the same as C5.
    if (name[i] == '#' || name[i] == 'b') pc += name[i++] == '#' ? 1 : -1;
    // The length is compared first, so a name such as "C#" without an octave is refused before the
    // missing digit is read.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return -1;
    return 12 * (name[i] - '0' + 1) + pc;
}

// A document that is broken or lacks its frame gives an empty map, which means no music at all.
// Below that level a fault costs at most its own track. It logs as it goes, so call it where
// logging is allowed.
Scores readScores(std::string_view text, const std::string& source) {
    Scores out;
    eng::JsonDocument parsed = eng::parseJson(text);
    if (!parsed) {
        eng::Log::error("Music: " + source + " is broken at line " + std::to_string(parsed.line) +
                        ", column " + std::to_string(parsed.column) + " (" + parsed.reason +
                        "); the game plays no music");
        return out;
    }
    const json& doc = parsed.doc;
    auto tracks = doc.is_object() ? doc.find("tracks") : doc.end();
    auto version = doc.is_object() ? doc.find("version") : doc.end();
    // The version must be there as a whole number in range, but its value changes nothing in how
    // the tracks are read.
    if (!doc.is_object() || version == doc.end() || !eng::jsonInteger(*version, 1, 1000000) ||
        tracks == doc.end() || !tracks->is_object()) {
        eng::Log::error("Music: " + source +
                        " needs a \"version\" and an object \"tracks\"; the game plays no music");
        return out;
    }
    for (const auto& [name, t] : tracks->items()) {
        if (!t.is_object()) {
            eng::Log::warn("Music: " + source + ", track \"" + name + "\" is not an object");
            continue;
        }
        Score score;
        score.name = name;
        TrackReader(source, name, score).read(t);
        // A track without a single usable section is left out, so asking for it is the same as
        // asking for an unknown name.
        if (score.bars > 0) out.emplace(name, std::move(score));
    }
    return out;
}

// For callers that want only the scores. Music.cpp reads the file itself because it also hands the
// text to makeTrack for the cache key.
Scores readScoreFile(const std::filesystem::path& file) {
    eng::DataFileText content = eng::readDataFile(file);
    if (!content) {
        eng::Log::error("Music: cannot read " + file.string() + " (" + content.error +
                        "); the game plays no music");
        return {};
    }
    return readScores(content.text, file.string());
}

std::filesystem::path defaultScoreFile() {
    // The environment variable wins over the data root; set but empty, it counts as unset.
    if (const char* dir = std::getenv("HINGEFIGHT_DATA"); dir && *dir)
        return std::filesystem::path(dir) / "music.json";
    return eng::DataRoot::get() / "music.json";
}

}  // namespace content::music
