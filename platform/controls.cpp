/*
 * Rebuilds the old desktop toolkit's controls on Qt widgets. Each class wraps one Qt widget and
 * turns its signals or mouse events into the program's Click, DblClick, Change and MouseDown
 * handlers, and every one of those runs through Guard. Positions come in twips, converted by
 * integer division in Px, or in pixels. Option buttons and check boxes share one proxy style that
 * makes their whole face clickable, and buttons draw their focus frame only once the window has
 * seen keyboard navigation. The screen pointer is one static state shared by SetScreenMousePointer
 * and its two getters; menus become actions in a form's QMenu, or stand-alone actions owned by the
 * form.
 */
#include "controls.h"

#include "app.h"
#include "form.h"
#include "vberror.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace vb {

namespace {

// Option buttons and check boxes take a click anywhere on their face, as the Windows button
// controls do: not only on the indicator and the caption (a graphical one has no caption).
class WholeFaceClickStyle : public QProxyStyle {
public:
    // Only the two click rectangles are widened to the whole option rect; every other element
    // keeps the base style's geometry, so indicator and caption still paint where they did.
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override
    {
        if (element == SE_RadioButtonClickRect || element == SE_CheckBoxClickRect)
            return option->rect;
        return QProxyStyle::subElementRect(element, option, widget);
    }
};

// The keyboard focus on a button, drawn so that a child sees which button Return and space
// press: a bold frame inside the face, over a picture too.
void paintFocusFrame(QPainter& p, QAbstractButton* b)
{
    // darker(130) divides the highlight's brightness by 1.3, so the dashed frame stands out
    // against a face coloured like the highlight.
    QPen pen(b->palette().color(QPalette::Highlight).darker(130), 2, Qt::DashLine);
    p.setPen(pen);
    // A 4 px inset on every side: on a 75 x 23 button the frame starts at (4, 4) and is 67 x 15.
    p.drawRect(QRectF(b->rect()).adjusted(4, 4, -4, -4));
}

// Graphical style of option buttons and check boxes: a button face with the picture (and
// the caption, if any), pressed while selected.
void paintGraphicalFace(QAbstractButton* b, const QPixmap& picture)
{
    QPainter p(b);
    QStyleOptionButton opt;
    opt.initFrom(b);
    // Checked draws the bevel sunken, unchecked raised, so a selected graphical button looks
    // pressed in.
    opt.state |= b->isChecked() ? QStyle::State_Sunken : QStyle::State_Raised;
    b->style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, b);
    // The picture is centred: a 32 x 32 picture on a 40 x 36 face lands at (4, 2), and at (5, 3)
    // while checked.
    const QPoint at((b->width() - picture.width()) / 2, (b->height() - picture.height()) / 2);
    p.drawPixmap(at + (b->isChecked() ? QPoint(1, 1) : QPoint()), picture);
    if (!b->text().isEmpty()) {
        p.setFont(b->font());
        p.drawText(b->rect().adjusted(3, 2, -3, -2), Qt::AlignLeft | Qt::AlignTop, b->text());
    }
    if (HasVisibleFocus(b))
        paintFocusFrame(p, b);
}

// Runs a MouseDown handler with the old toolkit's button and shift codes.
void runMouseDown(const MouseDownHandler& handler, QMouseEvent* e)
{
    // Left is 1, right is 2, and any other button (middle or extra) is 4.
    const int button = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 4;
    const auto m = e->modifiers();
    // Shift adds 1, Ctrl 2 and Alt 4, so Ctrl+Shift gives 3.
    const int shift = (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
                      (m & Qt::AltModifier ? 4 : 0);
    const QPoint pos = e->position().toPoint();
    // The position is in pixels inside the control; Guard runs the handler at once, so capturing
    // by reference is enough.
    Guard([&] { handler(button, shift, pos.x(), pos.y()); });
}

QStyle* wholeFaceClickStyle()
{
    // A QPointer becomes null when the style is deleted, so a later call builds a new one instead
    // of handing out a dangling pointer.
    static QPointer<QStyle> style;
    if (!style) {
        style = new WholeFaceClickStyle;
        // setStyle does not take ownership, so the application owns the shared style and deletes
        // it when it goes.
        style->setParent(qApp);
    }
    return style;
}

}  // namespace

ControlData* DataOf(QWidget* w)
{
    // Null for any widget that does not derive from ControlData; callers check before use.
    return dynamic_cast<ControlData*>(w);
}

void PlaceTwips(QWidget* w, int left, int top, int width, int height)
{
    // Each value is truncated on its own: 1000 twips give 66 px, and 14 twips give 0.
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

void PlacePixels(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(left, top, width, height);
}

QFont ArialFont(double pointSize, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

void ApplyMousePointer(QWidget* w)
{
    ControlData* d = DataOf(w);
    // Pointer 99 takes effect only with an icon loaded; 99 without an icon, or any other value,
    // falls back to the parent's cursor.
    if (d && d->MousePointer == 99 && !d->MouseIcon.isNull())
        w->setCursor(QCursor(d->MouseIcon));
    else
        w->unsetCursor();
}

namespace {

// pointer holds only PointerDefault or PointerCustom; icon is non-null only while the pointer is
// custom.
struct ScreenPointer {
    int pointer = PointerDefault;
    QPixmap icon;
};

ScreenPointer& screenPointer()
{
    static ScreenPointer state;
    return state;
}

}  // namespace

void SetScreenMousePointer(int pointer, const QPixmap& icon, QPoint hotSpot)
{
    ScreenPointer& s = screenPointer();
    // Any pointer value other than a custom one with an icon counts as the default.
    const bool custom = pointer == PointerCustom && !icon.isNull();
    // The program's pointer is one override cursor at the bottom of Qt's stack: a drag's
    // cursor goes on top of it and comes off again.
    if (custom) {
        const QCursor cursor(icon, hotSpot.x(), hotSpot.y());
        // Only the first custom pointer pushes an override; later ones change it, so a single
        // restoreOverrideCursor takes the program's pointer off again.
        if (s.pointer == PointerCustom)
            QGuiApplication::changeOverrideCursor(cursor);
        else
            QGuiApplication::setOverrideCursor(cursor);
        s.icon = icon;
    } else if (s.pointer == PointerCustom) {
        QGuiApplication::restoreOverrideCursor();
        s.icon = QPixmap();
    }
    // A custom request with a null icon is stored as PointerDefault, so ScreenMousePointer reports
    // what is actually shown.
    s.pointer = custom ? PointerCustom : PointerDefault;
}

int ScreenMousePointer() { return screenPointer().pointer; }
QPixmap ScreenMouseIcon() { return screenPointer().icon; }

// ---- Label ----------------------------------------------------------------------------

Label::Label(QWidget* parent, const QString& caption) : QLabel(caption, parent)
{
    // Captions wrap by default, as multi-line labels expect.
    setWordWrap(true);
    setMargin(0);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    show();
}

void Label::SetCaption(const QString& c)
{
    setText(c);
    fitCaption();
}

void Label::SetAutoSize(bool on)
{
    autoSize_ = on;
    // AutoSize sizes the label to one line, so wrapping is switched off; switching AutoSize off
    // later does not turn wrapping back on.
    if (on)
        setWordWrap(false);
    fitCaption();
}

void Label::fitCaption()
{
    if (!autoSize_)
        return;
    // The metrics of the label's own font: a hidden label has no layout to ask.
    const QFontMetrics fm(font());
    const int frame = 2 * frameWidth();
    // Width is the caption's advance plus both frame lines: a caption 30 px wide in a 1 px box
    // gives a label 32 px wide and the font height plus 2 px high.
    resize(fm.horizontalAdvance(text()) + frame, fm.height() + frame);
}

void Label::changeEvent(QEvent* e)
{
    QLabel::changeEvent(e);
    // A font set after AutoSize changes the caption's size, so the label refits.
    if (e->type() == QEvent::FontChange)
        fitCaption();
}

void Label::SetBorder(bool fixedSingle)
{
    setFrameStyle(fixedSingle ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    // The frame changes frameWidth, which fitCaption adds to the size.
    setLineWidth(1);
    fitCaption();
}

void Label::SetBackColor(const QColor& c)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
    // Without auto-fill a child label never paints its Window colour.
    setAutoFillBackground(true);
}

void Label::SetForeColor(const QColor& c)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, c);
    setPalette(p);
}

void Label::SetCentred(bool on)
{
    // Large captions in small boxes: centring them vertically too keeps descenders inside.
    setAlignment(on ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop));
}

void Label::mousePressEvent(QMouseEvent* e)
{
    // Without a MouseDown handler the press takes the default handling.
    if (!MouseDown) {
        QLabel::mousePressEvent(e);
        return;
    }
    runMouseDown(MouseDown, e);
}

void Label::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    // Click runs only for a left release inside the label, so moving off the label before letting
    // go gives no Click.
    if (e->button() == Qt::LeftButton && Click && rect().contains(e->position().toPoint()))
        Guard(Click);
}

bool HasVisibleFocus(const QWidget* w)
{
    // Qt sets WA_KeyboardFocusChange on a window once the keyboard has moved focus there, so focus
    // that came from code alone shows no frame.
    return w->hasFocus() && w->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

// ---- CommandButton --------------------------------------------------------------------

CommandButton::CommandButton(QWidget* parent, const QString& caption) : QPushButton(caption, parent)
{
    // No button becomes the form's default merely because it has the focus.
    setAutoDefault(false);
    // Only Tab gives a button the keyboard focus: a click must not leave behind a button that
    // the next Return or space presses unseen.
    setFocusPolicy(Qt::TabFocus);
    // Code can call DoClick too, and runs the same handler as a real click.
    connect(this, &QPushButton::clicked, this, [this] { DoClick(); });
    show();
}

void CommandButton::SetPicture(const QPixmap& picture)
{
    setIcon(QIcon(picture));
    setIconSize(picture.size());
}

void CommandButton::paintEvent(QPaintEvent* e)
{
    paintFace(e);
    // The frame is drawn after the face, so it also lies over a picture.
    if (HasVisibleFocus(this)) {
        QPainter p(this);
        paintFocusFrame(p, this);
    }
}

void CommandButton::paintFace(QPaintEvent* e)
{
    // Only a button with both a picture and a caption needs its own layout; every other
    // combination keeps Qt's painting.
    if (icon().isNull() || text().isEmpty()) {
        QPushButton::paintEvent(e);
        return;
    }
    QPainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // Text and icon are cleared so the style draws only the empty bevel; both are drawn below by
    // hand.
    opt.text.clear();
    opt.icon = QIcon();
    style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, this);
    // Picture and caption move 1 px down and right while the button is held down.
    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint();
    const QPixmap picture = icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    p.drawPixmap(PictureRect().topLeft() + shift, picture);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(CaptionRect().translated(shift), Qt::AlignHCenter | Qt::AlignVCenter, text());
}

QRect CommandButton::CaptionRect() const
{
    const int textHeight = fontMetrics().height();
    return {0, height() - textHeight - 3, width(), textHeight};
}

QRect CommandButton::PictureRect() const
{
    const QSize size = icon().actualSize(iconSize());
    // The picture is centred in the space above the caption, never closer than 2 px to the top: a
    // 32 px picture above a caption at 40 starts at 4.
    const int top = std::max(2, (CaptionRect().top() - size.height()) / 2);
    return {QPoint((width() - size.width()) / 2, top), size};
}

void CommandButton::DoClick()
{
    if (Click)
        Guard(Click);
}

// ---- OptionButton ---------------------------------------------------------------------

OptionButton::OptionButton(QWidget* parent, const QString& caption) : QRadioButton(caption, parent)
{
    setStyle(wholeFaceClickStyle());
    setFocusPolicy(Qt::TabFocus);   // as a command button: space selects only what Tab chose
    // Exclusive within the container, as option buttons are; the Click runs on selection.
    connect(this, &QRadioButton::clicked, this, [this](bool checked) {
        if (checked && Click)
            Guard(Click);
    });
    show();
}

void OptionButton::SetValue(bool on)
{
    if (!on) {
        // An auto-exclusive button cannot be unchecked directly, so exclusivity is dropped for the
        // moment; clearing runs no Click.
        setAutoExclusive(false);
        setChecked(false);
        setAutoExclusive(true);
        return;
    }
    // Click runs even when the button was already selected.
    setChecked(true);
    if (Click)
        Guard(Click);
}

void OptionButton::SetPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void OptionButton::paintEvent(QPaintEvent* e)
{
    if (!picture_.isNull()) {
        paintGraphicalFace(this, picture_);
        return;
    }
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QRect textRect = style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this);
    // A caption that fits keeps Qt's painting; only an overlong one is drawn by hand.
    if (fontMetrics().horizontalAdvance(text()) <= textRect.width()) {
        QRadioButton::paintEvent(e);
        return;
    }
    // A caption longer than the control wraps onto further lines, as the old toolkit did.
    QPainter p(this);
    QStyleOptionButton indicator = opt;
    indicator.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this);
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &indicator, &p, this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // The caption box runs from where the style puts the text to the right edge over the full
    // height, centred vertically, so wrapped lines grow both up and down.
    p.drawText(QRect(textRect.left(), 0, width() - textRect.left(), height()),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
}

// ---- CheckBox -------------------------------------------------------------------------

CheckBox::CheckBox(QWidget* parent, const QString& caption) : QCheckBox(caption, parent)
{
    setStyle(wholeFaceClickStyle());
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QCheckBox::clicked, this, [this] {
        if (Click)
            Guard(Click);
    });
    show();
}

void CheckBox::SetValue(int value)
{
    // Any non-zero value checks the box.
    const bool on = value != 0;
    // An unchanged value runs no Click, unlike OptionButton::SetValue.
    if (on == isChecked())
        return;
    setChecked(on);
    if (Click)
        Guard(Click);
}

void CheckBox::SetPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void CheckBox::paintEvent(QPaintEvent* e)
{
    if (picture_.isNull()) {
        QCheckBox::paintEvent(e);
        return;
    }
    paintGraphicalFace(this, picture_);
}

// ---- Frame ----------------------------------------------------------------------------

Frame::Frame(QWidget* parent, const QString& caption) : QGroupBox(caption, parent)
{
    show();
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    const QString caption = title();
    // The frame line runs through the middle of the caption's height; with no caption it runs
    // along the top.
    const int lineY = caption.isEmpty() ? 0 : fm.height() / 2;
    if (!isFlat()) {
        // The etched line: dark, with a light line one pixel below and to the right.
        const QRect r = rect().adjusted(0, lineY, -2, -2);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(r);
        p.setPen(palette().color(QPalette::Light));
        p.drawRect(r.translated(1, 1));
    }
    if (caption.isEmpty())
        return;
    // The caption starts one average character width in from the left.
    const int textX = fm.averageCharWidth();
    const QRect text(textX, 0, fm.horizontalAdvance(caption) + 4, fm.height());
    // The caption box is 4 px wider than the text and filled with the background, which erases the
    // line behind the caption.
    p.fillRect(text, palette().color(backgroundRole()));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(text, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, caption);
}

// ---- PictureBox -----------------------------------------------------------------------

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    show();
}

void PictureBox::SetPicture(const QPixmap& picture)
{
    picture_ = picture;
    // AutoSize follows only a loaded picture; a border adds 2 px, so a 32 x 32 picture gives a 34
    // x 34 box.
    if (autoSize_ && !picture_.isNull())
        resize(picture_.width() + (border_ ? 2 : 0), picture_.height() + (border_ ? 2 : 0));
    update();
}

void PictureBox::SetAutoSize(bool on)
{
    autoSize_ = on;
    // Applying the picture again resizes the box for the new setting.
    SetPicture(picture_);
}

void PictureBox::SetBorder(bool fixedSingle)
{
    border_ = fixedSingle;
    // The border changes the autosized size, so the picture is applied again.
    SetPicture(picture_);
}

void PictureBox::SetBackColor(const QColor& c)
{
    back_ = c;
    update();
}

void PictureBox::SetStretch(bool on)
{
    stretch_ = on;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A default QColor is invalid, so a box with no colour set paints no background.
    if (back_.isValid())
        p.fillRect(rect(), back_);
    // With a border the picture starts 1 px in, inside the border line.
    const int inset = border_ ? 1 : 0;
    if (!picture_.isNull()) {
        if (stretch_)
            p.drawPixmap(rect().adjusted(inset, inset, -inset, -inset), picture_);
        else
            p.drawPixmap(inset, inset, picture_);
    }
    if (border_) {
        p.setPen(Qt::black);
        // The rect is one pixel smaller, because a 1 px pen draws the right and bottom edges just
        // outside the rectangle.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::mousePressEvent(QMouseEvent* e)
{
    if (!MouseDown) {
        QWidget::mousePressEvent(e);
        return;
    }
    runMouseDown(MouseDown, e);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e)
{
    QWidget::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && Click && rect().contains(e->position().toPoint()))
        Guard(Click);
}

// ---- Shape, Line ----------------------------------------------------------------------

Shape::Shape(QWidget* parent) : QWidget(parent)
{
    // Shapes and lines let mouse events through to whatever lies beneath them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    show();
}

void Shape::SetBorderColor(const QColor& c)
{
    color_ = c;
    update();
}

void Shape::SetBorderWidth(int pixels)
{
    // Widths below 1 are raised to 1.
    width_ = std::max(1, pixels);
    update();
}

void Shape::SetFillColor(const QColor& c)
{
    fill_ = c;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (fill_.isValid())
        p.fillRect(rect(), fill_);
    const qreal half = width_ / 2.0;
    p.setPen(QPen(color_, width_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Inset by half the pen so the whole stroke stays inside: width 4 on a 100 x 50 shape draws
    // from (2, 2), 96 x 46.
    p.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

Line::Line(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    show();
}

void Line::SetPointsTwips(int x1, int y1, int x2, int y2)
{
    // line_ is kept in the parent's pixel coordinates.
    line_ = QLine(Px(x1), Px(y1), Px(x2), Px(y2));
    place();
}

void Line::SetBorderWidth(int pixels)
{
    width_ = std::max(1, pixels);
    place();
}

void Line::place()
{
    // The widget covers the line with its width on every side.
    const QRect box = QRect(line_.p1(), line_.p2()).normalized();
    // A line from (10, 10) to (100, 10) of width 2 gives the box (10, 10, 91 x 1), grown to (8, 8,
    // 95 x 5).
    setGeometry(box.adjusted(-width_, -width_, width_, width_));
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(Qt::black, width_, Qt::SolidLine, Qt::FlatCap));
    // The line is moved from parent coordinates into the widget's own.
    p.drawLine(line_.translated(-pos()));
}

// ---- ComboBox, ListBox, TextBox -------------------------------------------------------

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    // activated fires only for the user's choice, so SetListIndex runs Click itself.
    connect(this, &QComboBox::activated, this, [this](int) {
        if (Click)
            Guard(Click);
    });
    show();
}

void ComboBox::SetListIndex(int index)
{
    setCurrentIndex(index);
    // Click runs even when the index did not change.
    if (Click)
        Guard(Click);
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // In check style a click toggles the mark, and toggle runs Click.
        if (checkStyle_)
            toggle(row(item));
        else if (Click)
            Guard(Click);
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
        if (DblClick)
            Guard(DblClick);
    });
    // New rows get their check state, and the columns are recomputed for the new count.
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                prepareItems(first, last);
                layoutColumns();
            });
    connect(model(), &QAbstractItemModel::rowsRemoved, this, [this] { layoutColumns(); });
    show();
}

void ListBox::keyPressEvent(QKeyEvent* e)
{
    if (checkStyle_) {
        // Space toggles the current row's mark; every other key keeps its list behaviour.
        if (e->key() == Qt::Key_Space && currentRow() >= 0)
            toggle(currentRow());
        else
            QListWidget::keyPressEvent(e);
        return;
    }
    // Moving the selection with the keys is a choice like a click.
    const int before = currentRow();
    QListWidget::keyPressEvent(e);
    // Click runs only when the key moved the current row.
    if (currentRow() != before && Click)
        Guard(Click);
}

void ListBox::SetListIndex(int index)
{
    setCurrentRow(index);
    if (Click)
        Guard(Click);
}

void ListBox::SetCheckStyle(bool on)
{
    checkStyle_ = on;
    if (count() > 0)
        prepareItems(0, count() - 1);
}

void ListBox::prepareItems(int first, int last)
{
    if (!checkStyle_)
        return;
    for (int i = first; i <= last; ++i) {
        QListWidgetItem* it = item(i);
        // The list itself changes the marks, so each change clicks exactly once.
        it->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // A state already set is kept; only rows with none start unchecked.
        if (!it->data(Qt::CheckStateRole).isValid())
            it->setCheckState(Qt::Unchecked);
    }
}

void ListBox::toggle(int index)
{
    QListWidgetItem* it = item(index);
    if (!it)
        return;
    it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    if (Click)
        Guard(Click);
}

bool ListBox::Selected(int index) const
{
    const QListWidgetItem* it = item(index);
    if (!it)
        return false;
    // In check style "selected" means checked; otherwise it is the list's own selection.
    return checkStyle_ ? it->checkState() == Qt::Checked : it->isSelected();
}

void ListBox::SetSelected(int index, bool on)
{
    QListWidgetItem* it = item(index);
    // An index with no item raises error 381.
    if (!it)
        throw VbError(381);
    if (!checkStyle_) {
        it->setSelected(on);
        return;
    }
    // The mark toggles only when it differs, so Click runs once per real change.
    if ((it->checkState() == Qt::Checked) != on)
        toggle(index);
}

int ListBox::SelCount() const
{
    int n = 0;
    for (int i = 0; i < count(); ++i)
        n += Selected(i) ? 1 : 0;
    return n;
}

void ListBox::SetColumns(int columns)
{
    columns_ = columns;
    if (columns_ > 0) {
        // Items run top to bottom and wrap into the next column instead of scrolling down.
        setFlow(QListView::TopToBottom);
        setWrapping(true);
        setResizeMode(QListView::Adjust);
        setUniformItemSizes(true);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        setFlow(QListView::TopToBottom);
        setWrapping(false);
        // Without columns the fixed grid is dropped, so rows take their natural size again.
        setGridSize(QSize());
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    layoutColumns();
}

void ListBox::layoutColumns()
{
    if (columns_ <= 0)
        return;
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    const int rowHeight = std::max(fontMetrics().height(), indicator) + 1;
    // The scroll bar only when the items need more columns than fit across: taken away
    // from the height, it could itself push the last items into a column of their own.
    const int rows = std::max(1, (height() - 2 * frameWidth()) / rowHeight);
    setHorizontalScrollBarPolicy(rows * columns_ >= count() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // Each column gets an equal share of the viewport width, at least 1 px.
    setGridSize(QSize(std::max(1, viewport()->width() / columns_), rowHeight));
}

void ListBox::resizeEvent(QResizeEvent* e)
{
    QListWidget::resizeEvent(e);
    layoutColumns();
}

void ListBox::changeEvent(QEvent* e)
{
    QListWidget::changeEvent(e);
    // A new font or style changes the row height and so the column layout.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        layoutColumns();
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    // textChanged also fires for text set by code, so Change runs for those changes too.
    connect(this, &QLineEdit::textChanged, this, [this](const QString&) {
        if (Change)
            Guard(Change);
    });
    show();
}

// ---- Menu -----------------------------------------------------------------------------

Menu::Menu(Form* form, QWidget* container, const QString& name, const QString& caption, Kind kind)
    : QObject(form), form_(form), name_(name)
{
    setObjectName(name);
    // Without a container the menu belongs to the form's menu bar, which adds it when the bar
    // is made.
    auto* parentMenu = qobject_cast<QMenu*>(container);
    // A popup nests in its container menu, or becomes a QMenu owned by the form for the menu bar.
    if (kind == Kind::Popup) {
        if (parentMenu) {
            submenu_ = parentMenu->addMenu(caption);
        } else {
            submenu_ = new QMenu(caption, form);
        }
        action_ = submenu_->menuAction();
    } else if (kind == Kind::Separator) {
        action_ = parentMenu->addSeparator();
    } else {
        // An item without a container menu is a stand-alone action the form owns.
        action_ = parentMenu ? parentMenu->addAction(caption) : new QAction(caption, form);
        connect(action_, &QAction::triggered, this, [this] { DoClick(); });
    }
    // The action carries the menu's name too, so it can be found by that name.
    action_->setObjectName(name);
}

Menu* Menu::AddItem(const QString& name, const QString& caption)
{
    return new Menu(form_, submenu_, name, caption, Kind::Item);
}

Menu* Menu::AddSeparator(const QString& name)
{
    return new Menu(form_, submenu_, name, {}, Kind::Separator);
}

void Menu::SetVisible(bool on) { action_->setVisible(on); }
bool Menu::Visible() const { return action_->isVisible(); }
void Menu::SetEnabled(bool on) { action_->setEnabled(on); }
void Menu::SetCaption(const QString& caption) { action_->setText(caption); }
QString Menu::Caption() const { return action_->text(); }

void Menu::SetShortcut(const QKeySequence& key)
{
    action_->setShortcut(key);
    // WindowShortcut makes the key work anywhere in the form's window.
    action_->setShortcutContext(Qt::WindowShortcut);
    // The window knows the action too, so its shortcut works while the menu bar is hidden.
    form_->addAction(action_);
}

void Menu::DoClick()
{
    if (Click)
        Guard(Click);
}

}  // namespace vb
