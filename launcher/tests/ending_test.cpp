// A logout (SIGTERM) while the launcher waits in a message box, a question, a modal form or a
// pause for a file another program holds: every form unloads, and the event loop deletes them
// before it returns, as a real loop may. The code after the loop must leave its gone form
// alone and start nothing new.
#include "launchertest.h"

#include "form2.h"
#include "namen.h"
#include "protokolle.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>

#include <ostream>

namespace {

using launcher::Hauptform;
using launcher::L;
using launcher::OptionValues;
using launchertest::LauncherTest;

// where picks the branch of the test that sets up the logout. inBox says whether exactly one text
// reaches messages before the end.
struct EndCase {
    const char* where;
    bool inBox;   // a message box or question, else a modal form or a pause
};

// Makes gtest print a case by its place name.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.where; }

class launcher_endInLoop : public LauncherTest, public ::testing::WithParamInterface<EndCase> {
protected:
    // The lock holder runs only in cases that called hold. Closing its standard input lets it end,
    // and the wait is bounded at 10 s.
    void TearDown() override
    {
        LauncherTest::TearDown();
        if (holder_.state() != QProcess::NotRunning) {
            holder_.closeWriteChannel();
            holder_.waitForFinished(10000);
        }
    }

    static void logout()
    {
        // This is the logout's order. Every application form unloads, End puts the program into
        // its ending state, and the posted deferred deletions then run, so the forms are deleted
        // before the waiting loop returns.
        vb::Form::UnloadAll(vb::AppWindows, true);
        vb::End();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The next box is where the program ends; a question had been answered "Ja".
    void endInNextBox()
    {
        // Both hooks record the text, so the final count shows whether a second box came after the
        // end.
        vb::SetMsgBoxHook([this](const QString&, const QString& text) {
            messages << text;
            logout();
        });
        vb::SetAskHook([this](const QString&, const QString& text, int) {
            messages << text;
            logout();
            // Answering Yes means that code which ignored Ending would go on to act.
            return int(vb::vbYes);
        });
    }

    // Another program holds a file: the math family's option file, so the options dialog is
    // refused; the names list, so its readers wait.
    void hold(const QString& file, const char* share)
    {
        holder_.start(QStringLiteral(LOCKHOLDER_PATH), {file, "input", share});
        // The holder's first output is taken as the sign that the lock is held. On failure the
        // ASSERT leaves only hold, and gtest marks the test failed.
        ASSERT_TRUE(holder_.waitForReadyRead(10000));
    }

    static int mainForms()
    {
        int n = 0;
        // Counts Hauptform windows still alive; after the deferred deletions and ProcessEvents
        // this must be 0.
        for (QWidget* w : QApplication::topLevelWidgets())
            n += dynamic_cast<Hauptform*>(w) ? 1 : 0;
        return n;
    }

    launchertest::FakeDisplay display;

private:
    QProcess holder_;
};

TEST_P(launcher_endInLoop, LeavesTheGoneFormAloneAndStartsNothingNew)
{
    const std::string where = GetParam().where;
    // The fake display answers every display test, and some cases set it to DispChangeRestart.
    launcher::SetDisplayModes(&display);
    OptionValues v;
    v.OptProtSave = 1;
    if (where == "StartUpDisplayQuestion" || where == "RestartDisplayQuestion") {
        // Black background and full screen make the start-up switch the resolution, which is where
        // the display questions come from.
        v.OptHGrund = -1;
        v.OptVollbild = -1;
    }
    installReading(v);

    if (where == "StartUpTaskManagerMessage") {
        // A listed running program makes the start-up show a message box, and the logout comes
        // there.
        processes << "Übungsplaner.exe";
        endInNextBox();
        EXPECT_EQ(start("3 /n=\"Anna\""), nullptr);
    } else if (where == "StartUpDisplayQuestion") {
        // Test answers restart, so switchTo shows RestartMessage and the logout hits inside it.
        display.answer = launcher::DispChangeRestart;
        endInNextBox();
        EXPECT_EQ(start("3 /n=\"Anna\""), nullptr);
        // An empty HelpFile shows that the start-up stopped after the box.
        EXPECT_TRUE(L().HelpFile.isEmpty()) << "the start-up went on";
    } else if (where == "StartUpNameEntry") {
        AnswerModal([](vb::Form*) { logout(); });
        EXPECT_EQ(start("3"), nullptr);
    } else if (where == "StartUpNamesListWait") {
        QDir(dataRoot).mkpath("Protokoll_2");
        WriteFile(dataFile("Protokoll_2/Namen.ini"), "Anna\r\n");
        hold(dataFile("Protokoll_2/Namen.ini"), "lockreadwrite");
        // Reading the locked names list pauses, and the first pause logs out. Exactly one pause
        // proves that the start-up waited and did not retry after the end.
        clock.onPause = [](int) { logout(); };
        EXPECT_EQ(start("3"), nullptr);
        EXPECT_EQ(clock.pauses.size(), 1u) << "the list was not waited for";
    } else {
        QPointer<Hauptform> f = start("3 /n=\"Anna\"");
        ASSERT_TRUE(f && f->IsLoaded());
        if (where == "OptionsRefusal") {
            hold(dataFile("Zahlgarten/options.ini"), "lockwrite");
            endInNextBox();
            teacher(f, f->M_Optionen);
        } else if (where == "RangeChooser") {
            AnswerModal([](vb::Form*) { logout(); });
            ClickOn(f->Programm[6]);
            EXPECT_TRUE(starts.empty());
        } else if (where == "RestartDisplayQuestion") {
            // The full-screen start-up went through ChangeRes, which sets 11 on success.
            ASSERT_EQ(L().ResChanged, 11);
            teacher(f, f->M_Optionen);
            auto* d = loaded<launcher::Form2>("Form2");
            ASSERT_NE(d, nullptr);
            ClickOn(d->Proto);
            // The old main form's unload switches the screen back and asks.
            display.answer = launcher::DispChangeRestart;
            // Closing Form2 unloads the old main form. RestoreRes then meets the restart answer,
            // and its message is where the logout comes.
            endInNextBox();
            ClickOn(d->Command1);
        } else if (where == "DeleteNameQuestion") {
            AnswerModal([this](vb::Form* form) {
                QPointer<launcher::Man_NamenAnzeigen> m = static_cast<launcher::Man_NamenAnzeigen*>(form);
                m->List1->SetListIndex(0);
                endInNextBox();
                ClickOn(m->Command1);
                // Null means that the logout deleted the names form while its question was open.
                EXPECT_TRUE(m.isNull());
            });
            teacher(f, f->M_Namen);
            EXPECT_EQ(L().SchuelerName, "Anna") << "the deletion went on after the end";
        } else if (where == "SaveNamesWait" || where == "CloseBoxSaveNamesWait") {
            const QByteArray names = ReadFile(dataFile("Protokoll_2/Namen.ini"));
            AnswerModal([this, where](vb::Form* form) {
                QPointer<launcher::Man_NamenAnzeigen> m = static_cast<launcher::Man_NamenAnzeigen*>(form);
                m->List1->SetListIndex(1);
                // Confirms the deletion of the second name. The lock taken next makes the save
                // pause, and the logout comes in that pause.
                answers = {vb::vbYes};
                ClickOn(m->Command1);
                hold(dataFile("Protokoll_2/Namen.ini"), "lockreadwrite");
                clock.onPause = [](int) { logout(); };
                // The close box saves as "Zurück" does, asked before the form unloads.
                if (where == "CloseBoxSaveNamesWait")
                    m->close();
                else
                    ClickOn(m->OK);
                EXPECT_TRUE(m.isNull());
            });
            teacher(f, f->M_Namen);
            EXPECT_EQ(clock.pauses.size(), 1u) << "the list was not waited for";
            // The names file keeps its bytes, so no save was written after the end.
            EXPECT_EQ(ReadFile(dataFile("Protokoll_2/Namen.ini")), names);
        } else if (where == "DeleteProtocolQuestion") {
            const QString protocol = dataFile("Protokoll_2/kurz.txt");
            QDir(dataRoot).mkpath("Protokoll_2");
            WriteFile(protocol, "eins\r\n");
            AnswerModal([this](vb::Form* form) {
                QPointer<launcher::Man_Protokolle> m = static_cast<launcher::Man_Protokolle*>(form);
                m->File1->SetListIndex(0);
                endInNextBox();
                ClickOn(m->Command2);
                EXPECT_TRUE(m.isNull());
            });
            teacher(f, f->M_ProtokolleAnzeigen);
            // Command2_Click returns on vb::Ending() after the question, so the file survives.
            EXPECT_TRUE(QFileInfo::exists(protocol)) << "the deletion went on after the end";
        }
    }
    // Cases with a box expect exactly one message; modal and pause cases expect none.
    EXPECT_EQ(messages.size(), GetParam().inBox ? 1 : 0) << "a box after the end";
    EXPECT_TRUE(vb::Ending());
    // Lets any remaining events run before counting, so a main form created late would show up.
    ProcessEvents();
    EXPECT_EQ(mainForms(), 0);
}

// Each instance is named by its where text.
INSTANTIATE_TEST_SUITE_P(launcher, launcher_endInLoop,
                         ::testing::Values(EndCase{"StartUpTaskManagerMessage", true},
                                           EndCase{"StartUpDisplayQuestion", true},
                                           EndCase{"StartUpNameEntry", false},
                                           EndCase{"StartUpNamesListWait", false},
                                           EndCase{"RangeChooser", false},
                                           EndCase{"OptionsRefusal", true},
                                           EndCase{"RestartDisplayQuestion", true},
                                           EndCase{"DeleteNameQuestion", true},
                                           EndCase{"SaveNamesWait", false},
                                           EndCase{"CloseBoxSaveNamesWait", false},
                                           EndCase{"DeleteProtocolQuestion", true}),
                         [](const auto& info) { return std::string(info.param.where); });

}  // namespace
