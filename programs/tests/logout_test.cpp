// A logout (the end from outside: SIGTERM, SIGHUP, Ctrl+C) while a box or a dialog of an
// exercise program is open, in every program started as the launcher starts it: the box of a
// pupil protocol that can't be saved on a full disk, on the next-task, "Weiter trotz Fehler",
// right and wrong answer roads; the teacher menu's first dialog (the print dialog, Zeilenturm1's
// question before a new word list); the start form. The program unloads in order and goes no
// further: no task drawn or counted, no line written, nothing printed, no launcher started.
#include "programrows.h"

#include "filelimit.h"
#include "mathform.h"
#include "printcheck.h"
#include "protokollclass.h"
#include "zeilenturm1/form1.h"

#include <QPointer>
#include <QSet>

#include <ostream>
#include <vector>

namespace {

using stagedtest::Row;

enum class Road { Right, Wrong, Neues, WFehler, Teacher, StartForm };

const char* nameOf(Road r)
{
    switch (r) {
    case Road::Right: return "RightAnswer";
    case Road::Wrong: return "WrongAnswer";
    case Road::Neues: return "NextTaskSkipped";
    case Road::WFehler: return "WeiterTrotzFehler";
    case Road::Teacher: return "TeacherDialog";
    case Road::StartForm: return "InTheStartForm";
    }
    return "";
}

struct Case {
    const Row* row;
    Road road;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.row->name << ' ' << nameOf(c.road); }

// The roads where the protocol's box shows.
bool protocolRoad(Road r) { return r != Road::Teacher && r != Road::StartForm; }

class LogoutTest : public stagedtest::RowPlayer, public ::testing::WithParamInterface<Case> {
public:
    static std::vector<Case> Cases();

protected:
    void SetUp() override
    {
        const Case& c = GetParam();
        // The next-task button skips an unsolved task only with "Bei Fehlern Weiter" on.
        SetUpRow(*c.row, c.row->fehlerWeiter || c.road == Road::Neues);
        // An earlier protocol: the disk fills up at its end, and the program's temporary files
        // still fit beside it.
        QByteArray earlier;
        for (int n = 1; n <= 60; ++n)
            earlier += "Die Aufgabe \"" + QByteArray::number(n) + " + 1\" war von fr\xFCher.\r\n";
        QDir().mkpath(pupilRoot + QStringLiteral("/Protokoll_2"));
        WriteFile(pupilFile(), earlier);
        printer_ = testkit::UseRecordingPrinter(vb::PaperA4, vb::OrientPortrait);
        // Every box ends the program from inside, as a logout does while it is open.
        vb::SetAskHook([this](const QString&, const QString& text, int) {
            logout(text);
            return int(vb::vbYes);
        });
        vb::SetMsgBoxHook([this](const QString&, const QString& text) { logout(text); });
    }

    void TearDown() override
    {
        vb::SetAskHook(nullptr);
        RowPlayer::TearDown();
    }

    // The end from outside, inside a box or a dialog; what the program shows then is kept.
    void logout(const QString& what)
    {
        messages << what;
        if (vb::Leaving())
            return;
        vb::EndFromOutside();
        if (form_)
            stateAtLogout_ = state(*GetParam().row, form_);
        tasksAtLogout_ = GetParam().row->tasksDone();
    }

    void play(vb::Form* form) override
    {
        form_ = form;
        protocolBefore_ = ReadFile(pupilFile());
        testkit::FileSizeLimit full(protocolBefore_.size());
        ASSERT_TRUE(full.Set());
        walk(form);
    }

    // After the road: the program has ended there.
    void endedThere()
    {
        const Case& c = GetParam();
        ASSERT_FALSE(messages.isEmpty()) << "no box or dialog came on the road";
        if (protocolRoad(c.road))
            EXPECT_EQ(messages, QStringList{frame::ProtocolOffMessage(pupilFile())});
        EXPECT_TRUE(vb::Ending()) << "the logout did not end the program";
        // Nothing went on after the box: the task, its count, the marks and the open forms are
        // as the logout left them (the form is deleted only once the events run).
        EXPECT_EQ(c.row->tasksDone(), tasksAtLogout_) << "a task was gone on from after the end";
        if (form_ && !stateAtLogout_.isEmpty())
            EXPECT_EQ(state(*c.row, form_), stateAtLogout_) << "the program went on after the end";
        ProcessEvents();
        EXPECT_TRUE(vb::Form::LoadedForms().empty()) << "still loaded: " << openForms().toStdString();
        for (const auto& s : starts)
            ADD_FAILURE() << "a logout started " << s.program.toStdString();
        EXPECT_TRUE(printer_->jobs.empty()) << "a worksheet was printed after the end";
        EXPECT_EQ(ReadFile(pupilFile()), protocolBefore_) << "the protocol was written after the box";
    }

    // The road of the case on the form under test, up to its box or dialog.
    void walk(vb::Form* form)
    {
        const Row& row = *GetParam().row;
        auto* math = dynamic_cast<frame::MathForm*>(form);
        switch (GetParam().road) {
        case Road::Right: row.answer(form, true); break;
        case Road::Wrong: row.answer(form, false); break;
        case Road::Neues:
            ASSERT_TRUE(math && !math->Neues->isHidden());
            ClickOn(math->Neues);
            break;
        case Road::WFehler:
            ASSERT_TRUE(math);
            PressKey(math, Qt::Key_F6);
            math->WFehler->Action()->trigger();
            break;
        case Road::Teacher:
            PressKey(form, Qt::Key_F6);
            // The print dialog, or whatever the print menu asks first.
            AnswerModal([this](vb::Form* dialog) { logout(dialog->Name()); });
            if (auto* chooser = dynamic_cast<zeilenturm1::Form1*>(form))
                chooser->erstell->Action()->trigger();
            else if (math)
                math->Drucken->Action()->trigger();
            if (!modalScript.empty()) {
                modalScript.clear();   // a box came first, and ended the program
                EXPECT_FALSE(messages.isEmpty()) << "the print menu showed nothing";
            }
            break;
        case Road::StartForm: logout(form->Name()); break;
        }
    }

    QPointer<vb::Form> form_;
    QByteArray protocolBefore_;
    QString stateAtLogout_;
    int tasksAtLogout_ = -1;
    vb::RecordingBackend* printer_ = nullptr;
};

std::vector<Case> LogoutTest::Cases()
{
    // The dice game keeps no protocol, and its teacher menu has no dialog.
    static const QSet<QString> noProtocol{"Kegeln20", "Kegeln10"};
    std::vector<Case> cases;
    for (const Row& row : Rows()) {
        const QString name = QString::fromLatin1(row.name);
        if (name.endsWith(QLatin1String("StartForm")) || name.endsWith(QLatin1String("StartMenu")))
            cases.push_back({&row, Road::StartForm});
        if (name == QLatin1String("Zeilenturm1Chooser"))
            cases.push_back({&row, Road::Teacher});
        // One row of a program played in another mode is enough.
        if (!row.answer || noProtocol.contains(name) || row.fehlerWeiter || name.startsWith("ZeichenkundeKlein"))
            continue;
        for (Road r : {Road::Right, Road::Wrong, Road::Neues, Road::WFehler, Road::Teacher})
            cases.push_back({&row, r});
    }
    return cases;
}

TEST_P(LogoutTest, EndsTheProgramThereAndStartsNothing)
{
    GetParam().row->start(*this);
    endedThere();
}

INSTANTIATE_TEST_SUITE_P(Programs, LogoutTest, ::testing::ValuesIn(LogoutTest::Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.row->name) + "_" + nameOf(info.param.road);
                         });

}  // namespace
