/*
 * Creates the main window, registers its element with the application and queues its showing.
 */
#include "runtime/main_form.h"

#include "runtime/application.h"

namespace prefdeck {

THIMainForm::THIMainForm() : THIWin(nullptr) {
    Width = 640;
    Height = 480;
    // The first form takes the main role; one created while it is held leaves it alone, and its
    // closing then does not quit.
    if (!Application().MainForm()) Application().SetMainForm(this);
}

THIMainForm::~THIMainForm() {
    if (Application().MainForm() == this) Application().SetMainForm(nullptr);
}

void THIMainForm::Init() {
    TForm& form = CreateControl<TForm>(Border, Caption);
    THIWin::Init();
    form.SetQuitOnClose(Application().MainForm() == this ? TQuitOnClose::Yes : TQuitOnClose::No);
    if (!Icon.empty()) {
        if (HICON icon = LoadIconA(GetModuleHandleA(nullptr), Icon.c_str())) form.SetIcon(icon);
    }
    if (Position == TFormPosition::ScreenCenter) form.CenterOnScreen();
    // Visible is read when the queue runs, so it can still change after Init.
    QueueStart([this] {
        if (TForm* f = Form(); f && Visible) f->Show();
    });
}

}  // namespace prefdeck
