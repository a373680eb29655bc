#pragma once
// The form: a top-level window with the lifecycle the programs expect (Load, QueryUnload,
// Unload, modal Show), geometry in twips, key preview, default and cancel buttons, and a
// menu bar that appears only while one of its top-level menus is visible.
#include "controls.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QEventLoop;
class QMenuBar;

namespace vb {

// Why a form is being unloaded.
enum UnloadMode { FormControlMenu = 0, FormCode = 1, AppWindows = 2, AppTaskManager = 3,
                  FormMDIForm = 4, FormOwner = 5 };

enum class Border { None, FixedSingle, Sizable, FixedDialog };

// Key codes the handlers see.
enum KeyCode { KeyBack = 8, KeyTab = 9, KeyReturn = 13, KeyEscape = 27, KeySpace = 32,
               KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40, KeyDelete = 46,
               KeyF1 = 112, KeyF6 = 117 };

class Form : public QWidget {
    Q_OBJECT
public:
    // The non-client allowance between the outer sizes the programs give and the client area.
    static constexpr int FrameWidthTwips = 0;
    static constexpr int FrameHeightTwips = 270;
    static constexpr int MenuBarHeightTwips = 270;

    explicit Form(const QString& name);
    ~Form() override;

    const QString& Name() const { return name_; }

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }

    // Geometry in twips; Width and Height are the outer sizes.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void Move(int left, int top);
    void SetWidth(int twips);
    void SetHeight(int twips);
    void SetOuterSize(int widthTwips, int heightTwips);
    void SetInnerSize(int widthTwips, int heightTwips);
    void CentreOnScreen();

    void SetBorder(Border border);
    void SetControlBox(bool on);
    void SetMinButton(bool on);
    void SetShowInTaskbar(bool on);
    void SetTopmost(bool on);
    bool Topmost() const;
    void SetBackColor(const QColor& color);
    void SetIcon(const QPixmap& icon);
    QPixmap Icon() const { return icon_; }
    // The old toolkit's Enabled: a disabled form takes no clicks, keys or close, and its
    // controls keep their look (Qt's own disabling greys them all).
    void SetEnabled(bool on) { inputEnabled_ = on; }
    bool Enabled() const { return inputEnabled_; }
    // The owner stays behind this form; the stand-in is Qt's transient parent.
    // Whatever is clicked: the form is a dialog of its owner for the window system, and an
    // activated owner passes the activation on to it.
    void SetOwner(Form* owner);
    Form* Owner() const { return owner_; }

    // Parent of the controls: the area below the menu bar.
    QWidget* Client() { return client_; }

    // Menus of the menu bar, in order. A command menu has no items and is clicked itself.
    // `before`: the new menu goes in front of that one instead of at the end.
    Menu* AddMenu(const QString& name, const QString& caption, bool command = false,
                  Menu* before = nullptr);
    bool MenuBarVisible() const;
    // Shows the items of a menu as a popup at the mouse pointer, also a menu hidden from the
    // menu bar, and returns when it has closed (after the Click of a chosen item).
    void PopupMenu(Menu* menu);

    bool KeyPreview = false;

    // ---- lifecycle ----
    void Load();                 // runs Form_Load once
    bool IsLoaded() const { return loaded_; }
    void Show();                 // modeless
    void ShowModal();            // returns when the form is unloaded or hidden
    void Hide();
    // Asks Form_QueryUnload (unless forced), then runs Form_Unload, hides the form and deletes
    // it later. Returns false when the unload was refused.
    bool Unload(int mode = FormCode, bool force = false);

    // ---- handlers ----
    virtual void Form_Load() {}
    virtual void Form_QueryUnload(int& cancel, int unloadMode) { (void)cancel; (void)unloadMode; }
    virtual void Form_Unload() {}
    virtual void Form_KeyDown(int keyCode, int shift) { (void)keyCode; (void)shift; }
    virtual void Form_KeyPress(int ascii) { (void)ascii; }
    // A left click on the form's free area, where no control is.
    virtual void Form_Click() {}

    // Return presses the default button, which shows that it is; space presses only a button
    // that holds the keyboard focus where the child can see it (given by Tab).
    void SetDefaultButton(CommandButton* b);
    void SetCancelButton(CommandButton* b) { cancel_ = b; }

    // The loaded forms, in load order (the Forms collection).
    static std::vector<Form*> LoadedForms();
    static bool IsFormLoaded(const QString& name);
    // The form whose modal loop runs innermost, or nullptr.
    static Form* ActiveModal();
    // The form a new modal window (a modal form, a message box) belongs to and blocks: the
    // innermost modal form, else the form in front of the active form, else of the newest
    // form shown; nullptr when no form shows.
    static Form* Front();
    // The modal window over this form has ended: the form comes back from minimised and takes
    // the keys, whatever the window manager did meanwhile.
    void Reactivate();
    // While a modal window runs, no window of the program stays minimised and the modal
    // window stays in front, whatever the window manager does to it or to its owners.
    // Installed once; every form and message box calls it.
    static void KeepModalWindowsInFront();

    // Tests: called with every form right after it is shown modally, inside its loop.
    using ModalHook = std::function<void(Form*)>;
    static void SetModalHook(ModalHook hook);
    // Tests: called with every popup menu right after it opens, inside its loop.
    using PopupHook = std::function<void(Menu*)>;
    static void SetPopupHook(PopupHook hook);

    // Unloads every loaded form without asking, newest first (the end of the program).
    static void UnloadAll(int mode, bool runHandlers);

protected:
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void layoutMenu();
    void applyFlags();
    void attachOwnerWindow();
    void passActivation();
    // Comes back (below) from a state the form has no box for.
    void keepShown();
    // Back from minimised or maximised to the normal state; minimised, not while the window
    // manager shows the desktop.
    void comeBack();
    QWidget* firstInTabOrder() const;
    static Form* frontOf(Form* form);
    bool handleKey(QKeyEvent* e);

    QString name_;
    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    std::vector<Menu*> menus_;
    QPointer<CommandButton> default_;
    QPointer<CommandButton> cancel_;
    QPixmap icon_;
    QPointer<Form> owner_;
    QPointer<Form> modalBelow_;  // while modal: the form it blocks
    bool reshowing_ = false;     // hidden only to be shown again with new flags
    Border border_ = Border::FixedSingle;
    bool controlBox_ = true;
    bool minButton_ = false;
    bool showInTaskbar_ = true;
    bool topmost_ = false;
    bool loaded_ = false;
    bool loading_ = false;
    bool unloading_ = false;
    bool inputEnabled_ = true;
    QEventLoop* modalLoop_ = nullptr;
};

}  // namespace vb
