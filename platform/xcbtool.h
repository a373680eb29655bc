#pragma once
// What the program's own X code and the small X clients of the desktop tests share: a screen
// of a connection, the display in DISPLAY with the screen it names, and atoms by name.
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace xcbtool {

// The connection's screen `number`; nullptr when it has none.
inline const xcb_screen_t* ScreenOf(xcb_connection_t* c, int number)
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (; screens.rem > 0 && number > 0; --number)
        xcb_screen_next(&screens);
    return screens.rem > 0 ? screens.data : nullptr;
}

// A connection of its own and its screen; nullptr when the display or the screen can't be had.
inline xcb_connection_t* ConnectToScreen(const xcb_screen_t** screen)
{
    int number = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &number);
    *screen = xcb_connection_has_error(c) ? nullptr : ScreenOf(c, number);
    if (!*screen) {
        xcb_disconnect(c);
        return nullptr;
    }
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

}  // namespace xcbtool
