#pragma once
// THIPrefDeck: the settings panel element. Inside its sunken frame: an optional navigator of
// settings sections on the left, and a right pane with the header bar, the rows of the current
// section and the help area. The host configures it through properties, drives it through the
// work points, lets it read the data points and receives its change events.
//
// The implementation is split by topic: pref_deck.cpp (construction and points),
// pref_deck_sections.cpp (navigator), pref_deck_layout.cpp (header, rows area, help area,
// groups, scrolling), pref_deck_load.cpp (reading sections, building rows),
// pref_deck_save.cpp (writing, change tracking, named events), pref_deck_select.cpp (the
// current row and its editor), pref_deck_keys.cpp (keyboard focus and the optional keyboard
// navigation), pref_deck_filter.cpp (the optional filter box), pref_deck_tips.cpp (tooltips
// for clipped texts).

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "panel/row_plan.h"
#include "panel/save_lines.h"
#include "panel/section_model.h"
#include "rows/scramble.h"
#include "runtime/points.h"
#include "runtime/win_element.h"
#include "ui/save_result.h"
#include "ui/str_list.h"

namespace prefdeck {

class TAccessibleRows;
class TCanvas;
class TDeckRowSource;
class TEdit;
class TIconBatch;
class TImageList;
class TLabel;
class TRowSnapshot;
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
    // The most windows the whole program may hold once a section is built: a section that
    // needs more is refused. The default keeps the program well under the 10,000 window
    // handles Windows gives a process, with room for editors and dialogs.
    int WindowBudget = kDefaultWindowBudget;
    // Extras, off unless the host turns them on. KeyboardNavigation: with the rows area
    // focused, the arrows, Page Up/Down, Home and End move the current row, Left and Right fold
    // and unfold a group, Enter or F2 open the editor, Space clicks the value (a check mark
    // toggles); in an editor Enter commits and Esc puts back the value the row had when the
    // editor opened. ShowFilter: a filter box at the top of the right pane hides the rows whose
    // key, caption and description do not contain its text.
    bool KeyboardNavigation = false;
    bool ShowFilter = false;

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
    // into the section as the file holds it now; nothing changed writes nothing. A failure is
    // shown in the String-Debug box and keeps the changed flag.
    TSaveResult SaveSection(TData& data);
    // What the last save came to (NothingToSave before the first).
    const TSaveResult& LastSave() const { return LastSaveResult; }

    // ---- state, for the host and for tests
    bool IsReady() const { return Ready; }
    bool IsChanged() const { return Changed; }
    // The section last read was too large to show: no rows stand for it and it is not saved.
    bool IsSectionRefused() const { return SectionRefused; }
    // The settings file of the last read could not be read (a path too long, a network path
    // that failed, a device): the panel shows no rows of it and never saves over it.
    bool IsFileReadable() const { return !FileUnreadable; }
    TValueBox* Current() const { return CurrentRow; }
    const std::vector<std::unique_ptr<TValueBox>>& RowList() const { return Rows; }
    const TStrList& SectionLines() const { return Lines; }
    const TStrList& Keys() const { return SectionKeys; }
    const TStrList& Helps() const { return SectionHelps; }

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
    TControlRef<TEdit> FilterBox;      // with ShowFilter only
    TControlRef<TLabel> NoMatchLabel;  // in the rows area while the filter matches no row
    // The panel's one tooltip control; null until the panel is built.
    TToolTip* Tips() const { return TipControl.get(); }
    // Rows the filter leaves shown (all rows without a filter text).
    bool RowShown(const TValueBox& row) const;
    // Shown by the filter and not inside a folded group.
    bool RowReachable(const TValueBox& row) const;
    // The rows and groups of the section on show, their fold and filter state and their places
    // in the rows area; row i of the model is RowList()[i]. The windows follow it.
    const TSectionModel& Model() const { return RowModel; }
    // The model's index of a row of the section, or TSectionModel::kNoRow.
    int RowIndex(const TValueBox& row) const;

    // ---- operations the rows call back and the selection uses
    void MakeCurrent(TValueBox& row);
    void CommitCurrent();
    void ToggleGroup(TValueBox& row);
    // Makes the group containers, the rows' visibility and the fold markers what the model says,
    // in one pass while the rows area does not paint; the scroll position stays.
    void SyncGroups();
    void GroupClick(TValueBox& row);
    void ValueChanged(const std::string& name, TData& value);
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

    // pref_deck.cpp
    // The settings file as the path rule resolves the FileName data point.
    std::string SettingsPath(TData& incoming) const;
    std::string ReadFileName(TData& incoming) const;
    std::string ReadSection(TData& incoming) const;
    std::string ReadSaveQuestion(TData& incoming) const;

    // pref_deck_sections.cpp
    // Builds the section list and the navigator; false when the list is empty (the panel then
    // stays an empty frame).
    bool BuildNavigator();
    void AddNavigatorIcons();
    void ReadSectionList();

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
    void BuildRows(const TStrList& lines);
    // Takes away what a refused build made and says so.
    void RefuseSection();
    // Reads the section's lines from the file; a file that cannot be read gives none, sets
    // FileUnreadable and is reported once, until a read of it succeeds.
    TStrList ReadSettings(const std::string& path, const std::string& section);
    void ReportUnreadable(const std::string& path);

    // pref_deck_save.cpp
    void Save(TData& data);
    // Asks whether to save a changed section; Yes saves. Clears the changed flag, except when
    // the save failed: then false, and the section must stay.
    bool SavePrompt();
    // Takes the written form of every row as what the file holds for it (after a build).
    void RememberSavedForms();

    // pref_deck_keys.cpp
    // Whether the keyboard focus is the panel's to move: nowhere, gone, or inside the panel.
    bool FocusIsOurs() const;
    // Focuses the control when it is shown; else its form focuses it when next activated.
    void FocusWhenShown(TControl& control);
    void RowsAreaCreated(TScrollBox& area);
    void RowsAreaKey(TControl& target, int key, bool& handled);
    void EditorKey(int key, bool& handled);
    // The rows a key can reach, in order: shown by the filter and not folded away.
    std::vector<TValueBox*> ReachableRows() const;
    void MoveCurrent(int key);
    void ScrollIntoView(const TValueBox& row);
    void OpenEditor();
    void CancelEdit();
    void UpdateFocusCue(bool areaFocused);

    // pref_deck_filter.cpp
    void BuildFilter();
    void ApplyFilter();

    // pref_deck_tips.cpp
    void AttachRowTips();
    void AttachNavigatorTips();
    void TipFor(TControl& control, const std::string& text);
    void NavigatorTip(int x, int y);

    // pref_deck_model.cpp
    void TakeRowValue(int index);
    void RowValueReported(int index);

    // After every build of the rows: tooltips and the filter.
    void RowsBuilt();

    // pref_deck_access.cpp
    // WM_GETOBJECT of the rows area: the accessible table of the section's rows.
    bool RowsAreaMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    void DropAccessible();
    // NotifyWinEvent for a row of the rows area, or for the area itself (null).
    void NotifyAccess(DWORD event, const TValueBox* row) const;
    // The row an editor reports a value of: the current row, or else the first with the key.
    TValueBox* ReportingRow(const std::string& key) const;

    // pref_deck_select.cpp helpers
    // True while Row is one of the rows of the current section.
    bool HasRow(const TValueBox& row) const;
    void BindEditor(TValueBox& row);

    // ---- fields
    TStrList Lines;
    TStrList SectionKeys;
    TStrList SectionHelps;
    std::vector<std::unique_ptr<TValueBox>> Rows;
    TSectionModel RowModel;
    // The container of each group of the model, by group index.
    std::vector<TControlRef<TPanel>> GroupContainers;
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
    // The file last reported as unreadable, so that one failure gives one box.
    std::string UnreadableReported;

    // pref_deck_sections.cpp helpers
    bool InSectionSwitch = false;  // keeps SelectSection from re-entering itself

    // The row's value fields as they were when its editor was bound (for Esc).
    std::unique_ptr<TRowSnapshot> Opened;
    bool ChangedWhenOpened = false;
    std::unique_ptr<TToolTip> TipControl;
    // The navigator's icons while a worker thread fills their image list.
    std::unique_ptr<TImageList> NavigatorImages;
    std::unique_ptr<TIconBatch> NavigatorIcons;
    // The marker cell that shows the rows area's focus, and its own colour.
    TControlRef<TLabel> CueMarker;
    uint32_t CueColor = 0;
    // Enter went down in the rows area: its release opens the editor, so that the release does
    // not reach the editor and commit it at once.
    bool EnterOpensOnRelease = false;
    // The rows area's accessible object, made when a tool first asks, with the rows it reads.
    std::unique_ptr<TDeckRowSource> AccessSource;
    std::unique_ptr<TAccessibleRows> Accessible;
    // Counts the times the rows area gained the focus.
    unsigned AreaFocusGains = 0;
};

}  // namespace prefdeck
