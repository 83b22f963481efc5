#pragma once
// THIASEvent: a named event. It queues its registration when it is created; at the host's
// start it enters the named-event registry under its lower-cased name, and whoever stores a
// value into that entry may fire its onEvent point with it.

#include <string>

#include "runtime/element.h"
#include "runtime/named_events.h"
#include "runtime/points.h"

namespace prefdeck {

class THIASEvent : public THIElement {
public:
    THIASEvent();
    ~THIASEvent() override;

    // Properties.
    std::string Name;

    // Event points.
    TEventPoint onEvent;

    // The registry entry, or nullptr before the start.
    TNamedEvent* Entry() const { return RegistryEntry; }

private:
    void Register();

    TNamedEvent* RegistryEntry = nullptr;
};

}  // namespace prefdeck
