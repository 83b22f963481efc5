#pragma once
// The system's high contrast mode: with it on, programs paint in the system colours only.

#include <optional>

namespace prefdeck {

// SPI_GETHIGHCONTRAST has HCF_HIGHCONTRASTON, unless a test decided otherwise.
bool HighContrastOn();

// Test seam for systems that keep the mode to themselves (Wine refuses SPI_SETHIGHCONTRAST):
// HighContrastOn answers On; nullopt asks the system again.
void OverrideHighContrast(std::optional<bool> on);

}  // namespace prefdeck
