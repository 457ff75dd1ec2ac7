#pragma once

namespace hf {

// The device reports a way to the internet (the platform's reachability; nothing is contacted).
// The online duel's search refuses to start without one, and the duel ends when it goes.
bool deviceOnline();

}  // namespace hf
