#include <string>
#include <vector>

#include "content/arena/Arena.hpp"
#include "content/countin/CountIn.hpp"
#include "content/enemies/Enemies.hpp"
#include "content/enemies/PaintAhead.hpp"
#include "content/fighters/Fighters.hpp"
#include "content/levels/LevelProps.hpp"
#include "content/levels/LevelScripts.hpp"
#include "content/levels/LevelTable.hpp"
#include "content/levels/LevelUi.hpp"
#include "content/levels/Levels.hpp"
#include "content/scenes/PlayerSpawn.hpp"
#include "content/scenes/SceneKit.hpp"
#include "content/scenes/SideLabels.hpp"
#include "content/services/AdFront.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/campaign/BoostersLVL.hpp"
#include "game/campaign/CounDown2PGame.hpp"
#include "game/campaign/CountDown.hpp"
#include "game/campaign/MoreAIWinLose.hpp"
#include "game/campaign/P2GameSelected.hpp"
#include "game/campaign/SpawnAI.hpp"
#include "game/campaign/UIPlayMode.hpp"
#include "game/campaign/WinLose.hpp"
#include "game/combat/CameraPos.hpp"
#include "game/combat/SmoothCamera.hpp"
#include "game/modes/Spawner.hpp"
#include "game/state/Settings.hpp"
#include "game/state/StoreKeys.hpp"

namespace content {
namespace {

constexpr float kWaistHeight = 1.1f;  // the soles hang 1 unit below the waist
constexpr float kPlayerOneX = -3.5f;
constexpr float kPlayerTwoX = -1.5f;

struct SceneParts {
    hf::P2GameSelected* modeSwitch = nullptr;
    eng::GameObject* camera = nullptr;
    hf::WinLose* watcher = nullptr;
    eng::GameObject* spawnP1 = nullptr;
    eng::GameObject* spawnP2 = nullptr;
};

eng::GameObject& spawnPoint(eng::World& w, const char* name, float x) {
    eng::GameObject& p = w.create(name);
    p.setPosition({x, kWaistHeight});
    return p;
}

// The one player is followed by its head; two are framed together, and come from the spawner.
void buildCamera(eng::World& w, const LevelRow& row, SceneParts& parts) {
    eng::GameObject& camera = buildMainCamera(w, 5);
    auto& follow = camera.addComponent<hf::SmoothCamera>();
    follow.offsetY = 0.8f;
    buildFightEffects(w, camera);
    // Enemies come in any skin; the player's side may be any too.
    paintAheadOn(camera).addSkins(everySkin());
    camera.addComponent<hf::CameraPos>().baseSize = 2.6f;
    camera.addComponent<FrameDuelists>();
    camera.addComponent<KeepViewAboveFloor>();
    auto& spawner = camera.addComponent<hf::Spawner>();
    for (int skin = 0; skin < kFighterSkinCount; ++skin)
        spawner.Skins.push_back(fighterTemplateName(skin));
    parts.watcher = &camera.addComponent<hf::WinLose>();
    parts.watcher->MaxAiCount = row.count;
    parts.spawnP1 = &spawnPoint(w, "SpawnP1", kPlayerOneX);
    parts.spawnP1->addComponent<PlayerSpawn>();
    parts.spawnP2 = &spawnPoint(w, "SpawnP2", kPlayerTwoX);
    spawner.P1S = parts.spawnP1;
    spawner.P2S = parts.spawnP2;
    parts.camera = &camera;
}

// A group member never wears the player's own skin; it takes the same rank's next skin.
std::string groupMember(const eng::World& w, const std::string& name) {
    int player = storedSetting(w, hf::keys::kSkin);
    for (const EnemyRank& rank : kEnemyRanks)
        if (name == enemyTemplateName(rank.prefix, player))
            return enemyTemplateName(rank.prefix, (player + 1) % kFighterSkinCount);
    return name;
}

void buildEnemies(eng::World& w, const LevelRow& row, SceneParts& parts) {
    if (row.arrival == EnemyArrival::Successive) {
        eng::GameObject& at = w.create("EnemySpawner");
        at.setPosition(row.spawns.front());
        auto& spawner = at.addComponent<hf::SpawnAI>();
        spawner.Skins = row.templates;
        spawner.isMoreAI = row.spawns.size() > 1;
        if (spawner.isMoreAI)
            for (eng::Vec2 p : row.spawns) {
                eng::GameObject& point = w.create("EnemySpawn");
                point.setPosition(p);
                spawner.Spawners.emplace_back(&point);
            }
        return;
    }
    // The camera's watcher still takes the group when the fight starts, as the list the "dead"
    // booster strikes from, but the group's own watcher decides the win.
    parts.watcher->setEnabled(false);
    auto& group = w.create("EnemyGroup").addComponent<hf::MoreAIWinLose>();
    for (size_t k = 0; k < row.templates.size(); ++k)
        if (eng::GameObject* e = w.instantiate(groupMember(w, row.templates[k]), row.spawns[k]))
            group.Enemy.emplace_back(e);
}

hf::UIPlayMode& buildScreen(eng::World& w, const LevelRow& row, SceneParts& parts,
                            bool twoPlayers) {
    eng::GameObject& canvas = eng::createCanvas(w, "LevelCanvas");
    if (twoPlayers) buildSideLabels(w, canvas);
    // The count-in before the controller: its creation step hides the joysticks for as long as
    // the start panel is open, and must run while its picture is still shown, since the
    // controller's hides the picture and a hidden object's hooks wait until it shows again.
    eng::GameObject& timer = buildCountIn(w, canvas, hf::CountdownKind::Campaign, {});
    auto& twoPlayerCount = timer.addComponent<hf::CounDown2PGame>();
    auto& level = w.create("LevelController").addComponent<hf::UIPlayMode>();
    LevelHud hud = buildLevelHud(w, canvas, row, level, twoPlayers);
    const std::vector<eng::ObjectRef> joy = countInSticks(*hud.joyP1, hud.joyP2);
    timer.getComponent<hf::CountDown>()->Joy = joy;
    twoPlayerCount.Joy = joy;
    timer.setAsLastSibling();  // drawn over the HUD, under the panels built next
    buildCountInSound(w);
    buildLevelPanels(w, canvas, row, level, twoPlayers);
    level.ImgTimer = &timer;
    level.myLvl = row.scene;
    level.mySet = row.set;
    level.myLevel = row.level;
    level.nextLVL = row.next;
    level.SetMoneyWin = row.prize;

    hf::P2GameSelected& s = *parts.modeSwitch;
    s.HealthP1 = hud.healthP1;
    s.HealthP2 = hud.healthP2;
    s.JoyP1 = hud.joyP1;
    s.JoyP2 = hud.joyP2;
    s.CounDownGO = &timer;
    s.MainCamera = parts.camera;
    s.SpawnP1 = parts.spawnP1;
    s.SpawnP2 = parts.spawnP2;
    return level;
}

// The table behind the registered scenes, for the screens that list or name the levels.
std::vector<LevelRow>& levelIndex() {
    static std::vector<LevelRow> rows;
    return rows;
}

}  // namespace

const std::vector<LevelRow>& registeredLevels() {
    return levelIndex();
}

std::optional<LevelPlace> levelOfScene(std::string_view scene) {
    for (const LevelRow& row : levelIndex())
        if (levelSceneName(row.scene) == scene) return LevelPlace{row.set, row.level};
    return std::nullopt;
}

void buildLevelScene(eng::World& w, const LevelRow& row) {
    SceneParts parts;
    // First of all: the switch must act before any part it switches off has been created.
    parts.modeSwitch = &w.create("ModeSwitch").addComponent<hf::P2GameSelected>();
    createAdFront(w);
    buildArena(w, {.width = row.arenaWidth,
                   .height = row.arenaHeight,
                   .background = row.background >= 0 ? row.background : kPlayersBackground});
    buildCamera(w, row, parts);
    placeProps(w, row.props);
    buildEnemies(w, row, parts);
    w.create("Boosters").addComponent<hf::BoostersLVL>();
    // The layout follows the mode too; what is switched on and off is the switch's.
    bool twoPlayers = hf::twoPlayerMode(w);
    buildScreen(w, row, parts, twoPlayers);
}

int registerLevelScenes(eng::World& world) {
    return registerLevelScenes(world, LevelTable::defaultFile());
}

int registerLevelScenes(eng::World& world, const std::filesystem::path& file) {
    hf::UIPlayMode::registerHandlers();
    hf::BoostersLVL::registerHandlers();
    ExtraBooster::registerHandlers();
    LevelTable table = LevelTable::fromFile(file);
    levelIndex().clear();
    int registered = 0;
    for (const LevelRow& row : table.rows) {
        std::string missing;
        for (const std::string& t : row.templates)
            if (!world.hasTemplate(t)) missing = t;
        std::string name = levelSceneName(row.scene);
        if (!missing.empty()) {
            eng::Log::error("Levels: " + file.string() + ": " + name + " names the enemy '" +
                            missing + "', which does not exist; this level is skipped");
            continue;
        }
        world.registerScene(name, [row](eng::World& w) { buildLevelScene(w, row); });
        levelIndex().push_back(row);
        ++registered;
    }
    return registered;
}

}  // namespace content
