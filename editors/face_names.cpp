/*
 * Cuts and merges enumerated face names in one pass, then sorts them. Merging, sorting and
 * SameFaceName share Lower, so they agree on case.
 */
#include "editors/face_names.h"

#include <algorithm>

namespace prefdeck {

namespace {

constexpr size_t kMaxFaceChars = 32;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Compared as unsigned, so bytes from 0x80 up sort after ASCII even where char is signed.
        return static_cast<unsigned char>(Lower(x)) < static_cast<unsigned char>(Lower(y));
    });
}

}  // namespace

bool SameFaceName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

std::vector<std::string> InstalledFaceList(const std::vector<std::string>& enumerated) {
    std::vector<std::string> faces;
    for (const std::string& each : enumerated) {
        // Without a NUL, find gives npos, the largest size_t, so min yields 32: a 40-character
        // name keeps its first 32.
        std::string name = each.substr(0, std::min(each.find('\0'), kMaxFaceChars));
        if (!faces.empty() && SameFaceName(faces.back(), name)) continue;
        faces.push_back(std::move(name));
    }
    std::stable_sort(faces.begin(), faces.end(), LessIgnoringCase);
    return faces;
}

}  // namespace prefdeck
