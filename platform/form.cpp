#include "form.h"

#include "app.h"
#include "controls.h"
#include "desktopview.h"
#include "drag.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace vb {

namespace {

std::vector<Form*>& loadedForms()
{
    static std::vector<Form*> forms;
    return forms;
}

std::vector<Form*>& modalStack()
{
    static std::vector<Form*> stack;
    return stack;
}

Form::ModalHook& modalHook()
{
    static Form::ModalHook hook;
    return hook;
}

Form::PopupHook& popupHook()
{
    static Form::PopupHook hook;
    return hook;
}

int vbKeyCode(const QKeyEvent* e)
{
    const int k = e->key();
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return KeyF1 + (k - Qt::Key_F1);
    if ((k >= Qt::Key_0 && k <= Qt::Key_9) || (k >= Qt::Key_A && k <= Qt::Key_Z))
        return k;  // the same codes as ASCII
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyReturn;
    case Qt::Key_Escape: return KeyEscape;
    case Qt::Key_Backspace: return KeyBack;
    case Qt::Key_Tab: return KeyTab;
    case Qt::Key_Space: return KeySpace;
    case Qt::Key_Left: return KeyLeft;
    case Qt::Key_Up: return KeyUp;
    case Qt::Key_Right: return KeyRight;
    case Qt::Key_Down: return KeyDown;
    case Qt::Key_Delete: return KeyDelete;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    default: return k & 0xffff;
    }
}

int vbShift(const QKeyEvent* e)
{
    const auto m = e->modifiers();
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

int vbAscii(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    const QString t = e->text();
    if (t.size() == 1 && t.at(0).unicode() >= 32 && t.at(0).unicode() < 256)
        return t.at(0).unicode();
    return 0;
}

// After a view of the desktop that ended for another program picked meanwhile, the program's
// windows are left to the task bar: what is minimised stays so until the user comes back.
bool& leftToTaskBar()
{
    static bool left = false;
    return left;
}

// A form or a box of the program's, not a popup or a tool window.
bool isFormOrBox(const QWidget* w)
{
    const Qt::WindowType type = w->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

// Back from minimised, keeping any other state (the black background stays full screen).
// False when it was not minimised, or is left to the task bar.
bool unminimise(QWidget* w)
{
    if (!w->isMinimized() || leftToTaskBar())
        return false;
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    return true;
}

// Brings back what the window manager minimised while a modal window runs: openbox iconifies
// a dialog together with the forms it belongs to, metacity the dialog alone, and either way
// the forms left on the screen take no input until the dialog is answered. A modal window
// shown while a form is minimised brings it back too. While the window manager shows the
// desktop, the windows are its own (it hides them before it says so: the keeper waits a moment
// first); when the view ends, whatever it left minimised comes back, and the modal window
// takes the activation if the program had it before and no other program took it over.
class ModalKeeper : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        const auto type = e->type();
        if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow())
            return false;
        // The user came back to the program (the window manager's own hand-offs come while the
        // desktop shows or its view settles).
        if (type == QEvent::WindowActivate && isFormOrBox(static_cast<QWidget*>(watched)) && !DesktopShown())
            leftToTaskBar() = false;
        // Each change waits on its own: one seen while the desktop shows says nothing of a box
        // the window manager minimises just after the view.
        if (type == QEvent::WindowStateChange || type == QEvent::Show) {
            AfterViewStartWait(this, [](bool viewing) {
                if (!viewing)
                    bringBack();
            });
        }
        return false;
    }

    // After a view that ended for another program picked meanwhile: a window in front of all
    // that shows would cover that program (metacity shows again one it can't minimise, kwin
    // hides none), so it is minimised, as other window managers leave it, and comes back with
    // its program.
    static void leaveToTaskBar()
    {
        leftToTaskBar() = true;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && isFormOrBox(w) && !w->isMinimized() &&
                w->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
                w->setWindowState(w->windowState() | Qt::WindowMinimized);
        }
    }

    static QWidget* modalWindow()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            modal = Form::ActiveModal();
        return modal && modal->isVisible() ? modal : nullptr;
    }

    enum class Front { IfAnyCameBack, Always, Never };
    // Afterwards the modal window is raised and takes the activation, as `front` says.
    static void bringBack(Front front = Front::IfAnyCameBack)
    {
        QWidget* modal = modalWindow();
        if (!modal || Leaving() || DesktopShown())
            return;
        bool any = false;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && isFormOrBox(w) && unminimise(w))
                any = true;
        }
        if (front == Front::Always || (front == Front::IfAnyCameBack && any)) {
            modal->raise();
            modal->activateWindow();
        }
    }
};

}  // namespace

void Form::KeepModalWindowsInFront()
{
    static ModalKeeper* keeper = nullptr;
    if (keeper || !qApp)
        return;
    keeper = new ModalKeeper;
    keeper->setParent(qApp);
    qApp->installEventFilter(keeper);
    // What the view left minimised comes back; the activation goes back to the modal window
    // only if the program had it when the view began and no other program took it over. After
    // another program's pick, the windows are left to the task bar.
    OnDesktopViewEnd([](ViewEnd end) {
        if (Leaving())
            return;
        if (end == ViewEnd::AnotherPicked) {
            ModalKeeper::leaveToTaskBar();
            return;
        }
        leftToTaskBar() = false;
        if (ModalKeeper::modalWindow()) {
            const bool take = end == ViewEnd::TakeActivation;
            ModalKeeper::bringBack(take ? ModalKeeper::Front::Always : ModalKeeper::Front::Never);
            return;
        }
        for (Form* f : loadedForms())
            f->keepShown();
    });
}

Form::Form(const QString& name)
    : QWidget(nullptr, Qt::Window), name_(name), client_(new QWidget(this))
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    client_->setObjectName(QStringLiteral("client"));
    setObjectName(name);
    applyFlags();
    qApp->installEventFilter(this);
    KeepModalWindowsInFront();
}

Form::~Form()
{
    // A figure carried from one of its controls can't be dropped any more: the mouse is free.
    QWidget* source = DragSource();
    if (DragActive() && (!source || isAncestorOf(source)))
        EndDrag();
    auto& forms = loadedForms();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    auto& stack = modalStack();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
}

int Form::Left() const { return Twips(x()); }
int Form::Top() const { return Twips(y()); }
int Form::Width() const { return Twips(width()) + FrameWidthTwips; }
int Form::Height() const { return Twips(height()) + FrameHeightTwips; }

void Form::Move(int left, int top) { move(Px(left), Px(top)); }

void Form::SetWidth(int twips) { SetOuterSize(twips, Height()); }
void Form::SetHeight(int twips) { SetOuterSize(Width(), twips); }

void Form::SetOuterSize(int widthTwips, int heightTwips)
{
    SetInnerSize(widthTwips - FrameWidthTwips, heightTwips - FrameHeightTwips);
}

void Form::SetInnerSize(int widthTwips, int heightTwips)
{
    const QSize size(std::max(1, Px(widthTwips)), std::max(1, Px(heightTwips)));
    if (border_ == Border::Sizable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(size);
    } else {
        setFixedSize(size);
    }
    layoutMenu();
}

void Form::CentreOnScreen()
{
    Move((ScreenWidth() - Width()) / 2, (ScreenHeight() - Height()) / 2);
}

void Form::SetBorder(Border border)
{
    border_ = border;
    applyFlags();
    SetInnerSize(Twips(width()), Twips(height()));
}

void Form::SetControlBox(bool on) { controlBox_ = on; applyFlags(); }
void Form::SetMinButton(bool on) { minButton_ = on; applyFlags(); }
void Form::SetShowInTaskbar(bool on) { showInTaskbar_ = on; }

void Form::SetTopmost(bool on)
{
    topmost_ = on;
    applyFlags();
}

bool Form::Topmost() const { return topmost_; }

void Form::applyFlags()
{
    const bool wasVisible = isVisible();
    // An owned form, or a modal one over another form, is a dialog to the window system: X11
    // learns the owner only for dialogs (WM_TRANSIENT_FOR), and the window manager then keeps
    // the form in front. A modal form with no form below stays a window of its own, with its
    // place in the task bar.
    Qt::WindowFlags f = (owner_ || modalBelow_ ? Qt::Dialog : Qt::Window) |
                        Qt::CustomizeWindowHint;
    if (border_ == Border::None) {
        f |= Qt::FramelessWindowHint;
    } else {
        // A title with no button asks X11 window managers for none (_MOTIF_WM_HINTS: move
        // and resize only); without the control box there is no minimise box either.
        f |= Qt::WindowTitleHint;
        if (controlBox_)
            f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (controlBox_ && minButton_)
            f |= Qt::WindowMinimizeButtonHint;
    }
    if (topmost_)
        f |= Qt::WindowStaysOnTopHint;
    if (f != windowFlags()) {
        // New flags hide the window; a modal loop must not take that for its end.
        reshowing_ = true;
        setWindowFlags(f);
        if (wasVisible && !unloading_)
            show();
        reshowing_ = false;
    }
    attachOwnerWindow();
}

// Some window managers draw the boxes anyway (openbox always does): a form comes straight back
// from a state it has no box for, a moment later (a window manager that shows the desktop
// hides the windows before it says so). While a modal window runs, the keeper brings back
// whatever is minimised.
void Form::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange)
        return;
    keepShown();
}

void Form::keepShown()
{
    const Qt::WindowStates state = windowState();
    const bool minimiseBox = windowFlags().testFlag(Qt::WindowMinimizeButtonHint);
    if ((state & Qt::WindowMaximized) || ((state & Qt::WindowMinimized) && !minimiseBox))
        AfterViewStartWait(this, [this](bool viewing) {
            if (!viewing)
                comeBack();
        });
}

void Form::comeBack()
{
    const Qt::WindowStates state = windowState();
    if (!isVisible() || unloading_ || !(state & (Qt::WindowMinimized | Qt::WindowMaximized)) ||
        ((state & Qt::WindowMinimized) && (DesktopShown() || leftToTaskBar())))
        return;
    setWindowState(Qt::WindowNoState);
    // A modal window stays in front of the forms that come back with it.
    if (QWidget* modal = ModalKeeper::modalWindow()) {
        modal->raise();
        modal->activateWindow();
    }
}

void Form::Reactivate()
{
    // While the desktop shows, the windows are the window manager's.
    if (!isVisible() || unloading_ || Leaving() || DesktopShown())
        return;
    comeBack();
    activateWindow();
}

void Form::attachOwnerWindow()
{
    Form* owner = owner_ ? owner_.data() : modalBelow_.data();
    if (!owner && !windowHandle())
        return;
    winId();
    QWindow* parent = owner ? (owner->winId(), owner->windowHandle()) : nullptr;
    if (!windowHandle() || windowHandle()->transientParent() == parent)
        return;
    windowHandle()->setTransientParent(parent);
    // X11 reads the owner when the window is mapped.
    if (isVisible() && !unloading_) {
        reshowing_ = true;
        hide();
        show();
        reshowing_ = false;
    }
}

void Form::SetBackColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setAutoFillBackground(true);
}

void Form::SetIcon(const QPixmap& icon)
{
    icon_ = icon;
    setWindowIcon(QIcon(icon));
}

void Form::SetOwner(Form* owner)
{
    owner_ = owner;
    applyFlags();
}

// The form in front of a form: the newest shown form it owns, and that one's, and so on.
Form* Form::frontOf(Form* form)
{
    const auto& forms = loadedForms();
    // Bounded: an owner chain is never longer than there are forms.
    for (std::size_t step = 0; step < forms.size(); ++step) {
        const auto owned = std::find_if(forms.rbegin(), forms.rend(), [form](Form* f) {
            return f->owner_ == form && f->isVisible();
        });
        if (owned == forms.rend())
            break;
        form = *owned;
    }
    return form;
}

bool Form::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::MouseButtonPress)
        passActivation();
    return QWidget::event(e);
}

// A click on an owner (the black background) or on a form behind a modal one activates it,
// and the window manager may raise it: the form that belongs in front is raised and takes the
// activation, so the child never looks at a black screen or a hidden dialog.
void Form::passActivation()
{
    QWidget* front = QApplication::activeModalWidget();
    if (!front || !front->isVisible())
        front = frontOf(this);
    // The window manager hands the focus from window to window while it hides them for the
    // view: the form in front stays where it put it.
    if (front == this || DesktopShown())
        return;
    // A minimised dialog gives the activation to the form it blocks; it comes back then at the
    // latest.
    unminimise(front);
    front->raise();
    front->activateWindow();
}

Menu* Form::AddMenu(const QString& name, const QString& caption, bool command, Menu* before)
{
    // The bar itself is made when a menu first shows: most forms keep their menus hidden
    // until the teacher asks for them, and a bar costs the start-up a style icon.
    auto* menu = new Menu(this, nullptr, name, caption,
                          command ? Menu::Kind::Command : Menu::Kind::Popup);
    const auto at = std::find(menus_.begin(), menus_.end(), before);
    if (before && at != menus_.end()) {
        if (menuBar_)
            menuBar_->insertAction(before->Action(), menu->Action());
        menus_.insert(at, menu);
    } else {
        if (menuBar_)
            menuBar_->addAction(menu->Action());
        menus_.push_back(menu);
    }
    connect(menu->Action(), &QAction::changed, this, [this] { layoutMenu(); });
    layoutMenu();
    return menu;
}

void Form::PopupMenu(Menu* menu)
{
    QMenu* items = menu ? menu->Submenu() : nullptr;
    if (!items || Ending())
        return;
    if (popupHook()) {
        QPointer<Menu> shown(menu);
        QTimer::singleShot(0, items, [shown] {
            if (shown && popupHook())
                popupHook()(shown);
        });
    }
    items->exec(QCursor::pos());
}

bool Form::MenuBarVisible() const
{
    return std::any_of(menus_.begin(), menus_.end(), [](Menu* m) { return m->Visible(); });
}

void Form::layoutMenu()
{
    const bool any = MenuBarVisible();
    if (any && !menuBar_ && isVisible()) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        menuBar_->setFixedHeight(Px(MenuBarHeightTwips));
        for (Menu* m : menus_)
            menuBar_->addAction(m->Action());
    }
    if (menuBar_) {
        menuBar_->setVisible(any);
        if (any)
            menuBar_->setGeometry(0, 0, width(), menuBar_->height());
    }
    const int top = any ? Px(MenuBarHeightTwips) : 0;
    client_->setGeometry(0, top, width(), std::max(0, height() - top));
}

void Form::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    layoutMenu();
    // Left alone, the window system gives the focus to the first control in the tab order,
    // often the exit button, and Return would end the child's work: a control the user types
    // text into (Qt turns input methods on for those) takes it, so the teacher's first letters
    // land there; else the form itself.
    if (!focusWidget()) {
        QWidget* first = firstInTabOrder();
        if (first && first->testAttribute(Qt::WA_InputMethodEnabled))
            first->setFocus(Qt::OtherFocusReason);
        else
            setFocus(Qt::OtherFocusReason);
    }
}

// The control Tab reaches first: shown, enabled and taking the focus by Tab.
QWidget* Form::firstInTabOrder() const
{
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            return w;
    }
    return nullptr;
}

void Form::SetDefaultButton(CommandButton* b)
{
    if (default_)
        default_->setDefault(false);
    default_ = b;
    if (b)
        b->setDefault(true);
}

void Form::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    layoutMenu();
}

void Form::Load()
{
    if (loaded_ || loading_ || Ending())
        return;
    loading_ = true;
    loaded_ = true;
    loadedForms().push_back(this);
    // The load may end the program, and a nested loop in it may delete this form.
    QPointer<Form> self(this);
    Guard([this] { Form_Load(); });
    if (self)
        loading_ = false;
}

void Form::Show()
{
    QPointer<Form> self(this);
    Load();
    if (!self || !loaded_ || Ending())
        return;
    show();
    raise();
}

void Form::ShowModal()
{
    QPointer<Form> self(this);
    Load();
    // Nobody answers a modal form once the program ends.
    if (!self || !loaded_ || Leaving())
        return;
    Form* below = Front();
    modalBelow_ = below != this ? below : nullptr;
    QEventLoop loop;
    modalLoop_ = &loop;
    modalStack().push_back(this);
    applyFlags();
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    if (modalHook()) {
        QTimer::singleShot(0, &loop, [self] {
            if (self && self->loaded_ && modalHook())
                modalHook()(self);
        });
    }
    if (self && self->loaded_ && self->isVisible())
        loop.exec();
    // The form it blocked takes the input again, whatever the window manager did to it.
    const QPointer<Form> blocked = self ? self->modalBelow_ : nullptr;
    if (self) {
        self->modalLoop_ = nullptr;
        self->modalBelow_ = nullptr;
        self->setWindowModality(Qt::NonModal);
        auto& stack = modalStack();
        stack.erase(std::remove(stack.begin(), stack.end(), self.data()), stack.end());
        if (self->loaded_ && !self->unloading_)
            self->applyFlags();
    }
    // Activated too: the window manager's choice may have gone to a window that closed
    // meanwhile (a message box closed just before this form), and then no window takes keys.
    if (blocked)
        blocked->Reactivate();
}

void Form::Hide()
{
    hide();
}

void Form::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    // A hide from the window system is a minimise: the form is still shown to the program, and
    // its loop must go on (ended, it would leave the form shown but no longer modal, and Qt's
    // blocking of the forms behind it in place for good).
    if (modalLoop_ && !reshowing_ && !e->spontaneous())
        modalLoop_->quit();
}

bool Form::Unload(int mode, bool force)
{
    if (!loaded_ || unloading_)
        return true;
    if (!force) {
        int cancel = 0;
        const QPointer<Form> self(this);
        Guard([&] { Form_QueryUnload(cancel, mode); });
        // The question may wait (a save, a box), and a logout meanwhile unloads the form.
        if (!self || !loaded_ || unloading_)
            return true;
        if (cancel && !Ending())
            return false;
    }
    unloading_ = true;
    Guard([this] { Form_Unload(); });
    loaded_ = false;
    auto& forms = loadedForms();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    hide();
    if (modalLoop_)
        modalLoop_->quit();
    deleteLater();
    return true;
}

void Form::UnloadAll(int mode, bool runHandlers)
{
    auto forms = loadedForms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        Form* f = *it;
        if (!f->loaded_ || f->unloading_)
            continue;
        if (runHandlers) {
            f->Unload(mode, true);
        } else {
            f->loaded_ = false;
            f->unloading_ = true;
            f->hide();
            if (f->modalLoop_)
                f->modalLoop_->quit();
            f->deleteLater();
        }
    }
    loadedForms().clear();
}

std::vector<Form*> Form::LoadedForms() { return loadedForms(); }

bool Form::IsFormLoaded(const QString& name)
{
    const auto& forms = loadedForms();
    return std::any_of(forms.begin(), forms.end(),
                       [&](Form* f) { return f->name_ == name; });
}

Form* Form::ActiveModal()
{
    return modalStack().empty() ? nullptr : modalStack().back();
}

Form* Form::Front()
{
    if (Form* modal = ActiveModal(); modal && modal->isVisible())
        return modal;
    Form* form = qobject_cast<Form*>(QApplication::activeWindow());
    if (!form || !form->loaded_ || !form->isVisible()) {
        // Not active (the child is in another program): the newest form shown.
        const auto& forms = loadedForms();
        const auto shown = std::find_if(forms.rbegin(), forms.rend(), [](Form* f) {
            return f->isVisible() && !f->unloading_;
        });
        form = shown == forms.rend() ? nullptr : *shown;
    }
    return form ? frontOf(form) : nullptr;
}

void Form::SetModalHook(ModalHook hook) { modalHook() = std::move(hook); }
void Form::SetPopupHook(PopupHook hook) { popupHook() = std::move(hook); }

void Form::closeEvent(QCloseEvent* e)
{
    if (!loaded_ || unloading_ || Ending()) {
        e->accept();
        return;
    }
    if (!inputEnabled_) {
        e->ignore();
        return;
    }
    if (Unload(FormControlMenu))
        e->accept();
    else
        e->ignore();
}

bool Form::eventFilter(QObject* watched, QEvent* e)
{
    static const QEvent* lastPress = nullptr;
    static QPointer<QWidget> lastWidget;
    if (!inputEnabled_ && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this) {
        switch (e->type()) {
        case QEvent::ShortcutOverride:
            e->accept();   // taken here: no menu shortcut fires either
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return true;
        default:
            break;
        }
    }
    if (e->type() == QEvent::KeyRelease) {
        lastPress = nullptr;
        return false;
    }
    if (e->type() == QEvent::MouseButtonPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        // Back to the mouse: a button that Tab chose lets go of the keyboard focus.
        auto* w = static_cast<QWidget*>(watched);
        if (qobject_cast<QAbstractButton*>(focusWidget()) && !(w->focusPolicy() & Qt::ClickFocus))
            setFocus(Qt::MouseFocusReason);
        return false;
    }
    if (e->type() == QEvent::MouseButtonRelease && watched == client_) {
        // A release on a control that ignores it comes up to the client too: only the free
        // area is the form's.
        auto* m = static_cast<QMouseEvent*>(e);
        const QPoint at = m->position().toPoint();
        if (m->button() == Qt::LeftButton && loaded_ && client_->rect().contains(at) && !client_->childAt(at))
            Guard([this] { Form_Click(); });
        return false;
    }
    if (e->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    // A disabled form takes no keys, as it takes no clicks.
    if (w->window() != this || !loaded_ || !isEnabled())
        return false;
    // A key an inner control ignored comes up to its parents again: handle it once.
    if (e == lastPress && lastWidget && lastWidget != w && w->isAncestorOf(lastWidget))
        return false;
    lastPress = e;
    lastWidget = w;
    if (ActiveModal() && ActiveModal() != this)
        return false;
    return handleKey(static_cast<QKeyEvent*>(e));
}

bool Form::handleKey(QKeyEvent* e)
{
    QPointer<Form> self(this);
    if (KeyPreview) {
        const int code = vbKeyCode(e);
        const int shift = vbShift(e);
        Guard([&] { Form_KeyDown(code, shift); });
        if (!self || !self->loaded_)
            return true;
        if (const int ascii = vbAscii(e); ascii != 0)
            Guard([&] { Form_KeyPress(ascii); });
        if (!self || !self->loaded_)
            return true;
    }
    // A button holds the keys only while the child can see its focus.
    auto* focusedButton = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (focusedButton && focusedButton->window() != this)
        focusedButton = nullptr;
    const bool unseenFocus = focusedButton && !HasVisibleFocus(focusedButton);
    if (unseenFocus && e->key() == Qt::Key_Space)
        return true;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        auto* focused = unseenFocus ? nullptr : qobject_cast<CommandButton*>(focusedButton);
        CommandButton* target = focused ? focused : default_.data();
        if (target && !target->isHidden() && target->isEnabled()) {
            target->DoClick();
            return true;
        }
    } else if (e->key() == Qt::Key_Escape) {
        if (cancel_ && !cancel_->isHidden() && cancel_->isEnabled()) {
            cancel_->DoClick();
            return true;
        }
    }
    return false;
}

}  // namespace vb
