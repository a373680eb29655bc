#pragma once
// Every exercise program as the tests over all of them meet it: started as the launcher starts
// it, with a pupil protocol, answered right and wrong as a child answers, its task read from
// the form. A fixture plays its own case on the form under test of each row.
#include "programtest.h"
#include "ruvorglobal.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

namespace stagedtest {

enum class Family { Ruvor, Lese };
// What Return does in a form: nothing; it presses the form's default button, the next-task
// button, which goes on once the task is solved; or that button goes on at any time.
enum class Next { Never, AfterRight, Always };

class RowPlayer;

struct Row {
    const char* name;
    Family family;
    QString title;
    // Starts the program as its main does; the fixture plays the case on the form under test
    // (the main form, or a start form inside its modal loop).
    std::function<void(RowPlayer&)> start;
    Qt::Key key;          // a key the form reads, else a letter
    // A right or a wrong answer as a child gives it; none on start forms and choosers.
    std::function<void(vb::Form*, bool right)> answer;
    std::function<QString(vb::Form*)> task;   // the program's own task state
    Next next = Next::Never;
    std::function<int()> tasksDone = [] { return frame::G().AufgabenZahl; };  // tasks gone on from
    // "Bei Fehlern Weiter" on: the next-task button skips an unsolved task.
    bool fehlerWeiter = false;
};

class RowPlayer : public testkit::ProgramTest {
public:
    // Every exercise program, with its start forms and choosers.
    static const std::vector<Row>& Rows();
    // The fixture's case, on the form under test.
    virtual void play(vb::Form* form) = 0;

    // The form made and shown as main() does, brought by `first` where the row plays it, then
    // played.
    void showAndPlay(vb::Form* form, const std::function<void(vb::Form*)>& first = {});
    // The child picks "lang" in the start form, then the main form is played.
    void afterStartForm(vb::Form* main);
    // A modal start form played inside its loop; `leave` answers it, if it is still there.
    void onStartForm(vb::Form* main, std::function<void(vb::Form*)> leave);

    // The open forms' names.
    static QString openForms();
    // What a child's step may change: the forms that are open, the tasks gone on from, the
    // solved mark, the protocol's task and the program's own task state.
    static QString state(const Row& row, vb::Form* f);

protected:
    // A fresh test folder with the family's staged programs, a launcher beside them, the
    // option file with the pupil protocol on (and "Bei Fehlern Weiter" as asked) and the
    // launcher's command line for the pupil; no sound is played.
    void SetUpRow(const Row& row, bool fehlerWeiter);
    void TearDown() override;
    void ResetProgramGlobals() override;
};

// The form as the program's own form class; a failure when it is another.
template <class F>
F* as(vb::Form* f)
{
    auto* form = dynamic_cast<F*>(f);
    EXPECT_NE(form, nullptr) << f->Name().toStdString();
    return form;
}

QString numbers(std::initializer_list<int> values);

}  // namespace stagedtest
