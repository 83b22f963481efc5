/*
 * Maps a type code to its row of behaviours in a constant table, found by a linear scan, so the
 * order of the rows is free but each code may stand only once. Columns depend on each other: a
 * choice index goes with W::Choice and C::ChoiceItem, a glyph with A::RestoreGlyph, and B::Hide
 * with A::PlainWidth. The array length is written out and has to grow with a new row; a length too
 * large would leave a zeroed entry that answers to code 0 with a null Name.
 */
#include "rows/value_types.h"

#include <array>

namespace prefdeck {

namespace {

using R = TValueRead;
using W = TValueWrite;
using C = TCellText;
using G = TGlyphKind;
using P = TPublished;
using E = TEditorKind;
using B = TGlyphAtBind;
using A = TGlyphAtCommit;

// clang-format off
constexpr std::array<TValueTypeInfo, 14> kValueTypes = {{
    // code        name        choice read         write           cell             glyph        published   editor      at bind         at commit
    {vtInteger,  "Integer",  false, R::Text,     W::Text,        C::Value,       G::None,     P::Integer, E::Number,  B::WindowColor, A::RowColor},
    {vtString,   "String",   false, R::Text,     W::Text,        C::Value,       G::None,     P::Text,    E::String,  B::WindowColor, A::RowColor},
    {vtCombo,    "Combo",    true,  R::Text,     W::Choice,      C::ChoiceItem,  G::None,     P::Choice,  E::List,    B::Hide,        A::PlainWidth},
    {vtStrList,  "StrList",  false, R::Lines,    W::Text,        C::ListMark,    G::None,     P::Text,    E::String,  B::Keep,        A::RowColor},
    {vtReal,     "Real",     false, R::Text,     W::Text,        C::Value,       G::None,     P::Real,    E::Number,  B::WindowColor, A::RowColor},
    {vtColor,    "Color",    false, R::Text,     W::ColorText,   C::Value,       G::Swatch,   P::Color,   E::Colour,  B::Keep,        A::RestoreGlyph},
    {vtComboEx,  "ComboEx",  true,  R::Text,     W::Choice,      C::ChoiceItem,  G::CheckBox, P::Check,   E::Boolean, B::Keep,        A::RestoreGlyph},
    {vtFont,     "Font",     false, R::Font,     W::Font,        C::FontCaption, G::Swatch,   P::None,    E::Font,    B::Keep,        A::RestoreGlyph},
    {vtSaveFile, "SaveFile", false, R::Text,     W::Text,        C::Value,       G::None,     P::Path,    E::String,  B::WindowColor, A::RowColor},
    {vtOpenFile, "OpenFile", false, R::Text,     W::Text,        C::Value,       G::None,     P::Path,    E::String,  B::WindowColor, A::RowColor},
    {vtFolder,   "Folder",   false, R::Text,     W::Text,        C::Value,       G::None,     P::Path,    E::String,  B::WindowColor, A::RowColor},
    {vtDate,     "Date",     false, R::Text,     W::Text,        C::Value,       G::None,     P::Text,    E::Date,    B::Hide,        A::PlainWidth},
    {vtTime,     "Time",     false, R::Text,     W::Text,        C::Value,       G::None,     P::Text,    E::Time,    B::Hide,        A::PlainWidth},
    {vtPassword, "Password", false, R::Password, W::Password,    C::Stars,       G::None,     P::Plain,   E::String,  B::WindowColor, A::RowColor},
}};
// clang-format on

}  // namespace

// The parameter is wider than the stored code, so 257 is not mistaken for 1 and a negative code
// matches nothing. Code 14 yields the ComboEx row. The entry lives in static storage, so callers
// may keep the pointer.
const TValueTypeInfo* FindValueType(int32_t code) {
    for (const TValueTypeInfo& info : kValueTypes)
        if (info.Code == code) return &info;
    // Gaps in the numbering, such as 3 or 6, end here; test for null before reading a field.
    return nullptr;
}

}  // namespace prefdeck
