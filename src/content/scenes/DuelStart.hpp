#pragma once
#include "engine/Component.hpp"

namespace content {

// Stands in for the online duel's match controller while the ready handshake is not built: it
// clears the start and fight flags when the scene starts, as every controller does, and its
// button starts the count-in.
class DuelStart : public eng::Component {
  public:
    void onCreated() override;
    void Begin();  // "DuelStart.Begin"
};

}  // namespace content
