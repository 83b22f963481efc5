#include "ui/font_faces.h"

#include <windows.h>

namespace prefdeck {

namespace {

int CALLBACK AddFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM data) {
    auto* faces = reinterpret_cast<std::vector<std::string>*>(data);
    faces->emplace_back(font->lfFaceName, strnlen(font->lfFaceName, LF_FACESIZE));
    return 1;
}

}  // namespace

std::vector<std::string> ScreenFontFaces() {
    std::vector<std::string> faces;
    HDC screen = GetDC(nullptr);
    if (!screen) return faces;
    EnumFontsA(screen, nullptr, AddFace, reinterpret_cast<LPARAM>(&faces));
    ReleaseDC(nullptr, screen);
    return faces;
}

}  // namespace prefdeck
