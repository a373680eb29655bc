#pragma once
// Base fixture of every math program's form and print tests: the frame's globals fresh for
// each test, the family's data folder with the teachers' block protocol, the pictures a form
// shows, and the teacher menu, print dialogs and results form answered as a teacher and a
// child do.
#include "mathform.h"
#include "printlist.h"
#include "programtest.h"
#include "qualitaet.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace frametest {

// A row of the frame's print list as the teacher fills it: in list row `row` the first number
// `a`, the sign ("" none) and the second number `b` (0 none).
struct PrintListRow {
    int row;
    int a;
    QString sign;
    int b;
};

class MathProgramTest : public testkit::ProgramTest {
protected:
    // Call from SetUp: the program's folder from the stage as testkit::ProgramTest makes it,
    // and the family folder.
    void SetUpProgram(const QString& appTitle, const QString& stageFolder,
                      const std::vector<std::pair<QString, QSize>>& standIns = {});
    void ResetProgramGlobals() override;
    // The family folder's name below "KQ Software/Komplettbox".
    virtual QString family() const { return QStringLiteral("Zahlgarten"); }

    // "Protokoll.txt" of the family folder.
    QString blockFile() const;
    // The picture box shows the form's picture of this stem.
    static bool shows(frame::MathForm* f, vb::PictureBox* b, const QString& stem);

    // F6 shows the teacher menu when it is hidden; then the teacher chooses `item` in it.
    static void chooseTeacherMenu(frame::MathForm* f, vb::Menu* item);
    // Answers the next print-quality dialog with `answer`, inside its loop.
    void answerPrintDialog(const std::function<void(frame::Qualitaet*)>& answer);
    // The teacher asks for a worksheet: "Drucken" in the teacher menu; `answer`, when given,
    // answers the print-quality dialog inside its loop.
    void teacherPrints(frame::MathForm* f, const std::function<void(frame::Qualitaet*)>& answer = {});
    // What the results form showed when it came after a block of tasks.
    struct ResultsSeen {
        bool came = false;
        int total = -1, right = -1, wrong = -1;   // its counts
        QStringList buttons;                      // those shown of "Weiter", "Wiederholen", "Ende"
    };
    // The button of the results form a child or a teacher clicks; Offered: "Wiederholen"
    // when it is shown, else "Weiter".
    enum class ResultsButton { Weiter, Wiederholen, Ende, Offered };
    // Answers the next results form with `button`, noting in `seen` what it showed.
    void answerResults(ResultsSeen& seen, ResultsButton button);

    // The teacher prints chosen tasks: "Ausgewählte Aufgaben" in the print-quality dialog,
    // then `fillList` answers the program's print list.
    void teacherPrintsChosen(frame::MathForm* f, const std::function<void(vb::Form*)>& fillList);
    // Fills an open print list of the frame as the teacher picks the numbers and signs.
    static void fillPrintList(frame::DruckAuswahl* list, const std::vector<PrintListRow>& rows);
    // The teacher prints these rows of the frame's print list.
    void printChosenRows(frame::MathForm* f, const std::vector<PrintListRow>& rows);

    QString familyFolder;
};

}  // namespace frametest
