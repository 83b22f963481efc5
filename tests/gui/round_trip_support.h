#pragma once
// The round-trip law of the save, checked on a real panel: saving a section and loading it again
// gives the same rows with the same fields and group structure, a second save writes the bytes
// of the first, and no byte of the file outside the section changes.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "panel/pref_deck.h"
#include "rows/value_box.h"
#include "tests/gui/gui_support.h"
#include "tests/gui/scripted_dialogs.h"
#include "tests/shown_bytes.h"
#include "ui/dialogs.h"
#include "ui/ini_text.h"

using namespace prefdeck;

namespace round_trip_test {

// What a row shows and keeps, with the group container it sits in (by order of appearance).
struct TRowFields {
    bool Linked = false;
    std::string Name, Caption, Description;
    int ValueType = 0;
    int ChoiceIndex = 0;
    std::string Value;
    TFontRec Font;
    std::optional<std::string> Kept;
    std::string Cell;
    bool IsGroup = false;
    bool GroupEnd = false;
    std::string Marker;
    int Container = 0;
    int GroupHeight = 0;

    bool operator==(const TRowFields&) const = default;
};

// The fields in which two rows differ, with both values.
inline std::string Differences(const TRowFields& a, const TRowFields& b) {
    std::string why;
    auto text = [&](const char* field, const std::string& x, const std::string& y) {
        if (x != y) why += std::string(field) + " '" + Shown(x) + "' / '" + Shown(y) + "'; ";
    };
    auto number = [&](const char* field, long x, long y) {
        if (x != y)
            why += std::string(field) + " " + std::to_string(x) + " / " + std::to_string(y) + "; ";
    };
    number("linked", a.Linked, b.Linked);
    text("key", a.Name, b.Name);
    text("caption", a.Caption, b.Caption);
    text("description", a.Description, b.Description);
    number("type", a.ValueType, b.ValueType);
    number("choice", a.ChoiceIndex, b.ChoiceIndex);
    text("value", a.Value, b.Value);
    if (!(a.Font == b.Font)) why += "font; ";
    text("kept", a.Kept.value_or("(none)"), b.Kept.value_or("(none)"));
    text("cell", a.Cell, b.Cell);
    number("group", a.IsGroup, b.IsGroup);
    number("group end", a.GroupEnd, b.GroupEnd);
    text("marker", a.Marker, b.Marker);
    number("container", a.Container, b.Container);
    number("group height", a.GroupHeight, b.GroupHeight);
    return why;
}

inline std::vector<TRowFields> RowFields(const THIPrefDeck& deck) {
    std::vector<TRowFields> rows;
    std::map<const TControl*, int> containers;
    for (const auto& row : deck.RowList()) {
        const TRowRec& rec = row->Rec;
        const TPropLine& prop = row->Record().Prop;
        TRowFields f;
        f.Linked = prop.Linked;
        f.Name = prop.Name;
        f.Caption = row->Caption();
        f.Description = prop.Description;
        f.ValueType = prop.ValueType;
        f.ChoiceIndex = prop.ChoiceIndex;
        f.Value = prop.Value;
        f.Font = prop.FontValue;
        f.Kept = prop.KeptPart;
        f.Cell = row->ValueText();
        f.IsGroup = rec.IsGroup;
        f.GroupEnd = rec.GroupEnd;
        f.Marker = row->Marker();
        f.GroupHeight = rec.GroupHeight;
        const TControl* parent = row->RowPanel ? row->RowPanel->Parent() : nullptr;
        f.Container = containers.emplace(parent, static_cast<int>(containers.size())).first->second;
        rows.push_back(std::move(f));
    }
    return rows;
}

inline std::string FileBytes(const std::string& path) {
    std::string bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char chunk[65536];
        size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0)
            bytes.append(chunk, got);
        std::fclose(f);
    }
    return bytes;
}

// The file's bytes before the section's body and after it; the whole file when it lacks the
// section.
inline std::pair<std::string, std::string> AroundSection(const std::string& bytes,
                                                         const std::string& section) {
    auto folded = [](std::string s) {
        for (char& c : s)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return s;
    };
    const std::vector<TIniRawLine> lines = SplitIniLines(bytes);
    auto offset = [&](size_t i) {
        return i < lines.size() ? static_cast<size_t>(lines[i].Text.data() - bytes.data())
                                : bytes.size();
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        std::optional<std::string> name = SectionHeaderName(lines[i].Text);
        if (!name || folded(*name) != folded(section)) continue;
        size_t end = i + 1;
        while (end < lines.size() && !SectionHeaderName(lines[end].Text))
            ++end;
        return {bytes.substr(0, offset(i) + lines[i].Text.size()), bytes.substr(offset(end))};
    }
    return {bytes, std::string()};
}

// Saves the panel's section, unchanged, into File: not a byte may change. Then, when Copy is
// given (a file the rows did not come from, so that every row is written), into a copy of
// File: the bytes around the section stay, a load of the copy gives the same rows, and a
// second save writes nothing. Returns the text of the String-Debug box when a save failed (the
// file then must be unchanged), else an empty text. Copy needs the FileName property, not a
// linked FileName point.
inline std::string CheckSaveLaw(THIPrefDeck& deck, TScriptedDialogs& script,
                                const std::string& file, const std::string& section,
                                const std::string& copy = std::string()) {
    const std::vector<TRowFields> before = RowFields(deck);
    const std::string original = FileBytes(file);
    const size_t calls = script.Calls.size();
    TData none;
    deck.doSave.Call(none);
    if (script.Calls.size() > calls) {
        script.Unexpected = 0;
        EXPECT_TRUE(FileBytes(file) == original) << "a failed save changed the file";
        return script.Calls.back().Text;
    }
    EXPECT_TRUE(FileBytes(file) == original) << "a save with nothing changed changed the file";
    if (copy.empty()) return {};

    EXPECT_TRUE(WriteFileBytes(copy, original));
    const std::string fileName = deck.FileName;
    deck.FileName = copy;
    deck.doSave.Call(none);
    if (script.Calls.size() > calls) {
        script.Unexpected = 0;
        deck.FileName = fileName;
        return script.Calls.back().Text;
    }
    const std::string first = FileBytes(copy);
    const auto outsideBefore = AroundSection(original, section);
    const auto outsideAfter = AroundSection(first, section);
    if (!outsideBefore.second.empty() || outsideBefore.first != original) {
        EXPECT_TRUE(outsideAfter.first.substr(0, outsideBefore.first.size()) == outsideBefore.first)
            << "bytes before the section changed";
        EXPECT_TRUE(outsideAfter.second == outsideBefore.second)
            << "bytes after the section changed";
    }

    deck.doLoad.Call(none);
    const std::vector<TRowFields> after = RowFields(deck);
    EXPECT_EQ(after.size(), before.size()) << "rows after the reload";
    for (size_t i = 0; i < before.size() && i < after.size(); ++i)
        EXPECT_TRUE(after[i] == before[i])
            << "row " << i << " read back with other " << Differences(before[i], after[i]);
    deck.doSave.Call(none);
    const std::string second = FileBytes(copy);
    EXPECT_TRUE(second == first) << "the second save wrote other bytes (" << second.size()
                                 << " instead of " << first.size() << ")";
    EXPECT_EQ(script.Calls.size(), calls);
    deck.FileName = fileName;
    return {};
}

}  // namespace round_trip_test
