#pragma once

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class Text;
class TextField;
}  // namespace eng

namespace hf {

// The two-player page's way into the duel with a friend on another device: host a room (its
// code shows in the duel's own panel, with a way to cancel), or join one by the code the friend
// reads out. A typed code is checked before anything connects; the relay is the one the game's
// data names, never one typed or received.
class FriendEntry : public eng::Component {
  public:
    eng::Ref<eng::TextField> codeField;
    eng::Ref<eng::Text> message;  // why a typed code was refused

    void Host();
    void Join();
    void EditCode();

    static void registerHandlers();
};

}  // namespace hf
