#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/render/Texture.hpp"

namespace eng {
class Image;
}

namespace hf {

// The two-player skin chooser: each player steps through skins 0 to 10 (wrapping), a lock marks
// a skin not owned, and the start control stores the pair under "P1" and "P2" for the two-player
// fights only when both are owned; then the chooser hides itself. Opening it makes the default
// skin owned ("Skin0").
//
// The start control's lock shows while either choice is locked, so that it never looks open when
// starting would be refused.
class P2Menu : public eng::Component {
  public:
    static constexpr int kLastSkin = 10;

    std::vector<eng::TexturePtr> _Player1Skins;  // previews by skin number, for both players
    eng::Ref<eng::Image> Player1SkinMain, Player2SkinMain;  // the two current choices
    eng::ObjectRef LuckP1, LuckP2;                          // lock marks over the two previews
    eng::ObjectRef LuckBTN;                                 // lock mark over the start control
    int P1skin = 0, P2skin = 0;                             // current choices, 0 to 10

    // Registers the operations as "P2Menu.<name>" for the chooser's buttons.
    static void registerHandlers();

    void onCreated() override;

    void P1UP();
    void P1DOWN();
    void P2UP();
    void P2DOWN();
    void StartGame();
    // Back to the hub's play page.
    void BackMenu();
    void RefSkinP1();
    void RefSkinP2();

  private:
    bool owned(int skin) const;
    void refresh(eng::Image* preview, const eng::ObjectRef& lock, int skin, bool firstPlayer);
    void refreshStartLock();
};

}  // namespace hf
