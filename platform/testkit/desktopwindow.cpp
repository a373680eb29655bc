// The desktop's own window, as a desktop session has one for its icons: a window of type
// _NET_WM_WINDOW_TYPE_DESKTOP over the whole screen, which some window managers raise and
// activate for "show desktop" (kwin). A bare X server has none. Its _NET_WM_PID names this
// process, so a search by pid finds it (the window tests search for it so). Prints "ready ID"
// (the window's id) once it is mapped, and runs until it is ended.
// Usage: desktopwindow
#include "xcbtool.h"

#include <cstdio>
#include <unistd.h>

int main()
{
    const xcb_screen_t* screen = nullptr;
    xcb_connection_t* c = xcbtool::ConnectToScreen(&screen);
    if (!c)
        return 1;
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t values[] = {0x3a6ea5, XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, screen->width_in_pixels,
                      screen->height_in_pixels, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    // The window's type: _NET_WM_WINDOW_TYPE = _NET_WM_WINDOW_TYPE_DESKTOP.
    const xcb_atom_t atoms[2] = {xcbtool::Intern(c, "_NET_WM_WINDOW_TYPE"),
                                 xcbtool::Intern(c, "_NET_WM_WINDOW_TYPE_DESKTOP")};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atoms[0], XCB_ATOM_ATOM, 32, 1, &atoms[1]);
    const char name[] = "Schreibtisch";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        sizeof name - 1, name);
    const uint32_t pid = ::getpid();
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, xcbtool::Intern(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL,
                        32, 1, &pid);
    xcb_map_window(c, window);
    xcb_flush(c);
    bool ready = false;
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        if (!ready && (event->response_type & ~0x80) == XCB_MAP_NOTIFY) {
            ready = true;
            std::printf("ready 0x%x\n", window);
            std::fflush(stdout);
        }
        std::free(event);
    }
    return 0;
}
