#include "panel/pref_deck.h"

#include "panel/path_rule.h"
#include "panel/row_access.h"
#include "panel/row_snapshot.h"
#include "rows/value_box.h"
#include "runtime/application.h"
#include "ui/accessible_rows.h"
#include "ui/app_utils.h"
#include "ui/edit.h"
#include "ui/icon_batch.h"
#include "ui/label.h"
#include "ui/list_view.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"
#include "ui/splitter.h"
#include "ui/timer.h"
#include "ui/tooltip.h"

namespace prefdeck {

THIPrefDeck::THIPrefDeck(TControl* parent) : THIWin(parent) {}

// The base destroys the element's window with every child; the rows only hold weak references
// to their cells, so they can go after it.
THIPrefDeck::~THIPrefDeck() {
    Application().RemoveKeyFilters(this);
    DropAccessible();
    DropSectionsAccessible();
    DestroyControl();
    CurrentRow = nullptr;
    Rows.clear();
    MadeRows.clear();
}

void THIPrefDeck::Init() {
    PublishTimer = std::make_unique<TTimer>(200, TTimerMode::OneShot);
    PublishTimer->OnTimer = [this] { PublishValues(); };
    PublishTimer->Start();

    Lines.Clear();
    Rows.clear();
    MadeRows.clear();

    TPanel& frame = CreateControl<TPanel>(TEdge::Sunken);
    THIWin::Init();
    PanelDpi = WindowDpi(frame.Handle());
    // Every control the panel adds takes its fonts for this DPI from the frame.
    frame.SetFontDpi(PanelDpi);
    // Tab moves into the navigator and the rows area as into the controls of a dialog.
    frame.SetExStyle(frame.ExStyle() | WS_EX_CONTROLPARENT);
    Tooltips.Create(frame);

    if (ShowSections && !Sections.Build()) return;

    TPanel& pane = frame.Add<TPanel>();
    pane.SetAlign(TAlign::Fill);
    pane.SetColor(Color);
    pane.SetExStyle(pane.ExStyle() | WS_EX_CONTROLPARENT);
    RightPane = pane;

    if (ShowFilter || FindAllSections) Filter.Build();
    if (FindAllSections) {
        Finder.Build(frame);
        Application().AddKeyFilter(this, [this](const MSG& msg) { return TakeWindowKey(msg); });
    }
    BuildHeaderAndHelp();
    Tooltips.AttachNavigator();
    CreateRowsArea(TVisibility::Visible);

    StartupRead();
    // The caption has its width before the rows are built, so they are made with it; the
    // resize handler does nothing yet (not ready).
    const int nameWidth = NameWidth > 39 ? Px(NameWidth) : pane.Width() / 2;
    SetNameWidth(nameWidth);
    pane.Hide();
    BuildRows(Lines);
    pane.Show();

    Ready = true;
    RowsBuilt();
    SetNameWidth(nameWidth);
    if (FollowContrast()) PaintInLook();
    frame.InvalidateAll();

    if (TListView* navigator = Navigator.Get()) {
        FocusWhenShown(*navigator);
        navigator->SetSelected(0);
    }
    Sections.AddIcons();
    frame.Show();
    frame.Invalidate();
}

void THIPrefDeck::RowsBuilt() {
    Editing.Forget();
    Tooltips.RowsBuilt();
    Finder.RowsBuilt();
    Filter.RowsBuilt();
    Changes.RowsBuilt();
    Extras.RowsBuilt();
    Watch.RowsBuilt();
    if (Contrast) PaintRowsInLook();
    NotifyAccess(EVENT_OBJECT_REORDER, nullptr);
}

void THIPrefDeck::MouseWheel(const TWheelArgs& args) {
    THIWin::MouseWheel(args);
    if (!RowsArea) return;
    if (args.Delta == -120)
        ScrollTo(ScrollPos() + Px(RowHeight));
    else if (args.Delta == 120)
        ScrollTo(ScrollPos() - Px(RowHeight));
}

// The panel handles no message itself, and keeps the base's focus, move and size-limit events
// from being raised for it.
// WM_DPICHANGED_AFTERPARENT (Windows 10 1703 and later; the SDK names it from 0x0605 on): the
// system moved the window to a screen of another DPI and its parent has laid itself out. The
// system leaves wParam zero; a form that passes the message on names the new DPI in it. The
// frame's bounds follow as every element's do, then the panel lays itself out.
constexpr UINT kDpiChangedAfterParent = 0x02E3;

bool THIPrefDeck::MessageHook(UINT msg, WPARAM wp, LPARAM, LRESULT& result) {
    if (msg != kDpiChangedAfterParent) return false;
    const int dpi = DpiOfMessage(wp);
    FollowDpi(dpi);
    SetDpi(dpi);
    result = 0;
    return true;
}

// Rows call ToggleGroup for double-clicks on group titles; a double-click on the panel's own
// window does nothing.
void THIPrefDeck::DblClick(const TMouseArgs&) {}

std::string THIPrefDeck::ReadFileName(TData& incoming) const {
    return ReadString(DataPoints.FileName, incoming, FileName);
}

std::string THIPrefDeck::ReadSection(TData& incoming) const {
    return ReadString(DataPoints.Section, incoming, Section);
}

std::string THIPrefDeck::ReadSaveQuestion(TData& incoming) const {
    return ReadString(DataPoints.SaveQuestion, incoming, SaveQuestion);
}

std::string THIPrefDeck::SettingsPath(TData& incoming) const {
    return ResolveSettingsPath(ReadFileName(incoming), ProgramFolder());
}

}  // namespace prefdeck
