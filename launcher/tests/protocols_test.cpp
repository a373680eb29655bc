// The protocol viewer as a teacher uses it, on protocols the math programs' writer made.
#include "launchertest.h"

#include "protokolle.h"
#include "protokollclass.h"
#include "ruvorglobal.h"

#include <memory>

namespace {

using launcher::Hauptform;
using launcher::Man_Protokolle;
using launchertest::LauncherTest;

// Resets the math frame's globals around each test, so protocol writers made by one test do not
// see another test's settings. OptProtSave is set to 1 before any writer is made.
class launcher_protocols : public LauncherTest {
protected:
    void SetUp() override
    {
        LauncherTest::SetUp();
        frame::ResetGlobals();
        frame::G().OptProtSave = 1;
    }
    void TearDown() override
    {
        LauncherTest::TearDown();
        // Reset again after the base teardown, so this suite's OptProtSave does not leak into
        // other tests.
        frame::ResetGlobals();
    }

    // A pupil's protocol as a math program writes it while the pupil works: the writer keeps
    // the file open until it is released.
    std::unique_ptr<frame::ProtokollClass> protocol(const QString& name, int tasks)
    {
        auto p = std::make_unique<frame::ProtokollClass>();
        p->SetPath(dataRoot);
        p->UserName = name;
        // NameChange comes after SetPath and UserName, so the writer opens the pupil's file below
        // dataRoot.
        p->NameChange();
        p->Programm = QStringLiteral("Rechenzug 20");
        for (int i = 1; i <= tasks; ++i) {
            p->Aufgabe = QStringLiteral("%1 + 5").arg(i);
            p->NeueAufgabe = -1;
            // Odd tasks count as right (-1) and even ones as wrong (0). With three tasks, tasks 1
            // and 3 are right and task 2 is wrong, giving "Von 3 Aufgaben wurden 2 richtig
            // gelöst."
            p->Richtig = i % 2 ? -1 : 0;
            p->Count();
        }
        return p;
    }

    // For "Ben" this gives the data file Protokoll_2/Ben.txt.
    QString protocolFile(const QString& name) const { return dataFile("Protokoll_2/" + name + ".txt"); }

    // The viewer from the teacher menu, played by a script.
    void viewer(Hauptform* f, std::function<void(Man_Protokolle*)> script)
    {
        // Armed before the menu click, because the viewer opens modally.
        AnswerModal([script](vb::Form* form) { script(static_cast<Man_Protokolle*>(form)); });
        teacher(f, f->M_ProtokolleAnzeigen);
    }

    static QStringList items(vb::ListBox* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }

    static void select(Man_Protokolle* m, const QString& file)
    {
        // The exact shown file name must appear exactly once. A failed ASSERT returns only from
        // this helper, not from the test.
        const auto found = m->File1->findItems(file, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        // Selecting the row loads the file into Text1 and stores its path in Tag.
        m->File1->SetListIndex(m->File1->row(found[0]));
    }
};

TEST_F(launcher_protocols, ANewFolderListsNothing)
{
    Hauptform* f = start();
    viewer(f, [&](Man_Protokolle* m) {
        EXPECT_EQ(m->Caption(), "Protokolle anzeigen");
        EXPECT_EQ(m->File1->count(), 0);
        ClickOn(m->Command2);           // nothing selected: nothing asked
        PressKey(m, Qt::Key_Escape);    // "Zurück"
    });
    // Opening the viewer creates the protocol folder even when nothing is in it.
    EXPECT_TRUE(QFileInfo(dataFile("Protokoll_2")).isDir());
    EXPECT_TRUE(questions.empty());
    // Escape closes and unloads the viewer.
    EXPECT_FALSE(vb::Form::IsFormLoaded("Man_Protokolle"));
}

TEST_F(launcher_protocols, ShowsEachProtocolLineByLineAndDeletesOnTheTeachersWord)
{
    Hauptform* f = start();
    // reset() releases each writer at once, so these files are finished and no longer held open.
    protocol("Ben", 3).reset();
    protocol("anna", 2).reset();
    QDir(dataRoot).mkpath("Protokoll_2");
    // Namen.ini lies in the folder, but the list shows only the .txt files.
    WriteFile(dataFile("Protokoll_2/Namen.ini"), "anna\r\nBen\r\n");
    // The last line has no line break.
    WriteFile(dataFile("Protokoll_2/kurz.txt"), "eins\r\nzwei\r\ndrei");

    viewer(f, [&](Man_Protokolle* m) {
        // Not in byte order, where Ben.txt would come before anna.txt.
        EXPECT_EQ(items(m->File1), (QStringList{"anna.txt", "Ben.txt", "kurz.txt"}));
        select(m, "Ben.txt");
        // Read as Latin-1, the encoding in which the writer stores ö (see \xF6 in the last test).
        const QString ben = QString::fromLatin1(ReadFile(protocolFile("Ben")));
        EXPECT_EQ(m->Text1->Text(), ben);
        EXPECT_TRUE(ben.contains("Die Aufgabe \"2 + 5\" wurde beim ersten Versuch falsch gelöst.\r\n"));
        EXPECT_TRUE(ben.endsWith("Von 3 Aufgaben wurden 2 richtig gelöst.\r\n"));
        EXPECT_EQ(m->Text1->Tag, protocolFile("Ben"));

        select(m, "kurz.txt");
        // Text() ends every line with CRLF, including the last one, while the plain text uses LF
        // without a trailing break.
        EXPECT_EQ(m->Text1->Text(), "eins\r\nzwei\r\ndrei\r\n");
        EXPECT_EQ(m->Text1->toPlainText(), "eins\nzwei\ndrei");

        // The shown file goes with its view; "Nein" keeps a file.
        select(m, "anna.txt");
        // answers are consumed in order by the yes/no questions that Command2 asks.
        answers = {vb::vbYes};
        ClickOn(m->Command2);
        EXPECT_EQ(m->Text1->Text(), "");
        EXPECT_EQ(m->Text1->Tag, "");
        select(m, "Ben.txt");
        // The first click's Nein keeps Ben.txt, and the second click's Ja deletes it.
        answers = {vb::vbNo, vb::vbYes};
        ClickOn(m->Command2);
        EXPECT_TRUE(QFileInfo::exists(protocolFile("Ben")));
        ClickOn(m->Command2);
        EXPECT_EQ(items(m->File1), QStringList{"kurz.txt"});
        ClickOn(m->Command1);
    });
    // Three questions in all: one for anna and two for Ben.
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions[0].text, "Wollen Sie die Datei anna.txt wirklich löschen?");
    EXPECT_EQ(questions[0].style, vb::vbYesNo);
    EXPECT_FALSE(QFileInfo::exists(protocolFile("anna")));
    EXPECT_FALSE(QFileInfo::exists(protocolFile("Ben")));
    EXPECT_TRUE(QFileInfo::exists(dataFile("Protokoll_2/Namen.ini")));
}

TEST_F(launcher_protocols, AProtocolAProgramStillWritesCanBeReadButNotDeleted)
{
    Hauptform* f = start();
    // Kept alive through the viewer, so Mia.txt stays open by its writer.
    auto writing = protocol("Mia", 2);
    viewer(f, [&](Man_Protokolle* m) {
        select(m, "Mia.txt");
        EXPECT_TRUE(m->Text1->Text().contains("\"2 + 5\" wurde beim ersten Versuch falsch"));
        answers = {vb::vbYes};
        ClickOn(m->Command2);
        // Ja was answered, yet the file stays listed.
        EXPECT_EQ(items(m->File1), QStringList{"Mia.txt"});
        ClickOn(m->Command1);
    });
    EXPECT_EQ(messages, QStringList{"Das Protokoll Mia.txt wird gerade von einem Programm "
                                    "geschrieben und kann jetzt nicht gelöscht werden."});
    EXPECT_TRUE(QFileInfo::exists(protocolFile("Mia")));
    EXPECT_FALSE(vb::Ending());
    writing.reset();
    // After release the file ends with the summary line, with ö as Latin-1.
    EXPECT_TRUE(ReadFile(protocolFile("Mia")).endsWith("Von 2 Aufgaben wurden 1 richtig gel\xF6st.\r\n"));
}

}  // namespace
