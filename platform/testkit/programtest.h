#pragma once
// Base fixture of a whole program's tests: the program folder copied from the stage, a pupil
// folder for the launcher's /p= and /n= arguments, a launcher beside the program, a start
// with an option file and a command line, and the checks of the protocol and of the end.
#include "testkit.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace testkit {

class ProgramTest : public GuiTest {
protected:
    // Call from SetUp: a fresh test folder, the program's globals reset, the application title
    // ("" leaves it to the start), the staged program folder with its stand-ins and an empty
    // pupil folder.
    void SetUpProgram(const QString& appTitle, const QString& stageFolder,
                      const std::vector<std::pair<QString, QSize>>& standIns = {});
    // Ends a drag the test left running, then resets as SetUpProgram did.
    void TearDown() override;
    // What the program's libraries keep from one form to the next; a family's base resets it.
    virtual void ResetProgramGlobals() {}

    // Writes the option file, takes the command line and makes and shows form F as main()
    // does; nullptr when the start ended the program.
    template <class F, class... Args>
    F* StartWithOptionFile(const QByteArray& optionFile, const QString& command, Args&&... args)
    {
        WriteFile(programDir + QStringLiteral("/options.ini"), optionFile);
        vb::SetCommand(command);
        return StartForm<F>(std::forward<Args>(args)...);
    }

    // The launcher's command line for the pupil Anna in the pupil folder, `tail` appended.
    QString pupilCommand(const QString& tail = {}) const;
    // Anna's protocol file and its task lines.
    QString pupilFile() const;
    QStringList pupilTaskLines() const;
    // The program has ended with the one message that the picture `file` is missing; its
    // form, when given, is unloaded.
    ::testing::AssertionResult endedForMissingPicture(const QString& file, const vb::Form* f = nullptr) const;
    // The task line a pupil protocol writes for a task judged at its first try.
    static QString taskLine(const QString& task, bool right);
    // A package launcher beside the program folder: a start of it would be recorded.
    void placeLauncher() const;
    // The one program start recorded is that launcher's, with these arguments.
    ::testing::AssertionResult launcherStartedWith(const QStringList& args) const;

    QString pupilRoot;
};

}  // namespace testkit
