/*
 * Turns page names into moves on the page stack, and keeps one page name in the match state for
 * the next hub start to open on. A name the stack does not know is logged and skipped.
 */
#include "game/frontend/HubPages.hpp"

#include <string>
#include <utility>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ui/PageStack.hpp"
#include "game/state/MatchState.hpp"

namespace hf {
namespace {

eng::GameObject* find(const eng::PageStack& pages, std::string_view name) {
    eng::GameObject* page = pages.page(name);
    if (!page) eng::Log::warn("Hub: there is no page '" + std::string(name) + "' to show or close");
    return page;
}

}  // namespace

void showAlone(eng::PageStack& pages, std::string_view page, std::string_view with) {
    // Clearing comes first, so that `page` goes in at the bottom and `with` can lie over it.
    pages.clear();
    if (eng::GameObject* p = find(pages, page)) pages.push(*p);
    if (with.empty()) return;
    if (eng::GameObject* w = find(pages, with)) pages.push(*w, eng::PageStack::Stacking::Overlays);
}

void showOver(eng::PageStack& pages, std::string_view overlay) {
    if (eng::GameObject* p = find(pages, overlay))
        pages.push(*p, eng::PageStack::Stacking::Overlays);
}

void closePage(eng::PageStack& pages, std::string_view page) {
    if (eng::GameObject* p = find(pages, page)) pages.remove(*p);
}

void comeBackTo(std::string_view page) {
    match().process.hubOpensOn = std::string(page);
}

std::string takeOpeningPage() {
    // Taking the name also empties it, so a request serves one hub start only.
    std::string page = std::exchange(match().process.hubOpensOn, std::string());
    return page.empty() ? std::string(hubpage::kMain) : page;
}

void hubBack(eng::PageStack& pages) {
    // Asked of the stack directly: a missing exit page just counts as not showing.
    const eng::GameObject* exit = pages.page(hubpage::kExit);
    showAlone(pages, exit && pages.shows(*exit) ? hubpage::kMain : hubpage::kExit);
}

}  // namespace hf
