/*
 * Checks how the relay's address is read, first from the online.json under the data root and then
 * from texts with at most one fault each. Each text goes through parse, and both the settings it
 * returns and the lines it logs are compared with its row.
 */
#include <gtest/gtest.h>

#include "engine/DataRoot.hpp"
#include "engine/Log.hpp"
#include "platform/net/OnlineSettings.hpp"
#include "support/MutedLog.hpp"

namespace hf::test {
namespace {

using plat::net::OnlineSettings;

TEST(OnlineSettings, TheShippedFileNamesTheRelay) {
    OnlineSettings s = OnlineSettings::load(eng::DataRoot::get() / "online.json");
    EXPECT_EQ(s.relay.host, "relay.hingefight.invalid");
    EXPECT_EQ(s.relay.port, 7420);
}

TEST(OnlineSettings, KeepsTheDefaultForEachBadValueAndSaysSo) {
    MutedLog muted;
    struct Row {
        const char* text;
        const char* host;
        int port;
        const char* line;
    };
    // A bad field falls back alone: the second row loses its host to the default yet keeps port
    // 9000. An unknown version or broken JSON leaves both defaults, so x.org is not taken from
    // version 2.
    const Row rows[] = {
        {R"({"version":1,"relay":{"host":"relay.example.org","port":9000}})", "relay.example.org",
         9000, nullptr},
        {R"({"version":1,"relay":{"host":"a b; rm -rf /","port":9000}})",
         "relay.hingefight.invalid", 9000, "relay.host must be"},
        {R"({"version":1,"relay":{"host":"10.0.0.1","port":70000}})", "10.0.0.1", 7420,
         "relay.port must be an integer from 1 to 65535"},
        {R"({"version":2,"relay":{"host":"x.org"}})", "relay.hingefight.invalid", 7420,
         "reads version 1"},
        {R"({"version":1,"relay":"x.org:1"})", "relay.hingefight.invalid", 7420,
         "relay must be an object"},
        {"{", "relay.hingefight.invalid", 7420, "line 1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // Without a fresh log, a line from the row before could satisfy contains or break the
        // check for an empty log.
        eng::Log::clear();
        OnlineSettings s = OnlineSettings::parse(row.text, "online.json");
        EXPECT_EQ(s.relay.host, row.host);
        EXPECT_EQ(s.relay.port, row.port);
        if (row.line)
            EXPECT_TRUE(eng::Log::contains(row.line));
        else
            EXPECT_TRUE(eng::Log::lines().empty());
    }
}

}  // namespace
}  // namespace hf::test
