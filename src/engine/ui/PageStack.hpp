#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {

// A page's own say in the stack that shows it, for a page that does something of its own with
// Back. Put it on the page's object; a page without one leaves Back to the stack.
class Page : public Component {
  public:
    // Back (Escape) with this page on top. True when the page used the press itself (a dialog
    // giving up what it waits for), so the stack does nothing more with it.
    virtual bool takeBack() { return false; }
};

// Pages shown as a stack. A page pushed covers the pages under it, unless it is pushed as an
// overlay, which leaves the page under it showing; what shows is the topmost covering page and
// the overlays above it. Back (Escape) goes to the top page first (Page::takeBack), then to
// `onBack`, and otherwise pops the top page.
//
// Nothing switches while the frame's scripts run: a request made then (a button's click, a
// frame hook, Back) waits for the end of the frame and is applied with the others in the order
// asked, so a page never hides itself, or the one under it, in the middle of its own call.
// Between frames and while a scene is built nothing is mid-call, and a request applies at once.
// A page that leaves and comes back within one switch is hidden and shown again, as a page
// opened afresh is; one that stays shown throughout is left alone.
//
// Its pages are objects under the stack's own, found by name whether shown or not. The stack
// shows and hides only what its switches change, so pages start hidden, as built.
class PageStack : public Component {
  public:
    enum class Stacking { Covers, Overlays };

    // What Back does when the top page leaves it; unset, the top page is popped.
    std::function<void(PageStack&)> onBack;

    GameObject* page(std::string_view name) const;

    // A page already on the stack moves to the top.
    void push(GameObject& page, Stacking how = Stacking::Covers);
    void pop();
    void replace(GameObject& page, Stacking how = Stacking::Covers);
    void remove(GameObject& page);  // wherever it stands: an overlay closed under another
    void clear();
    void back();

    // What shows after the last switch applied, bottom first (not what waits for the frame's
    // end).
    std::vector<GameObject*> shown() const;
    bool shows(const GameObject& page) const;
    GameObject* top() const;
    bool switchPending() const { return !pending_.empty(); }

    void onFrame() override;  // Back and Escape

  private:
    enum class Op { Push, Pop, Remove, Clear };
    struct Entry {
        ObjectRef page;
        Stacking how;
    };
    struct Request {
        Op op;
        ObjectRef page;
        Stacking how;
    };

    void request(Request r);
    void settle();
    void commit();
    void apply(const Request& r);

    std::vector<Entry> entries_;
    std::vector<Request> pending_;
    bool scheduled_ = false;   // an end-of-frame routine will commit
    bool committing_ = false;  // what pages ask for while shown or hidden joins this commit
};

}  // namespace eng
