#include <gtest/gtest.h>

#include <string>

#include "rows/scramble.h"

using namespace prefdeck;

namespace {

std::string AllBytes() {
    std::string s;
    for (int b = 0; b < 256; ++b)
        s += static_cast<char>(b);
    return s;
}

TEST(Scramble, DefaultKeyHasFiveCharacters) { EXPECT_EQ(kDefaultScrambleKey.size(), 5u); }

TEST(Scramble, XorsWithTheRepeatingKeyAndWritesLowerCaseHex) {
    EXPECT_EQ(Scramble("abc", "PdK7q"), "310628");
    EXPECT_EQ(Scramble("aaaaaa", "PdK7q"), "31052a561031");
    EXPECT_EQ(Scramble("A\xFF\xAB", ""), "41ffab");
    EXPECT_EQ(Scramble("", kDefaultScrambleKey), "");
    EXPECT_EQ(Scramble("ab", "k"), Scramble("ab", "kk"));
}

TEST(Scramble, EveryByteAtEveryKeyPositionRoundTrips) {
    const std::string keys[] = {std::string(kDefaultScrambleKey), ""};
    for (const std::string& key : keys) {
        SCOPED_TRACE("key '" + key + "'");
        std::string all = AllBytes();
        std::string stored = Scramble(all, key);
        ASSERT_EQ(stored.size(), 512u);
        EXPECT_EQ(stored.find_first_not_of("0123456789abcdef"), std::string::npos);
        EXPECT_EQ(Descramble(stored, key), all);
        for (int b = 0; b < 256; ++b) {
            std::string plain(5, static_cast<char>(b));
            ASSERT_EQ(Descramble(Scramble(plain, key), key), plain) << "byte " << b;
        }
    }
}

TEST(Descramble, ReadsEitherCaseAndToleratesBadTexts) {
    struct Case {
        const char* Stored;
        const char* Key;
        std::string Plain;
    } cases[] = {
        {"41FF", "", "A\xFF"},
        {"41fF", "", "A\xFF"},
        {"310628", "PdK7q", "abc"},
        {"3106289", "PdK7q", "abc"},
        {"414", "", "A"},
        {"4", "", ""},
        {"", "PdK7q", ""},
        {"zz", "", " "},
        {"zz", "PdK7q", "p"},
        {"4g41", "", " A"},
        {"-1", "", " "},
        {" 1", "", " "},
        {"x1", "", " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Stored);
        EXPECT_EQ(Descramble(c.Stored, c.Key), c.Plain);
    }
}

TEST(Descramble, AnotherKeyGivesAnotherText) {
    std::string stored = Scramble("secret", kDefaultScrambleKey);
    EXPECT_NE(Descramble(stored, "abcde"), "secret");
}

}  // namespace
