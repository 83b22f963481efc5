// What changed in THIPrefDeck's section and taking it back: the marks of unsaved rows, the
// row's context menu, revert, copy, the list of the save prompt, undo and redo.
#include "panel/pref_deck_changes.h"

#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "panel/path_rule.h"
#include "panel/pref_deck.h"
#include "panel/save_lines.h"
#include "rows/prop_line.h"
#include "rows/published_value.h"
#include "rows/value_box.h"
#include "rows/value_text.h"
#include "rows/value_types.h"
#include "runtime/application.h"
#include "ui/app_utils.h"
#include "ui/clipboard.h"
#include "ui/ini_file.h"
#include "ui/dialogs.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"

namespace prefdeck {

namespace {

// The prompt names this many rows and counts the rest.
constexpr size_t kListedRows = 12;
constexpr size_t kListedValue = 40;

bool KeyDown(int vk) { return GetKeyState(vk) < 0; }

std::string Shortened(std::string text) {
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    if (text.size() > kListedValue) text = text.substr(0, kListedValue - 3) + "...";
    return text;
}

// What an editor of the row's kind reports for the value.
TData ReportedValue(const TPropLine& prop, const TValueTypeInfo* type) {
    if (type && type->Editor == TEditorKind::Font) return TData::Font(prop.FontValue);
    return PublishedValue(prop, type);
}

// The value as a user would paste it: the text itself, a list with its line breaks; a password
// is never copied.
std::optional<std::string> CopiedValue(const TPropLine& prop, const TValueTypeInfo* type) {
    if (!type || type->Cell == TCellText::Stars || type->Cell == TCellText::Empty)
        return std::nullopt;
    const TData published = PublishedValue(prop, type);
    if (published.Type() == TDataType::Str) return published.AsStr();
    return ValueCellText(prop);
}

// The value fields a default compares and resets.
bool SameValue(const TPropLine& a, const TPropLine& b) {
    return a.Value == b.Value && a.ChoiceIndex == b.ChoiceIndex && a.FontValue == b.FontValue;
}

}  // namespace

std::string TDeckChanges::WrittenForm(int index) const { return Deck.RecordForm(index); }

void TDeckChanges::RowsBuilt() {
    ++Builds;
    Edits.Clear();
    Forms.clear();
    Conflicts.assign(static_cast<size_t>(Deck.RowModel.RowCount()), 0);
    ReadDefaults();
    MarkAll();
}

// NOTE: rows are matched by key, so a defaults file in another order or language still fits;
// a row the file lacks, or one of another type there, has no default.
void TDeckChanges::ReadDefaults() {
    Defaults.clear();
    const int count = Deck.RowModel.RowCount();
    if (Deck.DefaultsFile.empty() || count == 0) return;
    const TNameMode mode = Deck.FlatMode ? TNameMode::Flat : TNameMode::Split;
    const std::string path = ResolveSettingsPath(Deck.DefaultsFile, ProgramFolder());
    const TStrList lines = TIniFile(path).ReadSection(Deck.LoadedSection);
    // The first property line of each key is the one a row takes.
    std::unordered_map<std::string, size_t> lineOfKey;
    lineOfKey.reserve(static_cast<size_t>(lines.Count()));
    for (size_t at = 0; at < lines.Lines().size(); ++at) {
        const std::string& line = lines.Lines()[at];
        if (ClassifyLine(line) == TLineKind::Property) lineOfKey.emplace(RowLineKey(line, mode), at);
    }
    Defaults.assign(static_cast<size_t>(count), std::nullopt);
    for (int i = 0; i < count && !lineOfKey.empty(); ++i) {
        const TModelRow& row = Deck.RowModel.Row(i);
        if (row.IsGroup) continue;
        const auto found = lineOfKey.find(RowLineKey(Form(i), mode));
        if (found == lineOfKey.end()) continue;
        TPropLine prop = ParsePropLine(lines.Lines()[found->second], mode, Deck.ScrambleKey);
        if (prop.TypeRead == row.Prop.ValueType) Defaults[static_cast<size_t>(i)] = std::move(prop);
    }
}

bool TDeckChanges::NonDefault(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= Defaults.size() ||
        index >= Deck.RowModel.RowCount() || !Defaults[static_cast<size_t>(index)])
        return false;
    const TNameMode mode = Deck.FlatMode ? TNameMode::Flat : TNameMode::Split;
    return !SameValue(ParsePropLine(Form(index), mode, Deck.ScrambleKey),
                      *Defaults[static_cast<size_t>(index)]);
}

std::string TDeckChanges::DefaultForm(int index) const {
    return FormWithValue(index, *Defaults[static_cast<size_t>(index)]);
}

std::string TDeckChanges::FormWithValue(int index, const TPropLine& value) const {
    const TNameMode mode = Deck.FlatMode ? TNameMode::Flat : TNameMode::Split;
    TPropLine prop = ParsePropLine(Form(index), mode, Deck.ScrambleKey);
    prop.Value = value.Value;
    prop.ChoiceIndex = value.ChoiceIndex;
    prop.FontValue = value.FontValue;
    return FormatPropLine(prop, TRowText{prop.Caption, ValueCellText(prop)}, mode,
                          Deck.ScrambleKey);
}

std::string TDeckChanges::Form(int index) const {
    if (index < 0 || index >= Deck.RowModel.RowCount()) return {};
    const auto found = Forms.find(index);
    return found != Forms.end() ? found->second : WrittenForm(index);
}

void TDeckChanges::MarkTouched(std::vector<bool>& touched) const {
    for (const auto& [index, form] : Forms)
        if (static_cast<size_t>(index) < touched.size()) touched[static_cast<size_t>(index)] = true;
}

bool TDeckChanges::TakeFromDisk(int index, const std::string& form) {
    if (index < 0 || index >= Deck.RowModel.RowCount()) return false;
    Deck.SavedForms.Saved(static_cast<size_t>(index), form);
    Edits.Forget(index);
    if (Apply(index, form, TRecord::FromDisk)) return true;
    // The value stands already: only the mark and the changed flags follow the new baseline.
    if (index < Deck.RowModel.RowCount() && Deck.RowModel.Row(index).Changed != Unsaved(index))
        Deck.RowModel.SetChanged(index, Unsaved(index));
    Deck.Changed = AnyUnsaved();
    Mark(index);
    return false;
}

void TDeckChanges::KeepOverDisk(int index, const std::string& form) {
    if (index < 0 || index >= Deck.RowModel.RowCount()) return;
    Deck.SavedForms.Saved(static_cast<size_t>(index), form);
    Conflicts[static_cast<size_t>(index)] = 1;
    if (index < Deck.RowModel.RowCount()) Deck.RowModel.SetChanged(index, Unsaved(index));
    Deck.Changed = AnyUnsaved();
    Mark(index);
}

bool TDeckChanges::Conflict(int index) const {
    return index >= 0 && static_cast<size_t>(index) < Conflicts.size() &&
           Conflicts[static_cast<size_t>(index)] && Unsaved(index);
}

// A row nobody touched holds what the file holds, and is not compared.
bool TDeckChanges::Unsaved(int index) const {
    if (index < 0 || index >= Deck.RowModel.RowCount()) return false;
    const auto found = Forms.find(index);
    const std::string* saved = Deck.SavedForms.Find(static_cast<size_t>(index));
    if (found == Forms.end() && !saved) return false;
    const std::string now = found != Forms.end() ? found->second : WrittenForm(index);
    return (saved ? *saved : Deck.SavedForm(index)) != now;
}

bool TDeckChanges::AnyUnsaved() const {
    for (const auto& [index, form] : Forms)
        if (Unsaved(index)) return true;
    for (const auto& [index, form] : Deck.SavedForms.All())
        if (Unsaved(static_cast<int>(index))) return true;
    return false;
}

// Until it is first touched a row holds what the file holds: its entry starts at that form,
// which is kept beside it, so that the row is compared without reading its line again.
std::string& TDeckChanges::Touched(int index) {
    if (const auto found = Forms.find(index); found != Forms.end()) return found->second;
    std::string saved = Deck.SavedForm(index);
    if (!Deck.SavedForms.Find(static_cast<size_t>(index)))
        Deck.SavedForms.Saved(static_cast<size_t>(index), saved);
    return Forms.emplace(index, std::move(saved)).first->second;
}

void TDeckChanges::Reported(int index) {
    if (index < 0 || index >= Deck.RowModel.RowCount()) return;
    std::string now = WrittenForm(index);
    std::string& before = Touched(index);
    if (Deck.UndoEdits) {
        // A check mark takes every click as an edit of its own.
        const TValueTypeInfo* type = Deck.RowModel.Row(index).Type;
        const bool eachReport = type && type->Editor == TEditorKind::Boolean;
        Edits.Record(index, before, now, eachReport ? ++EditNumber : EditNumber);
    }
    before = std::move(now);
    Mark(index);
}

void TDeckChanges::Cancelled(int index) {
    if (index < 0 || index >= Deck.RowModel.RowCount()) return;
    Edits.Cancelled(index, EditNumber);
    Touched(index) = WrittenForm(index);
    Mark(index);
}

void TDeckChanges::Saved() {
    Edits.Clear();
    // Every row holds what the file now holds.
    Forms.clear();
    MarkAll();
}

void TDeckChanges::RowRealised(const TValueBox& row) { Mark(Deck.RowIndex(row)); }

void TDeckChanges::Mark(int index) {
    TValueBox* shown = Deck.RowObject(index);
    if (!shown) return;
    TValueBox& row = *shown;
    MarkConflict(row, index);
    if (!Deck.MarkChanges && Defaults.empty()) return;
    TPanel* name = row.NameCell.Get();
    if (!name || row.IsGroup()) return;
    TFontSpec font = name->FontSpec();
    const uint8_t style =
        (Deck.MarkChanges && Unsaved(index) ? fsBold : 0) | (NonDefault(index) ? fsUnderline : 0);
    if (font.Rec.Style == style) return;
    font.Rec.Style = style;
    name->SetFontSpec(font);
}

// A conflict shows in the marker cell, left of the name: a glyph, told apart from the name's
// bold and underline and drawn in the attention red, which high contrast makes the text's.
// It is over once the row holds what the file holds (a revert, an undo, a save).
void TDeckChanges::MarkConflict(TValueBox& row, int index) {
    if (static_cast<size_t>(index) >= Conflicts.size() || !Conflicts[static_cast<size_t>(index)] ||
        row.IsGroup() || index >= Deck.RowModel.RowCount())
        return;
    const bool shown = Unsaved(index);
    if (!shown) Conflicts[static_cast<size_t>(index)] = 0;
    const std::string marker = shown ? std::string(kConflictMark) : Deck.RowModel.Marker(index);
    if (row.Marker() != marker)
        row.SetMarker(marker, shown ? TMarkerTone::Attention : TMarkerTone::Tree);
}

void TDeckChanges::MarkAll() {
    // Rows without an object are marked when they get their windows.
    for (int index : Deck.MadeRows)
        Mark(index);
}

std::string TDeckChanges::ChangeList() const {
    const TNameMode mode = Deck.FlatMode ? TNameMode::Flat : TNameMode::Split;
    std::string list;
    size_t listed = 0, more = 0;
    std::set<int> touched;
    for (const auto& [index, form] : Forms) touched.insert(index);
    for (const auto& [index, form] : Deck.SavedForms.All()) touched.insert(static_cast<int>(index));
    for (const int i : touched) {
        if (i >= Deck.RowModel.RowCount()) continue;
        const TModelRow& row = Deck.RowModel.Row(i);
        if (row.IsGroup || !Unsaved(i)) continue;
        if (listed == kListedRows) {
            ++more;
            continue;
        }
        const TPropLine old = ParsePropLine(Deck.SavedForm(i), mode, Deck.ScrambleKey);
        const TPropLine now = ParsePropLine(Form(i), mode, Deck.ScrambleKey);
        if (!list.empty()) list += "\r\n";
        list += row.Prop.Caption + ": " + Shortened(ValueCellText(old)) + " -> " +
                Shortened(ValueCellText(now));
        ++listed;
    }
    if (more) list += "\r\n... " + std::to_string(more) + " more";
    return list;
}

// The same path as an editor's commit: the row's record and cells, the editor that may be bound
// to the row, and then the report.
bool TDeckChanges::Apply(int index, const std::string& form, TRecord record, TRun run) {
    if (index < 0 || index >= Deck.RowModel.RowCount() || Deck.RowModel.Row(index).IsGroup)
        return false;
    const std::string before = Form(index);
    if (before == form) return false;
    // The row takes the value as an editor's commit gives it: through its object.
    TValueBox& row = Deck.Row(index);
    const TNameMode mode = Deck.FlatMode ? TNameMode::Flat : TNameMode::Split;
    const TPropLine prop = ParsePropLine(form, mode, Deck.ScrambleKey);

    std::string& now = Touched(index);
    row.ShowValue(prop);
    now = WrittenForm(index);
    if (Deck.RowModel.Row(index).Changed != Unsaved(index)) {
        Deck.RowModel.SetChanged(index, Unsaved(index));
        Deck.NotifyAccess(EVENT_OBJECT_STATECHANGE, &row);
    }
    if ((record == TRecord::Step || record == TRecord::JoinedStep) && Deck.UndoEdits)
        Edits.Record(index, before, now, ++EditNumber,
                     record == TRecord::JoinedStep ? TJoin::WithPrevious : TJoin::Alone);
    ++EditNumber;
    Mark(index);
    if (Deck.CurrentRow == &row) Deck.Editing.Refresh();
    if (record != TRecord::FromDisk && run == TRun::Alone && Deck.RowReachable(row))
        Deck.Keyboard.ScrollIntoView(row);

    const std::string name = row.Record().Prop.Name;
    TData value = ReportedValue(prop, Deck.RowModel.Row(index).Type);
    const uint64_t builds = Builds;
    Deck.ValueChanged(name, value, index);
    // A receiver may have built the rows anew.
    if (builds == Builds && run == TRun::Alone) Deck.Changed = AnyUnsaved();
    return true;
}

// Each report of the run set the changed flag; whether anything is left to save is known at its
// end, and the view goes to the row the run ended on once instead of following every row.
void TDeckChanges::EndRun(uint64_t builds, int last) {
    if (last < 0 || builds != Builds || last >= Deck.RowModel.RowCount()) return;
    if (TValueBox& row = Deck.Row(last); Deck.RowReachable(row)) Deck.Keyboard.ScrollIntoView(row);
    Deck.Changed = AnyUnsaved();
}

bool TDeckChanges::Revert(int index) {
    if (!Unsaved(index)) return false;
    Deck.CommitCurrent();
    // The commit reported an edit, whose receiver may have built the rows anew.
    if (!Unsaved(index)) return false;
    return Apply(index, Deck.SavedForm(index), TRecord::Step);
}

bool TDeckChanges::ResetRow(int index) {
    if (!NonDefault(index)) return false;
    Deck.CommitCurrent();
    if (!NonDefault(index)) return false;
    return Apply(index, DefaultForm(index), TRecord::Step);
}

bool TDeckChanges::ResetSection() {
    Deck.CommitCurrent();
    const uint64_t builds = Builds;
    int last = -1;
    for (int index = 0; index < Deck.RowModel.RowCount() && builds == Builds; ++index) {
        if (!NonDefault(index)) continue;
        if (Apply(index, DefaultForm(index), last >= 0 ? TRecord::JoinedStep : TRecord::Step,
                  TRun::Part))
            last = index;
    }
    EndRun(builds, last);
    return last >= 0;
}

// Each step of the edit, as the report of one row; a receiver that builds the rows anew ends it.
bool TDeckChanges::Undo() {
    if (!Deck.UndoEdits) return false;
    Deck.CommitCurrent();
    const uint64_t builds = Builds;
    int last = -1;
    for (const TEditStep& step : Edits.Undo())
        if (builds == Builds && Apply(step.Row, step.Before, TRecord::NoStep, TRun::Part))
            last = step.Row;
    EndRun(builds, last);
    return last >= 0;
}

bool TDeckChanges::Redo() {
    if (!Deck.UndoEdits) return false;
    Deck.CommitCurrent();
    const uint64_t builds = Builds;
    int last = -1;
    for (const TEditStep& step : Edits.Redo())
        if (builds == Builds && Apply(step.Row, step.After, TRecord::NoStep, TRun::Part))
            last = step.Row;
    EndRun(builds, last);
    return last >= 0;
}

int TDeckChanges::RowOfWindow(HWND window) const {
    for (int index : Deck.MadeRows) {
        const TPanel* panel = Deck.Rows[static_cast<size_t>(index)]->RowPanel.Get();
        const HWND own = panel ? panel->Handle() : nullptr;
        if (own && (own == window || IsChild(own, window))) return index;
    }
    return -1;
}

POINT TDeckChanges::MenuPointOf(int index) const {
    const TValueBox& row = Deck.Row(index);
    if (const TPanel* value = row.ValueCell.Get())
        return value->ClientToScreenPoint(POINT{0, Deck.Px(Deck.RowHeight)});
    if (const TScrollBox* area = Deck.RowsArea.Get()) return area->ClientToScreenPoint(POINT{0, 0});
    return POINT{0, 0};
}

void TDeckChanges::OpenMenu(int index, POINT screen) {
    if (index < 0 || index >= Deck.RowModel.RowCount() || Deck.RowModel.Row(index).IsGroup) return;
    // The menu acts on committed values: an edit in progress is reported first.
    const uint64_t built = Builds;
    Deck.CommitCurrent();
    if (built != Builds) return;
    const TNameMode mode = Deck.FlatMode ? TNameMode::Flat : TNameMode::Split;
    const std::string line = WrittenForm(index);
    const std::optional<std::string> value =
        CopiedValue(ParsePropLine(line, mode, Deck.ScrambleKey), Deck.RowModel.Row(index).Type);
    std::vector<TMenuItem> items{
        {kMenuRevert, Unsaved(index)},
        {kMenuCopyValue, value.has_value()},
        {kMenuCopyLine, true},
    };
    if (!Defaults.empty()) {
        bool anyNonDefault = false;
        for (int i = 0; i < Deck.RowModel.RowCount() && !anyNonDefault; ++i)
            anyNonDefault = NonDefault(i);
        items.push_back({kMenuResetRow, NonDefault(index)});
        items.push_back({kMenuResetSection, anyNonDefault});
    }
    const TScrollBox* area = Deck.RowsArea.Get();
    const HWND owner = area ? area->Handle() : Application().MainWindow();
    const uint64_t builds = Builds;
    const int chosen = Dialogs().PopupMenu(owner, screen, items);
    if (builds != Builds || chosen < 0) return;
    switch (chosen) {
    case 0: Revert(index); break;
    case 1: SetClipboardText(owner, *value); break;
    case 2: SetClipboardText(owner, line); break;
    case 3: ResetRow(index); break;
    case 4: ResetSection(); break;
    default: break;
    }
}

bool TDeckChanges::AreaMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (!Deck.MarkChanges && Defaults.empty()) return false;
    switch (msg) {
    case WM_CONTEXTMENU: {
        const bool byKey = lp == -1;
        if (byKey && !Deck.CurrentRow) return false;
        const int index =
            byKey ? Deck.RowIndex(*Deck.CurrentRow) : RowOfWindow(reinterpret_cast<HWND>(wp));
        if (index < 0) return false;
        TValueBox& row = Deck.Row(index);
        if (row.IsGroup()) return false;
        const uint64_t builds = Builds;
        // As in the property grids: the row clicked becomes current first.
        if (!byKey && Deck.CurrentRow != &row) Deck.MakeCurrent(row);
        if (builds != Builds) return true;
        const POINT at = byKey ? MenuPointOf(index) : POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
        OpenMenu(index, at);
        result = 0;
        return true;
    }
    case WM_SYSKEYDOWN:
        if (wp != VK_F10 || !KeyDown(VK_SHIFT) || !Deck.CurrentRow) return false;
        if (const int index = Deck.RowIndex(*Deck.CurrentRow); index >= 0)
            OpenMenu(index, MenuPointOf(index));
        result = 0;
        return true;
    case WM_KEYUP:
        if (wp != VK_APPS || !MenuKeyDown) return false;
        MenuKeyDown = false;
        result = 0;
        return true;
    default: return false;
    }
}

void TDeckChanges::AreaKey(TControl& target, int key, bool& handled) {
    if (&target != Deck.RowsArea.Get()) return;
    const bool control = KeyDown(VK_CONTROL);
    if (Deck.UndoEdits && control && (key == 'Z' || key == 'Y')) {
        handled = true;
        if (key == 'Y' || KeyDown(VK_SHIFT))
            Redo();
        else
            Undo();
        return;
    }
    if ((Deck.MarkChanges || !Defaults.empty()) && key == VK_APPS && Deck.CurrentRow) {
        handled = true;
        MenuKeyDown = true;
        const int index = Deck.RowIndex(*Deck.CurrentRow);
        if (index >= 0) OpenMenu(index, MenuPointOf(index));
    }
}

}  // namespace prefdeck
