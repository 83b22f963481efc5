// The installed faces of the font editor's face list: neighbours merged ignoring case, sorted
// ignoring case, long names cut.
#include <gtest/gtest.h>

#include "editors/face_names.h"

using namespace prefdeck;

namespace {

using V = std::vector<std::string>;

TEST(FaceNames, OnlyNeighboursMergeAndTheListIsSortedIgnoringCase) {
    EXPECT_EQ(InstalledFaceList({"Tahoma", "arial", "Arial", "ARIAL", "courier", "Tahoma"}),
              (V{"arial", "courier", "Tahoma", "Tahoma"}));
    EXPECT_EQ(InstalledFaceList({"b", "A", "a", "B"}), (V{"A", "b", "B"}));
    EXPECT_EQ(InstalledFaceList({}), V{});
}

TEST(FaceNames, NamesAreCutAt32CharactersAndAtTheirFirstNul) {
    const std::string longName(40, 'x');
    EXPECT_EQ(InstalledFaceList({longName}), V{std::string(32, 'x')});
    EXPECT_EQ(InstalledFaceList({std::string("Ab\0cd", 5)}), V{"Ab"});
}

TEST(FaceNames, SameFaceNameIgnoresCaseOnly) {
    EXPECT_TRUE(SameFaceName("MS Sans Serif", "ms sans serif"));
    EXPECT_FALSE(SameFaceName("Arial", "Arial "));
    EXPECT_FALSE(SameFaceName("Arial", "Arian"));
}

}  // namespace
