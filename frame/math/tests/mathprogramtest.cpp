/*
 * Drives a math program's forms in tests as a teacher and a child would. Each modal answer is
 * handed to AnswerModal before the menu choice that opens the dialog, so the answer runs inside
 * that dialog's loop. The print paths chain three steps: a print-quality answer, an optional
 * print-list answer, then "Drucken" from the teacher menu. The results path copies what the
 * Protokoll form showed into a ResultsSeen before it clicks. The family folder set in SetUpProgram
 * is the base of blockFile.
 */
#include "mathprogramtest.h"

#include "protokoll.h"
#include "ruvorglobal.h"

#include <QAction>

#include <utility>

namespace frametest {

void MathProgramTest::SetUpProgram(const QString& appTitle, const QString& stageFolder,
                                   const std::vector<std::pair<QString, QSize>>& standIns)
{
    ProgramTest::SetUpProgram(appTitle, stageFolder, standIns);
    // Built after the base call, from dataHome and family(), so a fixture that overrides family()
    // gets its own folder.
    familyFolder = dataHome + QStringLiteral("/KQ Software/Komplettbox/") + family();
}

void MathProgramTest::ResetProgramGlobals()
{
    frame::ResetGlobals();
}

QString MathProgramTest::blockFile() const
{
    return familyFolder + QStringLiteral("/Protokoll.txt");
}

bool MathProgramTest::shows(frame::MathForm* f, vb::PictureBox* b, const QString& stem)
{
    // Compares cache keys rather than pixels. It is true only when the box holds the very picture
    // the form gives for this stem.
    return b->Picture().cacheKey() == f->Pic(stem).cacheKey();
}

void MathProgramTest::chooseTeacherMenu(frame::MathForm* f, vb::Menu* item)
{
    // F6 is pressed only while the menu is hidden, so a menu already shown stays open.
    if (!f->dasmenu->Visible())
        PressKey(f, Qt::Key_F6);
    ASSERT_TRUE(item->Visible()) << item->Name().toStdString();
    // The action is triggered directly, then ProcessEvents lets the work queued by the handler run
    // before the test looks at the form.
    item->Action()->trigger();
    ProcessEvents();
}

void MathProgramTest::answerPrintDialog(const std::function<void(frame::Qualitaet*)>& answer)
{
    AnswerModal([answer](vb::Form* d) {
        auto* q = dynamic_cast<frame::Qualitaet*>(d);
        ASSERT_NE(q, nullptr) << d->Name().toStdString();
        answer(q);
    });
}

void MathProgramTest::teacherPrints(frame::MathForm* f, const std::function<void(frame::Qualitaet*)>& answer)
{
    // Handed over before the menu choice, because the dialog opens from inside that choice.
    if (answer)
        answerPrintDialog(answer);
    chooseTeacherMenu(f, f->Drucken);
}

void MathProgramTest::teacherPrintsChosen(frame::MathForm* f, const std::function<void(vb::Form*)>& fillList)
{
    // Checks the dialog's state, then clicks alle, which reads "Ausgewählte Aufgaben" here, and
    // confirms with Command1.
    answerPrintDialog([](frame::Qualitaet* d) {
        EXPECT_EQ(d->alle->text(), "Ausgewählte Aufgaben");
        EXPECT_TRUE(d->aktuelle->Value());
        EXPECT_FALSE(d->Auswahl->isHidden());
        ClickOn(d->alle);
        ClickOn(d->Command1);
    });
    // Handed over second, so it answers the modal that follows the print-quality dialog, the print
    // list.
    AnswerModal(fillList);
    chooseTeacherMenu(f, f->Drucken);
}

void MathProgramTest::fillPrintList(frame::DruckAuswahl* list, const std::vector<PrintListRow>& rows)
{
    for (const PrintListRow& r : rows) {
        // The sign is set only when it is not empty, and the right number only when it is nonzero.
        // For example, {2, 5, "+", 0} sets Links[2] to "5" and Mitte[2] to "+", and leaves
        // Rechts[2] as it was.
        Choose(list->Links[r.row], QString::number(r.a));
        if (!r.sign.isEmpty())
            Choose(list->Mitte[r.row], r.sign);
        if (r.b)
            Choose(list->Rechts[r.row], QString::number(r.b));
    }
}

void MathProgramTest::printChosenRows(frame::MathForm* f, const std::vector<PrintListRow>& rows)
{
    teacherPrintsChosen(f, [rows](vb::Form* d) {
        auto* list = dynamic_cast<frame::DruckAuswahl*>(d);
        ASSERT_NE(list, nullptr) << d->Name().toStdString();
        fillPrintList(list, rows);
        ClickOn(list->Command1);
    });
}

void MathProgramTest::answerResults(ResultsSeen& seen, ResultsButton button)
{
    // `seen` is captured by reference, so it must outlive the answer's run.
    AnswerModal([&seen, button](vb::Form* form) {
        auto* p = dynamic_cast<frame::Protokoll*>(form);
        ASSERT_NE(p, nullptr) << form->Name().toStdString();
        seen.came = true;
        seen.total = p->GesamteA;
        seen.right = p->RichtigeA;
        seen.wrong = p->FalscheA;
        const std::pair<const char*, vb::CommandButton*> offered[] = {
            {"Weiter", p->Weiter}, {"Wiederholen", p->Wiederholen}, {"Ende", p->Ende}};
        for (const auto& [name, b] : offered)
            if (!b->isHidden())
                seen.buttons << QString::fromLatin1(name);
        // Offered comes after the three explicit buttons. It clicks Wiederholen when that is
        // shown, else Weiter.
        vb::CommandButton* chosen = button == ResultsButton::Weiter        ? p->Weiter
                                    : button == ResultsButton::Wiederholen ? p->Wiederholen
                                    : button == ResultsButton::Ende        ? p->Ende
                                    : p->Wiederholen->isHidden()           ? p->Weiter
                                                                           : p->Wiederholen;
        ClickOn(chosen);
    });
}

}  // namespace frametest
