#pragma once
// What the small X clients of the desktop tests share: the display in DISPLAY with the screen
// it names, and atoms by name.
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

// The connection and its screen; nullptr when the display can't be opened.
inline xcb_connection_t* ConnectToScreen(const xcb_screen_t** screen)
{
    int number = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &number);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return nullptr;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (; screens.rem > 0 && number > 0; --number)
        xcb_screen_next(&screens);
    *screen = screens.data;
    return c;
}

// XCB_ATOM_NONE when the server gives none.
inline xcb_atom_t Intern(xcb_connection_t* c, const char* name)
{
    auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    return atom;
}
