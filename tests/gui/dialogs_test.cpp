// The dialog seam: what tests install answers in order and records every call; the real
// dialogs are only reached when nothing is installed.
#include "ui/dialogs.h"
#include "tests/gui/scripted_dialogs.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

using namespace prefdeck;

namespace {

// The value is only compared and recorded by the scripted dialogs, so it need not name a real
// window; the test that opens real dialogs does not use it.
HWND FakeOwner() { return reinterpret_cast<HWND>(0x1234); }

// Each override has its own block, because its end is what puts the previous dialogs back: closing
// the inner one must bring back outer, not the Win32 dialogs. Each script is declared before the
// override that points to it and so outlives it.
TEST(Dialogs, OverrideIsInstalledForItsLifetimeAndNests) {
    EXPECT_EQ(&Dialogs(), &Win32Dialogs());
    TScriptedDialogs outer;
    {
        TDialogsOverride installOuter(outer);
        EXPECT_EQ(&Dialogs(), &outer);
        TScriptedDialogs inner;
        {
            TDialogsOverride installInner(inner);
            EXPECT_EQ(&Dialogs(), &inner);
        }
        EXPECT_EQ(&Dialogs(), &outer);
    }
    EXPECT_EQ(&Dialogs(), &Win32Dialogs());
}

// Goes through Dialogs() rather than the script object, so the installed override is exercised
// along with the queue. The calls come in the order the answers were queued: message, open file,
// folder.
TEST(Dialogs, ScriptedAnswersInOrderAndRecordsCalls) {
    TScriptedDialogs scripted;
    TDialogsOverride install(scripted);
    scripted.Queue(TDialogAnswer::Press(IDYES));
    scripted.Queue(TDialogAnswer::Choose(TDialogKind::OpenFile, "C:\\data\\Test.ini"));
    scripted.Queue(TDialogAnswer::Cancel(TDialogKind::Folder));

    EXPECT_EQ(Dialogs().Message(FakeOwner(), "Настройки изменены.", "Внимание...",
                                MB_ICONINFORMATION | MB_YESNO),
              IDYES);

    TFileDialogOptions open;
    open.Owner = FakeOwner();
    open.Title = "Open Dialog";
    open.Filter = "ini|*.ini";
    open.FileName = "nul";
    open.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    EXPECT_EQ(Dialogs().OpenFile(open), std::optional<std::string>("C:\\data\\Test.ini"));
    // Like the dialog object it stands for, the options keep the pick for the next run.
    EXPECT_EQ(open.FileName, "C:\\data\\Test.ini");

    EXPECT_EQ(Dialogs().BrowseFolder(nullptr, ""), std::nullopt);
    EXPECT_TRUE(scripted.AllAnswered());

    ASSERT_EQ(scripted.Calls.size(), 3u);
    const TDialogCall& box = scripted.Calls[0];
    EXPECT_EQ(box.Kind, TDialogKind::Message);
    EXPECT_EQ(box.Owner, FakeOwner());
    EXPECT_EQ(box.Caption, "Внимание...");
    EXPECT_EQ(box.Text, "Настройки изменены.");
    // MB_ICONINFORMATION is 0x40 and MB_YESNO is 0x04, so the flags arrive unaltered as 0x44.
    EXPECT_EQ(box.Flags, 0x44u);
    const TDialogCall& file = scripted.Calls[1];
    EXPECT_EQ(file.Kind, TDialogKind::OpenFile);
    EXPECT_EQ(file.Caption, "Open Dialog");
    EXPECT_EQ(file.Text, "nul");  // the preset name, as it was when the dialog opened
    EXPECT_EQ(file.File.Filter, "ini|*.ini");
    EXPECT_EQ(file.Flags,
              static_cast<UINT>(OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY));
    EXPECT_EQ(scripted.Calls[2].Kind, TDialogKind::Folder);
}

// The script is called directly here, so no override is needed. A cancel takes the form each call
// can return: nullopt for the file and colour, false for the font, and IDCANCEL for the message
// box.
TEST(Dialogs, CancelledPicksLeaveTheirInputsAlone) {
    TScriptedDialogs scripted;
    scripted.Queue(TDialogAnswer::Cancel(TDialogKind::SaveFile));
    scripted.Queue(TDialogAnswer::Cancel(TDialogKind::Color));
    scripted.Queue(TDialogAnswer::Cancel(TDialogKind::Font));
    scripted.Queue(TDialogAnswer::Cancel(TDialogKind::Message));

    TFileDialogOptions save;
    save.FileName = "last.txt";
    EXPECT_EQ(scripted.SaveFile(save), std::nullopt);
    EXPECT_EQ(save.FileName, "last.txt");

    TColorDialogOptions color;
    color.Color = 0x00123456;
    EXPECT_EQ(scripted.PickColor(color), std::nullopt);

    TFontRec font;
    font.Name = "Tahoma";
    EXPECT_FALSE(scripted.PickFont(nullptr, font));
    EXPECT_EQ(font.Name, "Tahoma");

    EXPECT_EQ(scripted.Message(nullptr, "q", "c", MB_OKCANCEL), IDCANCEL);
    EXPECT_TRUE(scripted.AllAnswered());
}

TEST(Dialogs, PicksOfColourAndFont) {
    TScriptedDialogs scripted;
    TFontRec chosen{"Arial", 12, fsBold | fsItalic, 0x0000FF, 204};
    scripted.Queue(TDialogAnswer::PickColor(0x00FF8000));
    scripted.Queue(TDialogAnswer::PickFont(chosen));

    TColorDialogOptions color;
    color.Owner = FakeOwner();
    color.Color = 0x00000080;
    EXPECT_EQ(scripted.PickColor(color), std::optional<uint32_t>(0x00FF8000));
    // The record holds the preset 0x80, not the picked 0x00FF8000, so the call is stored with its
    // options as they came in.
    EXPECT_EQ(scripted.Calls[0].Color.Color, 0x00000080u);
    EXPECT_EQ(scripted.Calls[0].Color.CustomColors, WhiteCustomColors());
    // The test sets no flags itself. CC_RGBINIT is what makes the Windows colour dialog start from
    // the preset colour.
    EXPECT_EQ(scripted.Calls[0].Flags, static_cast<UINT>(CC_RGBINIT | CC_FULLOPEN));

    TFontRec font;
    EXPECT_TRUE(scripted.PickFont(FakeOwner(), font));
    EXPECT_EQ(font, chosen);
    EXPECT_EQ(scripted.Calls[1].Font, TFontRec{});  // the preset is recorded
}

// A call the script did not foresee is cancelled and counted; the answer waiting for another
// kind of dialog stays queued for it.
TEST(Dialogs, UnexpectedCallsAreCancelledAndCounted) {
    TScriptedDialogs scripted;
    scripted.Queue(TDialogAnswer::Choose(TDialogKind::SaveFile, "C:\\x.ini"));

    TFileDialogOptions options;
    EXPECT_EQ(scripted.OpenFile(options), std::nullopt);
    // An unforeseen message box gives 0, which is no button's id, so it differs from a queued
    // cancel, which gives IDCANCEL.
    EXPECT_EQ(scripted.Message(nullptr, "t", "c", MB_YESNO), 0);
    EXPECT_EQ(scripted.Unexpected, 2);
    EXPECT_FALSE(scripted.AllAnswered());
    EXPECT_EQ(scripted.SaveFile(options), std::optional<std::string>("C:\\x.ini"));
    // Refused calls are recorded too: the open file and message calls plus the answered save make
    // three.
    EXPECT_EQ(scripted.Calls.size(), 3u);

    // An empty queue is treated like a waiting answer of the wrong kind: the call is cancelled and
    // counted.
    TScriptedDialogs empty;
    TFontRec font;
    EXPECT_FALSE(empty.PickFont(nullptr, font));
    EXPECT_EQ(empty.Unexpected, 1);
}

// The expected texts need the s suffix, since a plain C string would end at the first NUL. Each
// bar becomes a NUL, and two NULs close the list, as the Windows file dialogs require; the
// semicolon between patterns stays.
TEST(Dialogs, FilterTextBecomesTheNulSeparatedList) {
    using namespace std::string_literals;
    EXPECT_EQ(FileDialogFilter("ini|*.ini"), "ini\0*.ini\0\0"s);
    EXPECT_EQ(FileDialogFilter("Text|*.txt;*.log|All|*.*"), "Text\0*.txt;*.log\0All\0*.*\0\0"s);
}

// Cancels, from another thread, every common dialog the test thread shows, and counts them.
class TDialogCanceller {
public:
    // Must be constructed on the thread that will show the dialogs, because that thread's id is
    // the one watched.
    TDialogCanceller() : Thread(GetCurrentThreadId()) {
        // Started in the body, after the member initializers have run, so the worker finds Stop,
        // Count and Last already set.
        Worker = CreateThread(nullptr, 0, &TDialogCanceller::Run, this, 0, nullptr);
    }
    ~TDialogCanceller() {
        Stop = true;
        // The worker uses this object through a raw pointer, so the destructor may not finish
        // before the thread has ended.
        WaitForSingleObject(Worker, INFINITE);
        CloseHandle(Worker);
    }
    LONG Seen() const { return Count; }

private:
    static DWORD WINAPI Run(void* self) {
        auto* canceller = static_cast<TDialogCanceller*>(self);
        while (!canceller->Stop) {
            // A modal dialog holds up the test thread until it closes, so the search has to run
            // here, repeated after every sleep.
            EnumThreadWindows(canceller->Thread, &TDialogCanceller::CancelOne,
                              reinterpret_cast<LPARAM>(canceller));
            Sleep(20);
        }
        return 0;
    }
    static BOOL CALLBACK CancelOne(HWND wnd, LPARAM self) {
        char cls[16]{};
        GetClassNameA(wnd, cls, sizeof cls);
        // #32770 is the system's window class for dialog boxes. A dialog not yet visible is left
        // for a later pass, and TRUE keeps the enumeration going.
        if (std::string(cls) != "#32770" || !IsWindowVisible(wnd)) return TRUE;
        auto* canceller = reinterpret_cast<TDialogCanceller*>(self);
        // A dialog may still be open on the next pass, so only a change of handle counts: one
        // found in three passes adds 1 to Count but is sent three cancels.
        if (wnd != canceller->Last) {
            canceller->Last = wnd;
            InterlockedIncrement(&canceller->Count);
        }
        // Posted, not sent, so the worker does not wait for the dialog's thread to handle it.
        PostMessageA(wnd, WM_COMMAND, IDCANCEL, 0);
        return TRUE;
    }

    DWORD Thread;
    HANDLE Worker = nullptr;
    volatile bool Stop = false;
    volatile LONG Count = 0;
    // Touched only by the worker once it runs, unlike Count, which the test thread reads through
    // Seen.
    HWND Last = nullptr;
};

// The real dialogs load their system libraries the first time they are needed, and come up.
TEST(Dialogs, RealDialogsComeUpAndCancel) {
    // Has to exist before the first dialog opens, or that call would wait for a user.
    TDialogCanceller canceller;
    TDialogs& real = Win32Dialogs();
    TFileDialogOptions open;
    open.Filter = "ini|*.ini";
    EXPECT_EQ(real.OpenFile(open), std::nullopt);
    TFileDialogOptions save;
    EXPECT_EQ(real.SaveFile(save), std::nullopt);
    TColorDialogOptions colour;
    EXPECT_EQ(real.PickColor(colour), std::nullopt);
    TFontRec font;
    EXPECT_FALSE(real.PickFont(nullptr, font));
    EXPECT_EQ(real.BrowseFolder(nullptr, "Folder"), std::nullopt);
    // One each for open, save, colour, font and folder.
    EXPECT_EQ(canceller.Seen(), 5);
    // GetModuleHandleA finds only modules already in the process and loads nothing itself.
    EXPECT_NE(GetModuleHandleA("comdlg32.dll"), nullptr);
    EXPECT_NE(GetModuleHandleA("shell32.dll"), nullptr);
}

}  // namespace
