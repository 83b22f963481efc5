/*
 * Checks the value type that holds nothing, an integer, a string, a real or a font. The tests
 * cover its type codes and text forms, the ownership of a font, and its two ways of reading: the
 * As readers answer only for their own kind, while ToInt converts between kinds.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "runtime/data.h"

using namespace prefdeck;

TEST(Data, TypeCodesAndTextForms) {
    struct Case {
        TData Value;
        int Code;
        std::string Text;
    };
    // A font has a type code, 15, but its text form is empty.
    TFontRec font;
    font.Name = "Arial";
    const Case cases[] = {
        {TData{}, 0, ""},
        {TData::Integer(0), 1, "0"},
        {TData::Integer(-42), 1, "-42"},
        {TData::Integer(std::numeric_limits<int32_t>::min()), 1, "-2147483648"},
        {TData::String(""), 2, ""},
        {TData::String("Тест 1.5"), 2, "Тест 1.5"},
        {TData::Real(1.5), 7, "1.5"},
        {TData::Real(100.0), 7, "100"},
        {TData::Real(-0.001), 7, "-0.001"},
        {TData::Real(0.1), 7, "0.1"},
        {TData::Real(1e20), 7, "1e+20"},
        {TData::Real(1.0 / 3.0), 7, "0.3333333333333333"},
        {TData::Font(font), 15, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Value.TypeCode(), c.Code) << c.Text;
        EXPECT_EQ(c.Value.ToText(), c.Text) << c.Code;
    }
}

TEST(Data, RealTextReadsBackExactly) {
    // The last two are the smallest subnormal and the largest finite double, so the text must keep
    // full precision at both ends of the range.
    for (double v : {0.1, 2.0 / 3.0, 123456.789, 5e-324, 1.7976931348623157e308}) {
        std::string text = TData::Real(v).ToText();
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, v) << text;
    }
}

TEST(Data, FontValueOwnsItsCopy) {
    auto sender = std::make_unique<TFontRec>();
    sender->Name = "Courier New";
    sender->Size = 12;
    sender->Style = fsBold | fsItalic;
    TData kept = TData::Font(*sender);
    // The source is gone before the reads below, so the value must hold its own copy and not a
    // pointer to the sender.
    sender.reset();
    ASSERT_NE(kept.AsFont(), nullptr);
    EXPECT_EQ(kept.AsFont()->Name, "Courier New");
    EXPECT_EQ(kept.AsFont()->Size, 12);
    EXPECT_EQ(kept.AsFont()->Style, fsBold | fsItalic);
}

// No conversion takes place here: "12abc" reads as 0 through AsInt, but as 12 through ToInt.
TEST(Data, ReadersOfAnotherKindGiveNeutralValues) {
    TData s = TData::String("12abc");
    EXPECT_EQ(s.AsInt(), 0);
    EXPECT_EQ(s.AsReal(), 0.0);
    EXPECT_EQ(s.AsFont(), nullptr);
    EXPECT_EQ(TData::Integer(3).AsStr(), "");
}

TEST(Data, ToIntConvertsLeniently) {
    EXPECT_EQ(TData::Integer(7).ToInt(), 7);
    EXPECT_EQ(TData::String("12abc").ToInt(), 12);
    EXPECT_EQ(TData::String("x").ToInt(), 0);
    // Reals are cut towards zero, those too large are held at the end of the int32 range, and NaN
    // gives 0.
    EXPECT_EQ(TData::Real(-2.9).ToInt(), -2);
    EXPECT_EQ(TData::Real(1e30).ToInt(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(TData::Real(std::nan("")).ToInt(), 0);
    EXPECT_EQ(TData{}.ToInt(), 0);
}

TEST(Data, ClearEmpties) {
    TData d = TData::String("x");
    d.Clear();
    EXPECT_TRUE(d.IsEmpty());
    EXPECT_EQ(d, TData{});
}
