#pragma once
// Noticing that one file changed on disk: the system's change notification on the file's folder,
// which a caller polls from its own thread (no second thread), and what tells the file's changes
// from those of its neighbours: its size, last write time and bytes. No <windows.h> here.

#include <cstdint>
#include <string>

namespace prefdeck {

// What the file system says of a file without reading it.
struct TFileStamp {
    bool Exists = false;
    uint64_t Size = 0;
    uint64_t Written = 0;  // the last write time, in the system's 100 ns ticks

    bool operator==(const TFileStamp&) const = default;
};

TFileStamp FileStampOf(const std::string& path);

enum class TFileRead : uint8_t { Read, Missing, Failed };
// The whole file; a file that is not there (or is being replaced at this moment) is Missing.
TFileRead ReadFileBytes(const std::string& path, std::string& bytes);

// The change notification of a folder for names, sizes and last writes of the files in it. It
// owns the system's handle. A folder that cannot be watched (gone, a network share that refuses)
// leaves it without one: Watching() is false and the caller looks at the file by its stamp.
class TFolderNotice {
public:
    explicit TFolderNotice(const std::string& folder);
    ~TFolderNotice();
    TFolderNotice(const TFolderNotice&) = delete;
    TFolderNotice& operator=(const TFolderNotice&) = delete;

    bool Watching() const { return Handle != nullptr; }
    const std::string& Folder() const { return Folder_; }
    // Something changed in the folder since the last call; asks for the next change at once.
    // Never waits.
    bool Fired();

private:
    std::string Folder_;
    void* Handle = nullptr;
};

// The folder of a file path, with its last '\' or '/'; empty for a bare name.
std::string FolderOf(const std::string& path);

}  // namespace prefdeck
