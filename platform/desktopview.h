#pragma once
// The window manager's view of the bare desktop ("show desktop"): it minimises every window
// (or raises the desktop's own window over them, as kwin does) and brings them all back when
// the view ends. Some window managers (xfwm4) end the view as soon as one window comes back on
// its own, and then leave the others minimised; so while the view lasts, the program leaves its
// windows to the window manager, and asks for the activation of none.
#include <cstdint>
#include <functional>
#include <vector>

class QObject;
class QWindow;

namespace vb {

// True while the window manager shows the desktop (_NET_SHOWING_DESKTOP on the root window),
// and for a moment after, while it brings the windows back; always false off X11.
bool DesktopShown();
// Runs `act` a moment later (at once off X11, unless a test shows the view), telling whether a
// view of the desktop lasted, started or ended meanwhile. What answers a window's minimising
// waits so: a window manager hides the windows one by one before it says that the view
// started, and a window brought back meanwhile ends the view (xfwm4); the view's end takes care
// of the windows (one that ends for another program picked in the task bar leaves them
// minimised, and openbox minimises them as it ends it).
void AfterViewStartWait(QObject* context, std::function<void(bool viewing)> act);
// How a view of the desktop ended for the program.
enum class ViewEnd {
    TakeActivation,   // it had the activation when the view started, and no other program
                      // took it over meanwhile
    LeaveActivation,  // another program has it
    // Another program was picked in the task bar meanwhile: the windows stay where the window
    // manager left them, but one in front of all that shows would cover the program picked
    // (metacity shows again a window it can't minimise, kwin hides none).
    AnotherPicked,
};
// Runs `ended` after each end of the view, once the window manager has brought the windows
// back. Not run when it brought back none of the program's windows and no pick of another
// program was seen (xfwm4 ends the view for a program picked and leaves the others
// minimised). After a pick, an activation the window manager hands back to the program goes
// on to the program picked (kwin gives it to the window active before the view); when the
// program keeps it after all, TakeActivation follows. The first call starts the watch.
void OnDesktopViewEnd(std::function<void(ViewEnd)> ended);

// Tests: the view switched on and off as the window manager would; `otherActive`: another
// program has the activation at that moment (as the view starts: the program was not active;
// as it ends: one was picked meanwhile, `picked` standing for its window, when given).
void SetDesktopShownForTest(bool shown, bool otherActive = false, QWindow* picked = nullptr);
// Tests: back to no view and no waits, as off X11; no wait of the view acts any more.
void EndDesktopViewTest();

// Tests: what the watch asks the X server, answered with no X server.
struct XServerForTest {
    std::uint32_t focus = 0;             // the window with the keyboard focus
    bool showingDesktop = false;         // _NET_SHOWING_DESKTOP
    std::vector<std::uint32_t> iconic;   // minimised windows (WM_STATE)
    std::uint32_t active = 0;            // _NET_ACTIVE_WINDOW
    std::uint32_t desktop = 0;           // the desktop's own window
    std::vector<std::uint32_t> stacking; // _NET_CLIENT_LIST_STACKING, bottom first
    std::vector<std::uint32_t> asked;    // windows the program asked the window manager for
    bool grants = true;                  // ... which it then activates
};
// Tests: the watch of the view runs as on X11, over `server`, until EndDesktopViewTest.
void WatchXForTest(XServerForTest* server);
enum class XEventForTest { FocusIn, FocusOut, TakeFocus, DesktopHint, ActiveWindow, TaskBarPick };
// Tests: an event of the window manager for `window`, handed to the native event filters as
// Qt's X connection does (a focus change, its offer of the focus, a change of the desktop hint
// or of the active window); returns the window Qt gets it for then, 0 when it is held back
// from Qt. TaskBarPick: a task bar asks the window manager for `window`, as the watch of such
// requests sees it (Qt gets none).
std::uint32_t FeedWatchForTest(XEventForTest event, std::uint32_t window = 0);
// Tests: a wait of the view (an answer to a window's minimising, the focus hand-on, the view's
// end) is still to come.
bool ViewWaitsForTest();

}  // namespace vb
