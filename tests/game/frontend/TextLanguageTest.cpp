/*
 * Checks that labels and pictures follow the language number kept in the store. The fixture's
 * scene builder makes one label with its script, and the tests then write a language, run frames
 * and read the text back. A running script picks up a change on a physics step, so frame length
 * and timeScale decide when it shows. The SetLanguage handler and localize() act at once, without
 * a frame.
 */
#include "game/frontend/TextLanguage.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.hpp"
#include "engine/Handlers.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressStore.hpp"
#include "engine/World.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/ImgLanguage.hpp"
#include "game/state/StoreKeys.hpp"

namespace hf {
namespace {

// A frame of this length carries one physics step at normal time scale, so a plain frame() is
// enough for a script to notice a change.
constexpr float kStep = eng::Time::kFixedDeltaTime;

// One scene with a localised label; the store holds the language setting.
struct Localised : ::testing::Test {
    // Declared before the world, which is handed a raw pointer to it: members are destroyed in
    // reverse order, so the store outlives the world.
    std::unique_ptr<eng::ProgressStore> store = eng::ProgressStore::inMemory();
    eng::World world;
    eng::Text* label = nullptr;
    TextLanguage* script = nullptr;

    void SetUp() override {
        world.setStore(store.get());
        // The builder runs on each load and replaces both pointers. They are null before the first
        // load(), and a pointer copied earlier belongs to the old scene.
        world.registerScene("Menu", [this](eng::World& w) {
            eng::GameObject& o = w.create("Title");
            label = &o.addComponent<eng::Text>("as built");
            script = &o.addComponent<TextLanguage>();
            script->RusText = "Пауза";
            script->EngText = "Paused";
            script->GerText = "Pausiert";
            script->FrenText = "En pause";
            script->IspText = "En pausa";
        });
    }
    void setLanguage(int language) { store->setInt(keys::kLanguage, language); }
    void load() { world.loadSceneNow("Menu"); }
    void frame(float dt = kStep) { world.runFrame(dt); }
};

TEST_F(Localised, ShowsTheStoredLanguageFromTheStart) {
    // The scene is loaded again for each language, so this covers the starting text and not a
    // later change.
    for (int language = 0; language < kLanguageCount; ++language) {
        setLanguage(language);
        load();
        frame();
        EXPECT_EQ(script->CurrentL, language);
        EXPECT_EQ(label->text, *script->variant(language));
    }
}

TEST_F(Localised, FollowsAChangeOnThePhysicsStepOnly) {
    // No language has been written yet, and the missing setting reads as 0, Russian.
    load();
    frame();
    ASSERT_EQ(label->text, "Пауза");

    setLanguage(3);
    frame(kStep / 2);  // too short a frame for a physics step
    EXPECT_EQ(label->text, "Пауза");
    // The two halves add up to one whole step, so the waiting change is applied here.
    frame(kStep / 2);
    EXPECT_EQ(label->text, "En pause");

    world.time().timeScale = 0;  // paused: no physics steps
    setLanguage(2);
    // At normal scale these ten frames would bring ten steps; at scale 0 they bring none, however
    // many run.
    for (int k = 0; k < 10; ++k) frame();
    EXPECT_EQ(label->text, "En pause");
    world.time().timeScale = 1;
    frame();
    EXPECT_EQ(label->text, "Pausiert");
}

TEST_F(Localised, AnIndexOutsideTheFiveLeavesTheText) {
    setLanguage(7);
    load();
    frame();
    EXPECT_EQ(script->CurrentL, 7);
    EXPECT_EQ(label->text, "as built");
    // The scene is not loaded again, so the label must keep its built text through both bad values
    // and still accept the valid 1 that follows.
    setLanguage(-1);
    frame();
    EXPECT_EQ(label->text, "as built");
    setLanguage(1);
    frame();
    EXPECT_EQ(label->text, "Paused");
}

TEST_F(Localised, TheSetLanguageHandlerAppliesCurrentL) {
    registerLocalisationHandlers();
    load();
    frame();
    // Only the field is set, not the store, and no frame runs before the check, so the Spanish
    // text can come only from CurrentL.
    script->CurrentL = 4;
    ASSERT_TRUE(eng::Handlers::invoke("TextLanguage.SetLanguage", world));
    EXPECT_EQ(label->text, "En pausa");
}

TEST_F(Localised, LocalizeFillsTheFiveFromTheTableAndShowsTheStoredOneAtOnce) {
    setLanguage(1);
    load();
    eng::GameObject& o = world.create("Countdown");
    eng::Text& text = o.addComponent<eng::Text>();
    // The 5 is filled into every variant, not just the English one on show, so a later language
    // change needs no new call.
    TextLanguage& language = localize(text, "ad.reward_in", {{"n", 5}});
    EXPECT_EQ(text.text, "Reward in 5\u00a0s") << "before any frame";
    EXPECT_EQ(language.RusText, "Награда через 5\u00a0с");
    EXPECT_EQ(language.IspText, "Recompensa en 5\u00a0s");
    // A second call on the same label reuses its script and replaces the variants, so the German
    // text now belongs to the new id.
    EXPECT_EQ(&localize(text, "panel.pause.title"), &language) << "one script per label";
    EXPECT_EQ(language.GerText, "Pause");
}

TEST_F(Localised, APanelFirstShownWhileTimeStandsStillStartsInTheStoredLanguage) {
    load();
    eng::GameObject& panel = world.create("PanelWin");
    eng::GameObject& title = world.create("Title", &panel);
    localize(title.addComponent<eng::Text>(), "panel.win.title");
    // Hidden before any frame has run, so the script has not started when the language changes.
    panel.setActive(false);
    frame();
    world.time().timeScale = 0;  // a won level stops time, then shows its panel
    setLanguage(4);
    panel.setActive(true);
    // With time at 0 no physics step can help; the right text has to come from the script's start
    // when the panel is shown.
    frame();
    EXPECT_EQ(title.getComponent<eng::Text>()->text, "¡Victoria!");
}

TEST_F(Localised, WithoutATextItWarnsAndCarriesOn) {
    load();
    world.create("Bare").addComponent<TextLanguage>().EngText = "x";
    eng::Log::setEchoToStderr(false);
    frame();
    setLanguage(1);
    frame();
    eng::Log::setEchoToStderr(true);
    EXPECT_TRUE(eng::Log::contains("TextLanguage on 'Bare': no Text on the object"));
}

// A localised picture: an Image or a SpriteRenderer, Russian art for 0 and English for the rest.
TEST(ImgLanguage, ShowsTheRussianPictureOnlyForRussian) {
    auto store = eng::ProgressStore::inMemory();
    eng::World world;
    world.setStore(store.get());
    eng::TexturePtr rus = eng::Texture::make("logo-ru", 2, 2),
                    eng_ = eng::Texture::make("logo-en", 2, 2);
    eng::GameObject& image = world.create("LogoImage");
    auto& picture = image.addComponent<eng::Image>();
    eng::GameObject& sprite = world.create("LogoSprite");
    auto& renderer = sprite.addComponent<eng::SpriteRenderer>();
    for (eng::GameObject* target : {&image, &sprite}) {
        // Each script sits on an object of its own and reaches its picture through ImgText, one
        // pointing at an Image and one at a SpriteRenderer.
        auto& script = world.create("Localiser").addComponent<ImgLanguage>();
        script.ImgText = target;
        script.Rus = rus;
        script.Eng = eng_;
    }
    struct Case {
        int language;
        eng::TexturePtr expected;
    };
    // The 9 lies outside the five languages and still gets the English picture. The closing 0
    // shows that the Russian one comes back after a change.
    for (const Case& c :
         {Case{0, rus}, Case{1, eng_}, Case{2, eng_}, Case{4, eng_}, Case{9, eng_}, Case{0, rus}}) {
        store->setInt(keys::kLanguage, c.language);
        world.runFrame(kStep);
        EXPECT_EQ(picture.texture, c.expected) << c.language;
        EXPECT_EQ(renderer.texture, c.expected) << c.language;
    }
    world.time().timeScale = 0;
    store->setInt(keys::kLanguage, 1);
    world.runFrame(kStep);
    EXPECT_EQ(picture.texture, rus) << "no physics step while time stands still";
}

}  // namespace
}  // namespace hf
