/*
 * Keeps a stack of pages and switches which of them are active. Pushing, popping, replacing,
 * removing and clearing only queue requests in `pending_`; settle() then commits them at once or
 * leaves them to one routine at the end of the frame. commit() applies a batch to `entries_` first
 * and touches the page objects afterwards, by comparing what showed before with what shows after.
 * Requests made by the pages' hooks meanwhile join the queue and get a round of their own.
 */
#include "engine/ui/PageStack.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"
#include "engine/input/Input.hpp"

namespace eng {
namespace {

// Pages whose showing and hiding keep asking for more switches would never settle.
constexpr int kMaxRounds = 16;

bool contains(const std::vector<GameObject*>& pages, const GameObject* page) {
    return std::find(pages.begin(), pages.end(), page) != pages.end();
}

}  // namespace

GameObject* PageStack::page(std::string_view name) const {
    return gameObject().findDescendant(name);
}

void PageStack::push(GameObject& page, Stacking how) {
    request({Op::Push, &page, how});
}
void PageStack::pop() {
    // Only Op::Push reads the stacking; here it just fills the field.
    request({Op::Pop, {}, Stacking::Covers});
}
void PageStack::remove(GameObject& page) {
    request({Op::Remove, &page, Stacking::Covers});
}
void PageStack::clear() {
    request({Op::Clear, {}, Stacking::Covers});
}

// One switch, so that the page under the top never shows in between.
void PageStack::replace(GameObject& page, Stacking how) {
    // Queued without settle(): between frames pop() would commit at once and activate the page
    // underneath.
    pending_.push_back({Op::Pop, {}, Stacking::Covers});
    request({Op::Push, &page, how});
}

void PageStack::back() {
    GameObject* shownTop = top();
    if (Page* p = shownTop ? shownTop->getComponent<Page>() : nullptr; p && p->takeBack()) return;
    if (onBack) return onBack(*this);
    pop();
}

void PageStack::onFrame() {
    const Input* input = world().input();
    if (input && input->keyDown(Key::Escape)) back();
}

std::vector<GameObject*> PageStack::shown() const {
    // Walks down from the top to the nearest covering entry. With A and B covering and C an
    // overlay on B, it stops at B and yields B, C. Without a covering entry, the whole stack
    // shows.
    size_t from = entries_.size();
    while (from > 0) {
        --from;
        if (entries_[from].how == Stacking::Covers) break;
    }
    std::vector<GameObject*> out;
    for (size_t i = from; i < entries_.size(); ++i)
        if (GameObject* p = entries_[i].page.get()) out.push_back(p);
    return out;
}

bool PageStack::shows(const GameObject& page) const {
    return contains(shown(), &page);
}

GameObject* PageStack::top() const {
    return entries_.empty() ? nullptr : entries_.back().page.get();
}

void PageStack::request(Request r) {
    pending_.push_back(std::move(r));
    settle();
}

void PageStack::settle() {
    // During a commit the request stays queued, and the running loop in commit() picks it up
    // instead of a nested commit.
    if (committing_ || pending_.empty()) return;
    if (!world().midFrame()) return commit();
    if (scheduled_) return;
    scheduled_ = true;
    // Not owned by the stack's object, so that a stack hidden meanwhile still switches; the
    // reference reads empty if the stack is gone by then.
    world().runAtEndOfFrame({}, [self = Ref<PageStack>(this)] {
        if (PageStack* stack = self.get()) {
            stack->scheduled_ = false;
            stack->commit();
        }
        return false;
    });
}

void PageStack::commit() {
    committing_ = true;
    for (int round = 0; !pending_.empty(); ++round) {
        if (round == kMaxRounds) {
            Log::error("PageStack on '" + gameObject().name() + "': its pages keep asking for " +
                       "switches; the last " + std::to_string(pending_.size()) + " dropped");
            pending_.clear();
            break;
        }
        // Entries of destroyed pages go first, so a Pop is not spent on an empty one.
        std::erase_if(entries_, [](const Entry& e) { return !e.page; });
        const std::vector<GameObject*> before = shown();
        std::vector<GameObject*> left;  // went out of sight during the switch
        std::vector<Request> requests;
        // Hooks append to the emptied `pending_`, not to the batch being applied.
        requests.swap(pending_);
        for (const Request& r : requests) {
            // Compared per request, because a page popped and pushed again is in both `before` and
            // `after`; only `left` tells that it must restart.
            const std::vector<GameObject*> was = shown();
            apply(r);
            for (GameObject* p : was)
                if (!shows(*p)) left.push_back(p);
        }
        // Hiding and showing run the pages' hooks, which may ask for more: the next round.
        const std::vector<GameObject*> after = shown();
        // A page pushed and covered within the same batch is in neither list, so it is never
        // activated.
        for (GameObject* p : before)
            if (!contains(after, p) || contains(left, p)) p->setActive(false);
        for (GameObject* p : after) p->setActive(true);
    }
    committing_ = false;
}

void PageStack::apply(const Request& r) {
    auto erase = [this](const ObjectRef& page) {
        std::erase_if(entries_, [&](const Entry& e) { return e.page == page; });
    };
    switch (r.op) {
        case Op::Push:
            if (!r.page) return;  // destroyed before its turn came
            // Keeps a page on the stack at most once; the new entry also brings its own stacking.
            erase(r.page);
            entries_.push_back({r.page, r.how});
            return;
        case Op::Pop:
            if (!entries_.empty()) entries_.pop_back();
            return;
        case Op::Remove:
            erase(r.page);
            return;
        case Op::Clear:
            entries_.clear();
            return;
    }
}

}  // namespace eng
