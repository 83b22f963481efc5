#pragma once
// Calling an event. Events are std::function members that their handlers may reassign or clear
// while they run (an editor gives a borrowed click back, a reload destroys the sender's owner),
// so the handler runs from a copy, never from the member itself.

#include <utility>

namespace prefdeck {

// Runs a copy of Event with Args; false when the event has no handler.
template <class Event, class... Args>
bool Fire(const Event& event, Args&&... args) {
    if (!event) return false;
    Event handler = event;
    handler(std::forward<Args>(args)...);
    return true;
}

}  // namespace prefdeck
