/*
 * Draws and handles four launcher controls, plus a helper that inserts into a sorted list.
 * BildKnopf lets the style paint only the bare button, meaning its bevel and focus frame. It then
 * draws its picture by hand, shrunk to fit the room above the wrapped caption. WrapCheckBox draws
 * its indicator beside the first caption line and wraps the rest, with runs of blanks turned into
 * line breaks. TextView keeps the text exactly as set but shows it with CR LF folded. FileListBox
 * lists the matching files of path_ again on each SetPath or Refresh.
 */
#include "widgets.h"

#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace launcher {

// ---- BildKnopf ------------------------------------------------------------------------

BildKnopf::BildKnopf(QWidget* parent, const QString& caption) : vb::CommandButton(parent, caption) {}

void BildKnopf::SetBild(const QPixmap& picture)
{
    bild_ = picture;
    // Schedules a repaint so that the new picture shows without waiting for another event.
    update();
}

void BildKnopf::paintFace(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // Text and icon are cleared so that drawControl paints only the bevel and focus frame; the
    // caption and picture are drawn by hand below.
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, opt);

    // Inside the focus frame, so that its dashed line never runs through the caption.
    const QRect inner = rect().adjusted(7, 4, -7, -7);
    // While the button is held down, the picture and caption shift one pixel right and down,
    // giving the pressed look.
    const QPoint pressed = isDown() ? QPoint(1, 1) : QPoint();
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    if (bild_.isNull()) {
        p.drawText(inner.translated(pressed), Qt::AlignCenter | Qt::TextWordWrap, text());
        return;
    }
    const int flags = Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap;
    QRect textRect;
    if (!text().isEmpty())
        textRect = p.fontMetrics().boundingRect(inner, flags, text());
    // The picture gets the height the caption leaves free, with a 2-pixel gap. Example: inner
    // height 50 and a caption 16 high give room = 50 - 18 = 32.
    const int room = inner.height() - (textRect.isNull() ? 0 : textRect.height() + 2);
    QPixmap shown = bild_;
    // Only shrinks, never enlarges. std::max(1, room) keeps the scale target positive when the
    // caption takes the whole height.
    if (shown.width() > inner.width() || shown.height() > room)
        shown = bild_.scaled(inner.width(), std::max(1, room), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Centres the picture across the whole width and vertically within room only, so it never
    // overlaps the caption at the bottom.
    const QPoint at(inner.left() + (inner.width() - shown.width()) / 2,
                    inner.top() + (room - shown.height()) / 2);
    p.drawPixmap(at + pressed, shown);
    if (!text().isEmpty())
        p.drawText(inner.translated(pressed), flags, text());
}

// ---- WrapCheckBox ---------------------------------------------------------------------

WrapCheckBox::WrapCheckBox(QWidget* parent, const QString& caption) : vb::CheckBox(parent, caption) {}

void WrapCheckBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const int box = style()->pixelMetric(QStyle::PM_IndicatorWidth, &opt, this);
    const int boxHeight = style()->pixelMetric(QStyle::PM_IndicatorHeight, &opt, this);
    const int lineHeight = fontMetrics().height();
    // The box stands beside the first line of the caption.
    opt.rect = QRect(0, (std::min(height(), lineHeight) - boxHeight) / 2 + 1, box, boxHeight);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opt, &p, this);
    const int gap = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opt, this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(rect().adjusted(box + gap, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               ShownCaption(text()));
}

// The whole widget counts as the button, so a click on any wrapped caption line toggles the box
// too.
bool WrapCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

QString WrapCheckBox::ShownCaption(const QString& caption)
{
    // Static, so the expression is built once for every call. Example: "A   B" becomes "A\nB",
    // while a single blank stays a blank.
    static const QRegularExpression run(QStringLiteral(" {2,}"));
    return QString(caption).replace(run, QStringLiteral("\n"));
}

// ---- TextView -------------------------------------------------------------------------

TextView::TextView(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    show();
}

void TextView::SetText(const QString& text)
{
    text_ = text;
    QString shown = text;
    // Lines are shown with LF only, and one trailing line end is dropped so the view has no empty
    // last line; Text() still returns text_ unchanged.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (shown.endsWith(QLatin1Char('\n')))
        shown.chop(1);
    setPlainText(shown);
}

// ---- FileListBox ----------------------------------------------------------------------

FileListBox::FileListBox(QWidget* parent, const QString& pattern) : vb::ListBox(parent), pattern_(pattern) {}

void FileListBox::SetPath(const QString& folder)
{
    path_ = folder;
    Refresh();
}

void FileListBox::Refresh()
{
    // Cleared first, so each Refresh replaces the list rather than adding to it.
    clear();
    QDir dir(path_);
    // QDir matches name filters without regard to letter case unless QDir::CaseSensitive is set,
    // which it is not here.
    dir.setNameFilters({pattern_});
    dir.setFilter(QDir::Files | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    addItems(dir.entryList());
}

QString FileListBox::FileName() const
{
    const QListWidgetItem* item = currentItem();
    // A current item that is not selected counts as no file, and an empty QString is returned.
    return item && item->isSelected() ? item->text() : QString();
}

void AddSorted(vb::ListBox* list, const QString& text)
{
    int row = 0;
    // The <= 0 puts a new text behind any entries equal to it ignoring case. Example: inserting
    // "birne" into "apfel", "Birne" gives row 2.
    while (row < list->count() && list->item(row)->text().compare(text, Qt::CaseInsensitive) <= 0)
        ++row;
    list->insertItem(row, text);
}

}  // namespace launcher
