// The promoted app's page against a promotion server of the test's own on 127.0.0.1, and the
// reward for installing the app.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "StartupFixture.hpp"
#include "engine/Handlers.hpp"
#include "engine/ui/Image.hpp"
#include "game/services/Find.hpp"
#include "game/services/ReturtIMG.hpp"
#include "game/state/StoreKeys.hpp"
#include "support/ImageBytes.hpp"
#include "support/LocalHttpServer.hpp"

namespace content::test {
namespace {

using hf::test::HttpReply;
namespace keys = hf::keys;

constexpr const char* kLink = "https://example.com/turbo-snail";

// Points the page at a local server through a real HTTP client, so sizes, redirects, statuses and
// timeouts are met on an actual connection. A test calls serve before openPage, because the page
// starts fetching as soon as it opens, and awaitFetches before it looks at the outcome.
class Promotion : public Startup {
  protected:
    hf::test::LocalHttpServer server;

    // The base SetUp goes first, since it installs the recorders. The config starts as a copy of
    // saved, which the base TearDown puts back, so the host and the timeouts do not reach the next
    // test. The half second is what ends the replies that never end.
    void SetUp() override {
        Startup::SetUp();
        hf::StartupConfig c = saved;
        c.promotionHost = server.base();
        c.connectTimeoutSeconds = 0.5f;
        c.totalTimeoutSeconds = 0.5f;
        hf::setStartupConfig(c);
        plat::http::setHttpClient(std::make_shared<plat::http::CurlHttpClient>());
    }
    // Both replies are taken by value and moved on, so a table of cases can pass its entries and
    // still keep them.
    void serve(HttpReply picture, HttpReply link) {
        server.route("/512.png", std::move(picture));
        server.route("/123.txt", std::move(link));
    }
    // The reference tests false once the page is gone, which is how awaitFetches notices a page
    // that was skipped.
    eng::Ref<hf::ReturtIMG> openPage() {
        world.loadSceneNow("TaveloDemo");
        frames(1);
        return world.findComponent<hf::ReturtIMG>();
    }
    // Frames until both fetches are in, or the page has gone on without them; the bound only
    // keeps a broken client from hanging.
    void awaitFetches(const eng::Ref<hf::ReturtIMG>& promo) {
        // The transfers need real time and a frame does not wait for them, hence the sleep. 1000
        // rounds of 3 ms give at least 3 seconds against a total timeout of 0.5, so a working
        // client finishes well inside the bound.
        for (int k = 0; k < 1000 && promo && promo->fetching(); ++k) {
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            frames(1);
        }
        // A fatal assertion leaves this helper but not the test that called it, so the caller
        // still runs its own checks after a failure here.
        ASSERT_FALSE(promo && promo->fetching());
        frames(1);  // the page takes in what came
    }
    // Calls the handler by name instead of clicking, so it can run while the button is still
    // hidden.
    bool pressPromotion() { return eng::Handlers::invoke("ReturtIMG.GoTO", world); }
};

// The first two cases are good in both halves. In the others exactly one half is bad, so a skipped
// page can be put down to that picture or that link.
TEST_F(Promotion, OnlyASoundPictureWithASoundLinkShowsTheButtonOrOpensAnything) {
    const std::string png = hf::test::pngBytes(128, 128);
    // The link ends in a newline, yet the browser is expected to get exactly kLink, so the page
    // has to trim what it fetched.
    const HttpReply goodPicture{.body = png}, goodLink{.body = std::string(kLink) + "\n"};
    struct Case {
        const char* what;
        HttpReply picture, link;
        bool shows;
    } cases[] = {
        {"a PNG and a link", goodPicture, goodLink, true},
        {"a JPEG and a link among spaces",
         {.body = hf::test::jpegBytes(96, 64)},
         {.body = std::string("  ") + kLink + " \r\n"},
         true},
        {"a 50 MB picture", {.streamBytes = 50u << 20}, goodLink, false},
        {"a 50 MB picture of no stated length",
         {.streamBytes = 50u << 20, .claimLength = false},
         goodLink,
         false},
        {"a picture that is not one", {.body = "<html>hello</html>"}, goodLink, false},
        {"a picture claiming 100000x100000",
         {.body = hf::test::pngClaiming(100000, 100000)},
         goodLink,
         false},
        {"a picture that never ends", {.neverEnds = true}, goodLink, false},
        {"no picture (404)", {.status = 404, .body = png}, goodLink, false},
        {"a picture redirected to a file",
         {.status = 302, .headers = "Location: file:///etc/passwd\r\n"},
         goodLink,
         false},
        {"a file link", goodPicture, {.body = "file:///etc/passwd"}, false},
        {"a script link", goodPicture, {.body = "javascript:alert(1)"}, false},
        {"a shell command", goodPicture, {.body = "; rm -rf ~"}, false},
        {"a link with spaces", goodPicture, {.body = "https://example.com/a b c"}, false},
        {"a 50 MB link", goodPicture, {.streamBytes = 50u << 20}, false},
        {"a link that never ends", goodPicture, {.neverEnds = true}, false},
        {"a link redirected to a file",
         goodPicture,
         {.status = 302, .headers = "Location: file:///etc/passwd\r\n"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorder outlives a case, so links opened by an earlier good case must go before an
        // empty list can mean anything.
        browser->opened.clear();
        serve(c.picture, c.link);
        eng::Ref<hf::ReturtIMG> promo = openPage();
        ASSERT_TRUE(promo);
        EXPECT_FALSE(shown("PromoButton")) << "hidden while fetching";
        EXPECT_FALSE(shown("Content")) << "nothing of the app shows before it has come";
        EXPECT_TRUE(shown("Waiting"));
        awaitFetches(promo);
        if (c.shows) {
            EXPECT_TRUE(shown("PromoButton"));
            EXPECT_FALSE(shown("Waiting"));
            ASSERT_TRUE(pressPromotion());
            // Comparing the whole list also catches a second opening or spaces left around the
            // link.
            EXPECT_EQ(browser->opened, std::vector<std::string>{kLink});
        } else {
            // Not an empty slot: the page is skipped for the hub, and nothing is opened.
            EXPECT_EQ(scene(), "Menu");
            EXPECT_TRUE(browser->opened.empty());
        }
    }
}

TEST_F(Promotion, PressedBeforeTheLinkHasArrivedItOpensNothing) {
    // The picture is good and the link hangs, so the press lands while the link is still missing.
    // The timeout then sends the page to the hub.
    serve({.body = hf::test::pngBytes(64, 64)}, {.neverEnds = true});
    eng::Ref<hf::ReturtIMG> promo = openPage();
    ASSERT_TRUE(pressPromotion());
    EXPECT_TRUE(promo->Linq.empty());
    awaitFetches(promo);
    EXPECT_EQ(scene(), "Menu") << "the link never came: on to the hub";
    EXPECT_TRUE(browser->opened.empty());
}

// Offline, or with the shipped placeholder host, there is nothing to fetch: the page goes on to
// the hub at once, asks nothing, and an installed app is still rewarded on the way.
TEST_F(Promotion, WithoutAPromotionToFetchThePageIsSkippedAndTheRewardStillPaid) {
    // The server could answer both paths, so a request count of zero below means the page did not
    // ask it.
    serve({.body = hf::test::pngBytes(64, 64)}, {.body = kLink});
    store->setInt(keys::kMoney, 50);
    apps->installed = {saved.promotedAppId};
    hf::StartupConfig placeholder = hf::startupConfig();
    placeholder.promotionHost = "https://promo.hingefight.invalid";
    // Offline comes first, with the host still set to the local server, so reachability alone must
    // stop the fetch. The second pass is online again and swaps in the placeholder, so there the
    // host alone must stop it. Both passes share one store: the money is 50 + kReward after the
    // first and must be the same after the second.
    for (bool offline : {true, false}) {
        SCOPED_TRACE(offline ? "offline" : "a placeholder host");
        network->set(offline ? plat::device::Reachability::NotReachable
                             : plat::device::Reachability::ViaLocalAreaNetwork);
        if (!offline) hf::setStartupConfig(placeholder);
        world.loadSceneNow("TaveloDemo");
        EXPECT_FALSE(shown("Content"));
        // The one frame drawn before the hub comes shows the backdrop alone: no loading line,
        // no empty slot, no buttons.
        bool drawnBare = false;
        // The flag starts false, so the test fails if this callback never runs. The comma
        // expression stores the check and then returns false.
        world.runAtEndOfFrame(nullptr, [&] { return drawnBare = !shown("Page"), false; });
        frames(1);
        EXPECT_TRUE(drawnBare);
        EXPECT_EQ(scene(), "Menu");
        EXPECT_EQ(server.requests(), 0);
        EXPECT_EQ(stored(keys::kMoney), 50 + hf::Find::kReward) << "paid once, and kept";
    }
}

TEST_F(Promotion, TheInstalledAppIsRewardedOnceAndOtherwiseInvited) {
    serve({.body = hf::test::pngBytes(64, 64)}, {.body = kLink});
    const std::string app = saved.promotedAppId;
    store->setInt(keys::kMoney, 50);
    awaitFetches(openPage());
    EXPECT_TRUE(shown("PanelCoins")) << "not installed: the invitation, with the app";
    EXPECT_EQ(stored(keys::kMoney), 50);
    ASSERT_TRUE(click("ClosePanelButton"));
    EXPECT_FALSE(shown("PanelCoins"));

    apps->installed = {app};
    // The first visit pays and stores the app's id; the second must leave the money at 50 +
    // kReward instead of adding the reward twice.
    for (int visit = 0; visit < 2; ++visit) {
        awaitFetches(openPage());
        EXPECT_FALSE(shown("PanelCoins")) << visit;
        EXPECT_EQ(stored(keys::kMoney), 50 + hf::Find::kReward) << "paid once";
        EXPECT_EQ(store->getString(keys::kInstallApp), app);
    }
    apps->installed.clear();  // uninstalled after the reward
    // With the app gone the invitation stays away too, so a past reward counts and not just what
    // is installed now.
    awaitFetches(openPage());
    EXPECT_FALSE(shown("PanelCoins"));
    EXPECT_EQ(stored(keys::kMoney), 50 + hf::Find::kReward);
}

TEST_F(Promotion, ContinueBackAndEscapeGoToTheHubEvenWhileItLoads) {
    // The hanging link keeps the page waiting until the timeout, which leaves time to try each way
    // out.
    serve({.body = hf::test::pngBytes(64, 64)}, {.neverEnds = true});
    for (const char* way : {"ContinueButton", "BackButton", "Escape"}) {
        SCOPED_TRACE(way);
        openPage();
        ASSERT_TRUE(shown("Waiting"));
        // The view makes this compare the text; two plain character pointers would be compared by
        // address.
        if (std::string_view(way) == "Escape")
            input.pressKey(eng::Key::Escape);
        else
            ASSERT_TRUE(click(way));
        frames(1);
        EXPECT_EQ(scene(), "Menu");
    }
}

}  // namespace
}  // namespace content::test
