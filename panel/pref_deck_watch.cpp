// Edits of THIPrefDeck's settings file on disk: the watch of its folder, the look at the file,
// and the rows following it or kept over it.
#include "panel/pref_deck_watch.h"

#include <windows.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "panel/pref_deck.h"
#include "panel/save_lines.h"
#include "rows/prop_line.h"
#include "rows/value_box.h"
#include "rows/value_text.h"
#include "ui/flag_guard.h"
#include "ui/ini_file.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"
#include "ui/timer.h"

namespace prefdeck {

namespace {

std::string Replaced(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// The line's written form as a fresh row would have it.
std::string NormalForm(const TPropLine& prop, TNameMode mode, const std::string& key) {
    return FormatPropLine(prop, TRowText{prop.Caption, ValueCellText(prop)}, mode, key);
}

// The keys of the lines that make rows, in order.
std::vector<std::string> KeysOf(const std::vector<std::string>& lines, TNameMode mode) {
    std::vector<std::string> keys;
    for (const std::string& line : lines)
        if (std::string key = RowLineKey(line, mode); !key.empty()) keys.push_back(std::move(key));
    return keys;
}

// The key of each row as RowLineKey reads it from the row's line, taken from the model's parse.
std::vector<std::string> RowKeysOf(const TSectionModel& model) {
    std::vector<std::string> keys;
    keys.reserve(static_cast<size_t>(model.RowCount()));
    for (int i = 0; i < model.RowCount(); ++i) {
        const TModelRow& row = model.Row(i);
        keys.push_back(row.IsGroup ? std::string(kGroupMark) + row.Prop.Name : row.Prop.Name);
    }
    return keys;
}

}  // namespace

TDeckWatch::TDeckWatch(THIPrefDeck& deck) : Deck(deck) {}

TDeckWatch::~TDeckWatch() = default;

void TDeckWatch::RowsBuilt() {
    ++Builds;
    Deferred = false;
    RowsDiffer = false;
    MissingSince = 0;
    GoneTold = false;
    OwnWrite = false;
    if (!Deck.WatchFile || Deck.LoadedPath.empty() || Deck.SectionRefused ||
        Deck.FileUnreadable) {
        Stop();
        return;
    }
    Start(Deck.LoadedPath);
    SeenFromLines();
    DiskLines = Deck.Lines.Lines();
    // The lines on disk are the lines read: their keys are the rows' own, without a parse.
    RowKeys = RowKeysOf(Deck.RowModel);
    DiskKeys.clear();
    for (const std::string& key : RowKeys)
        if (!key.empty()) DiskKeys.push_back(key);
    Stamp = FileStampOf(Path);
    StampKnown = true;
    HadFile = ReadFileBytes(Path, Bytes) == TFileRead::Read;
    Recheck = false;
}

void TDeckWatch::SeenFromLines() {
    Seen.clear();
    Seen.reserve(static_cast<size_t>(Deck.RowModel.RowCount()));
    const std::vector<std::string>& lines = Deck.Lines.Lines();
    for (int i = 0; i < Deck.RowModel.RowCount(); ++i) {
        const int line = Deck.RowModel.Row(i).LineIndex;
        const auto at = static_cast<size_t>(line);
        Seen.push_back(line >= 0 && at < lines.size() ? lines[at] : std::string());
    }
}

// NOTE: what the file now holds is compared with what was written at the next look, not here:
// somebody may write the file between the save and this call.
void TDeckWatch::Saved(const std::string& written) {
    if (!Deck.WatchFile) return;
    if (!Watching() || Path != Deck.LoadedPath) {
        Start(Deck.LoadedPath);
        SeenFromLines();
        RowKeys = RowKeysOf(Deck.RowModel);
    } else {
        SeenFromLines();
    }
    Bytes = written;
    HadFile = true;
    StampKnown = false;
    OwnWrite = true;
    Recheck = true;
    MissingSince = 0;
    GoneTold = false;
}

void TDeckWatch::Start(const std::string& path) {
    Path = path;
    const std::string folder = FolderOf(path);
    if (!Notice || Notice->Folder() != folder) Notice = std::make_unique<TFolderNotice>(folder);
    if (!Poll) {
        Poll = std::make_unique<TTimer>(kWatchIntervalMs, TTimerMode::Repeating);
        Poll->OnTimer = [this] { Tick(); };
        Poll->Start();
    }
}

void TDeckWatch::Stop() {
    Poll.reset();
    Notice.reset();
    Path.clear();
    Seen.clear();
    RowKeys.clear();
    DiskLines.clear();
    DiskKeys.clear();
}

// A modal dialog (the save prompt, a font or file dialog) runs its own message loop with the
// panel's window disabled: the rows do not change under it.
bool TDeckWatch::ModalShown() const {
    const TControl* frame = Deck.Control();
    if (!frame || !frame->Handle()) return true;
    const HWND root = GetAncestor(frame->Handle(), GA_ROOT);
    return root && !IsWindowEnabled(root);
}

void TDeckWatch::Tick() {
    if (Looking || !Deck.Ready || ModalShown()) return;
    TFlagGuard looking(Looking);
    const bool notified = Notice && Notice->Watching();
    const bool fired = notified && Notice->Fired();
    // Without a notification the file is looked at by its stamp on every tick.
    if (fired || Recheck || !notified) LookAtFile();
    if (Deferred && Watching()) Reconcile();
}

void TDeckWatch::LookAtFile() {
    const TFileStamp stamp = FileStampOf(Path);
    if (!stamp.Exists) return FileMissing();
    if (StampKnown && stamp == Stamp && !Recheck && HadFile && MissingSince == 0) return;
    std::string bytes;
    switch (ReadFileBytes(Path, bytes)) {
    case TFileRead::Read: break;
    case TFileRead::Missing: return FileMissing();
    case TFileRead::Failed: Recheck = true; return;
    }
    Recheck = false;
    MissingSince = 0;
    GoneTold = false;
    Stamp = stamp;
    StampKnown = true;
    const bool same = HadFile && bytes == Bytes;
    const bool own = std::exchange(OwnWrite, false);
    HadFile = true;
    if (same && !own) return;
    // After the panel's own save the rows it wrote match; a row somebody else changed just
    // before or after it still shows.
    Bytes = std::move(bytes);
    DiskLines = TIniFile(Path).ReadSection(Deck.LoadedSection).Lines();
    // Lines the save itself wrote back or added are no rows added on disk.
    if (same) DiskKeys = KeysOf(DiskLines, Deck.FlatMode ? TNameMode::Flat : TNameMode::Split);
    Reconcile();
    Deck.Finder.FileChanged();
}

// A save by rename leaves a moment without the file: it is gone only when it stays away.
void TDeckWatch::FileMissing() {
    Recheck = true;
    const uint64_t now = GetTickCount64();
    if (MissingSince == 0) MissingSince = now;
    if (GoneTold || !HadFile || now - MissingSince < kGoneAfterMs) return;
    GoneTold = true;
    HadFile = false;
    Bytes.clear();
    Tell(Deck.DiskGoneText);
}

bool TDeckWatch::EditorInUse() const {
    if (Deck.HoldsEdit()) return true;
    const HWND focus = GetFocus();
    const TScrollBox* area = Deck.RowsArea.Get();
    const TControl* frame = Deck.Control();
    if (!focus || !area || !frame) return false;
    if (focus == area->Handle()) return false;
    if (IsChild(area->Handle(), focus)) return true;
    // A pop-up of the editor (the colour pop-up, the list window) is a window of its own.
    const HWND root = GetAncestor(frame->Handle(), GA_ROOT);
    const HWND focusRoot = GetAncestor(focus, GA_ROOT);
    DWORD process = 0;
    GetWindowThreadProcessId(focus, &process);
    return focusRoot != root && process == GetCurrentProcessId() &&
           GetWindow(focusRoot, GW_OWNER) != nullptr;
}

// NOTE: a row is matched by its key with the first line of that key, as a load would show it;
// Seen holds what the file held for it at the last look, so only what changed since is taken.
void TDeckWatch::Reconcile() {
    const TNameMode mode = Deck.FlatMode ? TNameMode::Flat : TNameMode::Split;
    std::map<std::string, const std::string*> firstLine;
    for (const std::string& line : DiskLines)
        if (std::string key = RowLineKey(line, mode); !key.empty()) firstLine.emplace(key, &line);
    std::vector<std::string> keys = KeysOf(DiskLines, mode);
    bool rowsChanged = keys != DiskKeys;
    DiskKeys = std::move(keys);
    Deferred = false;

    int taken = 0, conflicts = 0;
    const uint64_t builds = Builds;
    std::vector<std::string> lines = Deck.Lines.Lines();
    bool linesChanged = false;
    const size_t count =
        std::min({Seen.size(), RowKeys.size(), static_cast<size_t>(Deck.RowModel.RowCount())});
    for (size_t i = 0; i < count && builds == Builds; ++i) {
        const auto found = firstLine.find(RowKeys[i]);
        const std::string disk = found == firstLine.end() ? std::string() : *found->second;
        if (disk == Seen[i]) continue;
        const int index = static_cast<int>(i);
        const TModelRow& row = Deck.RowModel.Row(index);
        if (disk.empty() || row.IsGroup) {
            rowsChanged = true;
            Seen[i] = disk;
            continue;
        }
        const TPropLine prop = ParsePropLine(disk, mode, Deck.ScrambleKey);
        if (prop.TypeRead != row.Prop.ValueType) {
            rowsChanged = true;
            Seen[i] = disk;
            continue;
        }
        if (Deck.CurrentRow && Deck.RowIndex(*Deck.CurrentRow) == index && EditorInUse()) {
            Deferred = true;
            continue;
        }
        Seen[i] = disk;
        const std::string form = Deck.Changes.FormWithValue(index, prop);
        if (NormalForm(prop, mode, Deck.ScrambleKey) != form) rowsChanged = true;
        if (Deck.Changes.Unsaved(index) && Deck.Changes.Form(index) != form) {
            Deck.Changes.KeepOverDisk(index, form);
            ++conflicts;
            continue;
        }
        // What the file now holds is what the next save finds on disk for the row.
        if (static_cast<size_t>(row.LineIndex) < lines.size()) {
            lines[static_cast<size_t>(row.LineIndex)] = disk;
            linesChanged = true;
        }
        if (Deck.Changes.TakeFromDisk(index, form)) ++taken;
    }
    // A receiver of a report built the rows anew: they hold the file as it is now.
    if (builds != Builds) return;
    if (linesChanged) Deck.Lines = TStrList(std::move(lines));
    const bool firstRowsNote = rowsChanged && !RowsDiffer;
    RowsDiffer |= rowsChanged;
    if (taken == 0 && conflicts == 0 && !firstRowsNote) return;
    std::string note;
    if (taken || conflicts)
        note = Replaced(Replaced(Deck.DiskValuesText, "%taken", std::to_string(taken)),
                        "%conflicts", std::to_string(conflicts));
    if (RowsDiffer) note += (note.empty() ? "" : " ") + Deck.DiskRowsText;
    Tell(note);
}

void TDeckWatch::Tell(const std::string& note) {
    Note_ = note;
    if (TLabel* help = Deck.HelpLabel.Get()) help->SetText(note);
}

}  // namespace prefdeck
