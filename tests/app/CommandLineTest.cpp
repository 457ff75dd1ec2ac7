/*
 * Feeds argument lists to parseCommandLine and compares what comes back: either filled options, or
 * no options and an error whose exact words the tests fix. Refused lists sit in tables, one reason
 * to a row, and accepted ones follow with their parsed values. Nothing is opened or connected, so
 * these tests cover only the reading of arguments. Changing the wording of a message means
 * changing its row here.
 */
#include "app/CommandLine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

// Every switch refused with the reason the program prints before it exits with code 2.
TEST(CommandLine, RefusesBadValuesBeforeAnythingRuns) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // The seed limit is the largest 64-bit unsigned value; one more must be refused, not wrapped
    // round to 0. A switch that stands last without its value gets the same message as an unknown
    // one, while an empty value gets the switch's own.
    const Case cases[] = {
        {{"--seconds", "inf"}, "--seconds needs a number from 0 to 1000000, got 'inf'"},
        {{"--seconds", "nan"}, "--seconds needs a number from 0 to 1000000, got 'nan'"},
        {{"--seconds", "1e300"}, "--seconds needs a number from 0 to 1000000, got '1e300'"},
        {{"--seconds", "40000000"}, "--seconds needs a number from 0 to 1000000, got '40000000'"},
        {{"--seconds", "-1"}, "--seconds needs a number from 0 to 1000000, got '-1'"},
        {{"--seconds", "2s"}, "--seconds needs a number from 0 to 1000000, got '2s'"},
        {{"--seed", "-3"}, "--seed needs a whole number from 0 to 18446744073709551615, got '-3'"},
        {{"--seed", "18446744073709551616"},
         "--seed needs a whole number from 0 to 18446744073709551615, got '18446744073709551616'"},
        {{"--data-dir", ""}, "--data-dir needs a value, got ''"},
        {{"--scene", ""}, "--scene needs a value, got ''"},
        {{"--play", ""}, "--play needs a value, got ''"},
        {{"--screenshot", ""}, "--screenshot needs a value, got ''"},
        {{"--headless", "--seconds"}, "unknown or incomplete argument '--seconds'"},
        {{"--speed", "2"}, "unknown or incomplete argument '--speed'"},
        {{"--size", "360"}, "--size needs WIDTHxHEIGHT from 1x1 to 16384x16384, got '360'"},
        {{"--size", "0x640"}, "--size needs WIDTHxHEIGHT from 1x1 to 16384x16384, got '0x640'"},
        {{"--size", "360x99999"},
         "--size needs WIDTHxHEIGHT from 1x1 to 16384x16384, got '360x99999'"},
        {{"--locale", "fr_FR"}, "--locale needs language codes such as fr or de,en, got 'fr_FR'"},
        {{"--locale", "de,"}, "--locale needs language codes such as fr or de,en, got 'de,'"},
        {{"--locale", ""}, "--locale needs language codes such as fr or de,en, got ''"},
    };
    for (const Case& c : cases) {
        ParseResult r = parseCommandLine(c.args);
        // A refusal leaves no options at all, so a caller cannot go on with half-read ones.
        EXPECT_FALSE(r.options.has_value()) << c.error;
        EXPECT_EQ(r.error, c.error);
    }
    // Both numbers are the largest allowed, which shows that the limits themselves are accepted.
    ParseResult ok = parseCommandLine({"--headless", "--seconds", "1000000", "--seed",
                                       "18446744073709551615", "--data-dir", "d", "--scene", "S"});
    ASSERT_TRUE(ok.options.has_value()) << ok.error;
    EXPECT_EQ(ok.options->seconds, 1000000);
    EXPECT_EQ(ok.options->seed, 18446744073709551615ull);
    EXPECT_EQ(ok.options->dataDir, "d");
    // Zero can stand for "not given" because --size takes nothing below 1x1.
    EXPECT_EQ(ok.options->windowWidth, 0) << "no --size: the remembered window";

    ParseResult sized = parseCommandLine({"--size", "360x640"});
    ASSERT_TRUE(sized.options.has_value()) << sized.error;
    EXPECT_EQ(sized.options->windowWidth, 360);
    EXPECT_EQ(sized.options->windowHeight, 640);
    EXPECT_FALSE(sized.options->locale.has_value()) << "no --locale: the system's own";
    ParseResult locale = parseCommandLine({"--locale", "de,en"});
    ASSERT_TRUE(locale.options.has_value()) << locale.error;
    // The list is split at the comma and keeps the order it was given in.
    EXPECT_EQ(*locale.options->locale, (std::vector<std::string>{"de", "en"}));
    // Version and help are marked on the result itself, not inside its options, so they can be
    // read without looking at the options.
    EXPECT_TRUE(parseCommandLine({"--headless", "--version"}).version);
    EXPECT_TRUE(parseCommandLine({"--help"}).help);
    EXPECT_NE(usage().find("--version"), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix.
    EXPECT_EQ(versionText().rfind("hingefight ", 0), 0u);
}

// A room code or a relay address is checked before anything connects; the options that only
// make sense online are refused without --netplay.
TEST(CommandLine, NetplayTakesAValidRoomCodeAndRelay) {
    ParseResult host = parseCommandLine({"--headless", "--netplay", "host", "--relay",
                                         "10.0.0.1:7420", "--room-code-file", "code"});
    ASSERT_TRUE(host.options.has_value()) << host.error;
    EXPECT_EQ(host.options->netplay, Options::Netplay::Host);
    EXPECT_EQ(host.options->relay, "10.0.0.1:7420");
    EXPECT_EQ(host.options->roomCodeFile, "code");
    // Small letters are accepted in a code.
    ParseResult join = parseCommandLine({"--netplay", "join", "ab2cd3"});
    ASSERT_TRUE(join.options.has_value()) << join.error;
    EXPECT_EQ(join.options->netplay, Options::Netplay::Join);
    // An empty relay means that none was given on the command line.
    EXPECT_TRUE(join.options->relay.empty()) << "the relay of data/online.json";

    // "AB0CD1" has the right length, and its letters pass in the accepted code above, so its
    // digits are what gets it refused: not every digit may appear in a code. The path and the
    // shell text show that other characters are stopped in the code and in the host name, and port
    // 0 is refused although it is a number. The last row is a valid relay, turned down only
    // because --netplay is absent.
    const std::pair<std::vector<std::string>, const char*> refused[] = {
        {{"--netplay", "join", "AB0CD1"},
         "--netplay join needs a room code of six letters and digits, got 'AB0CD1'"},
        {{"--netplay", "join", "ABCD/../x"},
         "--netplay join needs a room code of six letters and digits, got 'ABCD/../x'"},
        {{"--netplay", "join"}, "--netplay needs host, or join and a room code"},
        {{"--netplay", "spectate"}, "--netplay needs host, or join and a room code"},
        {{"--netplay", "host", "--relay", "relay;rm -rf:7420"},
         "--relay needs HOST:PORT, got 'relay;rm -rf:7420'"},
        {{"--netplay", "host", "--relay", "relay:0"}, "--relay needs HOST:PORT, got 'relay:0'"},
        {{"--relay", "relay:7420"},
         "--relay, --room-code-file and --netplay-report go with --netplay"},
    };
    for (const auto& [args, error] : refused) {
        ParseResult r = parseCommandLine(args);
        EXPECT_FALSE(r.options.has_value()) << error;
        // The whole message is compared, so the refused value has to be quoted exactly as it was
        // typed.
        EXPECT_EQ(r.error, error);
    }
    EXPECT_NE(usage().find("--netplay join CODE"), std::string::npos);
}

}  // namespace
}  // namespace app
