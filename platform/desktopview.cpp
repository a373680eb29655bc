#include "desktopview.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include <xcb/xcb.h>

namespace vb {

namespace {

struct View {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t showing = XCB_ATOM_NONE;
    xcb_atom_t active = XCB_ATOM_NONE;
    xcb_atom_t windowType = XCB_ATOM_NONE;
    xcb_atom_t desktopType = XCB_ATOM_NONE;
    bool looked = false;
    bool watching = false;
    bool shown = false;                // as last read, to see the view start and end
    bool activeOurs = false;           // the last window the user worked in was ours
    bool activeAtStart = false;        // ... when the view started
    bool settling = false;             // the view has ended, the window manager still restores
    std::optional<bool> testShown;
    std::vector<std::function<void(bool)>> ended;
};

View& V()
{
    static View view;
    return view;
}

xcb_atom_t intern(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    return atom;
}

// The X connection, the root window of the screen the program runs on and the atoms it reads;
// false off X11, where the tests run.
bool onX11()
{
    View& v = V();
    if (!v.looked && qGuiApp) {
        v.looked = true;
#if QT_CONFIG(xcb)
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* c = x11 ? x11->connection() : nullptr;
        if (!c)
            return false;
        char* host = nullptr;
        int display = 0, screen = 0;
        if (!xcb_parse_display(nullptr, &host, &display, &screen))
            screen = 0;
        std::free(host);
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (; screens.rem > 0 && screen > 0; --screen)
            xcb_screen_next(&screens);
        v.showing = intern(c, "_NET_SHOWING_DESKTOP");
        v.active = intern(c, "_NET_ACTIVE_WINDOW");
        v.windowType = intern(c, "_NET_WM_WINDOW_TYPE");
        v.desktopType = intern(c, "_NET_WM_WINDOW_TYPE_DESKTOP");
        if (v.showing != XCB_ATOM_NONE && v.active != XCB_ATOM_NONE && screens.rem > 0) {
            v.connection = c;
            v.root = screens.data->root;
        }
#endif
    }
    return v.connection != nullptr;
}

// The first 32-bit value of a window's property; 0 when it has none.
quint32 readFirst(xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    View& v = V();
    // The window may be gone meanwhile: the error is taken here, not left to the event queue.
    xcb_generic_error_t* error = nullptr;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        v.connection, xcb_get_property(v.connection, 0, window, property, type, 0, 1), &error);
    quint32 value = 0;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        value = *static_cast<const quint32*>(xcb_get_property_value(reply));
    std::free(reply);
    std::free(error);
    return value;
}

bool readShown() { return onX11() && readFirst(V().root, V().showing, XCB_ATOM_CARDINAL) != 0; }

bool ours(quint32 window)
{
    const auto windows = QGuiApplication::allWindows();
    return std::any_of(windows.begin(), windows.end(), [window](QWindow* w) {
        return w->handle() && w->winId() == window;
    });
}

// Follows whose window the user works in. The window manager takes the focus away first, and
// some activate the desktop's own window (its icons) for the view: neither tells anything.
void readActive()
{
    View& v = V();
    const quint32 window = readFirst(v.root, v.active, XCB_ATOM_WINDOW);
    if (window == 0)
        return;
    if (ours(window))
        v.activeOurs = true;
    else if (readFirst(window, v.windowType, XCB_ATOM_ATOM) != v.desktopType)
        v.activeOurs = false;
}

void runEnded(bool wasActive)
{
    for (const auto& run : V().ended)
        run(wasActive);
}

// The window manager brought none of the program's windows back: it ended the view for a
// window it was asked to activate (xfwm4 does so and leaves the others minimised).
bool noneRestored()
{
    const auto windows = QGuiApplication::allWindows();
    bool any = false;
    for (QWindow* w : windows) {
        const Qt::WindowType type = w->type();
        if (!w->isVisible() || (type != Qt::Window && type != Qt::Dialog))
            continue;
        if (!(w->windowStates() & Qt::WindowMinimized))
            return false;
        any = true;
    }
    return any;
}

void seen(bool shown)
{
    View& v = V();
    const bool started = !v.shown && shown;
    const bool ended = v.shown && !shown;
    v.shown = shown;
    if (started)
        v.activeAtStart = v.activeOurs;
    if (!ended)
        return;
    // After the window manager's own restoring and activating. A view it ended for another
    // program picked in the task bar, bringing back none of ours, leaves this one as it is:
    // that program keeps the activation and stays in front.
    v.settling = true;
    QTimer::singleShot(v.testShown ? 0 : 200, qGuiApp, [wasActive = v.activeAtStart] {
        View& v = V();
        v.settling = false;
        if (v.shown || noneRestored())
            return;
        runEnded(wasActive);
    });
}

// Qt listens to the root window's properties already; this reads the changes of the view and
// of the active window.
class Watch : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        View& v = V();
        if (v.testShown)
            return false;
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->window != v.root)
            return false;
        if (change->atom == v.active)
            readActive();
        else if (change->atom == v.showing)
            seen(readShown());
        return false;
    }
};

}  // namespace

bool DesktopShown()
{
    View& v = V();
    // Just ended: the window manager still brings the windows back and hands on the activation.
    if (v.settling)
        return true;
    if (v.testShown)
        return *v.testShown;
    const bool shown = readShown();
    // Held back now, brought back at the end the watch sees, however soon it comes.
    if (v.watching)
        seen(shown);
    return shown;
}

void OnDesktopViewEnd(std::function<void(bool)> ended)
{
    View& v = V();
    if (!v.watching && onX11()) {
        v.watching = true;
        readActive();
        seen(readShown());
        static Watch watch;
        qGuiApp->installNativeEventFilter(&watch);
    }
    v.ended.push_back(std::move(ended));
}

void SetDesktopShownForTest(bool shown, bool programActive)
{
    View& v = V();
    v.testShown = shown;
    if (shown)
        v.activeOurs = programActive;
    seen(shown);
}

}  // namespace vb
