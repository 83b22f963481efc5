#include "ui/file_watch.h"

#include <windows.h>

namespace prefdeck {

TFileStamp FileStampOf(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    TFileStamp stamp;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return stamp;
    stamp.Exists = true;
    stamp.Size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    stamp.Written = (static_cast<uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                    data.ftLastWriteTime.dwLowDateTime;
    return stamp;
}

// NOTE: shared for deleting too, so that an editor replacing the file by a rename is never held
// up by this read.
TFileRead ReadFileBytes(const std::string& path, std::string& bytes) {
    bytes.clear();
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
                       error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION
                   ? TFileRead::Missing
                   : TFileRead::Failed;
    }
    char chunk[65536];
    DWORD got = 0;
    bool ok = true;
    while ((ok = ReadFile(file, chunk, sizeof chunk, &got, nullptr) != FALSE) && got > 0)
        bytes.append(chunk, got);
    CloseHandle(file);
    return ok ? TFileRead::Read : TFileRead::Failed;
}

TFolderNotice::TFolderNotice(const std::string& folder) : Folder_(folder) {
    if (folder.empty()) return;
    HANDLE handle = FindFirstChangeNotificationA(
        folder.c_str(), FALSE,
        FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE);
    if (handle != INVALID_HANDLE_VALUE) Handle = handle;
}

TFolderNotice::~TFolderNotice() {
    if (Handle) FindCloseChangeNotification(static_cast<HANDLE>(Handle));
}

bool TFolderNotice::Fired() {
    if (!Handle) return false;
    if (WaitForSingleObject(static_cast<HANDLE>(Handle), 0) != WAIT_OBJECT_0) return false;
    // A handle that cannot ask again is dropped: the caller goes on by the file's stamp.
    if (!FindNextChangeNotification(static_cast<HANDLE>(Handle))) {
        FindCloseChangeNotification(static_cast<HANDLE>(Handle));
        Handle = nullptr;
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace prefdeck
