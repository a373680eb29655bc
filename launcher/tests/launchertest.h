#pragma once
// The launcher as a fresh process meets it: an installation folder (the test's program
// folder) with the families' option files and the delivered names list, an empty data
// folder, no other program running, and recorders for questions asked.
#include "hauptform.h"
#include "launcherstate.h"
#include "optionfiles.h"
#include "screen.h"

#include "app.h"
#include "testkit.h"

#include <QDir>
#include <QTest>

#include <deque>

namespace launchertest {

struct Question {
    QString title;
    QString text;
    int style = 0;
};

// A display that can be switched: it answers as told and remembers the switches.
class FakeDisplay : public launcher::DisplayModes {
public:
    int answer = launcher::DispChangeSuccessful;
    std::vector<QSize> changes;
    int Test(int, int) override { return answer; }
    int Change(int w, int h, bool) override
    {
        changes.push_back({w, h});
        return launcher::DispChangeSuccessful;
    }
};

class LauncherTest : public testkit::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        launcher::ResetLauncherState();
        launcher::SetDisplayModes(nullptr);
        vb::SetAppTitle(QStringLiteral("KQ Lernprogramme Komplettbox"));
        vb::SetProcessListHook([this] { return processes; });
        vb::SetAskHook([this](const QString& title, const QString& text, int style) {
            questions.push_back({title, text, style});
            if ((style & 7) == vb::vbOKOnly)
                return int(vb::vbOK);
            if (answers.empty()) {
                ADD_FAILURE() << "unexpected question " << text.toStdString();
                return int(vb::vbNo);
            }
            const int a = answers.front();
            answers.pop_front();
            return a;
        });
        dataRoot = dataHome + QStringLiteral("/KQ Software/Komplettbox");
        QDir(programDir).mkpath(QStringLiteral("Lese"));
        QDir(programDir).mkpath(QStringLiteral("Ruvor"));
        QDir(programDir).mkpath(QStringLiteral("Protokoll_2"));
        installReading({});
        WriteFile(programDir + QStringLiteral("/Ruvor/options.ini"), launcher::MathOptionFileBytes({}));
        WriteFile(programDir + QStringLiteral("/Protokoll_2/Namen.ini"), "Anna\r\nBen Luca\r\nunbekannt\r\n");
        // The launcher names a missing picture and ends: every one it shows is there.
        StandInPictures(launcher::LauncherPictures());
    }

    void TearDown() override
    {
        GuiTest::TearDown();
        launcher::SetDisplayModes(nullptr);
        launcher::ResetLauncherState();
    }

    // The delivered reading option file, which holds the launcher's own settings.
    void installReading(const launcher::OptionValues& v)
    {
        WriteFile(programDir + QStringLiteral("/Lese/options.ini"), launcher::ReadingOptionBytes(v));
    }

    static launcher::OptionValues namesMode()
    {
        launcher::OptionValues v;
        v.OptProtSave = 1;
        return v;
    }

    // The launcher started with a command text, as a program or the desktop starts it.
    launcher::Hauptform* start(const QString& command = {})
    {
        vb::SetCommand(command);
        return static_cast<launcher::Hauptform*>(launcher::StartMainForm());
    }

    // The loaded form of a name, or nullptr.
    template <typename T = vb::Form>
    static T* loaded(const QString& name)
    {
        return static_cast<T*>(launcher::LoadedForm(name));
    }

    // The teacher opens the hidden menu with F6 and picks an entry.
    void teacher(launcher::Hauptform* f, vb::Menu* item)
    {
        if (!f->dasmenu->Visible())
            PressKey(f, Qt::Key_F6);
        item->Action()->trigger();
    }

    QString dataFile(const QString& relative) const { return dataRoot + QLatin1Char('/') + relative; }

    // An executable file in the installation folder.
    void installProgram(const QString& relative)
    {
        const QString path = programDir + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).path());
        WriteFile(path, "#!/bin/sh\n");
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    }

    QString dataRoot;
    QStringList processes{QStringLiteral("systemd"), QStringLiteral("bash")};
    std::vector<Question> questions;
    std::deque<int> answers;
};

}  // namespace launchertest
