#include "ui/ini_file.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/ini_merge.h"
#include "ui/ini_text.h"

namespace prefdeck {

namespace {

// The least size GetPrivateProfileSectionA starts with; it doubles while the result is cut.
constexpr DWORD kFirstReadSize = 32768;

// The file the profile functions use for Path: a bare file name lives in the Windows folder.
std::string ProfilePath(const std::string& path) {
    if (path.find_first_of("\\/:") != std::string::npos) return path;
    char folder[MAX_PATH]{};
    GetWindowsDirectoryA(folder, MAX_PATH);
    return std::string(folder) + '\\' + (path.empty() ? "win.ini" : path);
}

bool IsReadOnlyFile(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
           !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

enum class TReadResult { Read, Missing, Failed };

TReadResult ReadWholeFile(const std::string& path, std::string& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND ? TReadResult::Missing : TReadResult::Failed;
    }
    bytes.clear();
    char chunk[65536];
    DWORD got = 0;
    bool ok = true;
    while ((ok = ReadFile(file, chunk, sizeof chunk, &got, nullptr) != FALSE) && got > 0)
        bytes.append(chunk, got);
    CloseHandle(file);
    return ok ? TReadResult::Read : TReadResult::Failed;
}

// The file a name stands for: the file a symbolic link names, and what a save must know of it.
struct TTarget {
    std::string Path;
    bool Exists = false;
    DWORD Links = 1;
    DWORD Attributes = FILE_ATTRIBUTE_NORMAL;
};

TTarget ResolveTarget(const std::string& path) {
    TTarget target{path};
    HANDLE file = CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return target;
    target.Exists = true;
    std::string final(32768, '\0');
    const DWORD length = GetFinalPathNameByHandleA(file, final.data(),
                                                   static_cast<DWORD>(final.size()),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length > 0 && length < final.size()) {
        final.resize(length);
        if (final.starts_with("\\\\?\\UNC\\"))
            target.Path = "\\\\" + final.substr(8);
        else if (final.starts_with("\\\\?\\"))
            target.Path = final.substr(4);
        else
            target.Path = final;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileInformationByHandle(file, &info)) {
        target.Links = info.nNumberOfLinks;
        target.Attributes = info.dwFileAttributes;
    }
    CloseHandle(file);
    return target;
}

// Why a write failed, in the terms of a save.
TSaveStatus FailureStatus(DWORD error) {
    switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_WRITE_PROTECT:
    case ERROR_INVALID_NAME: return TSaveStatus::ReadOnly;
    default: return TSaveStatus::IoError;
    }
}

bool WriteAll(HANDLE file, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD wrote = 0;
        DWORD size = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 20));
        if (!WriteFile(file, bytes.data() + done, size, &wrote, nullptr) || wrote == 0)
            return false;
        done += wrote;
    }
    return FlushFileBuffers(file) != FALSE;
}

// The attributes a file keeps across a save; read-only files are not saved at all.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// The temporary file of a save: made anew, whatever an earlier crash left there.
class TTempFile {
public:
    explicit TTempFile(std::string path) : Path_(std::move(path)) { Remove(); }
    ~TTempFile() { Remove(); }
    TTempFile(const TTempFile&) = delete;
    TTempFile& operator=(const TTempFile&) = delete;

    const std::string& Path() const { return Path_; }
    DWORD Write(const std::string& bytes, DWORD attributes) {
        HANDLE file = CreateFileA(Path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  attributes ? attributes : FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) return GetLastError();
        const bool ok = WriteAll(file, bytes);
        const DWORD error = ok ? ERROR_SUCCESS : GetLastError();
        CloseHandle(file);
        return ok ? ERROR_SUCCESS : (error ? error : ERROR_WRITE_FAULT);
    }
    // The file has taken another name: there is nothing left to remove.
    void Gone() { Path_.clear(); }

private:
    void Remove() {
        if (Path_.empty()) return;
        SetFileAttributesA(Path_.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(Path_.c_str());
    }
    std::string Path_;
};

// Failures of ReplaceFileA that a plain move over the file does not meet: the file system or
// the system cannot replace files at all.
bool MoveMayWork(DWORD error) {
    return error == ERROR_INVALID_FUNCTION || error == ERROR_NOT_SUPPORTED ||
           error == ERROR_INVALID_PARAMETER || error == ERROR_CALL_NOT_IMPLEMENTED;
}

// A file every other name of which must see the new text: written where it is. The new text
// waits in the temporary file meanwhile, so that a crash in the middle loses nothing; a write
// that fails puts the old text back.
TSaveStatus WriteInPlace(const TTarget& target, const std::string& bytes, const std::string& old) {
    TTempFile temp(target.Path + kSaveTempSuffix);
    if (DWORD error = temp.Write(bytes, FILE_ATTRIBUTE_NORMAL)) return FailureStatus(error);
    HANDLE file = CreateFileA(target.Path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return FailureStatus(GetLastError());
    auto rewrite = [&](const std::string& text) {
        return SetFilePointer(file, 0, nullptr, FILE_BEGIN) == 0 && WriteAll(file, text) &&
               SetEndOfFile(file) && FlushFileBuffers(file);
    };
    bool ok = rewrite(bytes);
    const DWORD error = ok ? ERROR_SUCCESS : GetLastError();
    if (!ok) rewrite(old);
    CloseHandle(file);
    return ok ? TSaveStatus::Saved : FailureStatus(error);
}

// Replaces the file by one holding Bytes: a crash or a full disk leaves the old file or the new
// one, never a cut one.
TSaveStatus ReplaceWhole(const TTarget& target, const std::string& bytes) {
    TTempFile temp(target.Path + kSaveTempSuffix);
    const DWORD kept = target.Exists ? target.Attributes & kKeptAttributes : 0;
    if (DWORD error = temp.Write(bytes, kept)) return FailureStatus(error);
    if (!target.Exists) {
        if (!MoveFileExA(temp.Path().c_str(), target.Path.c_str(), MOVEFILE_WRITE_THROUGH))
            return FailureStatus(GetLastError());
        temp.Gone();
        return TSaveStatus::Saved;
    }
    if (!ReplaceFileA(target.Path.c_str(), temp.Path().c_str(), nullptr,
                      REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
        const DWORD error = GetLastError();
        if (!MoveMayWork(error)) return FailureStatus(error);
        if (!MoveFileExA(temp.Path().c_str(), target.Path.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return FailureStatus(GetLastError());
    }
    temp.Gone();
    // Not every implementation of the replace carries the attributes over.
    const DWORD now = GetFileAttributesA(target.Path.c_str());
    if (now != INVALID_FILE_ATTRIBUTES && (now & kKeptAttributes) != kept)
        SetFileAttributesA(target.Path.c_str(), (now & ~kKeptAttributes) | kept);
    return TSaveStatus::Saved;
}

// A text of one code page in another, through UTF-16; a character the other lacks becomes its
// default character.
std::string Recoded(std::string_view text, UINT from, UINT to) {
    if (text.empty()) return std::string();
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(from, 0, text.data(), static_cast<int>(text.size()),
                                    wide.data(), static_cast<int>(wide.size())));
    std::string out(wide.size() * 4, '\0');
    out.resize(WideCharToMultiByte(to, 0, wide.data(), static_cast<int>(wide.size()), out.data(),
                                   static_cast<int>(out.size()), nullptr, nullptr));
    return out;
}

// A section never takes more of the buffer than the file's bytes plus a NUL after an unended
// last line and the closing NUL, so a buffer of that size reads it in one call. That matters:
// for a while after the file was written, the profile functions read the whole file again on
// every call.
DWORD FirstReadSize(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return kFirstReadSize;
    const uint64_t size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    const uint64_t wanted = size + 16;
    if (wanted > 0x7FFFFFF0u) return 0x7FFFFFF0u;
    return std::max<DWORD>(kFirstReadSize, static_cast<DWORD>(wanted));
}

}  // namespace

TStrList TIniFile::ReadSection(std::string_view section) const {
    std::string name(section);
    std::vector<char> buffer(FirstReadSize(ProfilePath(Path_)));
    DWORD length = 0;
    for (;;) {
        length = GetPrivateProfileSectionA(name.c_str(), buffer.data(),
                                           static_cast<DWORD>(buffer.size()), Path_.c_str());
        // A block that did not fit comes back cut, with the length size - 2.
        if (length + 2 < buffer.size()) break;
        buffer.resize(buffer.size() * 2);
    }
    std::vector<std::string> lines;
    const char* p = buffer.data();
    const char* end = p + length;
    while (p < end && *p) {
        std::string line(p);
        p += line.size() + 1;
        lines.push_back(std::move(line));
    }
    return TStrList(std::move(lines));
}

std::vector<std::string> TIniFile::SectionNames() const {
    std::vector<char> buffer(kFirstReadSize);
    DWORD length = 0;
    for (;;) {
        length = GetPrivateProfileSectionNamesA(buffer.data(), static_cast<DWORD>(buffer.size()),
                                                Path_.c_str());
        if (length + 2 < buffer.size()) break;
        buffer.resize(buffer.size() * 2);
    }
    std::vector<std::string> names;
    const char* p = buffer.data();
    const char* end = p + length;
    while (p < end && *p) {
        names.emplace_back(p);
        p += names.back().size() + 1;
    }
    return names;
}

TIniReadable TIniFile::Readable() const {
    const std::string path = ProfilePath(Path_);
    // The profile functions keep the file's name in a buffer of MAX_PATH characters.
    if (path.size() >= MAX_PATH) return TIniReadable::Unreadable;
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        // A missing local folder holds no file to lose (a save says why it cannot write there);
        // a network folder that cannot be reached may hold one.
        const bool network = path.starts_with("\\\\") || path.starts_with("//");
        return error == ERROR_FILE_NOT_FOUND || (error == ERROR_PATH_NOT_FOUND && !network)
                   ? TIniReadable::Missing
                   : TIniReadable::Unreadable;
    }
    // A folder is where a file name being typed passes through: it holds no file to lose.
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return TIniReadable::Missing;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return TIniReadable::Unreadable;
    // NUL, CON and the other devices open as files do, but hold no lines.
    const DWORD type = GetFileType(file);
    CloseHandle(file);
    return type == FILE_TYPE_DISK ? TIniReadable::Readable : TIniReadable::Unreadable;
}

bool TIniFile::EraseSection(std::string_view section) {
    // Wine's profile functions write a read-only file all the same when the process may (as
    // root it may), and report success: such a file is refused before they see it.
    if (IsReadOnlyFile(ProfilePath(Path_))) return false;
    std::string name(section);
    return WritePrivateProfileStringA(name.c_str(), nullptr, nullptr, Path_.c_str()) != FALSE;
}

// NOTE: WritePrivateProfileSectionA of Wine silently drops every line without '=' (the closing
// lines "##" of groups are such lines) and rewrites the whole file without its blank lines. So
// the section is merged into the file's text here, in the form the profile functions read back.
TIniSaved TIniFile::SaveSection(const TIniSectionSave& save) {
    TIniSaved saved;
    const TTarget target = ResolveTarget(ProfilePath(Path_));
    if (IsReadOnlyFile(target.Path)) {
        saved.Status = TSaveStatus::ReadOnly;
        return saved;
    }
    std::string bytes;
    if (ReadWholeFile(target.Path, bytes) == TReadResult::Failed) {
        saved.Status = FailureStatus(GetLastError());
        return saved;
    }
    const TIniLineCodec codec{[](std::string_view line) { return Recoded(line, CP_UTF8, CP_ACP); },
                              [](std::string_view line) { return Recoded(line, CP_ACP, CP_UTF8); }};
    TIniMerge merge = MergeIniFile(bytes, save, codec);
    saved.Conflicts = std::move(merge.Conflicts);
    switch (merge.Status) {
    case TIniMergeStatus::Unchanged: saved.Status = TSaveStatus::NothingToSave; return saved;
    case TIniMergeStatus::Unicode: saved.Status = TSaveStatus::RefusedEncoding; return saved;
    case TIniMergeStatus::NulBytes:
        saved.Status = TSaveStatus::RefusedEncoding;
        saved.NulBytes = true;
        return saved;
    case TIniMergeStatus::Merged: break;
    }
    saved.Status = target.Exists && target.Links > 1 ? WriteInPlace(target, merge.Bytes, bytes)
                                                     : ReplaceWhole(target, merge.Bytes);
    if (saved.Status != TSaveStatus::Saved)
        saved.Conflicts.clear();
    else
        saved.Written = std::move(merge.Bytes);
    return saved;
}

bool TIniFile::WriteSection(std::string_view section, const TStrList& lines) {
    TIniSectionSave save;
    save.Section = std::string(section);
    const TStrList shown = ReadSection(section);
    for (const std::string& line : shown.Lines())
        save.Lines.push_back({line, std::string()});
    for (const std::string& line : lines.Lines())
        if (!line.empty()) save.Lines.push_back({std::nullopt, line});
    const TSaveStatus status = SaveSection(save).Status;
    return status == TSaveStatus::Saved || status == TSaveStatus::NothingToSave;
}

}  // namespace prefdeck
