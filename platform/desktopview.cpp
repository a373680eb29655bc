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
    bool looked = false;
    bool shown = false;                // as last read, to see the view start and end
    bool activeOurs = false;           // the last window active on the desktop was ours
    bool activeAtStart = false;        // ... when the view started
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

// The X connection, the root window of the first screen (a school desktop has one) and the
// atoms of the two properties watched; false off X11, where the tests run.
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
        const xcb_atom_t showing = intern(c, "_NET_SHOWING_DESKTOP");
        const xcb_atom_t active = intern(c, "_NET_ACTIVE_WINDOW");
        const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
        if (showing != XCB_ATOM_NONE && active != XCB_ATOM_NONE && screens.rem > 0) {
            v.connection = c;
            v.root = screens.data->root;
            v.showing = showing;
            v.active = active;
        }
#endif
    }
    return v.connection != nullptr;
}

// The first 32-bit value of a property of the root window; 0 when it has none.
quint32 readRoot(xcb_atom_t property, xcb_atom_t type)
{
    View& v = V();
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        v.connection, xcb_get_property(v.connection, 0, v.root, property, type, 0, 1), nullptr);
    quint32 value = 0;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        value = *static_cast<const quint32*>(xcb_get_property_value(reply));
    std::free(reply);
    return value;
}

bool readShown() { return onX11() && readRoot(V().showing, XCB_ATOM_CARDINAL) != 0; }

// The window manager takes the focus away first; "none" tells nothing of who had it.
void readActive()
{
    const quint32 window = readRoot(V().active, XCB_ATOM_WINDOW);
    if (window == 0)
        return;
    const auto windows = QGuiApplication::allWindows();
    V().activeOurs = std::any_of(windows.begin(), windows.end(), [window](QWindow* w) {
        return w->handle() && w->winId() == window;
    });
}

void seen(bool shown, bool wasActive)
{
    View& v = V();
    const bool started = !v.shown && shown;
    const bool ended = v.shown && !shown;
    v.shown = shown;
    if (started)
        v.activeAtStart = wasActive;
    if (!ended)
        return;
    // Past the window manager's own restoring, which comes with the same change.
    QTimer::singleShot(0, qGuiApp, [active = v.activeAtStart] {
        for (const auto& run : V().ended)
            run(active);
    });
}

// Qt listens to the root window's properties already; this reads the change of the view.
class Watch : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        const View& v = V();
        if (change->window != v.root || v.testShown)
            return false;
        if (change->atom == v.active)
            readActive();
        else if (change->atom == v.showing)
            seen(readShown(), v.activeOurs);
        return false;
    }
};

}  // namespace

bool DesktopShown()
{
    const View& v = V();
    return v.testShown ? *v.testShown : readShown();
}

void OnDesktopViewEnd(std::function<void(bool)> ended)
{
    View& v = V();
    if (v.ended.empty() && onX11()) {
        v.shown = readShown();
        readActive();
        static Watch watch;
        qGuiApp->installNativeEventFilter(&watch);
    }
    v.ended.push_back(std::move(ended));
}

void SetDesktopShownForTest(bool shown)
{
    V().testShown = shown;
    seen(shown, QGuiApplication::focusWindow() != nullptr);
}

}  // namespace vb
