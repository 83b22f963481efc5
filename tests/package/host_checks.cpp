// What a host program checks of the library without a person: its window keeps its character
// set with the panel in it, the desktop is refused, its settings read at start through the
// reader (the README's reader lines and every type), and a failed save reaches OnError. The
// findings go to checks.txt and errors.txt in the current folder, one a line.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <prefdeck/prefdeck.h>
#include <prefdeck/prefdeck_settings.h>

void ReadStartSettings(int& width, COLORREF& back);
int HostNamesValue();

namespace {

using namespace prefdeck;

// Filled by the window procedure and read in CheckWindow. SendMessage to a window of the same
// thread returns after the procedure has run, so no waiting is needed.
std::vector<WPARAM> g_Chars;

// Notes the character code and still passes the message on, so the window otherwise behaves like a
// default one.
LRESULT CALLBACK CheckProcedure(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_CHAR) g_Chars.push_back(wp);
    return DefWindowProc(wnd, msg, wp, lp);
}

// The switch has no default label, which lets a compiler warn when a status is added without a
// name. The "?" covers values outside the enumeration.
const char* StatusName(TPrefDeckSaveStatus status) {
    switch (status) {
    case TPrefDeckSaveStatus::Saved: return "Saved";
    case TPrefDeckSaveStatus::NothingToSave: return "NothingToSave";
    case TPrefDeckSaveStatus::ReadOnly: return "ReadOnly";
    case TPrefDeckSaveStatus::RefusedEncoding: return "RefusedEncoding";
    case TPrefDeckSaveStatus::TooLarge: return "TooLarge";
    case TPrefDeckSaveStatus::NotReadable: return "NotReadable";
    case TPrefDeckSaveStatus::IoError: return "IoError";
    }
    return "?";
}

// The separator goes before every item but the first, so an empty list gives an empty string and a
// single item stays bare.
std::string Joined(const std::vector<std::string>& items, const char* separator) {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i)
        text += (i ? separator : "") + items[i];
    return text;
}

// Keeps a text of several lines on one line of the findings: "a", a line break and "b" become
// "a|b". Each pass removes one pair, so the loop ends.
std::string Crlf(std::string text) {
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;)
        text.replace(at, 2, "|");
    return text;
}

void CheckWindow(std::ofstream& out) {
    WNDCLASS wc{};
    wc.lpfnWndProc = &CheckProcedure;
    wc.hInstance = GetModuleHandle(nullptr);
    wc.lpszClassName = TEXT("PrefDeckChecks");
    RegisterClass(&wc);
    HWND wnd = CreateWindowEx(0, wc.lpszClassName, TEXT("checks"), WS_OVERLAPPEDWINDOW, 0, 0, 400,
                              300, nullptr, nullptr, wc.hInstance, nullptr);
    // Taken before the panel exists, as the value to compare with. It depends on the build,
    // because the class is registered through the macros that follow the UNICODE setting.
    const bool before = IsWindowUnicode(wnd) != FALSE;
    {
        // The inner block limits the panel's life: it is gone when the character set is checked
        // for the last time, while the window still exists.
        TPrefDeck deck;
        deck.SetFile("settings.ini");
        out << "panel created " << deck.Create(wnd) << "\n";
        out << "window unicode " << before << " " << (IsWindowUnicode(wnd) != FALSE) << "\n";
        // Omega, "Japan", a-umlaut and Zhe: only Zhe is in code page 1251.
        const wchar_t* title = L"\u03A9-\u65E5\u672C-\u00E4-\u0416";
        SetWindowTextW(wnd, title);
        wchar_t back[32]{};
        GetWindowTextW(wnd, back, 32);
        SendMessageW(wnd, WM_CHAR, 0x03A9, 1);
        // Only a Unicode window can hold all these characters. In an ANSI window the text passes
        // through a code page, so the comparison would say nothing about the panel.
        if (before) {
            out << "text whole " << (std::wstring(back) == title) << "\n";
            out << "char whole " << (g_Chars == std::vector<WPARAM>{0x03A9}) << "\n";
        }
        // Prints 1 when Create returned false for the desktop window.
        out << "desktop refused " << !TPrefDeck().Create(GetDesktopWindow()) << "\n";
    }
    out << "window unicode after the panel " << (IsWindowUnicode(wnd) != FALSE) << "\n";
    DestroyWindow(wnd);
}

void CheckReader(std::ofstream& out) {
    int width = 0;
    COLORREF back = 0;
    ReadStartSettings(width, back);
    out << "readme width " << width << " back is the button face "
        << (back == GetSysColor(COLOR_BTNFACE)) << "\n";

    TPrefDeckSettings settings("settings.ini");
    out << "sections " << Joined(settings.Sections(), ",") << "\n";
    std::vector<std::string> keys;
    // Gives each key as name:type, which shows the file's order and the recognised types in one
    // line.
    for (const TPrefDeckKey& key : settings.Keys("Main"))
        keys.push_back(key.Key + ":" + key.TypeName);
    out << "keys " << Joined(keys, ",") << "\n";
    char real[32];
    std::snprintf(real, sizeof real, "%g", settings.ReadReal("Main", "Zoom"));
    out << "real " << real << "\n";
    out << "flag " << settings.ReadFlag("Main", "Flag") << "\n";
    out << "text " << Crlf(settings.ReadText("Main", "Title")) << "\n";
    out << "lines " << Joined(settings.ReadLines("Main", "Paths"), ";") << "\n";
    out << "choice " << settings.ReadChoice("Main", "Level") << " "
        << settings.ReadChoiceText("Main", "Level") << "\n";
    const TPrefDeckFont font = settings.ReadFont("Main", "Font");
    // The int casts make the stream write numbers even where a field is a byte-sized type, which
    // it would print as a character.
    out << "font " << font.Name << " " << int(font.Size) << " " << int(font.Style) << " "
        << font.Color << " " << int(font.CharSet) << "\n";
    const SYSTEMTIME day = settings.ReadSystemTime("Main", "Start");
    out << "date " << settings.ReadDate("Main", "Start") << " " << day.wDay << "." << day.wMonth
        << "." << day.wYear << "\n";
    // The time is a fraction of a day: 0.5 * 86400 is 43200 seconds, or noon. Adding 0.5 before
    // the cut to long rounds to the nearest second.
    out << "time " << long(settings.ReadTime("Main", "At") * 86400 + 0.5) << "\n";
    out << "paths " << settings.ReadPath("Main", "Log") << " " << settings.ReadPath("Main", "In")
        << " " << settings.ReadPath("Main", "Dir") << "\n";
    out << "password " << settings.ReadPassword("Main", "Pass") << "\n";
    // The fallback -5 can be told apart from a stored 0.
    out << "missing " << settings.ReadInt("Main", "Missing", -5) << "\n";

    // Tries a key that exists and one that does not, so the line shows both answers of WriteInt.
    out << "write " << settings.WriteInt("Main", "Width", 1024) << " "
        << settings.WriteInt("Main", "Missing", 1) << "\n";
    // Saves twice in a row: the first call follows the change to Width, the second finds no change
    // made since.
    out << "save " << StatusName(settings.Save().Status) << " "
        << StatusName(settings.Save().Status) << "\n";
    // A new reader loads the file again, so the number comes from what was saved and not from the
    // first reader's memory.
    out << "reread " << TPrefDeckSettings("settings.ini").ReadInt("Main", "Width") << "\n";
}

// Global because the panel is created in one function and saved in another, and has to live in
// between.
TPrefDeck g_ErrorDeck;
std::vector<TPrefDeckSaveResult> g_Errors;

}  // namespace

// Returns 0 whatever the checks find; the results are only in the file. The window check comes
// first because the reader check changes settings.ini.
int RunHostChecks() {
    std::ofstream out("checks.txt", std::ios::binary);
    CheckWindow(out);
    CheckReader(out);
    out << "host names " << HostNamesValue() << "\n";
    return 0;
}

// The panel of "/onerror": every failed save reaches the host, and no box is shown.
void CreateErrorPanel(HWND window) {
    g_ErrorDeck.SetFile("settings.ini");
    // Set before Create, so the handler is already in place when the panel starts working.
    g_ErrorDeck.OnError = [](const TPrefDeckSaveResult& error) { g_Errors.push_back(error); };
    g_ErrorDeck.Create(window);
}

void SaveErrorPanel() {
    // The same failure arrives twice, as the return value and through OnError. The lines below
    // compare the two, after making sure that the handler was called at all.
    const TPrefDeckSaveResult result = g_ErrorDeck.Save();
    std::ofstream out("errors.txt", std::ios::binary);
    out << "result " << StatusName(result.Status) << "\n";
    out << "errors " << g_Errors.size() << "\n";
    if (!g_Errors.empty())
        out << "same " << (g_Errors[0].Status == result.Status && g_Errors[0].Text == result.Text)
            << "\n";
    // Shows whether the panel still counts its edits as unsaved after this attempt.
    out << "changed " << g_ErrorDeck.IsChanged() << "\n";
}
