#pragma once
// The panel's properties by name, as TPrefDeck::Set uses them. Internal to the library.

#include <string>

#include "prefdeck/prefdeck_value.h"

namespace prefdeck {

class THIPrefDeck;

// Sets the property of Deck, or with a null Deck only checks that it could. False for an
// unknown name or a value of the wrong kind.
bool SetPrefDeckProperty(THIPrefDeck* deck, const std::string& property,
                         const TPrefDeckValue& value);

}  // namespace prefdeck
