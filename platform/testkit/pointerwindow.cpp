// The window under the pointer, as a click would meet it: the client window (the one with
// WM_STATE) along the pointer's path down from the root, else the one inside the frame at the
// pointer (its title bar or border), else the top-level window there (a popup, or any window
// on a display without a window manager). Prints its id in decimal, as xdotool does; 0 for the
// root. (xdotool's own answer is a frame whenever the frame holds more than the client.)
// Usage: pointerwindow
#include "xcbtool.h"

#include <cstdio>
#include <cstdlib>
#include <deque>

namespace {

bool hasState(xcb_connection_t* c, xcb_window_t w, xcb_atom_t state)
{
    auto* reply = xcb_get_property_reply(c, xcb_get_property(c, 0, w, state, XCB_ATOM_ANY, 0, 0), nullptr);
    const bool has = reply && reply->type != XCB_ATOM_NONE;
    std::free(reply);
    return has;
}

// The child of `w` under the pointer; XCB_NONE when there is none.
xcb_window_t childAtPointer(xcb_connection_t* c, xcb_window_t w)
{
    auto* reply = xcb_query_pointer_reply(c, xcb_query_pointer(c, w), nullptr);
    const xcb_window_t child = reply ? reply->child : XCB_NONE;
    std::free(reply);
    return child;
}

// The first window with WM_STATE below `top`, breadth first; XCB_NONE when there is none.
xcb_window_t clientInside(xcb_connection_t* c, xcb_window_t top, xcb_atom_t state)
{
    std::deque<xcb_window_t> todo{top};
    while (!todo.empty()) {
        const xcb_window_t w = todo.front();
        todo.pop_front();
        if (hasState(c, w, state))
            return w;
        auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        if (!tree)
            continue;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        todo.insert(todo.end(), children, children + xcb_query_tree_children_length(tree));
        std::free(tree);
    }
    return XCB_NONE;
}

}  // namespace

int main()
{
    const xcb_screen_t* screen = nullptr;
    xcb_connection_t* c = xcbtool::ConnectToScreen(&screen);
    if (!c)
        return 1;
    const xcb_atom_t state = xcbtool::Intern(c, "WM_STATE");
    const xcb_window_t top = childAtPointer(c, screen->root);
    xcb_window_t found = top;
    if (top != XCB_NONE) {
        xcb_window_t w = top;
        while (w != XCB_NONE && !hasState(c, w, state))
            w = childAtPointer(c, w);
        if (w == XCB_NONE)
            w = clientInside(c, top, state);
        if (w != XCB_NONE)
            found = w;
    }
    std::printf("%u\n", found);
    xcb_disconnect(c);
    return 0;
}
