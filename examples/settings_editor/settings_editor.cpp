#include "examples/settings_editor/settings_editor.h"

#include <utility>

#include "runtime/command_line.h"
#include "ui/dialogs.h"
#include "ui/ini_file.h"

using namespace prefdeck;

namespace {

constexpr const char* kClassName = "PDSettingsEditor";
constexpr const char* kProgramTitle = "PrefDeck settings editor";
constexpr WORD kSaveCommand = 1001;

const char* EditorClass() {
    static const char* name = [] {
        WNDCLASSA wc{};
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = &DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hIcon = LoadIconA(GetModuleHandleA(nullptr), "ASMA");
        wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = kClassName;
        RegisterClassA(&wc);
        return kClassName;
    }();
    return name;
}

std::string BaseName(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FullPath(const std::string& name) {
    char buffer[MAX_PATH * 4];
    const DWORD length = GetFullPathNameA(name.c_str(), sizeof(buffer), buffer, nullptr);
    return length > 0 && length < sizeof(buffer) ? std::string(buffer, length) : name;
}

}  // namespace

bool HasSectionList(const std::string& path) {
    return TIniFile(path).ReadSection("SectionList").Count() > 0;
}

TSettingsEditor::TSettingsEditor(std::string path) : Path_(std::move(path)) {
    Deck_.SetFile(Path_);
    Deck_.SetFlat(!HasSectionList(Path_));
    Deck_.Set("SectionsWidth", 280);
    Deck_.OnChange = [this](const TPrefDeckChange&) { RefreshTitle(); };
}

TSettingsEditor::~TSettingsEditor() {
    if (Wnd) DestroyWindow(Wnd);
    if (Keys) DestroyAcceleratorTable(Keys);
}

bool TSettingsEditor::Open(int show) {
    Wnd = CreateWindowExA(0, EditorClass(), Title(false).c_str(), WS_OVERLAPPEDWINDOW,
                          CW_USEDEFAULT, CW_USEDEFAULT, 760, 480, nullptr, nullptr,
                          GetModuleHandleA(nullptr), nullptr);
    if (!Wnd) return false;
    SetWindowLongPtrA(Wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrA(Wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
    ACCEL save{FCONTROL | FVIRTKEY, 'S', kSaveCommand};
    Keys = CreateAcceleratorTableA(&save, 1);
    // The panel is built before the window shows, so a shown window always answers.
    Deck_.Create(Wnd);
    ShowWindow(Wnd, show);
    UpdateWindow(Wnd);
    return true;
}

bool TSettingsEditor::TranslateKeys(MSG& msg) {
    if (!Wnd) return false;
    if (Keys && TranslateAcceleratorA(Wnd, Keys, &msg) != 0) return true;
    return Deck_.PreTranslate(msg);
}

std::string TSettingsEditor::Title(bool changed) const {
    return (changed ? "*" : "") + BaseName(Path_) + " - " + kProgramTitle;
}

void TSettingsEditor::RefreshTitle() {
    const bool changed = Deck_.IsChanged();
    if (!Wnd || changed == TitleChanged) return;
    TitleChanged = changed;
    SetWindowTextA(Wnd, Title(changed).c_str());
}

void TSettingsEditor::Save() {
    Deck_.Save();
    RefreshTitle();
}

bool TSettingsEditor::MayClose() {
    Deck_.Commit();
    RefreshTitle();
    if (!Deck_.IsChanged()) return true;
    const std::string question = "Save the changes to " + BaseName(Path_) + "?";
    switch (Dialogs().Message(Wnd, question, kProgramTitle, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: Save(); return !Deck_.IsChanged();
    case IDNO: return true;
    default: return false;
    }
}

LRESULT CALLBACK TSettingsEditor::Procedure(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* editor = reinterpret_cast<TSettingsEditor*>(GetWindowLongPtrA(wnd, GWLP_USERDATA));
    return editor ? editor->Handle(msg, wp, lp) : DefWindowProcA(wnd, msg, wp, lp);
}

LRESULT TSettingsEditor::Handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_COMMAND:
        if (LOWORD(wp) == kSaveCommand && HIWORD(wp) == 1) {
            Save();
            return 0;
        }
        break;
    case WM_CLOSE:
        if (MayClose()) DestroyWindow(Wnd);
        return 0;
    case WM_DESTROY:
        Wnd = nullptr;
        PostQuitMessage(0);
        return 0;
    default: break;
    }
    return DefWindowProcA(Wnd, msg, wp, lp);
}

int RunSettingsEditor(const char* commandLine) {
    std::string path = FirstArgument(commandLine ? commandLine : "");
    if (path.empty()) {
        TFileDialogOptions options;
        options.Title = "Open a settings file";
        options.Filter = "Settings files|*.ini|All files|*.*";
        options.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
        std::optional<std::string> chosen = Dialogs().OpenFile(options);
        if (!chosen) return 0;
        path = *chosen;
    }
    TSettingsEditor editor(FullPath(path));
    if (!editor.Open()) return 1;
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (editor.TranslateKeys(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
        editor.RefreshTitle();
    }
    return 0;
}
