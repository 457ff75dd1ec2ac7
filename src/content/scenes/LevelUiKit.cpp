/*
 * Builds the panels, labels, buttons and pictures of a level's screens as elements under a given
 * parent. A screen is put together from the outside in: overlay() makes the hidden layer, card()
 * goes into it, and the smaller pieces go into the card. resultWallet() combines picture() and
 * label() into a wallet and passes it to coinsArrive(), which prepares the show of a payment.
 * Nothing is kept here between calls; the returned references let the caller adjust or wire up
 * what was built.
 */
#include "content/scenes/LevelUiKit.hpp"

#include "content/effects/Effects.hpp"
#include "content/scenes/LevelArt.hpp"
#include "content/scenes/SceneKit.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Panel.hpp"
#include "game/frontend/RewardRise.hpp"
#include "game/frontend/SoundSettings.hpp"
#include "game/frontend/TextLanguage.hpp"
#include "game/frontend/WalletLabel.hpp"

namespace content::levelui {

eng::RectDef centred(eng::Vec2 offset, eng::Vec2 size) {
    return eng::RectDef::at(eng::anchor::center, offset, size);
}

eng::GameObject& overlay(eng::World& w, eng::GameObject& canvas, const char* name) {
    eng::GameObject& o = eng::createElement(w, name, canvas, eng::RectDef::fill());
    // Unlike the decorative panels below, this one leaves blocksPointers alone, because stopping
    // pointers is the layer's job.
    o.addComponent<eng::Panel>(eng::Color{0.03f, 0.04f, 0.08f, 0.62f});
    o.setActive(false);
    return o;
}

eng::GameObject& card(eng::World& w, eng::GameObject& overlay, eng::Vec2 size, eng::Color accent) {
    eng::GameObject& c = eng::createElement(w, "Card", overlay, centred({0, 0}, size));
    auto& face = c.addComponent<eng::Panel>(colour::kCard);
    face.cornerRadius = 28;
    face.borderWidth = 5;
    face.borderColor = colour::kCardEdge;
    // The band stretches with the card's width. Its size of -10 takes 5 off each side and its
    // position starts it 5 down, which keeps it inside the card's 5-wide border: on a card 600
    // wide it is 590 wide.
    eng::GameObject& band = eng::createElement(w, "Band", c,
                                               eng::RectDef{.anchorMin = {0, 0},
                                                            .anchorMax = {1, 0},
                                                            .position = {0, 5},
                                                            .size = {-10, 14},
                                                            .pivot = {0.5f, 0}});
    auto& stripe = band.addComponent<eng::Panel>(accent);
    stripe.cornerRadius = 7;
    stripe.blocksPointers = false;
    return c;
}

eng::Text& label(eng::World& w, eng::GameObject& parent, const char* name, const eng::RectDef& at,
                 float fontSize, eng::Color colour, std::string_view id, hf::TextArgs args) {
    eng::GameObject& o = eng::createElement(w, name, parent, at);
    auto& text = o.addComponent<eng::Text>("", fontSize, colour);
    text.bold = true;
    text.outlineColor = colour::kInk;
    text.outlineWidth = fontSize >= 40 ? 4 : 2.5f;
    // Without an id the text stays empty for the caller to fill, as resultWallet() does through
    // WalletLabel.
    if (!id.empty()) hf::localize(text, id, args);
    return text;
}

eng::GameObject& button(eng::World& w, eng::GameObject& parent, const char* name,
                        const eng::RectDef& at, std::string_view id, const std::string& handler,
                        eng::Color face) {
    eng::GameObject& b = eng::createElement(w, name, parent, at);
    auto& panel = b.addComponent<eng::Panel>(face);
    // Corner and font size follow the height in `at`, so `at` has to give a real height in its
    // size rather than by stretched anchors. A height of 78 gives a radius of about 25 and a font
    // of about 33, which label() outlines at 2.5.
    panel.cornerRadius = at.size.y * 0.32f;
    panel.borderWidth = 4;
    panel.borderColor = colour::kInk;
    b.addComponent<eng::Button>(handler);
    addClickSound(b);
    // An empty id leaves the button without a label object, which leaves room for an icon.
    if (!id.empty()) {
        eng::Text& text =
            label(w, b, "Label", eng::RectDef::fill(8), at.size.y * 0.42f, eng::Color::white(), id);
        // A long translation gets smaller on its one line rather than wrapping over the edges.
        text.shrinkToFit = true;
    }
    return b;
}

eng::GameObject& picture(eng::World& w, eng::GameObject& parent, const char* name,
                         const eng::RectDef& at, eng::TexturePtr texture) {
    eng::GameObject& o = eng::createElement(w, name, parent, at);
    auto& image = o.addComponent<eng::Image>(std::move(texture));
    image.preserveAspect = true;
    return o;
}

// Only sets the scene: the coins wait inactive at `from`, and the RewardRise added to the wallet
// moves them. It receives the addresses of both texts, so these should live as long as the wallet.
// The coins are children of the wallet, which is why both points count from its centre.
void coinsArrive(eng::World& w, eng::GameObject& wallet, eng::Text& amount, eng::Text& plus,
                 eng::Vec2 from, eng::Vec2 to, float coinSize) {
    constexpr int kCoins = 6;
    auto& rise = wallet.addComponent<hf::RewardRise>();
    rise.label = &plus;
    rise.amount = &amount;
    rise.flyFrom = from;
    rise.flyTo = to;
    for (int k = 0; k < kCoins; ++k) {
        eng::GameObject& coin =
            picture(w, wallet, "FlyingCoin", centred(from, {coinSize, coinSize}), levelart::coin());
        coin.setActive(false);
        rise.coins.emplace_back(&coin);
    }
    auto& sound = wallet.addComponent<eng::AudioSource>(coinsClip());
    sound.group = hf::kEffectsGroup;
    rise.sound = &sound;
}

// The wallet in the corner of a result panel, with the "+N" that rises into it when a video pays.
eng::GameObject& resultWallet(eng::World& w, eng::GameObject& overlay) {
    constexpr eng::Vec2 kSize{250, 64};
    eng::GameObject& pill = eng::createElement(
        w, "Wallet", overlay, eng::RectDef::at(eng::anchor::topRight, {-28, 24}, kSize));
    auto& face = pill.addComponent<eng::Panel>(eng::Color::rgb(0x11131F, 0.85f));
    face.cornerRadius = kSize.y / 2;
    face.borderWidth = 3;
    face.borderColor = colour::kGold.withAlpha(0.8f);
    face.blocksPointers = false;
    picture(w, pill, "Coin", eng::RectDef::at(eng::anchor::left, {36, 0}, {54, 54}),
            levelart::coin());
    // The size is relative to the stretched anchors: 250 - 96 leaves 154 for the number, and the
    // shift of 38 to the right makes room for the coin.
    eng::Text& amount =
        label(w, pill, "Amount",
              {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {38, 0}, .size = {-96, 0}}, 34,
              colour::kGold, "");
    amount.align = eng::TextAlign::Left;
    pill.addComponent<hf::WalletLabel>().text = &amount;
    // Rises towards the wallet from below it, flush with its right edge.
    eng::Text& plus = label(w, pill, "CoinsPaid",
                            {.anchorMin = {1, 1},
                             .anchorMax = {1, 1},
                             .position = {-8, 48},
                             .size = {360, 48},
                             .pivot = {1, 0.5f}},
                            36, colour::kGold, "");
    plus.align = eng::TextAlign::Right;
    plus.gameObject().setActive(false);
    // From the middle of the card, where the prize is, to the wallet's coin.
    coinsArrive(w, pill, amount, plus, {-480, 300}, {-kSize.x / 2 + 36, 0}, 44);
    return pill;
}

}  // namespace content::levelui
