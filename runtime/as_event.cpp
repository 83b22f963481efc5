#include "runtime/as_event.h"

namespace prefdeck {

// The name is read when the registration runs, so the scheme can set it after construction.
THIASEvent::THIASEvent() {
    QueueStart([this] { Register(); });
}

THIASEvent::~THIASEvent() {
    if (RegistryEntry) NamedEvents().Remove(*RegistryEntry);
}

void THIASEvent::Register() {
    if (!RegistryEntry) RegistryEntry = &NamedEvents().Add(Name, onEvent);
}

}  // namespace prefdeck
