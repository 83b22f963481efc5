// Saving and change tracking of THIPrefDeck: the work point doSave with the written form of
// the rows, the save prompt of the section switch, the change report of every edit and the
// one-time hand-over of the loaded values to the named events.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "editors/number_text.h"
#include "panel/pref_deck.h"
#include "rows/color_text.h"
#include "rows/prop_line.h"
#include "rows/value_box.h"
#include "rows/value_text.h"
#include "runtime/application.h"
#include "runtime/named_events.h"
#include "runtime/string_debug.h"
#include "ui/colors.h"
#include "ui/dialogs.h"
#include "ui/ini_file.h"
#include "ui/timer.h"

namespace prefdeck {

namespace {

// What a row hands to the named events at start-up; empty for the types that hand nothing.
TData PublishedValue(const TValRec& rec) {
    const TValueTypeInfo* type = FindValueType(rec.ValueType);
    switch (type ? type->Published : TPublished::None) {
    case TPublished::None: return TData();
    case TPublished::Integer: return TData::Integer(ReadIntSaturated(rec.Value));
    case TPublished::Choice: return TData::Integer(rec.ChoiceIndex);
    case TPublished::Check: return TData::Integer(rec.ChoiceIndex == 0 ? 1 : 0);
    case TPublished::Text:
        return TData::String(UnescapeBackslashLineBreaks(UnescapeLineBreaks(rec.Value)));
    // In file and folder names "\r\n" is part of the name ("C:\r\new").
    case TPublished::Path: return TData::String(UnescapeLineBreaks(rec.Value));
    case TPublished::Plain: return TData::String(rec.Value);
    case TPublished::Real: return TData::Real(ReadReal(rec.Value));
    case TPublished::Color:
        // A named colour is painted, and so handed over, as its RGB value.
        if (const TNamedColor* named = FindNamedColor(rec.Value))
            return TData::Integer(static_cast<int32_t>(ColorToRGB(named->Value)));
        return TData::Integer(static_cast<int32_t>(DecodeColorText(rec.Value)));
    }
    return TData();
}

}  // namespace

// NOTE: unlike the load, the save writes the section named by the Section data point also in
// flat mode. Every line read makes its line of the section again: a row its written form, a
// line without row (comments, closing lines, short lines) itself, where it stood. A write that
// fails keeps the changed flag and says so; a good one is silent.
void THIPrefDeck::Save(TData& data) {
    // A refused section has rows in the file that never loaded: writing would erase them.
    if (!RightPane || SectionRefused) return;
    const std::string path = SettingsPath(data);
    // The rows stand for nothing the file holds: writing them would replace what it does hold.
    if (FileUnreadable) {
        ShowStringDebug("The settings could not be saved to " + path +
                        ": the file could not be read when it was loaded");
        return;
    }
    const TNameMode mode = FlatMode ? TNameMode::Flat : TNameMode::Split;
    std::vector<std::string> written = Lines.Lines();
    for (const auto& row : Rows) {
        const size_t index = static_cast<size_t>(row->Rec.Index);
        if (index < written.size()) written[index] = row->WrittenLine(mode);
    }
    const std::string section = ReadSection(data);

    switch (TIniFile(path).RewriteSection(section, Lines, TStrList(std::move(written)))) {
    case TIniWrite::Written: Changed = false; return;
    case TIniWrite::Failed: ShowStringDebug("The settings could not be saved to " + path); return;
    case TIniWrite::Unicode:
        ShowStringDebug("The settings could not be saved to " + path +
                        ": the file is in Unicode, which the panel cannot write back without loss");
        return;
    case TIniWrite::NulBytes:
        ShowStringDebug(
            "The settings could not be saved to " + path +
            ": the section holds NUL bytes, which the panel cannot write back without loss");
        return;
    }
}

void THIPrefDeck::SavePrompt() {
    // A file that could not be read is never offered to be saved over.
    if (FileUnreadable) {
        Changed = false;
        return;
    }
    TData data = TData::String("");
    std::string question = ReadSaveQuestion(data);
    const std::string caption = Cut(question, ',');
    const int answer = Dialogs().Message(Application().MainWindow(), question, caption,
                                         MB_ICONINFORMATION | MB_YESNO);
    if (answer == IDYES) Save(data);
    Changed = false;
}

// Name and Value may belong to the row, which a handler of the events can destroy: both are
// copied first.
void THIPrefDeck::ValueChanged(const std::string& name, TData& value) {
    const std::string key = name;
    const TData data = value;
    Changed = true;
    // Told before the events run: a receiver may reload the rows.
    if (const TValueBox* row = ReportingRow(key)) NotifyAccess(EVENT_OBJECT_VALUECHANGE, row);
    onChangeName.FireStr(key);
    onChangeValue.Fire(data);
    onChange.Fire();

    for (TNamedEvent* entry : NamedEvents().Find(LowerAscii(key))) {
        entry->Store(data);
        if (CurrentRow && CurrentRow->Rec.Linked) entry->Send(data);
    }
}

// The timer is destroyed from inside its own tick; TTimer allows that. The values are taken
// from the rows before any event fires, since a receiver may reload the rows.
void THIPrefDeck::PublishValues() {
    if (PublishTimer) {
        PublishTimer->Stop();
        PublishTimer.reset();
    }

    struct TPublished {
        std::string Key;
        TData Value;
        bool Linked;
    };
    std::vector<TPublished> values;
    for (const auto& row : Rows) {
        if (row->IsGroup()) continue;
        TData value = PublishedValue(row->Rec);
        if (value.IsEmpty()) continue;
        values.push_back({LowerAscii(row->Rec.Name), std::move(value), row->Rec.Linked});
    }
    for (const TPublished& published : values) {
        for (TNamedEvent* entry : NamedEvents().Find(published.Key)) {
            entry->Store(published.Value);
            if (published.Linked) entry->Send(published.Value);
        }
    }
}

}  // namespace prefdeck
