#pragma once
// Controls with the properties and events the programs use. Setting a value from code fires
// the same Click handler as the user's choice. Handlers run inside the layer's guard.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <functional>

class QAction;
class QMenu;

namespace vb {

class Form;

// What every control carries besides its widget: a Tag, an index in its control array,
// its drag icon and mouse pointer, and a drop handler.
struct ControlData {
    QString Tag;
    int Index = 0;
    QPixmap DragIcon;
    int MousePointer = 0;    // 0 default, 99 custom (MouseIcon)
    QPixmap MouseIcon;
    // Source is the dragged control; x, y in the receiver's pixels.
    std::function<void(QWidget* source, int x, int y)> DragDrop;
};

// The control data of a widget created by this layer, or nullptr.
ControlData* DataOf(QWidget* w);
// Places a control: twips, or pixels when the container measures in pixels.
void PlaceTwips(QWidget* w, int left, int top, int width, int height);
void PlacePixels(QWidget* w, int left, int top, int width, int height);
QFont ArialFont(double pointSize, bool bold = false);
// Applies the control's MousePointer and MouseIcon as its cursor.
void ApplyMousePointer(QWidget* w);
// The widget holds the keyboard focus and shows it: the focus came by the keyboard (Tab) in
// its window. Only such a button takes Return and space.
bool HasVisibleFocus(const QWidget* w);

// The mouse pointer of the whole program (the Screen object's): 0 lets every control show
// its own pointer; 99 shows `icon` over every window of the program, with its hot spot at
// `hotSpot`. A drag's icon still shows over it while the drag runs.
constexpr int PointerDefault = 0;
constexpr int PointerCustom = 99;
void SetScreenMousePointer(int pointer, const QPixmap& icon = {}, QPoint hotSpot = {});
int ScreenMousePointer();
// The icon the program shows while ScreenMousePointer() is 99; null otherwise.
QPixmap ScreenMouseIcon();

// MouseDown's arguments: button 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt;
// x, y in the control's pixels.
using MouseDownHandler = std::function<void(int button, int shift, int x, int y)>;

class Label : public QLabel, public ControlData {
    Q_OBJECT
public:
    explicit Label(QWidget* parent, const QString& caption = {});
    void SetCaption(const QString& c);
    QString Caption() const { return text(); }
    // With AutoSize the label takes its caption's size on one line, from the font metrics:
    // right at once, shown or hidden, so that a row of labels can stand edge to edge.
    void SetAutoSize(bool on);
    bool AutoSize() const { return autoSize_; }
    void SetBorder(bool fixedSingle);
    void SetBackColor(const QColor& c);
    void SetForeColor(const QColor& c);
    void SetCentred(bool on);
    MouseDownHandler MouseDown;
    std::function<void()> Click;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void fitCaption();
    bool autoSize_ = false;
};

// A rectangle drawn over the controls below it, its border inside its bounds. It takes no
// clicks: they reach the control under it.
class Shape : public QWidget, public ControlData {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent);
    void SetBorderColor(const QColor& c);
    void SetBorderWidth(int pixels);
    // A solid fill inside the border; transparent until set.
    void SetFillColor(const QColor& c);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor color_ = Qt::black;
    QColor fill_;
    int width_ = 1;
};

// A straight black line between two points of its container; it takes no clicks.
class Line : public QWidget, public ControlData {
    Q_OBJECT
public:
    explicit Line(QWidget* parent);
    // End points in twips of the container.
    void SetPointsTwips(int x1, int y1, int x2, int y2);
    QLine Points() const { return line_; }   // pixels of the container
    void SetBorderWidth(int pixels);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void place();

    QLine line_;
    int width_ = 1;
};

class CommandButton : public QPushButton, public ControlData {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent, const QString& caption = {});
    // Graphical style: the picture fills the face.
    void SetPicture(const QPixmap& picture);
    void SetCaption(const QString& c) { setText(c); }
    QString Caption() const { return text(); }
    // Clicks the button from code: runs the same handler as the user's click.
    void DoClick();
    std::function<void()> Click;
    // With both a picture and a caption: the caption's place along the bottom of the face, and
    // the picture's at its icon size, centred above the caption.
    QRect CaptionRect() const;
    QRect PictureRect() const;

protected:
    // The face, and the keyboard focus as a frame that can be seen.
    void paintEvent(QPaintEvent* e) override;
    // The face alone: a picture with a caption has the picture in the middle, the caption
    // under it. A button of another look paints its own face and keeps the focus frame.
    virtual void paintFace(QPaintEvent* e);
};

class OptionButton : public QRadioButton, public ControlData {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent, const QString& caption = {});
    bool Value() const { return isChecked(); }
    // Selecting from code runs Click, as a click by the user does.
    void SetValue(bool on);
    void SetPicture(const QPixmap& picture);   // graphical style
    std::function<void()> Click;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap picture_;
};

class CheckBox : public QCheckBox, public ControlData {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent, const QString& caption = {});
    int Value() const { return isChecked() ? 1 : 0; }
    // A change from code runs Click, as a click by the user does.
    void SetValue(int value);
    void SetPicture(const QPixmap& picture);   // graphical style: a toggle button face
    std::function<void()> Click;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap picture_;
};

// A group of controls under an etched line with its caption on it; a flat frame draws no line.
class Frame : public QGroupBox, public ControlData {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent, const QString& caption = {});

protected:
    // Drawn here: the style's group box loads its frame picture through every image plug-in
    // the first time, which costs a dialog with frames a good part of its start.
    void paintEvent(QPaintEvent* e) override;
};

// Picture box and image: shows its picture at its own size from the top-left corner; may hold
// child controls. With AutoSize the box takes the picture's size.
class PictureBox : public QWidget, public ControlData {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);
    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture_; }
    void SetAutoSize(bool on);
    void SetBorder(bool fixedSingle);
    bool Border() const { return border_; }
    void SetBackColor(const QColor& c);
    void SetStretch(bool on);
    MouseDownHandler MouseDown;
    std::function<void()> Click;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QPixmap picture_;
    bool autoSize_ = false;
    bool border_ = false;
    bool stretch_ = false;
    QColor back_;
};

class ComboBox : public QComboBox, public ControlData {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent);
    int ListIndex() const { return currentIndex(); }
    // Setting the index from code runs Click, also while the box is disabled.
    void SetListIndex(int index);
    QString Text() const { return currentText(); }
    std::function<void()> Click;
};

class ListBox : public QListWidget, public ControlData {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent);
    int ListIndex() const { return currentRow(); }
    void SetListIndex(int index);
    // The check style: a check box at each item. A click on an item or the space bar on the
    // current one changes its mark, and Click follows every change of a mark, also one made
    // from code; moving with the arrow keys changes no mark and clicks nothing.
    void SetCheckStyle(bool on);
    bool CheckStyle() const { return checkStyle_; }
    // Items flow top to bottom into columns, `columns` of them across the box, further ones
    // behind a horizontal scroll bar; 0: one column, the plain list.
    void SetColumns(int columns);
    // The mark of an item in the check style, else whether it is selected.
    bool Selected(int index) const;
    void SetSelected(int index, bool on);
    int SelCount() const;
    std::function<void()> Click;
    std::function<void()> DblClick;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void prepareItems(int first, int last);
    void toggle(int index);
    void layoutColumns();

    bool checkStyle_ = false;
    int columns_ = 0;
};

class TextBox : public QLineEdit, public ControlData {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent);
    std::function<void()> Change;
};

// A menu of a form's menu bar, or an item of a menu. A top-level menu without items is
// clicked itself.
class Menu : public QObject {
    Q_OBJECT
public:
    enum class Kind { Popup, Command, Item, Separator };
    Menu(Form* form, QWidget* container, const QString& name, const QString& caption, Kind kind);
    const QString& Name() const { return name_; }
    Menu* AddItem(const QString& name, const QString& caption);
    Menu* AddSeparator(const QString& name);
    void SetVisible(bool on);
    bool Visible() const;
    void SetEnabled(bool on);
    void SetCaption(const QString& caption);
    QString Caption() const;
    void SetShortcut(const QKeySequence& key);
    QAction* Action() const { return action_; }
    QMenu* Submenu() const { return submenu_; }
    // Clicks the menu from code.
    void DoClick();
    std::function<void()> Click;

private:
    Form* form_;
    QString name_;
    QAction* action_ = nullptr;
    QMenu* submenu_ = nullptr;
};

}  // namespace vb
