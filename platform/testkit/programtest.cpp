/*
 * Builds on GuiTest to run a whole program from a staged folder. `SetUpProgram` prepares the
 * folders and a pupil tree under the test root. The other helpers build the launcher command line,
 * read Anna's protocol, and judge what the GuiTest hooks recorded (messages, program starts)
 * against the expected ending or launcher start.
 */
#include "programtest.h"

#include "drag.h"

#include <QDir>

namespace testkit {

void ProgramTest::SetUpProgram(const QString& appTitle, const QString& stageFolder,
                               const std::vector<std::pair<QString, QSize>>& standIns)
{
    // The base setup comes first, since it creates the test root and program folder that the
    // install below writes into.
    GuiTest::SetUp();
    ResetProgramGlobals();
    if (!appTitle.isEmpty())
        vb::SetAppTitle(appTitle);
    InstallProgramFolder(stageFolder, standIns);
    pupilRoot = root() + QStringLiteral("/schule");
    QDir().mkpath(pupilRoot);
}

void ProgramTest::TearDown()
{
    vb::EndDrag();
    GuiTest::TearDown();
    // Program globals are reset again after the base teardown has unloaded every form.
    ResetProgramGlobals();
}

QString ProgramTest::pupilCommand(const QString& tail) const
{
    // `tail` is appended as is, so it needs its own leading space: " /x" gives Q
    // /p="<root>/schule" /n="Anna" /x.
    return QStringLiteral("Q /p=\"%1\" /n=\"Anna\"%2").arg(pupilRoot, tail);
}

QString ProgramTest::pupilFile() const
{
    return pupilRoot + QStringLiteral("/Protokoll_2/Anna.txt");
}

QStringList ProgramTest::pupilTaskLines() const
{
    return PupilTaskLines(pupilFile());
}

::testing::AssertionResult ProgramTest::launcherStartedWith(const QStringList& args) const
{
    // Exactly one start counts, even if an extra start matched.
    if (starts.size() != 1)
        return ::testing::AssertionFailure() << starts.size() << " program starts";
    const StartRecord& s = starts[0];
    if (s.program != root() + QStringLiteral("/leitstand_g") || s.args != args)
        return ::testing::AssertionFailure() << "started " << s.program.toStdString() << " with \""
                                             << s.args.join(' ').toStdString() << "\"";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ProgramTest::endedForMissingPicture(const QString& file, const vb::Form* f) const
{
    const QStringList expected{QStringLiteral("Die Bilddatei %1 fehlt.").arg(file)};
    // The message list must equal this single line, so any other message also fails.
    if (messages != expected)
        return ::testing::AssertionFailure() << "messages \"" << messages.join('|').toStdString() << "\"";
    if (!vb::Ending())
        return ::testing::AssertionFailure() << "the program goes on";
    if (f && f->IsLoaded())
        return ::testing::AssertionFailure() << "its form is still loaded";
    return ::testing::AssertionSuccess();
}

QString ProgramTest::taskLine(const QString& task, bool right)
{
    return QStringLiteral("Die Aufgabe \"%1\" wurde beim ersten Versuch %2 gelöst.")
        .arg(task, right ? QStringLiteral("richtig") : QStringLiteral("falsch"));
}

void ProgramTest::placeLauncher() const
{
    // The file only has to be there. A start of it reaches GuiTest's start hook, which records it.
    WriteFile(root() + QStringLiteral("/leitstand_g"), "#!/bin/sh\n");
}

}  // namespace testkit
