#include "content/hub/MenuScene.hpp"

#include "content/arena/Arena.hpp"
#include "content/fighters/Fighters.hpp"
#include "content/hub/HubPages.hpp"
#include "content/hub/HubScripts.hpp"
#include "content/levelselect/SceneFader.hpp"
#include "content/music/Music.hpp"
#include "content/scenes/SceneKit.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/PageStack.hpp"
#include "engine/ui/Panel.hpp"
#include "game/frontend/BGM.hpp"
#include "game/frontend/BuyScript.hpp"
#include "game/frontend/ControlsMenu.hpp"
#include "game/frontend/DayBonus.hpp"
#include "game/frontend/FXBTN.hpp"
#include "game/frontend/MainMenuController.hpp"
#include "game/frontend/OnScreenKeyboard.hpp"
#include "game/frontend/OnlineSearch.hpp"
#include "game/frontend/PlayerName.hpp"
#include "game/frontend/PlayerSkins.hpp"
#include "game/frontend/RGBGradient.hpp"
#include "game/frontend/SettBGBTN.hpp"
#include "game/frontend/SoundSettings.hpp"
#include "game/frontend/SoundVolume.hpp"
#include "game/frontend/TextLanguage.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {
namespace {

constexpr float kWaistHeight = 1.1f;

// One fighter of the backdrop, hung on its puppet string.
void stageFighter(eng::World& w, const char* name, int skin, float x, bool faceLeft, float phase) {
    FighterRig rig = buildFighter(w, {.skin = skin,
                                      .name = name,
                                      .headTag = "Untagged",
                                      .bodyTag = "Untagged",
                                      .position = {x, kWaistHeight},
                                      .faceLeft = faceLeft,
                                      .playerScripts = false});
    auto& puppet = rig.root->addComponent<hub::HubPuppet>();
    puppet.head = rig[Limb::Head];
    puppet.anchor = rig[Limb::Head]->position() + eng::Vec2{0, 0.1f};
    puppet.phase = phase;
    for (eng::GameObject* limb : rig.limbs)
        if (auto* body = limb ? limb->getComponent<eng::Rigidbody>() : nullptr)
            puppet.bodies.emplace_back(body);
}

// The world behind the main page: the arena the player chose in the settings, and two fighters,
// the player's own skin on the left, facing each other across the title.
void buildStage(eng::World& w) {
    // A small hall whose backdrop is shown whole, just filling the view: a fight's camera sees a
    // slice of it, the hub the entire painting behind its two fighters.
    buildArena(w, {.width = 10, .height = 6});
    if (eng::GameObject* backdrop = w.find("Background")) {
        backdrop->setPosition({0, 2.75f});
        backdrop->getComponent<eng::SpriteRenderer>()->size = {11.1f * 1.02f, 6.25f * 1.02f};
    }
    eng::GameObject& camera = buildMainCamera(w, 3.1f);
    camera.setPosition({0, 2.75f});
    int skin = storedSetting(w, hf::keys::kSkin);
    if (skin < 0 || skin >= kFighterSkinCount) skin = 0;
    stageFighter(w, "HubFighterLeft", skin, -4.2f, false, 0);
    stageFighter(w, "HubFighterRight", (skin + 7) % kFighterSkinCount, 4.2f, true, 1.9f);
}

}  // namespace

void registerMenuHandlers() {
    hf::MainMenuController::registerHandlers();
    hf::DayBonus::registerHandlers();
    hf::PlayerName::registerHandlers();
    hf::OnScreenKeyboard::registerHandlers();
    hf::registerBackgroundHandlers();
    hf::registerControlsHandlers();
    hf::registerClickSoundHandlers();
    hf::registerLocalisationHandlers();
    hf::SoundVolume::registerHandlers();
    hub::registerShopHandlers();
}

void registerMusicTemplate(eng::World& world) {
    hf::BGM::registerHandlers();
    world.registerTemplate(kMusicTemplate, [](eng::World& w) -> eng::GameObject& {
        eng::GameObject& o = w.create(kMusicTemplate);
        o.setSurviveLoads(true);
        auto& source = o.addComponent<eng::AudioSource>();
        source.loop = true;
        source.group = hf::kMusicGroup;
        // Under the effects: the hits and the clicks must read over the music.
        source.volume = 0.6f;
        auto& player = o.addComponent<hf::BGM>();
        player.makeS1 = [] { return musicClip(kMenuTrack); };
        player.makeS2 = [] { return musicClip(kFightTrack); };
        return o;
    });
}

void buildMenuScene(eng::World& w) {
    registerMenuHandlers();
    buildStage(w);
    eng::GameObject& canvas = eng::createCanvas(w);
    auto& pages = canvas.addComponent<eng::PageStack>();
    // The colour cycle goes first, so the title's colour is ready when the title reads it.
    eng::GameObject& root = w.create("Menu");
    root.addComponent<hf::RGBGradient>();
    auto& menu = root.addComponent<hf::MainMenuController>();
    menu.Pages = &pages;
    auto& search = root.addComponent<hf::OnlineSearch>();
    search.Pages = &pages;
    menu.Search = &search;
    root.addComponent<hf::MainMenu>();
    // The purchase script lives as long as the hub; the service answers whichever scene is on.
    root.addComponent<hf::BuyScript>();
    root.addComponent<hf::PlayerSkins>();
    hub::Hub hub{w, canvas, menu};
    // Drawn in this order: the pages, then the overlays that open over them, the first run's
    // language choice on top of all.
    hub::buildMainPage(hub);
    hub::buildPlayPages(hub);
    hub::buildShopPages(hub);
    hub::buildSettingsPage(hub);
    hub::buildOnlineOverlays(hub);
    hub::buildExitQuestion(hub);
    hub::buildDailyBonus(hub);
    hub::buildFirstRunPanel(hub);
    hub::buildLanguagePanel(hub);
    auto& dim = root.addComponent<hub::TopDim>();
    for (eng::GameObject* layer : hub.layers)
        dim.layers.emplace_back(layer->getComponent<eng::Panel>());
    // Modes and the level select are reached through the fader, drawn over everything.
    buildSceneFader(w);
}

}  // namespace content
