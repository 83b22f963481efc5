#include "ui/ini_file.h"

#include <windows.h>

#include <vector>

namespace {

// The size GetPrivateProfileSectionA starts with; it doubles while the result is cut.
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

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool ok = true;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        DWORD wrote = 0;
        DWORD size = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 20));
        ok = WriteFile(file, bytes.data() + done, size, &wrote, nullptr) != FALSE && wrote > 0;
        done += wrote;
    }
    ok = ok && SetEndOfFile(file) != FALSE;
    CloseHandle(file);
    return ok;
}

bool HasByteOrderMark(const std::string& bytes) {
    return bytes.rfind("\xEF\xBB\xBF", 0) == 0 || bytes.rfind("\xFF\xFE", 0) == 0 ||
           bytes.rfind("\xFE\xFF", 0) == 0;
}

std::string Trimmed(std::string_view text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::string();
    size_t last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// Section names as the profile functions of Wine compare them: ASCII letters without regard
// to case, every other byte exactly ("Настройки" and "НАСТРОЙКИ" are two sections).
std::string Folded(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The name of the section that a line of the file opens, if it is a "[name]" line.
bool SectionHeader(std::string_view line, std::string& name) {
    std::string text = Trimmed(line);
    if (text.empty() || text[0] != '[') return false;
    size_t close = text.rfind(']');
    if (close == std::string::npos) return false;
    name = Trimmed(std::string_view(text).substr(1, close - 1));
    return true;
}

// The file's bytes with Section's content replaced by Lines; a missing section is added at the
// end. Everything outside the section stays byte for byte.
std::string WithSection(const std::string& bytes, std::string_view section,
                        const TStrList& lines) {
    std::string wanted = Folded(Trimmed(section));
    std::string body;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        body += line;
        body += "\r\n";
    }

    size_t bodyStart = std::string::npos;
    size_t bodyEnd = bytes.size();
    size_t pos = 0;
    std::string name;
    while (pos < bytes.size()) {
        size_t lf = bytes.find('\n', pos);
        size_t next = lf == std::string::npos ? bytes.size() : lf + 1;
        std::string_view line(bytes.data() + pos, next - pos);
        if (SectionHeader(line.substr(0, line.find('\n')), name)) {
            if (bodyStart != std::string::npos) {
                bodyEnd = pos;
                break;
            }
            if (Folded(name) == wanted) bodyStart = next;
        }
        pos = next;
    }

    if (bodyStart == std::string::npos) {
        std::string result = bytes;
        if (!result.empty() && result.back() != '\n') result += "\r\n";
        result += '[';
        result += Trimmed(section);
        result += "]\r\n";
        result += body;
        return result;
    }
    std::string result = bytes.substr(0, bodyStart);
    // A header on the file's last line, without a line break after it.
    if (result.back() != '\n') result += "\r\n";
    result += body;
    result += bytes.substr(bodyEnd);
    return result;
}

}  // namespace

TStrList TIniFile::ReadSection(std::string_view section) const {
    std::string name(section);
    std::vector<char> buffer(kFirstReadSize);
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

bool TIniFile::EraseSection(std::string_view section) {
    // Wine's profile functions write a read-only file all the same when the process may (as
    // root it may), and report success: such a file is refused before they see it.
    if (IsReadOnlyFile(ProfilePath(Path_))) return false;
    std::string name(section);
    return WritePrivateProfileStringA(name.c_str(), nullptr, nullptr, Path_.c_str()) != FALSE;
}

// NOTE: WritePrivateProfileSectionA of Wine silently drops every line without '=', and the
// closing lines "##" of groups are such lines. So the section is written into the file here,
// in the form the profile functions read back.
bool TIniFile::WriteSection(std::string_view section, const TStrList& lines) {
    std::string path = ProfilePath(Path_);
    if (IsReadOnlyFile(path)) return false;
    std::string bytes;
    TReadResult read = ReadWholeFile(path, bytes);
    if (read == TReadResult::Failed) return false;

    bool ok;
    if (HasByteOrderMark(bytes)) {
        // A Unicode file is left to the profile functions, which convert the text.
        std::string block;
        for (const std::string& line : lines) {
            if (line.empty()) continue;
            block += line;
            block += '\0';
        }
        block += '\0';
        block += '\0';
        std::string name(section);
        ok = WritePrivateProfileSectionA(name.c_str(), block.data(), Path_.c_str()) != FALSE;
    } else {
        ok = WriteWholeFile(path, WithSection(bytes, section, lines));
    }
    return ok;
}

bool TIniFile::ReplaceSection(std::string_view section, const TStrList& lines) {
    return EraseSection(section) && WriteSection(section, lines);
}
