#pragma once
// Controls of the launcher's forms that the common set lacks: the picture button with its
// caption under the picture, a check box whose caption wraps, the multi-line viewer and the
// file list box.
#include "controls.h"

#include <QPlainTextEdit>

namespace launcher {

// A graphical button: the picture in the middle, the caption under it. Without a picture it
// is a plain button with its caption. Captions wrap, as the old buttons' did. The keyboard
// focus shows as every command button's frame.
class BildKnopf : public vb::CommandButton {
public:
    explicit BildKnopf(QWidget* parent, const QString& caption = {});
    void SetBild(const QPixmap& picture);
    const QPixmap& Bild() const { return bild_; }

protected:
    void paintFace(QPaintEvent* e) override;

private:
    QPixmap bild_;
};

// A check box whose caption wraps inside its box. The captions push their second part to a
// line of its own with a run of blanks, measured for a font of wider blanks: such a run is
// shown as the line break it was meant to be.
class WrapCheckBox : public vb::CheckBox {
public:
    explicit WrapCheckBox(QWidget* parent, const QString& caption);
    static QString ShownCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* e) override;
    bool hitButton(const QPoint& pos) const override;
};

// A read-only text box of several lines with a vertical scroll bar. Its text is the one the
// program set (lines ended by CR LF); the view shows the lines.
class TextView : public QPlainTextEdit {
public:
    explicit TextView(QWidget* parent);
    void SetText(const QString& text);
    const QString& Text() const { return text_; }
    QString Tag;

private:
    QString text_;
};

// The files of one folder that match a pattern (letter case ignored), sorted by name.
class FileListBox : public vb::ListBox {
public:
    FileListBox(QWidget* parent, const QString& pattern);
    void SetPath(const QString& folder);
    const QString& Path() const { return path_; }
    void Refresh();
    // The selected file's name, "" when none is selected.
    QString FileName() const;

private:
    QString path_;
    QString pattern_;
};

// A named control with a caption, placed in twips, as the options dialogs lay theirs out.
template <class C>
C* Placed(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
          int height)
{
    auto* c = new C(parent, caption);
    c->setObjectName(name);
    vb::PlaceTwips(c, left, top, width, height);
    return c;
}

// Inserts a text into a sorted list at its place (letter case ignored, as sorted lists do).
void AddSorted(vb::ListBox* list, const QString& text);

}  // namespace launcher
