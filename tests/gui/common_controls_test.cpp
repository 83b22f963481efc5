// The test programs carry the programs' manifest: the controls under test are those of common
// controls version 6, as in the programs.
#include <gtest/gtest.h>

#include "ui/common_controls.h"

using namespace prefdeck;

TEST(CommonControls, TheManifestLoadsVersionSix) { EXPECT_EQ(CommonControlsVersion(), 6); }
