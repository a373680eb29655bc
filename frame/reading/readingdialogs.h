#pragma once
// The reading variants of the black background and of the print-quality dialog.
#include "hintergrund.h"
#include "qualitaet.h"

namespace frame {

// Takes OptTVis as the start-up read it; it doesn't read the option file again.
class ReadingHintergrund : public Hintergrund {
    Q_OBJECT
public:
    explicit ReadingHintergrund(vb::Form* mainForm,
                                const QString& name = QStringLiteral("Hintergrund"),
                                QPointer<vb::Form>* savedOwner = nullptr);
    void Form_Load() override;
};

// Prints the current word or all words; no print list. The caption of `alle` names the words
// of the draw and the pages they take at RG().ProSeite a page.
class ReadingQualitaet : public Qualitaet {
    Q_OBJECT
public:
    static constexpr int HelpId = 120;

    ReadingQualitaet();
    void Form_Load() override;
    void Form_KeyDown(int keyCode, int shift) override;
};

// Pages for `items` at `proSeite` a page, rounded up the way the dialog always did.
int PrintPages(int items, int proSeite);

// What a worksheet print starts with: the items a page are set, the dialog is shown.
// True when the teacher chose OK (and the program still runs).
bool AskPrintQuality(int proSeite);

}  // namespace frame
