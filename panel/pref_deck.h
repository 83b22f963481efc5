#pragma once
// THIPrefDeck: the settings panel element. Inside its sunken frame: an optional navigator of
// settings sections on the left, and a right pane with the header bar, the rows of the current
// section and the help area. The host configures it through properties, drives it through the
// work points, lets it read the data points and receives its change events.
//
// THIPrefDeck itself keeps its properties, its points, the initialisation, loading, saving and
// the state every topic shares: pref_deck.cpp (construction and points), pref_deck_layout.cpp
// (header, rows area, help area, groups, scrolling), pref_deck_load.cpp (reading sections,
// building rows), pref_deck_save.cpp (writing, change tracking, named events),
// pref_deck_select.cpp (the current row), pref_deck_model.cpp (the section model and the one
// pass that makes the windows follow it), pref_deck_access.cpp (assistive tools). Each further
// topic is a type of its own that the panel holds, with its state: TDeckNavigator
// (pref_deck_sections.h), TDeckEditing (the editor binding, pref_deck_select.h), TDeckKeys (the
// keyboard navigation, pref_deck_keys.h), TDeckFilter (the filter box, pref_deck_filter.h) and
// TDeckTips (tooltips for clipped texts, pref_deck_tips.h). A new extra is a new such type.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "panel/pref_deck_extras.h"
#include "panel/pref_deck_changes.h"
#include "panel/pref_deck_filter.h"
#include "panel/pref_deck_find.h"
#include "panel/pref_deck_keys.h"
#include "panel/pref_deck_sections.h"
#include "panel/pref_deck_select.h"
#include "panel/pref_deck_tips.h"
#include "panel/pref_deck_watch.h"
#include "panel/row_band.h"
#include "panel/row_list.h"
#include "panel/row_plan.h"
#include "panel/save_lines.h"
#include "panel/section_model.h"
#include "rows/row_look.h"
#include "rows/value_box.h"
#include "rows/scramble.h"
#include "runtime/points.h"
#include "runtime/win_element.h"
#include "ui/dpi.h"
#include "ui/save_result.h"
#include "ui/str_list.h"

namespace prefdeck {

class TAccessibleRows;
class TCanvas;
class TDeckRowSource;
class TSectionSource;
class TEdit;
class TLabel;
class TToolTip;
class TListView;
class TPanel;
class TScrollBox;
class TSplitter;
class TTimer;
class TValueBox;

// The INI sections the panel reads besides the settings sections: the section list, and the
// one section flat mode keeps its settings in, whatever the Section data point says.
inline constexpr const char* kSectionListSection = "SectionList";
inline constexpr const char* kFlatSection = "Property";
// What the String-Debug box says of a section the panel refuses to show.
inline constexpr const char* kSectionTooLarge = "The section is too large to show";
// What the String-Debug box says, before the path, of a settings file that cannot be read.
inline constexpr const char* kFileUnreadable = "The settings file could not be read: ";

class THIPrefDeck : public THIWin {
public:
    explicit THIPrefDeck(TControl* parent);
    ~THIPrefDeck() override;

    // ---- properties, as the host's scheme sets them
    std::string Captions;  // "name caption;value caption"
    bool ShowHeader = true;
    bool ShowHelp = true;
    std::string PropertyList;  // first rows when the settings file does not exist
    uint32_t LineColor = 0x808080;
    int HeaderHeight = 22;
    uint32_t RowColor = clBtnFace;
    uint32_t GroupColor = 0xF0F0F0;
    int RowHeight = 20;
    uint32_t HelpColor = 0xF0FBFF;
    int HelpHeight = 40;
    uint32_t HeaderColor = clBtnFace;
    uint32_t GroupFontColor = 0x000080;
    bool FlatMode = false;
    int NameWidth = 0;  // 39 or less: half the right pane
    bool Resizable = true;
    std::string FileName;
    std::string Section;  // also the current section key
    bool GradientHeader = true;
    std::string SectionList;
    bool ShowSections = true;
    int SectionsWidth = 120;
    std::string SaveQuestion;  // "caption,question"
    // The key of the password scramble, the same for reading and writing.
    std::string ScrambleKey = std::string(kDefaultScrambleKey);
    // The most windows the whole program may hold once the rows in view have theirs: a section
    // whose band of rows in view needs more is refused, an unfold that does stays folded. The
    // default keeps the program well under the 10,000 window handles Windows gives a process,
    // with room for editors and dialogs.
    int WindowBudget = kDefaultWindowBudget;
    // Extras, off unless the host turns them on. KeyboardNavigation: with the rows area
    // focused, the arrows, Page Up/Down, Home and End move the current row, Left and Right fold
    // and unfold a group, Enter or F2 open the editor, Space clicks the value (a check mark
    // toggles); in an editor Enter commits and Esc puts back the value the row had when the
    // editor opened. ShowFilter: a filter box at the top of the right pane hides the rows whose
    // key, caption and description do not contain its text.
    bool KeyboardNavigation = false;
    bool ShowFilter = false;
    // More extras, each off unless the host turns it on (pref_deck_extras.cpp):
    // OneClickEdit: the first click on a value of a row that is not current acts at once (the
    // check mark toggles, the pop-up opens, a list drops, a box takes the caret at the click).
    bool OneClickEdit = false;
    // EscapeCloses: Esc closes the colour pop-up, the list window and a dropped face list
    // without a change and gives the focus back to the rows.
    bool EscapeCloses = false;
    // ScrollCloses: a scroll of the rows closes the colour pop-up or the calendar of the current
    // row without a change, as a drop-down closes when what it drops from moves away.
    bool ScrollCloses = false;
    // ListArrowsMove: the arrows move the highlight of a dropped colour or face list; Enter or
    // a click picks, Esc closes it unchanged.
    bool ListArrowsMove = false;
    // KeyboardEditors: the colour pop-up's parts take Tab and the arrows, the date and time
    // pickers select their first field, the face list fits its names and shows the face.
    bool KeyboardEditors = false;
    // CaretStays: the number box keeps the caret and selection where the user put them.
    bool CaretStays = false;
    // TypedPaths: file and folder boxes take a typed path with Enter; the dialogs open at the
    // value, and a pick beside a relative value stays relative.
    bool TypedPaths = false;
    // ListWindowButtons: the list window has OK and Cancel, Ctrl+Enter is OK, Esc cancels; a
    // String row's list window shows its line breaks.
    bool ListWindowButtons = false;
    // FilterUnfolds: a match in a folded group unfolds it while the filter holds; the filter
    // box shows a cue text and the "nothing matches" text stands with the rows' margins.
    bool FilterUnfolds = false;
    // FocusOnTab: the rows area taken with Tab makes a row current and shows the focus at once;
    // a row scrolled into view is shown whole.
    bool FocusOnTab = false;
    // ModernLooks: swatches have a one-pixel frame; the navigator has no sideways scroll bar
    // (a clipped title ends in an ellipsis).
    bool ModernLooks = false;
    // MarkChanges: a row changed since the last load or save has its name in bold; its context
    // menu (right click, the Menu key, Shift+F10) offers "Revert", "Copy value" and "Copy
    // line"; the save prompt lists the changed rows. UndoEdits: Ctrl+Z and Ctrl+Y (Ctrl+Shift+Z)
    // in the rows area step through the committed edits of the section until it is saved or
    // another section is built (pref_deck_changes.h).
    bool MarkChanges = false;
    bool UndoEdits = false;
    // DefaultsFile: a second settings file with the same sections (the one the program ships);
    // a row whose value differs from the one it holds there has its name underlined, and the
    // row's menu offers "Reset to default" and "Reset section to defaults". Empty: none.
    std::string DefaultsFile;
    // WatchFile: while a section is shown, an edit of its file on disk by somebody else is
    // noticed within a second; the rows the user has not changed take the values on disk, the
    // others keep the user's value and show a conflict mark; the help area says what happened
    // (pref_deck_watch.h). The file is only read.
    bool WatchFile = false;
    // FindAllSections: the filter box (or, without ShowFilter, a box of its own) finds in every
    // section of the file: the navigator shows each section's hits, Ctrl+F focuses the box, F3,
    // Shift+F3 and Enter in the box go to the next and previous hit (pref_deck_find.h).
    bool FindAllSections = false;
    // Turns every extra above on or off at once, KeyboardNavigation and ShowFilter included.
    void SetExtras(bool on);

    // ---- texts the panel shows, in the program's ANSI code page
    std::string ListMark = "[Список]";
    std::string ListWindowTitle = "Редактор списка строк";
    std::string FileDialogTitle = "Выберите файл";
    std::string NumberRefused = "No";
    std::string FilterCue = "Filter";  // the filter box's cue text (FilterUnfolds); empty: none
    std::string NothingMatches = "nothing matches";
    std::string SectionListIncomplete = "The list of sections in the settings panel is incomplete";
    std::string SectionTooLarge = kSectionTooLarge;
    std::string SectionError = "Error";
    // What the help area says of an edit on disk (WatchFile): %taken and %conflicts are counts.
    std::string DiskValuesText = "%taken rows took the values on disk, %conflicts conflicts.";
    std::string DiskRowsText = "The rows of the section changed on disk; the next load shows them.";
    std::string DiskGoneText = "The settings file is gone from disk; a save writes it again.";
    // The find's texts: the cue of a box that only finds, what the help area says when a step
    // goes round the end or the beginning of the file, and when nothing anywhere is found.
    std::string FindCue = "Find in all sections";
    std::string FindWrapped = "Passed the last hit: continued from the first";
    std::string FindWrappedBack = "Passed the first hit: continued from the last";
    std::string FindNothing = "Not found in any section";

    // ---- data points, each read with its property as fallback
    struct TDataPoints {
        TDataPoint FileName;
        TDataPoint Section;
        TDataPoint SaveQuestion;
    } DataPoints;

    // ---- event points, fired in this order after each reported value change
    TEventPoint onChangeName;   // string: the row's key
    TEventPoint onChangeValue;  // the new value
    TEventPoint onChange;       // no data

    // ---- work points
    TWorkPoint doLoad{[this](TData& data, int) { Load(data); }};
    TWorkPoint doSave{[this](TData& data, int) { Save(data); }};
    TWorkPoint doShowHeader{[this](TData& data, int) { ShowHeaderBar(data); }};
    TWorkPoint doShowHelp{[this](TData& data, int) { ShowHelpArea(data); }};

    void Init() override;

    // The save of doSave: the rows changed since the load (or the last good save) are merged
    // into the section as the file holds it now; nothing changed writes nothing. A failure
    // keeps the changed flag and is shown in the String-Debug box, or handed to OnSaveError
    // instead when the host set it (as is a settings file that could not be read at the load,
    // with NotReadable).
    TSaveResult SaveSection(TData& data);
    // What the last save came to (NothingToSave before the first).
    const TSaveResult& LastSave() const { return LastSaveResult; }
    std::function<void(const TSaveResult&)> OnSaveError;

    // ---- state, for the host and for tests
    bool IsReady() const { return Ready; }
    // The DPI the panel is laid out for: its window's, taken when it is built. Every size
    // property above is a figure for 96 DPI, scaled by it.
    int Dpi() const { return PanelDpi; }
    // Lays the built panel out again for another DPI, in place: the rows, the current row, an
    // open editor, folds, the filter and the changes stay. The panel's window calls it when
    // the system moves it to a screen of another DPI.
    void SetDpi(int dpi);
    bool IsChanged() const { return Changed; }
    // The current row's editor holds a value that differs from the row's, which the next
    // commit writes into the row and reports.
    bool HoldsEdit() const;
    // The section last read was too large to show: no rows stand for it and it is not saved.
    bool IsSectionRefused() const { return SectionRefused; }
    // The settings file of the last read could not be read (a path too long, a network path
    // that failed, a device): the panel shows no rows of it and never saves over it.
    bool IsFileReadable() const { return !FileUnreadable; }
    TValueBox* Current() const { return CurrentRow; }
    // Row i of the model as an object: made from the model's record on its first use, it lives
    // until the rows are built again, so a pointer to it holds that long.
    TValueBox& Row(int index) const;
    // Every row of the section as Row gives it, in model order.
    TRowList RowList() const { return TRowList(*this); }
    // How many rows have an object now.
    int RowObjectCount() const { return static_cast<int>(MadeRows.size()); }
    const TStrList& SectionLines() const { return Lines; }
    const TStrList& Keys() const { return Sections.Keys(); }
    const TStrList& Helps() const { return Sections.Helps(); }

    // ---- changes (MarkChanges, UndoEdits); row indices as in Model()
    // The row's written form differs from the one the file holds.
    bool RowUnsaved(int index) const { return Changes.Unsaved(index); }
    // Sets the row back to what the file holds, as an edit: false when it holds that already.
    bool RevertRow(int index) { return Changes.Revert(index); }
    bool UndoEdit() { return Changes.Undo(); }
    bool RedoEdit() { return Changes.Redo(); }
    const TEditHistory& EditHistory() const { return Changes.History(); }
    // The defaults file holds a value other than the row's.
    bool RowNonDefault(int index) const { return Changes.NonDefault(index); }
    bool ResetRowToDefault(int index) { return Changes.ResetRow(index); }
    bool ResetSectionToDefaults() { return Changes.ResetSection(); }
    // ---- edits on disk (WatchFile)
    // The row was changed on disk and in the panel, and keeps the panel's value.
    bool RowConflict(int index) const { return Changes.Conflict(index); }
    bool WatchingFile() const { return Watch.Watching(); }
    // What the help area was last told of an edit on disk; empty before any.
    const std::string& DiskNote() const { return Watch.Note(); }

    // ---- find in every section (FindAllSections)
    // The hit rows of each navigator section, the section shown as edited; empty while the
    // box holds no text.
    std::vector<std::vector<int>> FindHitsBySection() { return Finder.Hits(); }
    bool FindNext() { return Finder.Step(TFindDirection::Next); }
    bool FindPrevious() { return Finder.Step(TFindDirection::Previous); }
    // Ctrl+F and F3 pressed in another control of the panel's window, as the program's loop
    // hands them on; true when the find took the key.
    bool TakeWindowKey(const MSG& msg) { return Finder.WindowKey(msg); }

    // ---- the panel's windows; the host and tests read them, only the panel sets them
    TControlRef<TListView> Navigator;
    TControlRef<TPanel> RightPane;
    TControlRef<TPanel> HeaderBar;
    TControlRef<TLabel> NameCaption;
    TControlRef<TLabel> ValueCaption;
    TControlRef<TPanel> HelpArea;
    TControlRef<TLabel> HelpLabel;
    TControlRef<TSplitter> HeaderSplitter;
    TControlRef<TSplitter> HelpSplitter;
    TControlRef<TScrollBox> RowsArea;
    // The rows area of the section before, hidden, while the new section is painted: its windows
    // go in one call once it is, or at once when the window budget wants them back.
    TControlRef<TScrollBox> OldRowsArea;
    TControlRef<TEdit> FilterBox;      // with ShowFilter only
    TControlRef<TLabel> NoMatchLabel;  // in the rows area while the filter matches no row
    // The panel's one tooltip control; null until the panel is built.
    TToolTip* Tips() const { return Tooltips.Control(); }
    // Rows the filter leaves shown (all rows without a filter text).
    bool RowShown(const TValueBox& row) const;
    // Shown by the filter and not inside a folded group.
    bool RowReachable(const TValueBox& row) const;
    // The rows and groups of the section on show, their fold and filter state and their places
    // in the rows area; row i of the model is RowList()[i]. The windows follow it.
    const TSectionModel& Model() const { return RowModel; }
    // The model's index of a row of the section, or TSectionModel::kNoRow.
    int RowIndex(const TValueBox& row) const;
    // The type entry the model found for the row at build; none for titles and rows of no section.
    const TValueTypeInfo* RowType(const TValueBox& row) const;

    // ---- operations the rows call back and the selection uses
    void MakeCurrent(TValueBox& row);
    void CommitCurrent();
    void ToggleGroup(TValueBox& row);
    // Makes the fold markers, the content height and the windows of the rows in view what the
    // model says, in one pass while the rows area does not paint; the scroll position stays.
    enum class TSyncRows : uint8_t { All, GroupsOnly };
    void SyncGroups(TSyncRows rows = TSyncRows::All);
    void GroupClick(TValueBox& row);
    // Row: the row that reports, when the caller knows it; otherwise it is found by its key.
    void ValueChanged(const std::string& name, TData& value, int row = TSectionModel::kNoRow);
    int ScrollPos() const;
    void ScrollTo(int position);
    // Runs the section switch for the navigator's selected item.
    void SelectSection();
    void PublishValues();

protected:
    void MouseWheel(const TWheelArgs& args) override;
    bool MessageHook(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
    void DblClick(const TMouseArgs& args) override;

private:
    friend class TDeckRowSource;
    friend class TSectionSource;
    friend class TDeckNavigator;
    friend class TDeckEditing;
    friend class TDeckKeys;
    friend class TDeckFilter;
    friend class TDeckTips;
    friend class TDeckChanges;
    friend class TDeckExtras;
    friend class TDeckWatch;
    friend class TDeckFind;

    // pref_deck.cpp
    // The settings file as the path rule resolves the FileName data point.
    std::string SettingsPath(TData& incoming) const;
    std::string ReadFileName(TData& incoming) const;
    std::string ReadSection(TData& incoming) const;
    std::string ReadSaveQuestion(TData& incoming) const;

    // pref_deck_layout.cpp
    void BuildHeaderAndHelp();
    void CreateRowsArea(TVisibility visibility);
    void SetNameWidth(int width);
    void SyncNameWidths();
    void RowNameResized(TControl& cell);
    void BindRowNameResize(TValueBox& row);
    void PaintCaption(TControl& label, TCanvas& canvas);
    void ShowHeaderBar(TData& data);
    void ShowHelpArea(TData& data);

    // pref_deck_load.cpp
    void StartupRead();
    void Load(TData& data);
    // True when the message that brings the band's margins is on its way.
    bool BuildRows(const TStrList& lines);
    // No row has windows, no group a container; room for the groups of a new build.
    void ResetRowWindows(int groups);
    // Takes away what a refused build made and says so.
    void RefuseSection();
    // Sets FileUnreadable for the settings file named Name, at Path after the path rule.
    bool CheckReadable(const std::string& name, const std::string& path);
    // The section's lines; a file that cannot be read gives none.
    TStrList ReadSettings(const std::string& name, const std::string& path,
                          const std::string& section);
    // The String-Debug box for a file that cannot be read, once for each file until a read
    // succeeds.
    void ReportUnreadable(const std::string& path);

    // pref_deck_save.cpp
    void Save(TData& data);
    // Keeps a failed save's result and hands it to OnSaveError, or shows it in the box.
    TSaveResult ReportSaveFailure(const TSaveResult& result);
    // Asks whether to save a changed section; Yes saves. Clears the changed flag, except when
    // the save failed: then false, and the section must stay.
    bool SavePrompt();
    // The written form of the row as its record holds it now.
    std::string RecordForm(int index) const;
    // The written form of the row as the file holds it: as saved, or else as its line was read.
    std::string SavedForm(int index) const;

    // pref_deck_keys.cpp
    // Whether the keyboard focus is the panel's to move: nowhere, gone, or inside the panel.
    bool FocusIsOurs() const;
    // Focuses the control when it is shown; else its form focuses it when next activated.
    void FocusWhenShown(TControl& control);

    // pref_deck_model.cpp
    // The object of row i when it has one; no object is made.
    TValueBox* RowObject(int index) const;
    bool IsRealised(int index) const;
    // An editor wrote the row's record and its cells, and is about to report the value.
    void RowValueReported(int index);

    // pref_deck_rows_in_view.cpp
    // Gives the rows of the band around the visible part their windows, takes them from the
    // rows that left it, and stands every window where the model puts it.
    void PlaceRows();
    // Gives a row its windows wherever it stands (until it leaves the band without being
    // current); false when the window budget does not allow them.
    bool RealiseRow(TValueBox& row);
    void DressRow(TValueBox& row);
    // The band of the rows area as far as it reaches now.
    TRowBand CurrentBand(TBandReach reach) const;
    // Row i stands in the band as far as it reaches now.
    bool InBand(int index) const;
    // The windows the next pass would make for the band as it stands now (or as it would with
    // its margins).
    int WindowsToRealise() const;
    int WindowsToRealise(TBandReach reach) const;
    // A load builds the rows in view; their margins come with a message the rows area gets once
    // the message loop runs. A margin that would not fit the window budget is not built.
    // False when no message was posted.
    bool PostMarginFill();
    bool MarginMessage(UINT msg, WPARAM wp);
    void DropOldRowsArea();
    // The program's windows and More more stay within the window budget, the old rows area's
    // given back first where that is what it takes.
    bool WindowsFit(int more);
    void FillMargins();
    void ReleaseRow(TValueBox& row, TScrollBox& area, size_t spareLimit);
    // The windows no row took in a pass go out of sight.
    void HideSpareRows();
    // Destroys the windows rows gave up (their sizes are for another DPI).
    void DropSpareRows();

    // After every build of the rows: tooltips and the filter.
    void RowsBuilt();

    // pref_deck_contrast.cpp
    // The colours the panel paints in: its colour properties, or the system colours while high
    // contrast is on.
    struct TDeckLook {
        TRowLook Row;
        uint32_t Pane = 0;
        uint32_t Header = 0;
        uint32_t HeaderText = 0;
        uint32_t Help = 0;
        uint32_t Text = 0;
    };
    enum class TCurrentLook : uint8_t { Current, Left };
    TDeckLook Look() const;
    bool FollowContrast();
    void PaintInLook();
    void PaintRowsInLook();
    void PaintCurrentName(TValueBox& row, TCurrentLook current);

    // pref_deck_access.cpp
    // WM_GETOBJECT of the rows area: the accessible table of the section's rows.
    bool RowsAreaMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    void DropAccessible();
    // WM_GETOBJECT of the navigator: its sections as a list, each with its description.
    bool NavigatorMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    void DropSectionsAccessible();
    // NotifyWinEvent for a row of the rows area, or for the area itself (null).
    void NotifyAccess(DWORD event, const TValueBox* row) const;
    // The same by model row; -1 for the area.
    void NotifyAccessAt(DWORD event, int index) const;
    // The row an editor reports a value of: the current row, or else the first with the key;
    // kNoRow when none has it.
    int ReportingRow(const std::string& key) const;
    // The boxes, lists and pickers of the row's editor tell assistive tools the row's caption
    // as their name; a control is named once and keeps it while the editor moves between rows.
    void NameEditorWindows(TValueBox& row);

    // pref_deck_select.cpp helpers
    // True while Row is one of the rows of the current section.
    bool HasRow(const TValueBox& row) const;

    // A 96-DPI figure at the panel's DPI.
    int Px(int figure) const { return Scaled(figure, PanelDpi); }

    // ---- fields
    int PanelDpi = kBaseDpi;
    TStrList Lines;
    // Before the rows: each row refers to its record in the model.
    TSectionModel RowModel;
    // The row objects, by model row: null for a row none was asked for yet. Objects are a cache
    // of the model and the set-up, made by the const accessors too.
    mutable std::vector<std::unique_ptr<TValueBox>> Rows;
    // The rows that have an object, in the order they got it.
    mutable std::vector<int> MadeRows;
    // What every row object of the build is set up with; Row fills in the row's own part.
    TValRec RowSetUp;
    // The part of RowSetUp the row objects of a build share, made on the first row of each
    // kind: property rows, and group titles (which take the group click).
    mutable std::shared_ptr<TValRec> PropertySetUp, TitleSetUp;
    // The container of each group of the model, by group index, while the group has windows,
    // and the strip of the content it covers then.
    std::vector<TControlRef<TPanel>> GroupContainers;
    std::vector<TRowBand> ContainerStrips;
    // The rows that have windows and the groups that have containers, in order.
    std::vector<int> Windowed;
    std::vector<int> LiveGroups;
    // Windows rows gave up, hidden in the rows area, for the rows that enter the band.
    std::vector<TRowWindowSet> SpareRows;
    std::vector<TRowWindowSet> SpareTitles;
    // A row being given its windows out of the band.
    int ArrivingRow = TSectionModel::kNoRow;
    // How far the band reaches: the view alone from a build until its margins are made.
    TBandReach Reach = TBandReach::WithMargins;
    unsigned BuildSerial = 0;
    bool PlacingRows = false;
    TValueBox* CurrentRow = nullptr;
    bool Ready = false;
    std::unique_ptr<TTimer> PublishTimer;
    bool Changed = false;
    bool SectionRefused = false;
    // The file and section the rows were read from (no file: PropertyList), the written form
    // of each row as that file holds it, and what the last save came to.
    std::string LoadedPath;
    std::string LoadedSection;
    TSavedForms SavedForms;
    TSaveResult LastSaveResult;
    bool FileUnreadable = false;
    // The file last reported as unreadable; empty after a read that was not refused.
    std::string UnreadableReported;

    // The rows area's accessible object, made when a tool first asks, with the rows it reads.
    std::unique_ptr<TDeckRowSource> AccessSource;
    std::unique_ptr<TAccessibleRows> Accessible;
    std::unique_ptr<TSectionSource> SectionsSource;
    std::unique_ptr<TAccessibleRows> SectionsAccessible;
    // The editor controls that answer with the current row's caption.
    std::vector<TControlRef<TControl>> NamedEditors;
    // Counts the times the rows area gained the focus.
    unsigned AreaFocusGains = 0;
    // The panel is painted in the system colours of high contrast.
    bool Contrast = false;

    // ---- the topics
    TDeckNavigator Sections{*this};
    TDeckEditing Editing{*this};
    TDeckKeys Keyboard{*this};
    TDeckFilter Filter{*this};
    TDeckTips Tooltips{*this};
    TDeckExtras Extras{*this};
    TDeckChanges Changes{*this};
    TDeckWatch Watch{*this};
    TDeckFind Finder{*this};
};

}  // namespace prefdeck
