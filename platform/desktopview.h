#pragma once
// The window manager's view of the bare desktop ("show desktop"): it minimises every window
// and brings them all back when the view ends. Some window managers (xfwm4) end the view as
// soon as one window comes back on its own, and then leave the others minimised; so while the
// view lasts, the program leaves its windows to the window manager.
#include <functional>

namespace vb {

// True while the window manager shows the desktop (_NET_SHOWING_DESKTOP on the root window),
// and for a moment after, while it brings the windows back; always false off X11.
bool DesktopShown();
// Runs `ended` after each end of the view, once the window manager has brought the windows back,
// telling whether the program had the activation when the view started; not when it brought
// back none of the program's windows (it ended the view for another program picked in the task
// bar, which keeps the activation). The first call starts the watch.
void OnDesktopViewEnd(std::function<void(bool wasActive)> ended);

// Tests: the view switched on and off as the window manager would, and whether the program had
// the activation when it began.
void SetDesktopShownForTest(bool shown, bool programActive = true);

}  // namespace vb
