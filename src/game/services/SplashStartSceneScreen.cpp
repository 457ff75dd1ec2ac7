#include "game/services/SplashStartSceneScreen.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/frontend/TextLanguage.hpp"
#include "game/frontend/Translations.hpp"
#include "game/state/MatchState.hpp"

namespace hf {
namespace {

// "Loading…" alone when the scene has no words, without the space before them.
std::string loadingLine(const std::string& words, int language) {
    std::string line = tr("fader.loading", language, {{"scene", words}});
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

MatchState::Transition& shared() {
    return match().transition;
}

}  // namespace

void SplashStartSceneScreen::onStarted() {
    if (img) img->setActive(false);
    shared().startTimer = false;
    shared().startTimer2 = false;
}

void SplashStartSceneScreen::onFrame() {
    const float dt = world().time().deltaTime;
    MatchState::Transition& t = shared();
    if (t.startTimer) {
        time += dt;
        if (time > timeToSplash) {
            time = 0;
            t.startTimer = false;
            beginFade();
        }
    }
    if (t.startTimer2) {
        time2 += dt;
        if (time2 > kHoldSeconds) {
            if (world().loadScene(t.loadScene)) return;
            // Nothing to load: lift the cover rather than leave the player before it for ever.
            eng::Log::warn("SplashStartSceneScreen: no scene '" + t.loadScene + "' to load");
            t.startTimer2 = false;
            time2 = 0;
            if (img) img->setActive(false);
        }
    }
}

void SplashStartSceneScreen::beginFade() {
    writeCaption();
    if (img) img->setActive(true);
    // The routine belongs to the fader: it ends by itself if the scene goes first.
    world().runAtEndOfFrame(&gameObject(), [this] { return White(); });
}

bool SplashStartSceneScreen::White() {
    eng::Image* cover = img ? img->getComponent<eng::Image>() : nullptr;
    // A cover that is already opaque (or missing) has nothing left to fade: the fade is over, and
    // the hold and the load follow, instead of leaving the screen covered with no scene coming.
    if (!cover || cover->color.a >= 1) {
        shared().startTimer2 = true;
        return false;
    }
    i += kFadeStep;
    cover->color = cover->color.withAlpha(i);
    if (auto* caption = txt ? txt->getComponent<eng::Text>() : nullptr)
        caption->color = caption->color.withAlpha(i);
    if (cover->color.a > kOpaque) {
        shared().startTimer2 = true;
        return false;
    }
    return true;
}

// The caption names the scene in the player's language and follows a change of it.
void SplashStartSceneScreen::writeCaption() {
    eng::Text* caption = txt ? txt->getComponent<eng::Text>() : nullptr;
    if (!caption) return;
    TextLanguage& lines = localize(*caption, "fader.loading", {{"scene", ""}});
    std::string* variants[] = {&lines.RusText, &lines.EngText, &lines.GerText, &lines.FrenText,
                               &lines.IspText};
    for (int language = 0; language < kLanguageCount; ++language)
        *variants[language] =
            loadingLine(sceneWords ? sceneWords(shared().loadScene, language) : "", language);
    if (const std::string* now = lines.variant(storedLanguage(world().store())))
        caption->text = *now;
}

}  // namespace hf
