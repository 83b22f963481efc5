// pd_disk_edit: another process that edits a settings file while a panel shows it, as a text
// editor or a second program would.
//
//   pd_disk_edit.exe write TARGET SOURCE     TARGET gets SOURCE's bytes, written in place
//   pd_disk_edit.exe replace TARGET SOURCE   SOURCE's bytes go to a new file beside TARGET,
//                                            which ReplaceFileA puts in its place (an editor's
//                                            save by rename)
//   pd_disk_edit.exe delete TARGET
//
// Exit code 0 when done, 1 when the file system refused, 2 for a wrong command line.
#include <windows.h>

#include <cstring>
#include <string>

namespace {

bool ReadAll(const char* path, std::string& bytes) {
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got > 0)
        bytes.append(chunk, got);
    CloseHandle(file);
    return true;
}

bool WriteAll(const std::string& path, const std::string& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD put = 0;
    const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr) &&
                    put == bytes.size();
    return CloseHandle(file) && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "delete") == 0) return DeleteFileA(argv[2]) ? 0 : 1;
    if (argc != 4) return 2;
    std::string bytes;
    if (!ReadAll(argv[3], bytes)) return 1;
    const std::string target = argv[2];
    if (std::strcmp(argv[1], "write") == 0) return WriteAll(target, bytes) ? 0 : 1;
    if (std::strcmp(argv[1], "replace") == 0) {
        const std::string fresh = target + ".new";
        if (!WriteAll(fresh, bytes)) return 1;
        if (ReplaceFileA(target.c_str(), fresh.c_str(), nullptr, 0, nullptr, nullptr)) return 0;
        return MoveFileExA(fresh.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
    }
    return 2;
}
