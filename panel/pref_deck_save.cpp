// Saving and change tracking of THIPrefDeck: the work point doSave with the written form of
// the rows, the save prompt of the section switch, the change report of every edit and the
// one-time hand-over of the loaded values to the named events.
#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "panel/pref_deck.h"
#include "rows/color_text.h"
#include "rows/prop_line.h"
#include "rows/published_value.h"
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

// Two resolved settings paths name the same file (letter case aside, as Windows sees it).
bool SamePath(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

std::string FailureText(const std::string& path, const TIniSaved& saved) {
    std::string text = "The settings could not be saved to " + path;
    if (saved.Status == TSaveStatus::RefusedEncoding)
        text += saved.NulBytes
                    ? ": the section holds NUL bytes, which the panel cannot write back without loss"
                    : ": the file is in Unicode, which the panel cannot write back without loss";
    return text;
}

}  // namespace

void THIPrefDeck::Save(TData& data) { SaveSection(data); }

// NOTE: the save writes the section the rows were loaded from, under the name the load asked
// for, also in flat mode: a name the system's reader did not find loaded no rows and is never
// written over rows on disk. Only the rows whose written form changed since the load (or the
// last good save) are written, merged into the section as the file holds it now; the lines
// that make no row and the rows nobody changed stay byte for byte. Rows that came from
// elsewhere (another file, the PropertyList text) are all written. A write that fails keeps
// the changed flag and says so; a good one is silent.
TSaveResult THIPrefDeck::SaveSection(TData& data) {
    TSaveResult result;
    if (!RightPane) return LastSaveResult = result;
    // A refused section has rows in the file that never loaded: writing would erase them.
    if (SectionRefused) {
        result.Status = TSaveStatus::TooLarge;
        result.Text = kSectionTooLarge;
        return LastSaveResult = result;
    }
    const std::string path = SettingsPath(data);
    // The rows stand for nothing the file holds: writing them would replace what it does hold.
    if (FileUnreadable) {
        result.Status = TSaveStatus::NotReadable;
        result.Text = "The settings could not be saved to " + path +
                      ": the file could not be read when it was loaded";
        return ReportSaveFailure(result);
    }
    const TNameMode mode = FlatMode ? TNameMode::Flat : TNameMode::Split;
    const TRowsFrom from = !LoadedPath.empty() && SamePath(path, LoadedPath) ? TRowsFrom::ThisFile
                                                                             : TRowsFrom::Elsewhere;
    // A row nobody touched (no edit, no save, no edit on disk, no object an editor could have
    // written) holds its line as read: only the rest are compared, or all are written.
    std::vector<bool> touched(static_cast<size_t>(RowModel.RowCount()), false);
    for (int index : MadeRows) touched[static_cast<size_t>(index)] = true;
    for (const auto& [index, form] : SavedForms.All())
        if (index < touched.size()) touched[index] = true;
    Changes.MarkTouched(touched);
    std::vector<TRowSave> rows;
    for (int i = 0; i < RowModel.RowCount(); ++i) {
        if (!touched[static_cast<size_t>(i)] && from == TRowsFrom::ThisFile) continue;
        std::string form = RecordForm(i);
        const bool changed = touched[static_cast<size_t>(i)] && form != SavedForm(i);
        rows.push_back({static_cast<size_t>(RowModel.Row(i).LineIndex), std::move(form), changed,
                        static_cast<size_t>(i)});
    }
    TIniSectionSave save;
    save.Section = LoadedSection;
    save.Lines = SectionSaveLines(Lines.Lines(), rows, from);
    save.KeyOf = [mode](std::string_view line) { return RowLineKey(line, mode); };

    const TIniSaved saved = TIniFile(path).SaveSection(save);
    result.Status = saved.Status;
    if (!result.Ok()) {
        result.Text = FailureText(path, saved);
        return ReportSaveFailure(result);
    }
    Changed = false;
    RowModel.ClearChanged();
    // What was written is what the next save compares with.
    std::vector<std::string> lines = Lines.Lines();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].Changed && from == TRowsFrom::ThisFile) continue;
        if (rows[i].Line < lines.size()) lines[rows[i].Line] = rows[i].Form;
        SavedForms.Saved(rows[i].Row, std::move(rows[i].Form));
    }
    Lines = TStrList(std::move(lines));
    LoadedPath = path;
    Changes.Saved();
    if (saved.Status == TSaveStatus::Saved) Watch.Saved(saved.Written);
    if (!saved.Conflicts.empty()) {
        result.ConflictNoted = true;
        result.Text = "Changed in the file since the load, saved with the panel's value:";
        for (size_t i = 0; i < saved.Conflicts.size(); ++i)
            result.Text += (i ? ", " : " ") + saved.Conflicts[i];
    }
    return LastSaveResult = result;
}

TSaveResult THIPrefDeck::ReportSaveFailure(const TSaveResult& result) {
    LastSaveResult = result;
    if (OnSaveError) {
        // A copy: the handler may replace itself.
        const std::function<void(const TSaveResult&)> handler = OnSaveError;
        handler(result);
    } else {
        ShowStringDebug(result.Text);
    }
    return result;
}

std::string THIPrefDeck::RecordForm(int index) const {
    const TModelRow& row = RowModel.Row(index);
    return RecordLine(row, row.IsGroup ? TRecordKind::GroupTitle : TRecordKind::Property,
                      FlatMode ? TNameMode::Flat : TNameMode::Split, RowSetUp.ScrambleKey);
}

// A row's line read again gives the form its record had at the load.
std::string THIPrefDeck::SavedForm(int index) const {
    if (const std::string* saved = SavedForms.Find(static_cast<size_t>(index))) return *saved;
    const TModelRow& row = RowModel.Row(index);
    const std::vector<std::string>& lines = Lines.Lines();
    const auto at = static_cast<size_t>(row.LineIndex);
    if (at >= lines.size()) return {};
    const TNameMode mode = FlatMode ? TNameMode::Flat : TNameMode::Split;
    const TRecordKind kind = row.IsGroup ? TRecordKind::GroupTitle : TRecordKind::Property;
    const TRowRecord read = MakeRowRecord(row.IsGroup ? ParseGroupLine(lines[at], mode)
                                                      : ParsePropLine(lines[at], mode, RowSetUp.ScrambleKey),
                                          kind);
    return RecordLine(read, kind, mode, RowSetUp.ScrambleKey);
}

bool THIPrefDeck::SavePrompt() {
    // A file that could not be read is never offered to be saved over.
    if (FileUnreadable) {
        Changed = false;
        return true;
    }
    TData data = TData::String("");
    std::string question = ReadSaveQuestion(data);
    const std::string caption = Cut(question, ',');
    if (MarkChanges)
        if (const std::string list = Changes.ChangeList(); !list.empty())
            question += "\r\n\r\n" + list;
    const int answer = Dialogs().Message(Application().MainWindow(), question, caption,
                                         MB_ICONINFORMATION | MB_YESNO);
    if (answer == IDYES && !SaveSection(data).Ok()) return false;
    Changed = false;
    return true;
}

// Name and Value may belong to the row, which a handler of the events can destroy: both are
// copied first.
void THIPrefDeck::ValueChanged(const std::string& name, TData& value, int row) {
    const std::string key = name;
    const TData data = value;
    Changed = true;
    // Told before the events run: a receiver may reload the rows.
    if (row == TSectionModel::kNoRow) row = ReportingRow(key);
    if (row != TSectionModel::kNoRow) NotifyAccessAt(EVENT_OBJECT_VALUECHANGE, row);
    Finder.ValueChanged();
    onChangeName.FireStr(key);
    onChangeValue.Fire(data);
    onChange.Fire();

    for (TNamedEvent* entry : NamedEvents().Find(LowerAscii(key))) {
        entry->Store(data);
        if (CurrentRow && CurrentRow->Record().Prop.Linked) entry->Send(data);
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
    for (int i = 0; i < RowModel.RowCount(); ++i) {
        const TModelRow& row = RowModel.Row(i);
        if (row.IsGroup) continue;
        TData value = PublishedValue(row.Prop, row.Type);
        if (value.IsEmpty()) continue;
        values.push_back({LowerAscii(row.Prop.Name), std::move(value), row.Prop.Linked});
    }
    for (const TPublished& published : values) {
        for (TNamedEvent* entry : NamedEvents().Find(published.Key)) {
            entry->Store(published.Value);
            if (published.Linked) entry->Send(published.Value);
        }
    }
}

}  // namespace prefdeck
