#include "editors/editor_text.h"

namespace prefdeck {

std::vector<std::string> ChoiceItems(std::string_view list) {
    // The list reads as lines once every ',' is a line break; a line break of the value itself
    // ends an item as well.
    std::string lines;
    for (char ch : list) {
        if (ch == ',')
            lines += "\r\n";
        else
            lines += ch;
    }
    std::vector<std::string> items;
    size_t start = 0;
    for (size_t end; (end = lines.find("\r\n", start)) != std::string::npos; start = end + 2)
        items.push_back(lines.substr(start, end - start));
    if (start < lines.size()) items.push_back(lines.substr(start));
    return items;
}

namespace {

// 'C:\x', 'C:x', '\\server\x' and '\x' name their place themselves.
bool IsAbsolutePath(std::string_view path) {
    return (path.size() >= 2 && path[1] == ':') ||
           (!path.empty() && (path[0] == '\\' || path[0] == '/'));
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithFolded(std::string_view text, std::string_view prefix) {
    if (prefix.size() > text.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (LowerAscii(text[i]) != LowerAscii(prefix[i])) return false;
    return true;
}

}  // namespace

TDialogStart DialogStartAt(std::string_view value, std::string_view base) {
    if (value.empty()) return {};
    const std::string full =
        IsAbsolutePath(value) ? std::string(value) : std::string(base) + std::string(value);
    const size_t slash = full.find_last_of("\\/");
    if (slash == std::string::npos) return {std::string(), full};
    return {full.substr(0, slash + 1), full.substr(slash + 1)};
}

std::string KeepRelative(std::string_view picked, std::string_view value, std::string_view base) {
    if (value.empty() || IsAbsolutePath(value) || base.empty() || picked.size() <= base.size() ||
        !StartsWithFolded(picked, base))
        return std::string(picked);
    return std::string(picked.substr(base.size()));
}

}  // namespace prefdeck
