#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace hf {

// A search for an online opponent: with network reachability it shows the connecting panel,
// waits a drawn 2 to 19 seconds and loads "Multiplayer"; without, it shows the no-network panel
// and nothing starts. Pressing search again while a search runs draws a new wait but keeps the
// time already waited.
class MPMain : public eng::Component {
  public:
    static constexpr int kShortestWait = 2, kLongestWait = 19;  // seconds

    eng::ObjectRef PanelConnecting, PanelNoEnternet;
    int iMax = 0;     // seconds to wait
    float Timel = 0;  // seconds waited
    bool IsStartSearch = false;

    // Registers the operations as "MPMain.<name>" for the scene's buttons.
    static void registerHandlers();

    void onCreated() override;
    void onFrame() override;

    void SearchPlayer();
    // Beyond the search button, for the panels' own controls: give up the search (the time
    // waited starts again from 0 next time), and close the no-network notice.
    void CancelSearch();
    void CloseNoEnternet();
};

}  // namespace hf
