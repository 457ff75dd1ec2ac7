/*
 * Feeds the network check hand-written copies of the kernel's routing tables and link states, and
 * compares its verdict. A test writes routes and a link's state, then asks for the answer, which
 * needs both a usable default route and a link that is not down. The last test bypasses the files
 * by installing a fixed answer for the whole process.
 */
#include "platform/device/Reachability.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using plat::device::LinuxReachability;
using plat::device::Reachability;

constexpr const char* kRouteHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

// A copy of the kernel's two folders in a temporary directory, written per case.
class LinuxRoutes : public ::testing::Test {
  protected:
    // The running test's name is part of the path, so tests of this fixture do not share a folder.
    fs::path root = fs::temp_directory_path() /
                    ("hf-reach-" +
                     std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(root / "proc");
        fs::create_directories(root / "sys");
    }
    void TearDown() override { fs::remove_all(root); }

    // Both files are rewritten on each call, so leaving out the second argument also clears
    // earlier IPv6 rows.
    void routes(const std::string& ipv4Rows, const std::string& ipv6Rows = "") {
        std::ofstream(root / "proc" / "route") << kRouteHeader << ipv4Rows;
        std::ofstream(root / "proc" / "ipv6_route") << ipv6Rows;
    }
    void link(const std::string& name, const std::string& state) {
        fs::create_directories(root / "sys" / name);
        std::ofstream(root / "sys" / name / "operstate") << state << "\n";
    }
    // A new reader per call, so the answer comes from the files as they stand now.
    Reachability now() const { return LinuxReachability(root / "proc", root / "sys").current(); }
};

// Destination and mask are both zero, which matches any address and makes this the default route.
// Addresses are hex in little-endian byte order: 010200C0 is 192.0.2.1. Flags 0003 mean up (1)
// plus gateway (2).
std::string defaultVia(const char* link, const char* flags = "0003") {
    return std::string(link) + "\t00000000\t010200C0\t" + flags + "\t0\t0\t0\t00000000\t0\t0\t0\n";
}

TEST_F(LinuxRoutes, ADefaultRouteOverALinkThatIsUpIsALocalNetwork) {
    routes(defaultVia("eth0") + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n");
    link("eth0", "up");
    EXPECT_EQ(now(), Reachability::ViaLocalAreaNetwork);
}

TEST_F(LinuxRoutes, WhatDoesNotCountAsAWayOut) {
    struct Case {
        const char* name;
        std::string ipv4;
        const char* state;
    } cases[] = {
        {"no routes at all", "", "up"},
        {"only the local subnet", "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n",
         "up"},
        {"the link is down", defaultVia("eth0"), "down"},
        {"the route is not up", defaultVia("eth0", "0002"), "up"},
        {"a reject route", defaultVia("eth0", "0201"), "up"},
        {"a garbled row", "eth0 00000000 zz\n", "up"},
    };
    // Flags 0002 lack the up bit; 0201 have it, but the reject bit 0200 overrules it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        routes(c.ipv4);
        link("eth0", c.state);
        EXPECT_EQ(now(), Reachability::NotReachable);
    }
}

TEST_F(LinuxRoutes, AModemLinkIsTheCarrierAndAnIpv6DefaultRouteCounts) {
    routes(defaultVia("wwan0"));
    // A state of "unknown" does not rule the link out.
    link("wwan0", "unknown");
    EXPECT_EQ(now(), Reachability::ViaCarrierDataNetwork);
    // The wwan0 route is gone from the IPv4 table, so the verdict must come from this row: 32
    // zeros with prefix length 00 is the IPv6 default route.
    routes("", std::string(32, '0') + " 00 " + std::string(32, '0') +
                   " 00 fd000000000000000000000000000001 00000400 00000002 00000000 00000003 "
                   "    wlan0\n");
    link("wlan0", "up");
    EXPECT_EQ(now(), Reachability::ViaLocalAreaNetwork);
}

TEST_F(LinuxRoutes, MissingKernelFilesReadAsNoNetwork) {
    // SetUp makes the folders but neither routing table.
    EXPECT_EQ(now(), Reachability::NotReachable);
}

TEST(InstalledReachability, ATestSwitchReplacesTheKernelsAnswer) {
    auto fixed = std::make_shared<plat::device::FixedReachability>(Reachability::NotReachable);
    plat::device::setNetworkReachability(fixed);
    EXPECT_EQ(plat::device::networkReachability().current(), Reachability::NotReachable);
    fixed->set(Reachability::ViaLocalAreaNetwork);
    EXPECT_EQ(plat::device::networkReachability().current(), Reachability::ViaLocalAreaNetwork);
    // Null removes the fixed answer, which would otherwise stay for later tests in the process.
    plat::device::setNetworkReachability(nullptr);
}

}  // namespace
