#include "drag.h"

#include "app.h"
#include "controls.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

namespace vb {

namespace {

class BackgroundDrop : public QObject {
public:
    explicit BackgroundDrop(QObject* owner) : QObject(owner) {}
    DropHandler handler;
};

class DragState : public QObject {
public:
    QPointer<QWidget> source;
    QPointer<QWidget> grabber;
    std::function<void(QWidget*)> cancelled;
    bool active = false;
    bool cursorSet = false;

    void finish(QWidget* hit, const QPoint& global);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // The window gets the release first and hands it on to the widget; only the widget's
        // copy is taken, so Qt's own press bookkeeping still sees the release.
        if (!active || e->type() != QEvent::MouseButtonRelease || !watched->isWidgetType())
            return false;
        auto* receiver = static_cast<QWidget*>(watched);
        const QPoint global = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
        QWidget* hit = QApplication::widgetAt(global);
        // Without a window system that knows where windows are, the receiver tells.
        if (!hit && receiver->rect().contains(receiver->mapFromGlobal(global)))
            hit = receiver;
        finish(hit, global);
        return true;
    }
};

DragState& D()
{
    static DragState state;
    return state;
}

BackgroundDrop* backgroundOf(QWidget* w)
{
    // Not findChild: without a meta-object of its own it would take any child for one.
    for (QObject* child : w->children())
        if (auto* b = dynamic_cast<BackgroundDrop*>(child))
            return b;
    return nullptr;
}

void DragState::finish(QWidget* hit, const QPoint& global)
{
    QPointer<QWidget> src = source;
    auto onCancel = std::move(cancelled);
    cancelled = nullptr;
    EndDrag();
    if (!src)
        return;
    for (QWidget* w = hit; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        DropHandler handler;
        if (ControlData* d = DataOf(w); d && d->DragDrop)
            handler = d->DragDrop;
        else if (BackgroundDrop* b = backgroundOf(w); b && b->handler)
            handler = b->handler;
        if (handler) {
            const QPoint p = w->mapFromGlobal(global);
            Guard([&] { handler(src, p.x(), p.y()); });
            return;
        }
    }
    if (onCancel)
        Guard([&] { onCancel(src); });
}

}  // namespace

void BeginDrag(QWidget* source, std::function<void(QWidget*)> cancelled)
{
    if (!source)
        return;
    DragState& d = D();
    if (d.active) {
        // A drag whose release never came: the old figure goes home first.
        QPointer<QWidget> old = d.source;
        auto onCancel = std::move(d.cancelled);
        EndDrag();
        if (old && onCancel)
            Guard([&] { onCancel(old); });
    }
    d.active = true;
    d.source = source;
    d.cancelled = std::move(cancelled);
    qApp->installEventFilter(&d);
    ControlData* data = DataOf(source);
    if (data && !data->DragIcon.isNull()) {
        QGuiApplication::setOverrideCursor(QCursor(data->DragIcon));
        d.cursorSet = true;
    }
    // Platforms without a pointer (the headless one of the tests) can't grab it.
    static const bool canGrab = QGuiApplication::platformName() != QLatin1String("offscreen") &&
                                QGuiApplication::platformName() != QLatin1String("minimal");
    if (canGrab && source->isVisible()) {
        source->grabMouse();
        d.grabber = source;
    }
}

void EndDrag()
{
    DragState& d = D();
    if (!d.active)
        return;
    d.active = false;
    qApp->removeEventFilter(&d);
    if (d.grabber) {
        d.grabber->releaseMouse();
        d.grabber = nullptr;
    }
    if (d.cursorSet) {
        QGuiApplication::restoreOverrideCursor();
        d.cursorSet = false;
    }
}

bool DragActive() { return D().active; }

QWidget* DragSource() { return D().active ? D().source.data() : nullptr; }

void SetBackgroundDrop(QWidget* widget, DropHandler handler)
{
    BackgroundDrop* b = backgroundOf(widget);
    if (!b)
        b = new BackgroundDrop(widget);
    b->handler = std::move(handler);
}

void DropOn(QWidget* target, int x, int y)
{
    if (!D().active || !target)
        return;
    D().finish(target, target->mapToGlobal(QPoint(x, y)));
}

}  // namespace vb
