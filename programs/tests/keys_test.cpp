// Return and space in the first forms of every exercise program, pressed as a child presses
// them: right after the start, after a typed digit or letter, after a right and after a wrong
// answer; start forms and choosers right after they show and after a letter. Each program is
// started as the launcher starts it, with a pupil protocol. The program goes on running, the
// launcher is not started, the task stays and the key writes no protocol line; only where the
// form's default button is its next-task button does Return go on to the next task, once.
#include "programrows.h"

#include "mathform.h"
#include "ruvorglobal.h"

#include <QPointer>

#include <functional>
#include <ostream>
#include <vector>

namespace {

using frame::G;
using stagedtest::Next;
using stagedtest::Row;

enum class Situation { Start, Key, Right, Wrong };

struct Case {
    const Row* row;
    Situation situation;
};

const char* nameOf(Situation s)
{
    switch (s) {
    case Situation::Start: return "AfterStart";
    case Situation::Key: return "AfterKey";
    case Situation::Right: return "AfterRight";
    case Situation::Wrong: return "AfterWrong";
    }
    return "";
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.row->name << ' ' << nameOf(c.situation); }

class KeysTest : public stagedtest::RowPlayer, public ::testing::WithParamInterface<Case> {
public:
    static std::vector<Case> Cases();

protected:
    void SetUp() override { SetUpRow(*GetParam().row, GetParam().row->fehlerWeiter); }

    QByteArray protocol() const { return ReadFile(pupilFile()); }

    // Types `key` and lets the events run: the program still runs with the form shown, the
    // launcher was not started, no protocol line came. False when the form is gone.
    bool press(const QPointer<vb::Form>& f, Qt::Key key)
    {
        const QByteArray before = protocol();
        TypeKey(f, key);
        ProcessEvents();
        EXPECT_FALSE(vb::Ending()) << "the key ended the program";
        for (const auto& s : starts)
            ADD_FAILURE() << "the key started " << s.program.toStdString();
        EXPECT_EQ(protocol(), before) << "the key wrote to the protocol";
        if (!f || !f->IsLoaded()) {
            ADD_FAILURE() << "the key closed the form; open now: " << openForms().toStdString();
            return false;
        }
        EXPECT_TRUE(f->isVisible()) << "the key hid the form";
        return true;
    }

    // Sets up the case's situation on the form under test, presses Return, then space.
    void play(vb::Form* form) override
    {
        const Row& row = *GetParam().row;
        const Situation s = GetParam().situation;
        QPointer<vb::Form> f(form);
        switch (s) {
        case Situation::Start: break;
        case Situation::Key: TypeKey(f, row.key); break;
        case Situation::Right: row.answer(f, true); break;
        case Situation::Wrong: row.answer(f, false); break;
        }
        ProcessEvents();
        ASSERT_TRUE(f && f->IsLoaded()) << "the form is gone before the keys";
        // A form with a next-task button marks a solved task.
        if (auto* m = dynamic_cast<frame::MathForm*>(form); m && !m->Neues->isHidden()) {
            if (s == Situation::Right)
                ASSERT_FALSE(m->Richtig->isHidden()) << "the right answer was not taken";
            if (s == Situation::Wrong)
                ASSERT_TRUE(m->Richtig->isHidden()) << "the wrong answer was taken as right";
        }

        const QString before = state(row, f);
        const QString taskBefore = row.task(f);
        const int done = row.tasksDone();
        if (!press(f, Qt::Key_Return))
            return;
        if (row.next == Next::Always || (row.next == Next::AfterRight && s == Situation::Right)) {
            EXPECT_EQ(row.tasksDone(), done + 1) << "Return goes on to the next task, once";
            EXPECT_NE(row.task(f), taskBefore) << "Return goes on to the next task";
        } else {
            EXPECT_EQ(state(row, f), before) << "Return changed the task";
        }
        const QString afterReturn = state(row, f);
        if (press(f, Qt::Key_Space))
            EXPECT_EQ(state(row, f), afterReturn) << "space changed the task";
    }
};

std::vector<Case> KeysTest::Cases()
{
    std::vector<Case> cases;
    for (const Row& row : Rows()) {
        cases.push_back({&row, Situation::Start});
        cases.push_back({&row, Situation::Key});
        if (row.answer) {
            cases.push_back({&row, Situation::Right});
            cases.push_back({&row, Situation::Wrong});
        }
    }
    return cases;
}

TEST_P(KeysTest, ReturnAndSpaceLeaveTheTask)
{
    GetParam().row->start(*this);
}

INSTANTIATE_TEST_SUITE_P(Programs, KeysTest, ::testing::ValuesIn(KeysTest::Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.row->name) + "_" + nameOf(info.param.situation);
                         });

}  // namespace
