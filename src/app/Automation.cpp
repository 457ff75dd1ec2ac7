/*
 * Reads an automation script and runs it against the game through the host's pointers and
 * callbacks. parseScript checks each line against the table in verbs() and yields either the whole
 * list of commands or an error. runScript then hands the commands in order to a Runner, which
 * reads the numbers from the argument text again with the same readers, this time without testing
 * for errors. The run step therefore relies on commands that came through parseScript. A Runner
 * step that returns false ends the run.
 */
#include "app/Automation.hpp"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <ostream>
#include <sstream>

#include "app/CommandLine.hpp"
#include "engine/Flags.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/TextNumbers.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"
#include "game/state/MatchHash.hpp"

namespace app {
namespace {

// Turns script seconds into frames for advance, so 0.5 seconds become 30 frames.
constexpr int kFramesPerSecond = 60;

// Used by the check and by the run step alike, so a count that passed parsing reads the same when
// it runs.
eng::TextNumber<long long> frameCount(const std::string& s) {
    return eng::readInteger(s, 0, kMostFrames);
}
// The ceiling agrees with frameCount's: 1000000 seconds at 60 frames each are the 60000000 frames
// of kMostFrames.
eng::TextNumber<double> secondCount(const std::string& s) {
    return eng::readNumber(s, 0, kMostSeconds);
}
// The range is exactly that of int, which lets the "set" step cast the value down without changing
// it.
eng::TextNumber<long long> storedInt(const std::string& s) {
    return eng::readInteger(s, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// Names match exactly, case included. On an unknown name key is left as it was, so it has a
// meaning only when the result is true.
bool parseKey(const std::string& name, eng::Key& key) {
    static const std::map<std::string, eng::Key> keys = {
        {"Escape", eng::Key::Escape}, {"Back", eng::Key::Back}, {"Enter", eng::Key::Enter},
        {"Space", eng::Key::Space},   {"F11", eng::Key::F11},   {"P", eng::Key::P}};
    auto it = keys.find(name);
    if (it == keys.end()) return false;
    key = it->second;
    return true;
}

// Argument shape of each verb: the number of words, or -1 for "the rest of the line as one text".
struct Verb {
    // The verb itself is not counted, so "axis NAME VALUE" has 2.
    int words;
    // Runs only after the word count has matched, which is why the checks index their arguments
    // without testing the size. A null check accepts the words as they are.
    std::function<std::string(const std::vector<std::string>&)> check;  // empty when valid
};

// Each number is read by the same reader as the command line's, so a value the run step could not
// hold (2147483648 for a stored integer, "inf" seconds) is refused here, before anything runs.
std::string need(const char* what, const std::string& error) {
    // An empty error stays empty, so the result can be returned directly as a check's verdict.
    // Otherwise the reader's text completes the sentence after "needs".
    return error.empty() ? "" : std::string(what) + " needs " + error;
}

// The name has to be one of the input's own axis names, and the refusal lists them all so that a
// script can be corrected from the message.
std::string checkAxis(const std::vector<std::string>& a) {
    const auto& names = eng::Input::kAxisNames;
    if (std::find(names.begin(), names.end(), a[0]) == names.end()) {
        std::string known;
        for (auto n : names) known.append(known.empty() ? "" : ", ").append(n);
        return "unknown axis '" + a[0] + "'; the axes are " + known;
    }
    return need("axis value", eng::readNumber(a[1], -1, 1).error);
}

std::string checkStateHash(const std::vector<std::string>& a) {
    // Both conditions are needed: the search alone would accept a short or empty word, the length
    // alone any 16 characters. Capitals pass because expectStateHash lowers them before comparing.
    bool hex =
        a[0].size() == 16 && a[0].find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    return hex ? "" : "expect-state-hash needs 16 hexadecimal digits, got '" + a[0] + "'";
}

// Built on the first call and shared afterwards. A new verb needs an entry here and a branch in
// Runner::run: without the entry parsing refuses it, without the branch it parses and then fails
// when reached.
const std::map<std::string, Verb>& verbs() {
    static const std::map<std::string, Verb> table = {
        {"frames", {1, [](auto& a) { return need("frames", frameCount(a[0]).error); }}},
        {"seconds", {1, [](auto& a) { return need("seconds", secondCount(a[0]).error); }}},
        {"click", {1, nullptr}},
        {"click-if", {1, nullptr}},
        {"call",
         {1,
          [](auto& a) {
              // Only the dot is looked for here. Whether a live component has that handler is
              // known only when the command runs.
              return a[0].find('.') != std::string::npos ? "" : "call needs Component.Handler";
          }}},
        {"axis", {2, checkAxis}},
        {"key",
         {1,
          [](auto& a) {
              // Only a place for parseKey to write to; the check needs just its answer.
              eng::Key k;
              return parseKey(a[0], k) ? "" : "unknown key '" + a[0] + "'";
          }}},
        {"set", {2, [](auto& a) { return need("set value", storedInt(a[1]).error); }}},
        {"sets", {-1, nullptr}},
        {"print", {1, nullptr}},
        {"flags", {0, nullptr}},
        {"expect-flag", {2, nullptr}},
        {"wait-flag",
         {3, [](auto& a) { return need("wait-flag seconds", secondCount(a[2]).error); }}},
        {"set-flag", {2, nullptr}},
        {"tree", {0, nullptr}},
        {"expect-active",
         {2,
          [](auto& a) {
              return a[1] == "true" || a[1] == "false" ? "" : "expect-active needs true or false";
          }}},
        {"load", {1, nullptr}},
        {"log", {0, nullptr}},
        {"screenshot", {1, nullptr}},
        {"expect", {2, nullptr}},
        {"print-state-hash", {0, nullptr}},
        {"expect-state-hash", {1, checkStateHash}},
    };
    return table;
}

// A word of a line and where it starts, so that "the rest of the line" is cut at the right place.
struct Word {
    std::string text;
    // Zero-based offset in the line, blanks included.
    size_t start;
};

std::vector<Word> splitWords(const std::string& line) {
    std::vector<Word> words;
    size_t at = 0;
    // Each pass skips blanks, then cuts up to the next blank or the end of the line. "set  a 5",
    // with two blanks after the verb, gives words starting at 0, 5 and 7. A line of blanks gives
    // none.
    while ((at = line.find_first_not_of(" \t", at)) != std::string::npos) {
        size_t end = line.find_first_of(" \t", at);
        if (end == std::string::npos) end = line.size();
        words.push_back({line.substr(at, end - at), at});
        at = end;
    }
    return words;
}

// Depth first, each level indented two more spaces. The state shown is the object's own switch, so
// a child can read "active" beneath an inactive parent.
void printTree(const eng::GameObject& o, int depth, std::ostream& out) {
    out << std::string(size_t(depth) * 2, ' ') << o.name() << " [tag " << o.tag() << "] "
        << (o.activeSelf() ? "active" : "inactive");
    for (auto& c : o.components()) out << " " << c->typeName() << (c->enabled() ? "" : "(off)");
    out << "\n";
    for (auto* child : o.children()) printTree(*child, depth + 1, out);
}

// Keeps references only, so the host and both streams have to outlive it.
class Runner {
  public:
    Runner(AutomationHost& h, std::ostream& o, std::ostream& e) : host(h), out(o), err(e) {}

    // Arguments are indexed without a size test, since parseScript has matched their number to the
    // verb. Steps that have no failure to report use the comma operator to act and then return
    // true.
    bool run(const ScriptCommand& c) {
        const auto& a = c.args;
        const std::string& v = c.verb;
        if (v == "frames") return advance(frameCount(a[0]).value);
        // Rounded to the nearest frame: 0.01 seconds are 0.6 frames and advance one, 0.008 seconds
        // are 0.48 and advance none.
        if (v == "seconds")
            return advance(std::llround(secondCount(a[0]).value * kFramesPerSecond));
        if (v == "click") return click(c);
        if (v == "click-if") return clickIfShown(c.args[0]), true;
        if (v == "call")
            return check(c, eng::Handlers::invoke(a[0], *host.world),
                         "no live component runs " + a[0]);
        if (v == "axis") {
            host.input->setScriptAxis(a[0], float(eng::readNumber(a[1], -1, 1).value));
            return true;
        }
        if (v == "key") {
            // parseKey's answer can be ignored below because the same lookup already succeeded at
            // parsing, so k is set before it is pressed.
            eng::Key k;
            parseKey(a[0], k);
            host.input->pressKey(k);
            return true;
        }
        if (v == "set") return host.store->setInt(a[0], int(storedInt(a[1]).value)), true;
        // The parser passes an empty text when nothing follows the key, so "sets KEY" stores an
        // empty string.
        if (v == "sets") return host.store->setString(a[0], a.size() > 1 ? a[1] : ""), true;
        if (v == "print") return print(a[0]), true;
        if (v == "flags") return flags(), true;
        if (v == "expect-flag") return expectFlag(c);
        if (v == "wait-flag") return waitFlag(c);
        if (v == "set-flag")
            return check(c, eng::Flags::set(a[0], a[1]),
                         "can't set flag " + a[0] + " to '" + a[1] + "'");
        if (v == "tree") return tree(), true;
        if (v == "expect-active") return expectActive(c);
        if (v == "load") return check(c, host.world->loadScene(a[0]), "no scene named " + a[0]);
        if (v == "log") return log(), true;
        // The callback is tested first because calling an empty std::function throws; without one
        // the command fails with the same message.
        if (v == "screenshot")
            return check(c, host.screenshot && host.screenshot(a[0]),
                         "couldn't write screenshot " + a[0]);
        if (v == "expect") return expect(c);
        if (v == "print-state-hash") return printStateHash(), true;
        if (v == "expect-state-hash") return expectStateHash(c);
        // Reached by a verb that verbs() lists but no branch above handles, or by a command that
        // did not come from parseScript.
        return check(c, false, "unknown command " + v);
    }

  private:
    bool check(const ScriptCommand& c, bool ok, const std::string& why) {
        if (!ok) err << "line " << c.line << ": " << c.verb << " failed: " << why << "\n";
        return ok;
    }
    bool advance(long long frames) {
        host.advance(frames);
        return true;
    }
    bool click(const ScriptCommand& c) {
        // This reason stands when the host has no click callback; otherwise the callback may
        // replace it with its own.
        std::string why = "clicking is not available";
        bool ok = host.click && host.click(c.args[0], why);
        return check(c, ok, why);
    }
    // For scripts that play whatever comes: a button that is not there is passed over.
    void clickIfShown(const std::string& name) {
        // Both the reason and the result are dropped, so a failed click does not stop the script.
        std::string why;
        if (host.click) host.click(name, why);
    }
    // Reads the key both as an integer and as a string, because the script does not say which kind
    // it holds. The string is added only when it is not empty.
    void print(const std::string& key) {
        out << key << " = " << host.store->getInt(key);
        std::string text = host.store->getString(key);
        if (!text.empty()) out << " \"" << text << "\"";
        out << "\n";
    }
    void flags() {
        for (auto& name : eng::Flags::names())
            out << name << " = " << *eng::Flags::get(name) << "\n";
    }
    // A flag that does not exist fails with its own message, so a misspelt name is not mistaken
    // for a wrong value.
    bool expectFlag(const ScriptCommand& c) {
        auto value = eng::Flags::get(c.args[0]);
        if (!value) return check(c, false, "no flag named " + c.args[0]);
        return check(c, eng::sameValue(*value, c.args[1]),
                     c.args[0] + " is " + *value + ", expected " + c.args[1]);
    }
    // Frames until the flag reads the value, at most the given seconds of them: for what comes
    // when something outside the script allows it (a friend's device, the network).
    bool waitFlag(const ScriptCommand& c) {
        // With 2 seconds this is 120: the loop reads the flag, advances a frame and reads again,
        // up to 121 readings with 120 frames between them. A flag that already has the value costs
        // no frame, and 0 seconds means a single reading.
        long long most = std::llround(secondCount(c.args[2]).value * kFramesPerSecond);
        std::optional<std::string> value;
        for (long long frame = 0;; ++frame) {
            value = eng::Flags::get(c.args[0]);
            if (!value) return check(c, false, "no flag named " + c.args[0]);
            if (eng::sameValue(*value, c.args[1]) || frame >= most) break;
            advance(1);
        }
        // The loop ends both on a match and when the frames run out, so the value is compared once
        // more to tell which it was.
        return check(c, eng::sameValue(*value, c.args[1]),
                     c.args[0] + " is still " + *value + " after " + c.args[2] +
                         " seconds, expected " + c.args[1]);
    }
    void tree() {
        // Starts only from objects without a parent; printTree reaches the others through their
        // parents, so none is printed as a root and again as a child.
        for (auto* o : host.world->objects())
            if (!o->parent() && !o->destroyPending()) printTree(*o, 0, out);
    }
    bool expectActive(const ScriptCommand& c) {
        // Several objects may share the name. The search stops at the first one active in the
        // hierarchy and otherwise keeps the last match, so "true" passes if any of them is active
        // and "false" only if none is.
        const eng::GameObject* found = nullptr;
        for (auto* o : host.world->objects())
            if (o->name() == c.args[0] && !o->destroyPending()) {
                found = o;
                if (o->activeInHierarchy()) break;
            }
        bool want = c.args[1] == "true";
        bool active = found && found->activeInHierarchy();
        // A missing object counts as inactive: expecting "false" passes, while expecting "true"
        // fails with this clearer message.
        if (!found && want) return check(c, false, "no object named " + c.args[0]);
        return check(c, active == want,
                     c.args[0] + " is " + (active ? "active" : "inactive") + ", expected " +
                         (want ? "active" : "inactive"));
    }
    void log() {
        for (auto& line : eng::Log::takeSinceMark()) out << line << "\n";
    }
    bool expect(const ScriptCommand& c) {
        const std::string& key = c.args[0];
        const std::string& want = c.args[1];
        // The form of the expected word decides what is read: "5" compares with the stored
        // integer, "abc" with the stored string. The comparison is of text, so a number has to be
        // written as std::to_string prints it.
        std::string got = eng::readInteger(want, LLONG_MIN, LLONG_MAX)
                              ? std::to_string(host.store->getInt(key))
                              : host.store->getString(key);
        return check(c, got == want, key + " is " + got + ", expected " + want);
    }

    void printStateHash() {
        out << "state-hash = " << hf::matchStateHash(*host.world).hex() << " (frame "
            << host.world->time().frameCount << ")\n";
    }
    bool expectStateHash(const ScriptCommand& c) {
        std::string want = c.args[0];
        // Lowered so that a hash pasted in capitals still matches. The lambda takes unsigned char
        // because std::tolower is undefined for negative values other than EOF.
        std::transform(want.begin(), want.end(), want.begin(),
                       [](unsigned char ch) { return char(std::tolower(ch)); });
        std::string got = hf::matchStateHash(*host.world).hex();
        return check(c, got == want,
                     "the state hash at frame " + std::to_string(host.world->time().frameCount) +
                         " is " + got + ", expected " + want);
    }

    AutomationHost& host;
    std::ostream& out;
    std::ostream& err;
};

}  // namespace

// All or nothing: the first bad line ends the parse with an error and no commands. Skipped lines
// are counted too, so the numbers agree with a text editor's.
ScriptParse parseScript(const std::string& text) {
    ScriptParse result;
    std::istringstream in(text);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        // Lines ending in CR LF keep the CR after getline, and it would otherwise become part of
        // the last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto words = splitWords(line);
        // The test is on the first word, so a '#' may be indented. Later in a line it is ordinary
        // text and counts as an argument.
        if (words.empty() || words[0].text[0] == '#') continue;
        const std::string& verb = words[0].text;
        auto it = verbs().find(verb);
        // Clears the commands already collected, so the caller never gets half a script along with
        // an error.
        auto fail = [&](const std::string& why) {
            result.error = "line " + std::to_string(lineNo) + ": " + why;
            result.commands.clear();
            return result;
        };
        if (it == verbs().end()) return fail("unknown command '" + verb + "'");
        ScriptCommand cmd{lineNo, verb, {}};
        if (it->second.words < 0) {
            // "sets KEY TEXT": the text is the rest of the line after the key, spaces included.
            if (words.size() < 2) return fail(verb + " needs a key");
            cmd.args.push_back(words[1].text);
            // Starts just past the key, so the blanks between key and text are dropped while those
            // inside or after the text are kept. "sets name  Al B" stores "Al B" under "name".
            size_t start = line.find_first_not_of(" \t", words[1].start + words[1].text.size());
            cmd.args.push_back(start == std::string::npos ? "" : line.substr(start));
        } else {
            if (int(words.size()) - 1 != it->second.words)
                return fail(verb + " takes " + std::to_string(it->second.words) +
                            " argument(s), got " + std::to_string(words.size() - 1));
            for (size_t k = 1; k < words.size(); ++k) cmd.args.push_back(words[k].text);
            // Has to follow the count test above, since the checks index straight into the
            // arguments.
            if (it->second.check)
                if (std::string why = it->second.check(cmd.args); !why.empty()) return fail(why);
        }
        result.commands.push_back(std::move(cmd));
    }
    return result;
}

// Quitting is tested before each command and ends the run with 0, as a success, even if checks
// remain. A failed command returns 1 at once, and later ones are not tried.
int runScript(const std::vector<ScriptCommand>& commands, AutomationHost& host, std::ostream& out,
              std::ostream& err) {
    Runner runner(host, out, err);
    for (auto& c : commands) {
        // The game's own exit ends the run: the rest of the script has nothing left to act on.
        if (host.world && host.world->quitRequested()) {
            out << "the game quit before line " << c.line << "\n";
            return 0;
        }
        if (!runner.run(c)) return 1;
    }
    return 0;
}

}  // namespace app
