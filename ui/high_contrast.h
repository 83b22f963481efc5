#pragma once
// The system's high contrast mode: with it on, programs paint in the system colours only.

namespace prefdeck {

// SPI_GETHIGHCONTRAST has HCF_HIGHCONTRASTON.
bool HighContrastOn();

}  // namespace prefdeck
