#include "ui/ini_file.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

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

// Writes the new file beside the old one and moves it over the old one: a crash or a full disk
// leaves the old file or the new one, never a cut one.
bool WriteFileAtomically(const std::string& path, const std::string& bytes) {
    size_t slash = path.find_last_of("\\/");
    std::string folder = slash != std::string::npos          ? path.substr(0, slash + 1)
                         : path.size() > 1 && path[1] == ':' ? path.substr(0, 2)
                                                             : std::string(".");
    char temp[MAX_PATH]{};
    if (GetTempFileNameA(folder.c_str(), "pdk", 0, temp) == 0) return false;
    HANDLE file =
        CreateFileA(temp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    bool ok = file != INVALID_HANDLE_VALUE;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        DWORD wrote = 0;
        DWORD size = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 20));
        ok = WriteFile(file, bytes.data() + done, size, &wrote, nullptr) != FALSE && wrote > 0;
        done += wrote;
    }
    if (file != INVALID_HANDLE_VALUE) {
        ok = FlushFileBuffers(file) != FALSE && ok;
        CloseHandle(file);
    }
    ok = ok && MoveFileExA(temp, path.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
    if (!ok) DeleteFileA(temp);
    return ok;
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
// the section is written into the file's text here, in the form the profile functions read back.
TIniWrite TIniFile::RewriteSection(std::string_view section, const TStrList& read,
                                   const TStrList& written) {
    std::string path = ProfilePath(Path_);
    if (IsReadOnlyFile(path)) return TIniWrite::Failed;
    std::string bytes;
    TReadResult result = ReadWholeFile(path, bytes);
    if (result == TReadResult::Failed) return TIniWrite::Failed;
    const TIniEncoding encoding = DetectIniEncoding(bytes);
    if (encoding == TIniEncoding::Utf16) return TIniWrite::Unicode;
    // The file names its sections in its own encoding.
    const bool utf8 = encoding == TIniEncoding::Utf8;
    const std::string fileSection = utf8 ? Recoded(section, CP_ACP, CP_UTF8) : std::string(section);
    if (IniSectionHoldsNul(std::string_view(bytes).substr(utf8 ? 3 : 0), fileSection))
        return TIniWrite::NulBytes;
    std::string text;
    if (utf8) {
        const TIniLineCodec codec{
            [](std::string_view line) { return Recoded(line, CP_UTF8, CP_ACP); },
            [](std::string_view line) { return Recoded(line, CP_ACP, CP_UTF8); }};
        std::optional<std::string> recoded =
            RewriteIniSection(bytes, section, read.Lines(), written.Lines(), codec);
        if (!recoded) return TIniWrite::Unicode;
        text = std::move(*recoded);
    } else {
        text = RewriteIniSection(bytes, section, read.Lines(), written.Lines());
    }
    return WriteFileAtomically(path, text) ? TIniWrite::Written : TIniWrite::Failed;
}

bool TIniFile::WriteSection(std::string_view section, const TStrList& lines) {
    return RewriteSection(section, TStrList(), lines) == TIniWrite::Written;
}

}  // namespace prefdeck
