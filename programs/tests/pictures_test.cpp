// Every staged program started as a child's start finds it, in a copy of its program folder
// where one picture is missing, filled with other bytes, cut short or garbled inside (header
// and end whole): the program names the file before the first task and ends, writes nothing to
// the pupil's protocol and leaves no used-items file. With its folder whole, every program
// starts without a word. A picture that goes bad while a program runs is named when it is
// shown, and the program ends the same way.
#include "../abteil/form1.h"
#include "../ankunft/form1.h"
#include "../bahnsteig/form1.h"
#include "../federkiel/form1.h"
#include "../kegeln/form1.h"
#include "../klangkarten/form1.h"
#include "../kraut/form1.h"
#include "../lettertor1/form1.h"
#include "../lettertor2/form1.h"
#include "../nuss1/form1.h"
#include "../nuss2/form1.h"
#include "../rechenzug10/form1.h"
#include "../rechenzug20/form1.h"
#include "../zeichenkunde/form1.h"
#include "../zeilenturm1/form1.h"
#include "../zeilenturm2/form1.h"
#include "../zeilenturm3/form1.h"

#include "options.h"
#include "readingform.h"
#include "readingglobal.h"
#include "ruvorglobal.h"
#include "programtest.h"
#include "stagedprogram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>

#include <functional>
#include <map>

namespace {

using testkit::Damage;

// One row of the stage table: the stage subfolder the program runs from, a factory for its main
// form, and whether an intact start shows a modal question that the test must answer before the
// first task.
struct Program {
    QString folder;                       // "Ruvor" or "Lese" in the stage
    std::function<vb::Form*()> make;      // the main form, as the program's main makes it
    bool asks = false;                    // a whole start asks first (display mode, game menu)
};

// Built once, on the first call, as a function-local static. Keys are the names the cases use, and
// the tests look them up with at(), which throws std::out_of_range for a name not listed here.
// Rechenzug10 and Rechenzug6 share one form class and differ only in BuildOf(10) or BuildOf(6), as
// do Abteil, Bahnsteig and Kegeln with their own build functions.
const std::map<QString, Program>& programs()
{
    static const std::map<QString, Program> all = {
        {"Rechenzug20", {"Ruvor", [] { return new rechenzug20::Form1; }}},
        {"Rechenzug10", {"Ruvor", [] { return new rechenzug10::Form1(rechenzug10::BuildOf(10)); }}},
        {"Rechenzug6", {"Ruvor", [] { return new rechenzug10::Form1(rechenzug10::BuildOf(6)); }}},
        {"Abteil20", {"Ruvor", [] { return new abteil::Form1(abteil::Abteil20()); }, true}},
        {"Abteil10", {"Ruvor", [] { return new abteil::Form1(abteil::Abteil10()); }, true}},
        {"Abteil6", {"Ruvor", [] { return new abteil::Form1(abteil::Abteil6()); }, true}},
        {"Ankunft", {"Ruvor", [] { return new ankunft::Form1; }}},
        {"Bahnsteig10", {"Ruvor", [] { return new bahnsteig::Form1(bahnsteig::Bahnsteig10()); }}},
        {"Bahnsteig6", {"Ruvor", [] { return new bahnsteig::Form1(bahnsteig::Bahnsteig6()); }}},
        {"Kegeln20", {"Ruvor", [] { return new kegeln::Form1(kegeln::Kegeln20()); }, true}},
        {"Kegeln10", {"Ruvor", [] { return new kegeln::Form1(kegeln::Kegeln10()); }, true}},
        {"Kraut", {"Ruvor", [] { return new kraut::Form1; }}},
        {"Nuss1", {"Ruvor", [] { return new nuss1::Form1; }, true}},
        {"Nuss2", {"Ruvor", [] { return new nuss2::Form1; }}},
        {"Federkiel", {"Lese", [] { return new federkiel::Form1; }}},
        {"Klangkarten", {"Lese", [] { return new klangkarten::Form1; }}},
        {"Lettertor1", {"Lese", [] { return new lettertor1::Form1; }}},
        {"Lettertor2", {"Lese", [] { return new lettertor2::Form1; }}},
        {"Zeichenkunde", {"Lese", [] { return new zeichenkunde::Form1; }}},
        {"Zeilenturm1", {"Lese", [] { return new zeilenturm1::Form1; }}},
        {"Zeilenturm2", {"Lese", [] { return new zeilenturm2::Form1; }}},
        {"Zeilenturm3", {"Lese", [] { return new zeilenturm3::Form1; }}},
    };
    // The reference stays valid for the whole test run because the map is static.
    return all;
}

// One test parameter: which program, which staged file to damage and how, the spelling the
// expected message uses, and which option-file value to write.
struct Case {
    QString program;
    QString file;         // as staged; "" for the whole folder
    Damage damage;
    QString asked;        // the name the program asks for, which its message gives
    // When true, install writes 1 instead of 2 as the second argument of PupilOptionFile. Only
    // cases wrapped by low() set it, and those name files such as MoveMan_Low.ico, B3.b1l or
    // Tor_l.kxl.
    bool lowColour = false;
};

// Found by gtest through argument-dependent lookup to print a parameter in failure output. It
// prints program and file but not the damage, so the three Federkiel cases on Sonne.png print
// alike; caseName keeps their test names apart.
void PrintTo(const Case& c, std::ostream* os) { *os << c.program.toStdString() << " " << c.file.toStdString(); }

// A case with no file and Damage::None: the folder as staged, expected to start with no message.
Case whole(const QString& program) { return {program, {}, Damage::None, {}}; }
// asked defaults to the file itself. Pass it only when the program asks for another spelling, e.g.
// "bild5.hbm" is staged but asked for as "Bild5.hbm", and the expected message is built from the
// asked spelling.
Case missing(const QString& program, const QString& file, const QString& asked = {})
{
    return {program, file, Damage::Missing, asked.isEmpty() ? file : asked};
}
Case garbage(const QString& program, const QString& file, const QString& asked = {})
{
    return {program, file, Damage::Garbage, asked.isEmpty() ? file : asked};
}
Case cutShort(const QString& program, const QString& file, const QString& asked = {})
{
    return {program, file, Damage::CutShort, asked.isEmpty() ? file : asked};
}
Case garbledInside(const QString& program, const QString& file, const QString& asked = {})
{
    return {program, file, Damage::GarbledInside, asked.isEmpty() ? file : asked};
}
// Takes the case by value and returns the changed copy, so it wraps any of the makers above, e.g.
// low(missing(...)).
Case low(Case c)
{
    c.lowColour = true;
    return c;
}

// Every program first gets one whole-folder case, in the map's key order (sorted QString
// comparison, so 22 cases starting with Abteil10), and then the damaged cases are appended.
std::vector<Case> cases()
{
    std::vector<Case> all;
    for (const auto& [name, program] : programs())
        all.push_back(whole(name));
    // Each program named here must be a key of programs() and each file must exist in its staged
    // folder, or install fails its assertion.
    const std::vector<Case> broken = {
        // The frame's pictures: icon, exit, next-task arrow, the results form's discs.
        missing("Rechenzug20", "Zahlgarten.png"),
        garbage("Rechenzug20", "Ende.png"),
        cutShort("Rechenzug20", "Neues.png"),
        missing("Rechenzug20", "ScheibeGruen.png"),
        garbage("Rechenzug20", "ScheibeRot.png"),
        missing("Lettertor1", "Wortgarten.png"),
        cutShort("Zeilenturm2", "Ende.png"),
        // Every program: its right and wrong marks, its next-task arrow, its own pictures.
        missing("Rechenzug20", "RichtigMarke.png"),
        cutShort("Rechenzug20", "FalschMarke.png"),
        garbage("Rechenzug20", "M7.b2h"),
        missing("Rechenzug20", "Mleer.b2h"),
        low(garbage("Rechenzug20", "MoveMan_Low.ico")),
        cutShort("Rechenzug20", "Hand.png"),
        missing("Rechenzug20", "Plus.png"),
        garbage("Rechenzug10", "RichtigMarke.png"),
        missing("Rechenzug10", "FalschMarke.png"),
        missing("Rechenzug10", "Neues.png"),
        cutShort("Rechenzug10", "bus.b1h"),
        low(missing("Rechenzug10", "B3.b1l")),
        garbage("Rechenzug10", "Mrot.b1h"),
        missing("Rechenzug10", "Minus.png"),
        cutShort("Rechenzug6", "RichtigMarke.png"),
        garbage("Rechenzug6", "FalschMarke.png"),
        missing("Rechenzug6", "bus6.b1h"),
        cutShort("Rechenzug6", "M8.b1h"),
        missing("Abteil20", "RichtigMarke.png"),
        garbage("Abteil20", "FalschMarke.png"),
        missing("Abteil20", "M3.b2h"),
        cutShort("Abteil20", "Schnell.png"),
        garbage("Abteil20", "Kurz.png"),
        cutShort("Abteil10", "RichtigMarke.png"),
        missing("Abteil10", "FalschMarke.png"),
        garbage("Abteil10", "B10.b1h"),
        missing("Abteil10", "Langsam.png"),
        garbage("Abteil6", "RichtigMarke.png"),
        cutShort("Abteil6", "FalschMarke.png"),
        missing("Abteil6", "bus6.b1h"),
        missing("Abteil6", "Lang.png"),
        missing("Ankunft", "RichtigMarke.png"),
        garbage("Ankunft", "FalschMarke.png"),
        cutShort("Ankunft", "Fertig.png"),
        missing("Ankunft", "M4.b1h"),
        garbage("Ankunft", "MoveMan_High.ico"),
        garbage("Bahnsteig10", "RichtigMarke.png"),
        missing("Bahnsteig10", "FalschMarke.png"),
        cutShort("Bahnsteig10", "Mgelb.bsh"),
        missing("Bahnsteig10", "PinselRot.ico"),
        garbage("Bahnsteig10", "Haltestelle.png"),
        missing("Bahnsteig6", "RichtigMarke.png"),
        cutShort("Bahnsteig6", "FalschMarke.png"),
        low(missing("Bahnsteig6", "Mgrau.bsl")),
        garbage("Bahnsteig6", "FarbeGelb.png"),
        // The game shows no marks: its arrow, die, cards, menu and result form.
        missing("Kegeln20", "KegelnPfeil.png"),
        garbage("Kegeln20", "W3.kx"),
        cutShort("Kegeln20", "krot.kx"),
        missing("Kegeln20", "ball.kxh"),
        garbage("Kegeln20", "KegelnStart.png"),
        missing("Kegeln20", "KegelnPcGelbGross.png"),
        cutShort("Kegeln10", "KegelnPfeil.png"),
        missing("Kegeln10", "scream.kx"),
        low(garbage("Kegeln10", "Tor_l.kxl")),
        cutShort("Kegeln10", "KegelnComputer.png"),
        garbage("Kegeln10", "KegelnRotGross.png"),
        cutShort("Kraut", "RichtigMarke.png"),
        missing("Kraut", "FalschMarke.png"),
        garbage("Kraut", "Neues.png"),
        missing("Kraut", "Vase6.krh"),
        garbage("Kraut", "Kr11.krh"),
        low(missing("Kraut", "Kr_low.ico")),
        cutShort("Kraut", "Wiese.krh"),
        missing("Nuss1", "RichtigMarke.png"),
        cutShort("Nuss1", "FalschMarke.png"),
        garbage("Nuss1", "Erdb6.nzh"),
        missing("Nuss1", "Mittel.png"),
        cutShort("Nuss1", "Lang.png"),
        garbage("Nuss2", "RichtigMarke.png"),
        missing("Nuss2", "FalschMarke.png"),
        cutShort("Nuss2", "Banane5.nzh"),
        low(missing("Nuss2", "Zitrus1.nzl")),
        // Federkiel built its marks in its constructor, before any handler could name them.
        missing("Federkiel", "Sonne.png"),
        missing("Federkiel", "Wolke.png"),
        cutShort("Federkiel", "Sonne.png"),
        garbage("Federkiel", "Sonne.png"),
        missing("Federkiel", "Lautsprecher30.png"),
        missing("Federkiel", "Schrift_a_38x61.png"),
        garbage("Federkiel", "Neues.png"),
        cutShort("Federkiel", "bild5.hbm", "Bild5.hbm"),
        missing("Federkiel", "Kielbild3.hbm"),
        garbage("Federkiel", "Federkiel_103.png"),
        low(missing("Federkiel", "Federkiel_220.png")),
        cutShort("Klangkarten", "RichtigMarke.png"),
        missing("Klangkarten", "FalschMarke.png"),
        missing("Klangkarten", "Neues.png"),
        missing("Klangkarten", "bild5.hbm"),
        garbage("Klangkarten", "u.hbm", "U.hbm"),
        low(cutShort("Klangkarten", "sch.bml", "Sch.bml")),
        garbage("Lettertor1", "RichtigMarke.png"),
        missing("Lettertor1", "FalschMarke.png"),
        cutShort("Lettertor1", "Neues.png"),
        missing("Lettertor1", "Sprache.png"),
        garbage("Lettertor1", "Ma.hbm"),
        missing("Lettertor1", "pict3a.bmm"),
        missing("Lettertor2", "Sonne83.png"),
        missing("Lettertor2", "Regenwolke83.png"),
        garbage("Lettertor2", "Neues.png"),
        cutShort("Lettertor2", "Image6a.bmm"),
        missing("Lettertor2", "Scha.hbm"),
        low(garbage("Lettertor2", "Ea.bml")),
        garbage("Zeichenkunde", "Sonne83.png"),
        missing("Zeichenkunde", "Regenwolke83.png"),
        cutShort("Zeichenkunde", "Neues.png"),
        missing("Zeichenkunde", "Schrift_l_20x46.png"),
        garbage("Zeichenkunde", "sch.hbm"),
        // Zeilenturm1 shows no marks: its chooser and the pictures of both exercise forms.
        missing("Zeilenturm1", "Bildwort.png"),
        garbage("Zeilenturm1", "Wortbild.png"),
        missing("Zeilenturm1", "WeiterPfeil.png"),
        cutShort("Zeilenturm1", "Hauptmenue.png"),
        garbage("Zeilenturm1", "StopEnde.png"),
        missing("Zeilenturm1", "notknow.hbm"),
        low(missing("Zeilenturm1", "m.bml")),
        cutShort("Zeilenturm1", "Schrift_a_150x89.png"),
        missing("Zeilenturm1", "Schrift_l_20x46.png"),
        cutShort("Zeilenturm2", "Sonne83.png"),
        missing("Zeilenturm2", "Regenwolke83.png"),
        missing("Zeilenturm2", "Neues.png"),
        garbage("Zeilenturm2", "Lautsprecher30.png"),
        missing("Zeilenturm2", "bild5.hbm"),
        missing("Zeilenturm2", "sch1.hbm"),
        cutShort("Zeilenturm2", "blank.hbm"),
        missing("Zeilenturm3", "Sonne83.png"),
        garbage("Zeilenturm3", "Regenwolke83.png"),
        missing("Zeilenturm3", "Neues.png"),
        missing("Zeilenturm3", "bild5.hbm"),
        cutShort("Zeilenturm3", "Zeilenturm3_101.png"),
        garbage("Zeilenturm3", "Schrift_a_32x47.png"),
        // Garbled inside, every chunk's checksum written anew: only the pixel data shows it.
        garbledInside("Rechenzug20", "Ende.png"),
        garbledInside("Rechenzug20", "M7.b2h"),
        garbledInside("Rechenzug10", "Neues.png"),
        garbledInside("Rechenzug10", "bus.b1h"),
        garbledInside("Rechenzug6", "ScheibeGruen.png"),
        garbledInside("Abteil20", "FalschMarke.png"),
        garbledInside("Abteil10", "Langsam.png"),
        garbledInside("Abteil6", "bus6.b1h"),
        garbledInside("Ankunft", "M4.b1h"),
        garbledInside("Bahnsteig10", "Haltestelle.png"),
        low(garbledInside("Bahnsteig6", "Mgrau.bsl")),
        garbledInside("Kegeln20", "W3.kx"),
        low(garbledInside("Kegeln10", "Tor_l.kxl")),
        garbledInside("Kraut", "Kr11.krh"),
        garbledInside("Nuss1", "Erdb6.nzh"),
        garbledInside("Nuss2", "Ende.png"),
        garbledInside("Nuss2", "Banane5.nzh"),
        garbledInside("Federkiel", "Kielbild3.hbm"),
        garbledInside("Klangkarten", "Ende.png"),
        garbledInside("Klangkarten", "u.hbm", "U.hbm"),
        garbledInside("Lettertor1", "FalschMarke.png"),
        garbledInside("Lettertor1", "Neues.png"),
        garbledInside("Lettertor1", "Ma.hbm"),
        low(garbledInside("Lettertor2", "Ea.bml")),
        garbledInside("Lettertor2", "Sonne83.png"),
        garbledInside("Zeichenkunde", "sch.hbm"),
        garbledInside("Zeichenkunde", "Regenwolke83.png"),
        garbledInside("Zeilenturm1", "StopEnde.png"),
        garbledInside("Zeilenturm1", "notknow.hbm"),
        garbledInside("Zeilenturm2", "Ende.png"),
        garbledInside("Zeilenturm2", "sch1.hbm"),
        garbledInside("Zeilenturm3", "bild5.hbm"),
        garbledInside("Zeilenturm3", "Zeilenturm3_101.png"),
    };
    // The damaged cases follow the whole ones, so a failing whole start shows up before its
    // picture cases.
    all.insert(all.end(), broken.begin(), broken.end());
    return all;
}

// Shared by both parameterised suites below; the second one reuses it through a type alias.
class pictures_start : public testkit::ProgramTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        // The program folder is STAGE_DIR joined at compile time with "/" and then the program's
        // Ruvor or Lese folder.
        SetUpProgram(QString(), QStringLiteral(STAGE_DIR "/") + programs().at(GetParam().program).folder);
    }

    // Resets both the frame and the reading globals, because arithmetic and reading programs run
    // one after another in the same process.
    void ResetProgramGlobals() override
    {
        frame::ResetGlobals();
        frame::ResetReadingGlobals();
    }

    // The program folder with the case's picture broken, the pupil's protocol asked for.
    void install(const Case& c, const Program& program)
    {
        // For a whole case c.file is empty, so path is only the folder followed by a slash. The
        // existence check therefore runs only for damaged cases.
        const QString path = programDir + '/' + c.file;
        if (c.damage != Damage::None)
            ASSERT_TRUE(QFileInfo::exists(path)) << "not staged: " << c.file.toStdString();
        testkit::DamageFile(path, c.damage);
        // The folder name alone decides whether the reading variant of the pupil option file is
        // written.
        const bool reading = program.folder == QLatin1String("Lese");
        WriteFile(programDir + "/options.ini", stagedtest::PupilOptionFile(reading, c.lowColour ? 1 : 2));
        // Starts the program with /p and /n switches, as the launcher does, pointing the protocol
        // at the test's pupil root.
        vb::SetCommand(QStringLiteral("/p=\"%1\" /n=\"Anna\"").arg(pupilRoot));
    }
};

TEST_P(pictures_start, NamesABrokenPictureBeforeTheFirstTask)
{
    const Case& c = GetParam();
    const Program& program = programs().at(c.program);
    install(c, program);
    // An ASSERT inside install only leaves install, so the test must check for a fatal failure
    // here and stop itself.
    if (HasFatalFailure())
        return;
    // A whole folder goes on to the program's start question.
    if (c.damage == Damage::None && program.asks)
        AnswerModal([](vb::Form* f) { f->Unload(vb::FormCode, true); });

    // A QPointer nulls itself when the program's end deletes the form, which is what the later
    // isNull check relies on.
    QPointer<vb::Form> form = program.make();
    form->Show();
    ProcessEvents();

    // A whole folder must leave no message and a form that is still loaded; nothing else is
    // checked for it.
    if (c.damage == Damage::None) {
        EXPECT_EQ(messages, QStringList());
        EXPECT_TRUE(form && form->IsLoaded());
        return;
    }
    // Exactly one message, built by the test kit from the asked spelling and the kind of damage.
    EXPECT_EQ(messages, QStringList{testkit::BrokenPictureMessage(c.asked, c.damage)});
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(form.isNull()) << "the start-up ended the program";
    // The absence of the Protokoll_2 folder shows that nothing was written for the pupil.
    EXPECT_FALSE(QFileInfo::exists(pupilRoot + "/Protokoll_2")) << "nothing written for the pupil";
    // No file matching KQS*.tmp may remain in the temporary folder; that pattern is how the suite
    // recognises used-items files.
    EXPECT_EQ(QDir(tempDir).entryList({"KQS*.tmp"}, QDir::Files), QStringList());
}

// gtest test names may hold only letters, digits and underscores, so every other character becomes
// '_'. For example, Federkiel, cutShort and "bild5.hbm" give Federkiel_, then the damage name,
// then _bild5_hbm. The damage name is part of the test name, which keeps apart the cases that
// PrintTo prints alike.
std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    const Case& c = info.param;
    QString name = c.program + '_' + testkit::DamageName(c.damage) + (c.file.isEmpty() ? "" : "_" + c.file) +
                   (c.lowColour ? "_low" : "");
    return name.replace(QRegularExpression("[^A-Za-z0-9]"), "_").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Staged, pictures_start, ::testing::ValuesIn(cases()), caseName);

// A reading program whose pictures go bad while it runs, once its used-items file exists: the
// teacher picks another item, whose pictures are loaded then. The first of them is named, the
// program ends, and the used-items file goes with it.
using pictures_duringTheRun = pictures_start;

// Starts from an intact folder and damages the pictures only after the start has created its
// used-items file.
TEST_P(pictures_duringTheRun, NamesThePictureWhenShownAndEnds)
{
    const Case& c = GetParam();
    install(c, programs().at(c.program));
    if (HasFatalFailure())
        return;
    QPointer<vb::Form> form = programs().at(c.program).make();
    form->Show();
    ProcessEvents();
    // Wortauswahl_Click and Reading() are used below, so only reading forms can run this test.
    auto* reading = dynamic_cast<frame::ReadingForm*>(form.data());
    ASSERT_NE(reading, nullptr);
    ASSERT_EQ(messages, QStringList());
    // Exactly one used-items file must exist before the damage, so its removal at the end can be
    // checked.
    ASSERT_EQ(QDir(tempDir).entryList({"KQS*.tmp"}, QDir::Files).size(), 1);

    QStringList garbled;
    // Every file that starts with the PNG signature is garbled in place. Names are stored in lower
    // case so that the check below ignores the program's spelling.
    for (const QString& entry : QDir(programDir).entryList(QDir::Files)) {
        if (ReadFile(programDir + '/' + entry).startsWith("\x89PNG")) {
            testkit::DamageFile(programDir + '/' + entry, Damage::GarbledInside);
            garbled << entry.toLower();
        }
    }
    // Gives a 1-based item number in 1..itemCount. For example, ZufallWert 7 and itemCount 5 give
    // 7 % 5 + 1 = 3. itemCount must not be zero.
    const int other = reading->ZufallWert % reading->Reading().itemCount + 1;
    vb::Guard([&] { reading->Wortauswahl_Click(other); });
    ProcessEvents();

    // Only the first broken picture may be named, because the program ends right after its
    // message.
    ASSERT_EQ(messages.size(), 1);
    // The capture is the file name as the message gives it, with no spaces, taken from between
    // "Die Bilddatei " and " ist beschädigt.".
    const QRegularExpressionMatch named =
        QRegularExpression("^Die Bilddatei (\\S+) ist beschädigt\\.$").match(messages[0]);
    ASSERT_TRUE(named.hasMatch()) << messages[0].toStdString();
    // Both sides are in lower case, because the program may name a file in a spelling other than
    // the one on disk.
    EXPECT_TRUE(garbled.contains(named.captured(1).toLower())) << messages[0].toStdString();
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(form.isNull());
    // The used-items file that existed before the click must be gone once the program has ended.
    EXPECT_EQ(QDir(tempDir).entryList({"KQS*.tmp"}, QDir::Files), QStringList());
}

// Only the seven reading programs are listed, because the test needs a ReadingForm. Each program
// appears once, so its name alone is a valid and unique test name.
INSTANTIATE_TEST_SUITE_P(Staged, pictures_duringTheRun,
                         ::testing::Values(whole("Federkiel"), whole("Klangkarten"), whole("Lettertor1"),
                                           whole("Lettertor2"), whole("Zeichenkunde"), whole("Zeilenturm2"),
                                           whole("Zeilenturm3")),
                         [](const auto& info) { return info.param.program.toStdString(); });

}  // namespace
