#pragma once
// Manual drag and drop as the programs know it: a press handler begins the drag, the cursor
// shows the source's drag icon, the mouse stays with the drag, and the release hands
// DragDrop(Source, X, Y) to the control under the cursor: the nearest widget up from there
// that has a drop handler, the form background included, and the source itself when the
// mouse never moved. Qt's own drag is not used: it runs a nested loop and knows no
// control that refuses by default.
#include <QWidget>

#include <functional>

namespace vb {

using DropHandler = std::function<void(QWidget* source, int x, int y)>;

// Begins a drag of source from its MouseDown handler. The mouse is grabbed for the drag
// (our stand-in for confining the cursor). `cancelled` runs when a release finds no control
// that takes the drop (outside every window of the program), so the figure can go home.
void BeginDrag(QWidget* source, std::function<void(QWidget* source)> cancelled = {});
// Releases the grab and the drag cursor; harmless when no drag runs.
void EndDrag();
bool DragActive();
QWidget* DragSource();

// Forms carry no control data: this gives a window (or any widget) a drop handler of its own.
void SetBackgroundDrop(QWidget* widget, DropHandler handler);

// Finishes the active drag as a release at x, y (target's pixels) over target would.
// Tests use it where the mouse can't be placed.
void DropOn(QWidget* target, int x, int y);

}  // namespace vb
