#pragma once
// The window manager's view of the bare desktop ("show desktop"): it minimises every window
// and brings them all back when the view ends. Some window managers (xfwm4) end the view as
// soon as one window comes back on its own, and then leave the others minimised; so while the
// view lasts, the program leaves its windows to the window manager.
#include <functional>

namespace vb {

// True while the window manager shows the desktop (_NET_SHOWING_DESKTOP on the root window);
// always false off X11.
bool DesktopShown();
// Runs `ended` after each end of the view, from the event loop, telling whether a window of the
// program was the active one when the view started. The first call starts the watch.
void OnDesktopViewEnd(std::function<void(bool wasActive)> ended);

// Tests: the view switched on and off as the window manager would; the program was active at
// its start when one of its windows has the focus then.
void SetDesktopShownForTest(bool shown);

}  // namespace vb
