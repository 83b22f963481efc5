// Loading a section into THIPrefDeck: the start-up read, the work point doLoad with its
// teardown of the old rows, and the building of rows and group containers from the lines.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "panel/editor_slots.h"
#include "panel/path_rule.h"
#include "panel/pref_deck.h"
#include "panel/row_plan.h"
#include "panel/update_lock.h"
#include "rows/value_box.h"
#include "runtime/string_debug.h"
#include "ui/app_utils.h"
#include "ui/colors.h"
#include "ui/ini_file.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"
#include "ui/wait_cursor.h"

namespace prefdeck {

namespace {

// Rows made and destroyed by a load from which on it is slow enough to show the wait cursor.
constexpr size_t kWaitCursorRows = 40;

}  // namespace

// The settings file when it exists (its section named by Section, flat mode or not), else the
// PropertyList text.
void THIPrefDeck::StartupRead() {
    TData none;
    const std::string name = ReadFileName(none);
    const std::string path = ResolveSettingsPath(name, ProgramFolder());
    TData noSectionData;
    LoadedSection = ReadSection(noSectionData);
    if (FileExists(path)) {
        LoadedPath = path;
        Lines = ReadSettings(name, path, LoadedSection);
    } else {
        // The rows are the file's to be: a save writes them all.
        LoadedPath.clear();
        Lines.SetText(PropertyList);
        // A network path that fails is not even seen: its rows are the PropertyList, and the
        // file is never saved over all the same.
        CheckReadable(name, path);
    }
    if (FileUnreadable) ReportUnreadable(path);
}

bool THIPrefDeck::CheckReadable(const std::string& name, const std::string& path) {
    TIniReadable readable = TIniFile(path).Readable();
    // The path rule puts the program folder before a network name: missing there, the file
    // cannot be read as it was named.
    if (readable == TIniReadable::Missing && name.starts_with("\\\\"))
        readable = TIniReadable::Unreadable;
    FileUnreadable = readable == TIniReadable::Unreadable;
    if (!FileUnreadable) UnreadableReported.clear();
    return !FileUnreadable;
}

TStrList THIPrefDeck::ReadSettings(const std::string& name, const std::string& path,
                                   const std::string& section) {
    return CheckReadable(name, path) ? TIniFile(path).ReadSection(section) : TStrList();
}

// A name being typed passes through many that cannot be read (a network name, a long path, a
// device): they get one box, not one per key.
void THIPrefDeck::ReportUnreadable(const std::string& path) {
    const std::string& last = UnreadableReported;
    const bool typedOn = !last.empty() && (path.starts_with(last) || last.starts_with(path));
    UnreadableReported = path;
    if (typedOn) return;
    if (OnSaveError) {
        const std::function<void(const TSaveResult&)> handler = OnSaveError;
        handler(TSaveResult{TSaveStatus::NotReadable, false, kFileUnreadable + path});
        return;
    }
    ShowStringDebug(kFileUnreadable + path);
}

// Tears the rows down completely (rows, editors, the rows area with the group containers) and
// builds them anew in a fresh, hidden rows area. The old windows all go with the old area in
// one call, after the rows and the editors have gone as objects, in that order; the old area
// waits for that, hidden and out of reach, until the new section is painted.
void THIPrefDeck::Load(TData& data) {
    TPanel* pane = RightPane.Get();
    TScrollBox* oldArea = RowsArea.Get();
    if (!pane || !oldArea) return;
    DropOldRowsArea();

    Lines = TStrList();
    const std::string name = ReadFileName(data);
    const std::string path = ResolveSettingsPath(name, ProgramFolder());
    const std::string section = FlatMode ? std::string(kFlatSection) : ReadSection(data);
    Lines = ReadSettings(name, path, section);
    LoadedPath = path;
    LoadedSection = section;
    const bool focusOurs = FocusIsOurs();
    TWaitCursor busy(static_cast<size_t>(Lines.Count()) + MadeRows.size() >= kWaitCursorRows
                         ? TBusy::Yes
                         : TBusy::No);

    {
        TUpdateLock lock(oldArea->Handle());
        oldArea->Hide();
        Ready = false;

        TControl::TBulkTeardown oneCall(*oldArea);
        CurrentRow = nullptr;
        Rows.clear();
        MadeRows.clear();
        RowModel.Clear();
        ResetRowWindows(0);
        EditorSlots().EmptyAll();
        DropAccessible();
        OldRowsArea = *oldArea;
    }

    CreateRowsArea(TVisibility::Hidden);
    TScrollBox& area = *RowsArea;
    bool marginsPosted = false;
    {
        TUpdateLock lock(area.Handle());
        marginsPosted = BuildRows(Lines);
    }
    // Without the message that brings the margins nothing would take the old area away.
    if (!marginsPosted) DropOldRowsArea();

    area.Show();
    // A load leaves a focus outside the panel where it is (a file name being typed).
    if (focusOurs) FocusWhenShown(area);
    area.InvalidateAll();

    Ready = true;
    SyncNameWidths();
    pane->Show();
    CurrentRow = nullptr;
    RowsBuilt();
    // Said once the panel stands again: the box runs a message loop of its own.
    if (FileUnreadable) ReportUnreadable(path);
}

// Which lines make rows, their markers, group membership and group ends come from the row plan;
// this only makes the row objects, each on its value record in the model. One set-up serves
// every row, changed between them. The rows in view take their windows all at once at the end,
// where the model puts them, with the name column's width already in the name cells; the
// band's margins above and below come once the message loop runs.
//
// A section whose rows in view the system could not hold is refused before anything is built:
// their windows would take the program over its window budget. When the system refuses a window all
// the same, what was built goes again. Either way the rows area stays empty.
bool THIPrefDeck::BuildRows(const TStrList& lines) {
    TScrollBox* area = RowsArea.Get();
    if (!area) return false;
    SectionRefused = false;
    ++BuildSerial;
    // What the file holds for each row is its line until a save or an edit on disk says more.
    SavedForms.Clear();
    const TSectionPlan plan = PlanRows(lines.Lines());
    RowModel.Build(lines.Lines(), plan, Px(RowHeight), FlatMode ? TNameMode::Flat : TNameMode::Split,
                   ScrambleKey);
    ResetRowWindows(plan.GroupCount);
    Reach = TBandReach::View;
    const int needed =
        BandWindowCount(RowModel, BandAround(0, area->ClientRect().Height(), Reach));
    if (!area->HasWindow() || !WindowsFit(needed)) {
        RefuseSection();
        return false;
    }

    TValRec& rec = RowSetUp;
    rec = TValRec();
    PropertySetUp.reset();
    TitleSetUp.reset();
    rec.Parent = TControlRef<TControl>(RowsArea.Get());
    rec.LineColor = ColorToRGB(LineColor);
    rec.GroupColor = ColorToRGB(GroupColor);
    rec.RowColor = ColorToRGB(RowColor);
    rec.RowHeight = Px(RowHeight);
    rec.Dpi = PanelDpi;
    rec.OnSelect = [this](TValueBox& row) { Extras.SelectByClick(row); };
    rec.OnGroupToggle = [this](TValueBox& row) { ToggleGroup(row); };
    rec.FlatMode = FlatMode;
    rec.Resizable = Resizable;
    rec.ScrambleKey = ScrambleKey;
    rec.Extras = Extras.RowExtras();
    rec.Texts = Extras.RowTexts();
    // What a list row's value cell shows is the panel's text; the model read the built-in one.
    if (rec.Texts && rec.Texts->ListMark != kListMark)
        for (int i = 0; i < RowModel.RowCount(); ++i) {
            TRowRecord& record = RowModel.Record(i);
            const TValueTypeInfo* type = record.ShownType();
            if (!RowModel.Row(i).IsGroup && type && type->Cell == TCellText::ListMark)
                record.ValueText = rec.Texts->ListMark;
        }
    // Objects are made for the rows that get windows, and for those asked for.
    Rows.resize(static_cast<size_t>(RowModel.RowCount()));

    TControl::TWindowBatch windows(*area);
    {
        TControl::TLayoutSuspension oneLayout(*area);
        area->SetPlacedContent(RowModel.ContentHeight());
        PlaceRows();
    }
    if (!windows.Finish()) {
        RefuseSection();
        return false;
    }
    return PostMarginFill();
}

void THIPrefDeck::ResetRowWindows(int groups) {
    GroupContainers.assign(static_cast<size_t>(std::max(groups, 0)), TControlRef<TPanel>());
    ContainerStrips.assign(static_cast<size_t>(std::max(groups, 0)), TRowBand{});
    Windowed.clear();
    LiveGroups.clear();
    // Their windows go with the rows area or were destroyed with its children.
    SpareRows.clear();
    SpareTitles.clear();
}

void THIPrefDeck::RefuseSection() {
    SectionRefused = true;
    SavedForms.Clear();
    CurrentRow = nullptr;
    Rows.clear();
    MadeRows.clear();
    RowModel = TSectionModel();
    ResetRowWindows(0);
    if (TScrollBox* area = RowsArea.Get()) {
        while (area->ChildCount() > 0)
            area->DestroyChild(*area->Child(area->ChildCount() - 1));
    }
    ShowStringDebug(SectionTooLarge);
}

}  // namespace prefdeck
