#include "desktopview.h"

#include "app.h"
#include "xcbtool.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include <xcb/xcb.h>

namespace vb {

namespace {

struct View {
    xcb_connection_t* connection = nullptr;
    xcb_connection_t* requests = nullptr;  // listens to the requests to the window manager
    xcb_window_t root = 0;
    xcb_atom_t showing = XCB_ATOM_NONE;
    xcb_atom_t active = XCB_ATOM_NONE;
    xcb_atom_t stacking = XCB_ATOM_NONE;
    xcb_atom_t windowType = XCB_ATOM_NONE;
    xcb_atom_t desktopType = XCB_ATOM_NONE;
    xcb_atom_t protocols = XCB_ATOM_NONE;
    xcb_atom_t takeFocus = XCB_ATOM_NONE;
    xcb_atom_t wmState = XCB_ATOM_NONE;
    bool looked = false;
    bool watching = false;
    bool shown = false;                // as last read, to see the view start and end
    bool activeOurs = false;           // the last window the user worked in was ours
    bool activeAtStart = false;        // ... when the view started
    bool settling = false;             // the view has ended, the window manager still restores
    bool picked = false;               // another program's window was asked for meanwhile
    quint32 pickedWindow = 0;          // ... this one
    quint32 pickTime = 0;              // ... at this time (0: the request gave none)
    bool handingOn = false;            // an activation handed back goes on to the window picked
    int handOns = 0;                   // requests for it so far
    bool handOnPending = false;        // a focus hand-on to the modal window waits
    int changes = 0;                   // views started and ended so far
    std::optional<bool> testShown;
    bool testTakenOver = false;
    QPointer<QWindow> testPicked;
    XServerForTest* testServer = nullptr;  // stands in for the X server
    QPointer<QObject> waits;           // the timers of the view's waits
    std::vector<std::function<void(ViewEnd)>> ended;
};

View& V()
{
    static View view;
    return view;
}

// The X connection, the root window of the screen the program runs on and the atoms it reads;
// false off X11, where the tests run.
bool onX11()
{
    View& v = V();
    if (v.testServer)
        return true;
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
        const xcb_screen_t* shown = xcbtool::ScreenOf(c, screen);
        const xcb_window_t root = shown ? shown->root : 0;
        v.showing = xcbtool::Intern(c, "_NET_SHOWING_DESKTOP");
        v.active = xcbtool::Intern(c, "_NET_ACTIVE_WINDOW");
        v.stacking = xcbtool::Intern(c, "_NET_CLIENT_LIST_STACKING");
        v.windowType = xcbtool::Intern(c, "_NET_WM_WINDOW_TYPE");
        v.desktopType = xcbtool::Intern(c, "_NET_WM_WINDOW_TYPE_DESKTOP");
        v.protocols = xcbtool::Intern(c, "WM_PROTOCOLS");
        v.takeFocus = xcbtool::Intern(c, "WM_TAKE_FOCUS");
        v.wmState = xcbtool::Intern(c, "WM_STATE");
        if (v.showing != XCB_ATOM_NONE && v.active != XCB_ATOM_NONE && root != 0) {
            v.connection = c;
            v.root = root;
        }
#endif
    }
    return v.connection != nullptr;
}

// The 32-bit values of a window's property, at most `count`; none when it has none.
std::vector<quint32> readValues(xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                                quint32 count = 1)
{
    View& v = V();
    if (XServerForTest* x = v.testServer) {
        if (window == v.root && property == v.showing)
            return {x->showingDesktop ? 1u : 0u};
        // WM_STATE: 1 normal, 3 iconic.
        if (property == v.wmState)
            return {std::find(x->iconic.begin(), x->iconic.end(), window) != x->iconic.end() ? 3u : 1u};
        if (window == v.root && property == v.active)
            return {x->active};
        if (window == v.root && property == v.stacking)
            return x->stacking;
        if (property == v.windowType && window != 0 && window == x->desktop)
            return {v.desktopType};
        return {};
    }
    // The window may be gone meanwhile: the error is taken here, not left to the event queue.
    xcb_generic_error_t* error = nullptr;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        v.connection, xcb_get_property(v.connection, 0, window, property, type, 0, count), &error);
    std::vector<quint32> values;
    if (reply && reply->format == 32) {
        const auto* first = static_cast<const quint32*>(xcb_get_property_value(reply));
        values.assign(first, first + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    std::free(error);
    return values;
}

// The first value; 0 when it has none.
quint32 readFirst(xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    const std::vector<quint32> values = readValues(window, property, type);
    return values.empty() ? 0 : values.front();
}

bool readShown() { return onX11() && readFirst(V().root, V().showing, XCB_ATOM_CARDINAL) != 0; }

// The window the window manager says is active; 0 when none is.
quint32 activeWindow() { return readFirst(V().root, V().active, XCB_ATOM_WINDOW); }

QWindow* ourWindow(quint32 window)
{
    const auto windows = QGuiApplication::allWindows();
    const auto found = std::find_if(windows.begin(), windows.end(), [window](QWindow* w) {
        return w->handle() && w->winId() == window;
    });
    return found == windows.end() ? nullptr : *found;
}

bool ours(quint32 window) { return ourWindow(window) != nullptr; }

// The desktop's own window (its icons), which some window managers activate for the view.
bool isDesktop(quint32 window)
{
    return readFirst(window, V().windowType, XCB_ATOM_ATOM) == V().desktopType;
}

// Follows whose window the user works in. The window manager takes the focus away first, and
// some activate the desktop's own window for the view: neither tells anything.
void readActive()
{
    View& v = V();
    const quint32 window = activeWindow();
    if (window == 0)
        return;
    if (ours(window))
        v.activeOurs = true;
    else if (!isDesktop(window))
        v.activeOurs = false;
}

// One of the program's windows is shown in front of `window`, in the window manager's stacking
// order (bottom first).
bool oursInFrontOf(quint32 window)
{
    View& v = V();
    const std::vector<quint32> order = readValues(v.root, v.stacking, XCB_ATOM_WINDOW, 4096);
    const auto at = std::find(order.begin(), order.end(), window);
    return at != order.end() && std::any_of(at + 1, order.end(), [](quint32 w) {
        const QWindow* own = ourWindow(w);
        return own && own->isVisible();
    });
}

// Another program has the activation as the view ends, and the user chose it: the window
// manager switched to it (it then stands in front of the program's windows; one a task bar or
// a pager asked for is known already). A window the window manager activates by itself behind
// the program's windows (xfwm4 takes the top window of the normal layer, below a form in front
// of all) is not the user's choice: the child looks at the program's window, and the keys
// belong there.
bool anotherProgramTookOver()
{
    View& v = V();
    if (v.testShown)
        return v.testTakenOver;
    const quint32 window = activeWindow();
    return window != 0 && !ours(window) && !isDesktop(window) && !oursInFrontOf(window);
}

// A task bar or a pager asks the window manager for a window with a message to the root
// window, which Qt's connection doesn't listen for: a second connection does, and notes a
// request for another program's window while the view lasts or ends, and its time. One for a
// window of the program's own (the user picked it after all) takes back an earlier pick.
// (Source 1 is a program asking for its own window, as Qt does; 2 a pager, 0 an older tool.)
void seenRequest(const xcb_client_message_event_t* request)
{
    View& v = V();
    if (request->type != v.active || request->format != 32 || request->data.data32[0] == 1 ||
        request->window == 0 || isDesktop(request->window))
        return;
    if (ours(request->window)) {
        v.picked = false;
        v.pickedWindow = 0;
        v.pickTime = 0;
        v.handingOn = false;
    } else if (v.shown || v.settling) {
        v.picked = true;
        v.pickedWindow = request->window;
        v.pickTime = request->data.data32[1];
        v.handingOn = true;
    }
}

void watchRequests()
{
    View& v = V();
    const xcb_screen_t* screen = nullptr;
    xcb_connection_t* c = xcbtool::ConnectToScreen(&screen);
    if (!c)
        return;
    // Only the display the program shows on (not another one, when Qt was told of another).
    if (screen->root != v.root) {
        xcb_disconnect(c);
        return;
    }
    const quint32 mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, v.root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    v.requests = c;
    auto* notifier = new QSocketNotifier(xcb_get_file_descriptor(c), QSocketNotifier::Read, qGuiApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qGuiApp, [notifier] {
        View& v = V();
        while (xcb_generic_event_t* event = xcb_poll_for_event(v.requests)) {
            if ((event->response_type & ~0x80) == XCB_CLIENT_MESSAGE)
                seenRequest(reinterpret_cast<const xcb_client_message_event_t*>(event));
            std::free(event);
        }
        if (xcb_connection_has_error(v.requests))
            notifier->setEnabled(false);
    });
    QObject::connect(qGuiApp, &QCoreApplication::aboutToQuit, notifier, [notifier] {
        delete notifier;
        xcb_disconnect(V().requests);
        V().requests = nullptr;
    });
}

// Runs `act` after `ms`, unless `context` is gone by then. The view's waits run on timers of
// one object, so that a test can tell when they are over and ends them with its view.
void later(int ms, const QObject* context, std::function<void()> act)
{
    View& v = V();
    if (!v.waits)
        v.waits = new QObject(qGuiApp);
    auto* timer = new QTimer(v.waits);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, timer, &QObject::deleteLater);
    QObject::connect(timer, &QTimer::timeout, context, std::move(act));
    timer->start(ms);
}

// How long a window manager may take from hiding the first window for the view to saying that
// the view started (the tests' view takes as long).
int viewStartWait() { return onX11() || V().testShown ? 200 : 0; }

// The modal window that blocks `window`, or nullptr.
QWindow* blockedBy(QWindow* window)
{
    QWindow* modal = QGuiApplication::modalWindow();
    for (QWindow* w = window; w && modal; w = w->transientParent()) {
        if (w == modal)
            return nullptr;
    }
    return window ? modal : nullptr;
}

// The window that has the keyboard focus, or 0.
quint32 inputFocus()
{
    View& v = V();
    if (v.testServer)
        return v.testServer->focus;
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(v.connection, xcb_get_input_focus(v.connection), nullptr);
    const quint32 window = reply ? reply->focus : 0;
    std::free(reply);
    return window;
}

// Qt hands the focus a window manager gives to (or takes from) a window behind a modal one on
// to the modal window at once, asking the window manager to activate it. While the window
// manager hides the windows for the view, it moves the focus from window to window before it
// says that the desktop shows, and that request brings the modal window back (xfwm4 shows it
// and its owners on the desktop). So the hand-on waits a moment, and is left out when the
// desktop shows by then, the modal window is minimised (the keeper brings back one minimised
// alone), or the focus has gone on from the window behind it. Just after the view it waits
// for the window manager's restoring.
void handOnLater()
{
    View& v = V();
    if (v.handOnPending)
        return;
    v.handOnPending = true;
    later(viewStartWait(), qGuiApp, [] {
        View& v = V();
        v.handOnPending = false;
        if (Leaving())
            return;
        if (v.settling) {
            handOnLater();
            return;
        }
        if (DesktopShown())
            return;
        QWindow* modal = blockedBy(ourWindow(inputFocus()));
        // WM_STATE: 3 iconic.
        if (modal && modal->handle() && readFirst(modal->winId(), v.wmState, v.wmState) != 3)
            modal->requestActivate();
    });
}

// A focus event for a window behind a modal one: handed on later. A focus in is held back
// from Qt; a focus out, and the window manager's offer of the focus (which carries the time
// Qt keeps for its next requests), go to the modal window instead, which hands nothing on,
// so Qt still learns that the program may have lost the focus.
bool holdFocusHandOn(xcb_window_t* window, bool focusIn)
{
    QWindow* modal = blockedBy(ourWindow(*window));
    if (!modal || !modal->handle())
        return false;
    handOnLater();
    if (focusIn)
        return true;
    *window = modal->winId();
    return false;
}

void runEnded(ViewEnd end)
{
    for (const auto& run : V().ended)
        run(end);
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

// The window active now is one of the program's own (in the tests: not the one that stands
// for the window picked) / is the window picked.
bool activeIsOurs()
{
    View& v = V();
    if (v.testShown) {
        const QWindow* focus = QGuiApplication::focusWindow();
        return focus && focus != v.testPicked;
    }
    return ours(activeWindow());
}

bool pickedIsActive()
{
    View& v = V();
    if (v.testShown)
        return v.testPicked && QGuiApplication::focusWindow() == v.testPicked;
    return activeWindow() == v.pickedWindow;
}

// A request for `window` as a pager sends it to the window manager (source 2), with the time
// of the user's pick and the window active now.
xcb_client_message_event_t pagerRequest(quint32 window, quint32 time, quint32 current)
{
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = V().active;
    request.data.data32[0] = 2;
    request.data.data32[1] = time;
    request.data.data32[2] = current;
    return request;
}

// Asks the window manager for the window picked, as the task bar did: a pager's request with
// the time of the pick.
void askForPicked()
{
    View& v = V();
    ++v.handOns;
    if (v.testShown) {
        if (v.testPicked)
            v.testPicked->requestActivate();
        return;
    }
    if (XServerForTest* x = v.testServer) {
        x->asked.push_back(v.pickedWindow);
        if (x->grants)
            x->active = v.pickedWindow;
        return;
    }
    const xcb_client_message_event_t request = pagerRequest(v.pickedWindow, v.pickTime, activeWindow());
    xcb_send_event(v.connection, 0, v.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(v.connection);
}

// After a view that ended for another program picked meanwhile, the window manager may still
// hand the activation back to the program (kwin gives it to the window active before the
// view, even after the task bar asked for another one): it goes on to the window picked, and
// the keys meant for that program are dropped until that one has the activation, for about a
// second at most (checked every 50 ms). When the program keeps it after all (the window
// manager refused, or the user picked it), its windows come back as after any view.
void handOnToPicked(int checksLeft)
{
    View& v = V();
    if (v.shown || Leaving()) {
        v.handingOn = false;
        return;
    }
    if (v.handingOn && checksLeft > 0 && !pickedIsActive()) {
        // (A few tries: a window manager that refuses them keeps its choice.)
        if (v.handOns < 3 && activeIsOurs())
            askForPicked();
        later(50, qGuiApp, [checksLeft] { handOnToPicked(checksLeft - 1); });
        return;
    }
    v.handingOn = false;
    if (activeIsOurs())
        runEnded(ViewEnd::TakeActivation);
}

void seen(bool shown)
{
    View& v = V();
    const bool started = !v.shown && shown;
    const bool ended = v.shown && !shown;
    v.shown = shown;
    if (started || ended)
        ++v.changes;
    if (started) {
        v.activeAtStart = v.activeOurs;
        v.picked = false;
        v.handingOn = false;
        v.handOns = 0;
    }
    if (!ended)
        return;
    // After the window manager's own restoring and activating. A view that ended for another
    // program picked in the task bar leaves this one's windows where the window manager left
    // them (it may bring back none, or a form it could not minimise): that program keeps the
    // activation and stays in front, and this one comes back from its own task bar entry.
    v.settling = true;
    later(v.testShown ? 0 : 200, qGuiApp, [wasActive = v.activeAtStart] {
        View& v = V();
        v.settling = false;
        if (v.shown)
            return;
        if (v.picked) {
            runEnded(ViewEnd::AnotherPicked);
            handOnToPicked(20);
            return;
        }
        if (noneRestored())
            return;
        runEnded(wasActive && !anotherProgramTookOver() ? ViewEnd::TakeActivation : ViewEnd::LeaveActivation);
        // The window manager gave the focus to a window behind the modal one during the view.
        if (onX11() && blockedBy(ourWindow(inputFocus())))
            handOnLater();
    });
}

// Qt listens to the root window's properties already; this reads the changes of the view and
// of the active window, and holds back the focus hand-on meanwhile.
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
        const int kind = event->response_type & ~0x80;
        if (kind == XCB_FOCUS_IN || kind == XCB_FOCUS_OUT) {
            // (A focus out has the same layout.)
            auto* focus = static_cast<xcb_focus_in_event_t*>(message);
            return focus->detail != XCB_NOTIFY_DETAIL_POINTER &&
                   holdFocusHandOn(&focus->event, kind == XCB_FOCUS_IN);
        }
        if (kind == XCB_CLIENT_MESSAGE) {
            auto* client = static_cast<xcb_client_message_event_t*>(message);
            return client->format == 32 && client->type == v.protocols &&
                   client->data.data32[0] == v.takeFocus && holdFocusHandOn(&client->window, false);
        }
        if (kind != XCB_PROPERTY_NOTIFY)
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

// Keys that reach the program while it hands the activation on to another one picked were
// meant for that one: a Return would answer the program's question.
class KeyHold : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (!V().handingOn)
            return false;
        switch (e->type()) {
        case QEvent::ShortcutOverride:
            e->accept();  // taken here: no shortcut fires either
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return true;
        default:
            return false;
        }
    }
};

Watch& watch()
{
    static Watch filter;
    return filter;
}

// Follows the view and the active window from now on.
void startWatch()
{
    View& v = V();
    v.watching = true;
    readActive();
    seen(readShown());
    qGuiApp->installNativeEventFilter(&watch());
    if (!v.testServer)
        watchRequests();
}

}  // namespace

bool DesktopShown()
{
    View& v = V();
    // Just ended: the window manager still brings the windows back and hands on the activation,
    // or the program hands it on to another one picked meanwhile.
    if (v.settling || v.handingOn)
        return true;
    if (v.testShown)
        return *v.testShown;
    const bool shown = readShown();
    // Held back now, brought back at the end the watch sees, however soon it comes.
    if (v.watching)
        seen(shown);
    return shown;
}

void AfterViewStartWait(QObject* context, std::function<void(bool)> act)
{
    View& v = V();
    const bool during = v.shown || v.settling;
    later(viewStartWait(), context, [during, changes = v.changes, act = std::move(act)] {
        // (DesktopShown() reads the view's latest change first.)
        const bool shown = DesktopShown();
        act(during || shown || V().changes != changes);
    });
}

void OnDesktopViewEnd(std::function<void(ViewEnd)> ended)
{
    View& v = V();
    static KeyHold* keyHold = nullptr;
    if (!keyHold && qGuiApp) {
        keyHold = new KeyHold;
        keyHold->setParent(qGuiApp);
        qGuiApp->installEventFilter(keyHold);
    }
    if (!v.watching && onX11())
        startWatch();
    v.ended.push_back(std::move(ended));
}

void SetDesktopShownForTest(bool shown, bool otherActive, QWindow* picked)
{
    View& v = V();
    v.testShown = shown;
    v.testTakenOver = otherActive;
    if (shown)
        v.activeOurs = !otherActive;
    if (!shown && v.shown) {
        v.picked = otherActive;
        v.testPicked = picked;
        v.handingOn = otherActive && picked;
    }
    seen(shown);
}

void WatchXForTest(XServerForTest* server)
{
    View& v = V();
    v.testServer = server;
    // Atoms of the stand-in; its root is no window Qt numbers.
    v.root = 0xfffffff;
    v.showing = 1;
    v.active = 2;
    v.stacking = 3;
    v.windowType = 4;
    v.desktopType = 5;
    v.protocols = 6;
    v.takeFocus = 7;
    v.wmState = 8;
    startWatch();
}

std::uint32_t FeedWatchForTest(XEventForTest kind, std::uint32_t window)
{
    View& v = V();
    xcb_focus_in_event_t focus{};
    xcb_client_message_event_t message{};
    xcb_property_notify_event_t property{};
    void* event = &focus;
    quint32* target = &focus.event;
    switch (kind) {
    case XEventForTest::FocusIn:
    case XEventForTest::FocusOut:
        focus.response_type = kind == XEventForTest::FocusIn ? XCB_FOCUS_IN : XCB_FOCUS_OUT;
        focus.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
        focus.mode = XCB_NOTIFY_MODE_NORMAL;
        focus.event = window;
        break;
    case XEventForTest::TakeFocus:
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = v.protocols;
        message.data.data32[0] = v.takeFocus;
        event = &message;
        target = &message.window;
        break;
    case XEventForTest::DesktopHint:
    case XEventForTest::ActiveWindow:
        property.response_type = XCB_PROPERTY_NOTIFY;
        property.window = v.root;
        property.atom = kind == XEventForTest::DesktopHint ? v.showing : v.active;
        property.state = XCB_PROPERTY_NEW_VALUE;
        event = &property;
        target = &property.window;
        break;
    case XEventForTest::TaskBarPick: {
        const xcb_client_message_event_t request = pagerRequest(window, 1, 0);
        seenRequest(&request);
        return 0;
    }
    }
    // As Qt's connection hands its events to the filters.
    qintptr result = 0;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    const bool held = dispatcher && dispatcher->filterNativeEvent("xcb_generic_event_t", event, &result);
    return held ? 0 : *target;
}

bool ViewWaitsForTest()
{
    const QObject* waits = V().waits;
    if (!waits)
        return false;
    const auto timers = waits->findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
    return std::any_of(timers.begin(), timers.end(), [](const QTimer* t) { return t->isActive(); });
}

void EndDesktopViewTest()
{
    View& v = V();
    // Nothing of this view acts in the next test.
    if (v.waits) {
        const QObjectList timers = v.waits->children();
        qDeleteAll(timers);
    }
    if (v.testServer) {
        qGuiApp->removeNativeEventFilter(&watch());
        v.testServer = nullptr;
        v.watching = false;
        v.root = 0;
    }
    v.testShown.reset();
    v.testTakenOver = false;
    v.testPicked = nullptr;
    v.picked = false;
    v.handingOn = false;
    v.shown = false;
    v.settling = false;
    v.handOnPending = false;
    v.handOns = 0;
    v.activeOurs = false;
    v.activeAtStart = false;
}

}  // namespace vb
