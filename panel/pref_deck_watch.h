#pragma once
// TDeckWatch: edits of the settings file on disk by someone else, noticed while a section is
// shown (WatchFile). The system's change notification on the file's folder is polled from the
// window thread by a timer; the file's stamp and bytes tell its own changes from its
// neighbours' and from the panel's own saves. Rows the user has not changed take the values on
// disk at once, as what the file holds (reported like an edit, no step of the history); rows
// changed on both sides keep the user's value, are marked as conflicts and are saved as the save
// merges any row; rows added, removed or redefined on disk are shown at the next load. The
// current row waits while its editor holds an edit or has the focus. The file is only read.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/file_watch.h"

namespace prefdeck {

class THIPrefDeck;
class TTimer;

// How often the folder's notification is looked at.
inline constexpr unsigned kWatchIntervalMs = 250;
// How long the file may be away (a save by rename leaves a moment without it) before the panel
// says it is gone.
inline constexpr uint64_t kGoneAfterMs = 1500;

class TDeckWatch {
public:
    explicit TDeckWatch(THIPrefDeck& deck);
    ~TDeckWatch();
    TDeckWatch(const TDeckWatch&) = delete;
    TDeckWatch& operator=(const TDeckWatch&) = delete;

    // After every build of the rows: the file the rows were read from is watched, as it is now.
    void RowsBuilt();
    // A good save gave the file Written: that is no edit of somebody else.
    void Saved(const std::string& written);

    bool Watching() const { return Poll != nullptr; }
    // What the help area was last told of a change on disk; empty before any.
    const std::string& Note() const { return Note_; }

private:
    void Start(const std::string& path);
    void Stop();
    void Tick();
    void LookAtFile();
    void FileMissing();
    // The rows against the section as the file holds it now.
    void Reconcile();
    // The current row's editor is in use: it holds an edit, or the focus is in it or its pop-up.
    bool EditorInUse() const;
    bool ModalShown() const;
    void Tell(const std::string& note);
    void SeenFromLines();

    THIPrefDeck& Deck;
    std::unique_ptr<TTimer> Poll;
    std::unique_ptr<TFolderNotice> Notice;
    std::string Path;
    // The file at the last look: its stamp, whether it was there and its bytes.
    TFileStamp Stamp;
    bool StampKnown = false;
    bool HadFile = false;
    std::string Bytes;
    // The last look was the panel's own save: the section is taken as it now stands.
    bool OwnWrite = false;
    // The file is looked at on the next tick whatever the notification says.
    bool Recheck = false;
    // The current row's editor kept a change on disk back: the rows are looked at on each tick.
    bool Deferred = false;
    uint64_t MissingSince = 0;
    bool GoneTold = false;
    bool RowsDiffer = false;
    // Each row's line as the file held it at the last look (empty: none), and its key.
    std::vector<std::string> Seen;
    std::vector<std::string> RowKeys;
    std::vector<std::string> DiskLines;
    std::vector<std::string> DiskKeys;
    std::string Note_;
    bool Looking = false;
    uint64_t Builds = 0;
};

}  // namespace prefdeck
