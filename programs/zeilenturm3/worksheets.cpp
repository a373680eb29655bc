// Worksheets: the word picture with the word beside it in print letters (capitals with
// capitals only), the word on the screen alone or all 20 words at five a page.
#include "form1.h"

#include "wordsheet.h"

namespace zeilenturm3 {

namespace {

const QString kBusyCaption = QStringLiteral("Drucken ...");
const QString kDoneCaption = QStringLiteral(">>>>>>>>>>>>>");

}  // namespace

Form1::Scene Form1::scene()
{
    Scene s{WortNummer, Mischung, AktStelle, Bezeichnung5, {}, !Richtig->isHidden(),
            !Falsch->isHidden(), SaveTaskRecord()};
    for (int b = 1; b <= 4; ++b)
        s.placed[b] = Bezeichnung[b]->Tag.isEmpty();
    return s;
}

void Form1::putBack(const Scene& s)
{
    showTask(s.wortNummer, s.mischung);
    for (int b = 1; b <= 4; ++b)
        if (s.placed[b])
            emptyButton(b);
    AktStelle = s.aktStelle;
    Bezeichnung5 = s.built;
    GrafikAusgabe();
    Richtig->setVisible(s.richtig);
    Falsch->setVisible(s.falsch);
    RestoreTaskRecord(s.task);
}

void Form1::Drucken_Click()
{
    const Scene before = scene();
    frame::WordSheet sheet;
    sheet.picture = [this] { return Bild1->Picture(); };
    // The parts as the form shows them; the blanks of empty positions print as nothing.
    sheet.word = [this] { return (Laut[1] + Laut[2] + Laut[3] + Laut[4]).trimmed(); };
    sheet.busy = [this](bool busy) {
        frame::SetCaptionOnPicture(*Neues, busy ? kBusyCaption : kDoneCaption, vb::ArialFont(24, true));
    };
    // A failed sheet of all words leaves the task on the screen and the draw as they were.
    sheet.failed = [this, &before] { putBack(before); };
    frame::PrintWordSheet(*this, sheet);
}

}  // namespace zeilenturm3
