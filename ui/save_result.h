#pragma once
// What a save of settings came to, for the host to read: the panel's Save, the settings
// reader's Save and the host's error callback all hand over one of these. No <windows.h> here.

#include <string>

namespace prefdeck {

enum class TSaveStatus {
    Saved,            // the changed lines are in the file
    NothingToSave,    // no row changed: the file was not touched
    ReadOnly,         // the file or its folder cannot be written
    RefusedEncoding,  // the file's encoding cannot hold what would be written
    TooLarge,         // the section was refused at the load, so it is not written over
    NotReadable,      // the file could not be read at the load: it is never saved over
    IoError,          // the write itself failed (disk full, a lock, a vanished folder)
};

struct TSaveResult {
    TSaveStatus Status = TSaveStatus::NothingToSave;
    // The section had changed on disk since the load and a row changed on both sides: the
    // panel's value was written for it. Set together with Saved.
    bool ConflictNoted = false;
    // One sentence for a person: why the save failed, or what the conflict was.
    std::string Text;

    bool Ok() const { return Status == TSaveStatus::Saved || Status == TSaveStatus::NothingToSave; }
};

}  // namespace prefdeck
