// A window picked in a task bar, as a desktop's own task bar asks for it: a _NET_ACTIVE_WINDOW
// request from a pager (source 2) with the time of the click, which the X server gives it
// (wmctrl sends an old tool's request without a time, xdotool a pager's without a time).
// Usage: taskbarpick WINDOW (the id, decimal or 0x hexadecimal)
#include "xcbtool.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The server's time now: the time of a property change on a window of our own.
xcb_timestamp_t serverTime(xcb_connection_t* c, xcb_window_t root)
{
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    xcb_change_property(c, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    xcb_flush(c);
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        const bool changed = (event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY;
        if (changed)
            time = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
        std::free(event);
        if (changed)
            break;
    }
    xcb_destroy_window(c, window);
    return time;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: taskbarpick WINDOW\n");
        return 2;
    }
    const auto target = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    const xcb_screen_t* screen = nullptr;
    xcb_connection_t* c = xcbtool::ConnectToScreen(&screen);
    if (!c)
        return 1;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = target;
    request.type = xcbtool::Intern(c, "_NET_ACTIVE_WINDOW");
    request.data.data32[0] = 2;  // a pager
    request.data.data32[1] = serverTime(c, screen->root);
    request.data.data32[2] = XCB_NONE;  // the task bar has no active window of its own
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    // A round trip before the end: the window manager drops about one request in five that
    // comes just before its client's connection closes (kwin).
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    std::printf("time %u\n", request.data.data32[1]);
    xcb_disconnect(c);
    return 0;
}
