// Zeilenturm3 played as a child and a teacher would: the task read from the letter buttons
// and the strip, buttons clicked in and out of order, capitals only, a word chosen from the
// teacher menu, the speaker, a block of ten; then the marks, counts and protocol tell.
#include "zeilenturm3test.h"

#include "protokoll.h"
#include "sound.h"
#include "vbfiles.h"

#include <QFontMetrics>

#include <set>

namespace {

using namespace zeilenturm3test;

const QString kCaption = QStringLiteral("KQ Zeilenturm 3 ;   <F6> für Lehrermenü");

class zeilenturm3_form : public Zeilenturm3Test {
protected:
    void TearDown() override
    {
        vb::SetSoundHook(nullptr);
        Zeilenturm3Test::TearDown();
    }
};

TEST_F(zeilenturm3_form, StartShowsTheFirstTaskWithTheFormAsDesigned)
{
    Form1* f = start(pupilCommand(), options(1));
    ASSERT_TRUE(f->IsLoaded());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(f->Caption(), kCaption);
    EXPECT_EQ(f->Height(), 4965);
    PressKey(f, Qt::Key_F6);
    EXPECT_EQ(f->Height(), 5235);
    EXPECT_TRUE(f->Auswahl->Visible());
    EXPECT_TRUE(f->WFehler->Visible());
    EXPECT_EQ(f->Bezeichnung[1]->geometry(), QRect(16, 16, 133, 81));
    EXPECT_EQ(f->Bezeichnung[4]->geometry().left(), 415);
    EXPECT_EQ(f->Bild1->geometry(), QRect(16, 120, 100, 100));
    EXPECT_EQ(f->Shape1->geometry(), QRect(135, 143, 299, 59));
    EXPECT_EQ(f->Richtig->geometry(), QRect(456, 128, 83, 83));
    EXPECT_FALSE(f->Sprache->isHidden());
    EXPECT_FALSE(sun(f));
    EXPECT_FALSE(cloud(f));
    EXPECT_EQ(built(f), "");
    EXPECT_EQ(f->Wortauswahl[1]->Caption(), "Schaf");
    EXPECT_EQ(f->Wortauswahl[20]->Caption(), "Uli");

    f->Hilfe->DoClick();
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0].id, 7);

    const QString word = RG().AktWort;
    build(f);
    EXPECT_TRUE(sun(f));
    ClickOn(f->Exitknopf);
    EXPECT_TRUE(vb::Ending());
    EXPECT_EQ(pupilTaskLines(), QStringList{taskLine(word, true)});
    EXPECT_TRUE(vb::FromAnsi(ReadFile(pupilFile())).contains("Programm Zeilenturm 3:\r\n"));
}

// 20 tasks bring every word once; each shuffle puts the word's letters on the buttons of its
// table row, a and l as glyphs, and the built word reads as the word.
TEST_F(zeilenturm3_form, TwentyWordsWithoutRepetitionEachLaidOutAsItsShuffle)
{
    Form1* f = start(QString());
    std::set<int> seen;
    for (int t = 1; t <= 20; ++t) {
        const frame::TableWord& w = frame::TableWordAt(f->WortNummer);
        SCOPED_TRACE(w.text.toStdString());
        EXPECT_EQ(RG().AktWort, w.text);
        seen.insert(f->WortNummer);
        const QStringList shown = buttons(f);
        QString face;
        for (int k = 0; k < 4; ++k) {
            const QString part = w.parts[k];
            const QString expected = part == "a" || part == "l" ? "<" + part + ">" : part;
            EXPECT_EQ(shown[w.shuffles[f->Mischung - 1][k] - 1], expected);
            if (part != frame::EmptyPart)
                face += expected;
        }
        build(f);
        EXPECT_TRUE(sun(f));
        EXPECT_EQ(built(f), face);
        for (const QString& left : buttons(f))
            EXPECT_TRUE(left == "" || left == " ") << "used or blank: " << left.toStdString();
        ClickOn(f->Neues);
    }
    EXPECT_EQ(seen.size(), 20u);
}

// Schi: buttons 3 and 4 are blank and dead, the word is built after "Sch" and "i". A word of
// three parts leaves button 4 so and is built at position 4.
TEST_F(zeilenturm3_form, ShortWordsLeaveTheirSpareButtonsBlankAndDisabled)
{
    Form1* f = start(pupilCommand(), options(1));
    choose(f, 18, 2);   // Schi: 1 2 3 4
    EXPECT_EQ(buttons(f), QStringList({"Sch", "i", " ", " "}));
    EXPECT_FALSE(f->Bezeichnung[3]->isEnabled());
    EXPECT_FALSE(f->Bezeichnung[4]->isEnabled());
    EXPECT_TRUE(f->Bezeichnung[2]->isEnabled());
    click(f, 4);
    EXPECT_FALSE(cloud(f)) << "a disabled button takes no click";
    click(f, 1);
    click(f, 2);
    EXPECT_TRUE(sun(f));
    EXPECT_EQ(f->AktStelle, 3);
    EXPECT_EQ(built(f), "Schi");
    ClickOn(f->Neues);

    choose(f, 1, 1);   // Schaf: 3 1 2 4
    EXPECT_EQ(buttons(f), QStringList({"<a>", "f", "Sch", " "}));
    EXPECT_FALSE(f->Bezeichnung[4]->isEnabled());
    build(f);
    EXPECT_TRUE(sun(f));
    EXPECT_EQ(f->AktStelle, 4);
    EXPECT_EQ(built(f), "Sch<a>f");
    ClickOn(f->Exitknopf);
    EXPECT_EQ(pupilTaskLines(), (QStringList{taskLine("Schi", true), taskLine("Schaf", true)}));
}

// A wrong click shows the cloud and changes nothing else; the protocol gets one line and the
// block counts the task wrong; a used button is dead.
TEST_F(zeilenturm3_form, AWrongClickShowsTheCloudAndLeavesTheWordUsedButtonsAreIgnored)
{
    Form1* f = start(pupilCommand(), options(1));
    choose(f, 4, 1);   // Maus: 3 1 2 4
    EXPECT_EQ(buttons(f), QStringList({"<a>", "u", "M", "s"}));
    click(f, 4);   // "s" while "M" is asked for
    EXPECT_TRUE(cloud(f));
    EXPECT_EQ(G().AufgabeFalsch, -1);
    EXPECT_EQ(buttons(f), QStringList({"<a>", "u", "M", "s"}));
    EXPECT_EQ(built(f), "");
    click(f, 3);
    EXPECT_FALSE(cloud(f));
    EXPECT_EQ(built(f), "M");
    EXPECT_EQ(onButton(f, 3), "");
    click(f, 3);   // used: nothing
    EXPECT_FALSE(cloud(f));
    EXPECT_EQ(built(f), "M");
    click(f, 2);   // wrong again: no second line
    EXPECT_TRUE(cloud(f));
    click(f, 1);
    click(f, 2);
    click(f, 4);
    EXPECT_TRUE(sun(f));
    EXPECT_FALSE(cloud(f));
    EXPECT_EQ(built(f), "M<a>us");
    click(f, 1);   // used, after the word is built
    EXPECT_TRUE(sun(f));
    EXPECT_FALSE(cloud(f));
    ClickOn(f->Neues);
    EXPECT_EQ(G().FehlerZahl, 1);
    ClickOn(f->Exitknopf);
    EXPECT_EQ(pupilTaskLines(), QStringList{taskLine("Maus", false)});
}

struct PlayCase {
    const char* name;
    int word, mischung, nurGross;
    QStringList faces;             // the buttons from left to right
    std::vector<int> clicks;       // buttons clicked in turn
    std::vector<bool> right;       // whether each click was right
    QString built;
};

void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

class zeilenturm3_play : public Zeilenturm3Test, public testing::WithParamInterface<PlayCase> {};

// Words with twin letters: which button is right at which position, with and without capitals.
TEST_P(zeilenturm3_play, TwinLettersSwapOnlyWhenTheyLookAlike)
{
    const PlayCase& c = GetParam();
    Form1* f = start(QString(), options(0, c.nurGross));
    choose(f, c.word, c.mischung);
    EXPECT_EQ(buttons(f), c.faces);
    for (size_t i = 0; i < c.clicks.size(); ++i) {
        const QString before = built(f);
        click(f, c.clicks[i]);
        EXPECT_EQ(!cloud(f), c.right[i]) << "click " << i + 1 << " on " << c.clicks[i];
        if (!c.right[i])
            EXPECT_EQ(built(f), before);
    }
    EXPECT_TRUE(sun(f));
    EXPECT_EQ(built(f), c.built);
}

INSTANTIATE_TEST_SUITE_P(
    Words, zeilenturm3_play,
    testing::Values(
        // Mama 3 2 4 1: "m" is no "M"; either a fits at 2 and 4.
        PlayCase{"Mama", 11, 1, 0, {"<a>", "<a>", "M", "m"}, {4, 3, 1, 4, 2}, {false, true, true, true, true},
                 "M<a>m<a>"},
        PlayCase{"MamaGross", 11, 1, -1, {"A", "A", "M", "M"}, {4, 1, 3, 2}, {true, true, true, true}, "MAMA"},
        // ESEL: "E", "S", "L", "E" in every shuffle; both E at 1 and 3.
        PlayCase{"EselGross", 17, 2, -1, {"E", "S", "L", "E"}, {4, 3, 2, 1, 3}, {true, false, true, true, true},
                 "ESEL"},
        PlayCase{"EselGrossOtherShuffle", 17, 3, -1, {"E", "S", "L", "E"}, {1, 2, 4, 3}, {true, true, true, true},
                 "ESEL"},
        // Esel 3 2 4 1: the small e is wrong at the start.
        PlayCase{"Esel", 17, 1, 0, {"<l>", "s", "E", "e"}, {4, 3, 2, 4, 1}, {false, true, true, true, true},
                 "Ese<l>"},
        // A value other than -1 is no "capitals only".
        PlayCase{"NurGrossOnlyAtMinusOne", 16, 1, 1, {"<l>", "<a>", "Sch", " "}, {3, 2, 1}, {true, true, true},
                 "Sch<a><l>"}),
    [](const auto& info) { return std::string(info.param.name); });

// Schale: S, c, h as letters, then the a glyph in a gap as wide as "d", the l glyph in one as
// wide as "t", then e; Ali shows its glyph behind the capital. Looked at in the screenshots.
TEST_F(zeilenturm3_form, TheBuiltWordPutsEachGlyphInTheGapOfItsWidthHolder)
{
    Form1* f = start(QString());
    choose(f, 15, 1);
    build(f);
    const QFontMetrics m(f->Buch[1]->font());
    EXPECT_EQ(f->Buch[1]->x(), f->Shape1->x() + 43);
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(f->Buch[k]->Caption(), QString("Schdte").mid(k - 1, 1));
        EXPECT_EQ(f->Buch[k + 1]->x(), f->Buch[k]->x() + m.horizontalAdvance(f->Buch[k]->Caption()));
        EXPECT_EQ(f->BuchBild[k]->x(), f->Buch[k]->x());
        EXPECT_EQ(f->Buch[k]->y(), f->BuchBild[k]->y());
    }
    EXPECT_EQ(built(f), "Sch<a><l>e");
    EXPECT_EQ(f->Buch[4]->Tag, "1");
    EXPECT_EQ(f->Buch[6]->Tag, "0");
    EXPECT_EQ(f->BuchBild[4]->size(), QSize(29, 56));
    EXPECT_EQ(f->BuchBild[5]->size(), QSize(16, 56));
    EXPECT_EQ(f->BuchBild[4]->width(), m.horizontalAdvance("d")) << "the glyph fills its gap";
    EXPECT_EQ(f->BuchBild[5]->width(), m.horizontalAdvance("t"));

    // The strip is grey under the letters and between them.
    const QImage shot = f->Client()->grab().toImage();
    const int y = f->Buch[1]->y() + 2;
    for (int x = f->Shape1->x() + 2; x < f->Shape1->x() + 40; ++x)
        EXPECT_EQ(shot.pixelColor(x, y), QColor(192, 192, 192)) << x;

    choose(f, 19, 1);
    build(f);
    EXPECT_EQ(built(f), "A<l>i");
}

// Capitals only: "SCH" on one button, "SCHAF" built, while protocol and sound keep "Schaf".
TEST_F(zeilenturm3_form, CapitalsOnlyBuildCapitalsButTheProtocolAndSoundKeepTheWord)
{
    std::vector<std::pair<QString, bool>> played;
    vb::SetSoundHook([&](const QString& path, bool wait) { played.emplace_back(path, wait); });
    Form1* f = start(pupilCommand(), options(1, -1));
    choose(f, 1, 2);   // 2 3 1 4
    EXPECT_EQ(buttons(f), QStringList({"F", "SCH", "A", " "}));
    ClickOn(f->Sprache);
    build(f);
    EXPECT_EQ(built(f), "SCHAF");
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], std::make_pair(programDir + "/Schaf.wav", false));
    ClickOn(f->Exitknopf);
    EXPECT_EQ(pupilTaskLines(), QStringList{taskLine("Schaf", true)});
}

TEST_F(zeilenturm3_form, SpeechOffHidesTheSpeaker)
{
    Form1* f = start(QString(), options(0, 0, 0));
    EXPECT_TRUE(f->Sprache->isHidden());
}

// A chosen word starts at once with a new shuffle, without being drawn or counted.
TEST_F(zeilenturm3_form, TheWordMenuStartsTheWordAtOnceUncounted)
{
    Form1* f = start(QString());
    const QByteArray used = ReadFile(RG().ZufallDatei);
    click(f, f->LautKnopf[1] % 4 + 1);
    f->Wortauswahl[9]->DoClick();
    EXPECT_EQ(RG().AktWort, "Schiff");
    EXPECT_FALSE(cloud(f));
    EXPECT_EQ(G().AufgabeFalsch, 0);
    EXPECT_EQ(built(f), "");
    EXPECT_EQ(ReadFile(RG().ZufallDatei), used);
    EXPECT_EQ(G().AufgabenZahl, 0);
    build(f);
    EXPECT_EQ(built(f), "Schiff");
}

// Ten tasks bring the results form with right and wrong at the first try.
TEST_F(zeilenturm3_form, TheResultsFormFollowsTenTasks)
{
    frame::ReadingOptions o = options();
    o.OptProto = -1;
    Form1* f = start(QString(), o);
    ResultsSeen results;
    answerResults(results, ResultsButton::Wiederholen);
    for (int t = 1; t <= 10; ++t) {
        if (t == 4) {
            click(f, f->LautKnopf[2]);
            ClickOn(f->Neues);   // refused: not built
            EXPECT_EQ(G().AufgabenZahl, 3);
        }
        build(f);
        ClickOn(f->Neues);
    }
    EXPECT_EQ(results.right, 9);
    EXPECT_EQ(results.wrong, 1);
    EXPECT_EQ(G().AufgabenZahl, 0);
}

// Fixed mode: no exit button, no word menu, "Ende" in the teacher menu; "Weiter trotz
// Fehler" moves on from an unbuilt word and counts it wrong.
TEST_F(zeilenturm3_form, FixedModeHidesTheExitAndTheWordMenu)
{
    Form1* f = start(pupilCommand(" 01A"), options(1));
    ASSERT_EQ(G().FixedMode, -1);
    EXPECT_TRUE(f->Exitknopf->isHidden());
    PressKey(f, Qt::Key_F6);
    EXPECT_FALSE(f->Auswahl->Action()->isEnabled());
    EXPECT_TRUE(f->M_Ende->Visible());
    const QString first = RG().AktWort;
    f->WFehler->DoClick();
    EXPECT_EQ(G().FehlerZahl, 1);
    f->close();
    EXPECT_TRUE(f->IsLoaded());
    f->M_Ende->DoClick();
    EXPECT_TRUE(vb::Ending());
    EXPECT_EQ(pupilTaskLines(), QStringList{taskLine(first, false)});
}

struct OddCommand {
    const char* name;
    const char* command;   // %1: the pupils' folder
    bool message, fixed;
};

void PrintTo(const OddCommand& c, std::ostream* os) { *os << c.name; }

class zeilenturm3_oddCommand : public Zeilenturm3Test, public testing::WithParamInterface<OddCommand> {};

// Odd command lines start the exercise all the same; a bad pupil folder says so first.
TEST_P(zeilenturm3_oddCommand, StartsTheExerciseAllTheSame)
{
    const OddCommand& c = GetParam();
    Form1* f = start(QString::fromUtf8(c.command).arg(pupilRoot), options(1));
    ASSERT_TRUE(f && f->IsLoaded());
    EXPECT_EQ(!messages.isEmpty(), c.message) << messages.join('|').toStdString();
    EXPECT_EQ(G().FixedMode != 0, c.fixed);
    build(f);
    EXPECT_TRUE(sun(f));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, zeilenturm3_oddCommand,
    testing::Values(OddCommand{"NameWithoutClosingQuote", "Q /p=\"%1\" /n=\"Anna", false, false},
                    OddCommand{"MissingFolder", "/p=\"/gibt/es/nicht\" /n=\"Anna\"", true, false},
                    OddCommand{"AAlone", "A", false, true},
                    OddCommand{"QuotesOnly", "\"\"\"", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A picture set other than 1 takes the ".hbm" pictures.
TEST_F(zeilenturm3_form, OddPictureSetsTakeTheHighSet)
{
    frame::ReadingOptions o = options();
    o.OptFarbtiefe = 7;
    QFile::remove(programDir + "/bild1.bml");
    Form1* f = start(QString(), o);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(G().BildEndung, ".hbm");
    f->Wortauswahl[1]->DoClick();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// A missing glyph of the strip names the file and ends the program when it is first needed.
TEST_F(zeilenturm3_form, APictureGoneDuringTheRunNamesTheFileAndEnds)
{
    Form1* f = start(QString());
    ASSERT_NE(f, nullptr);
    QFile::remove(programDir + "/Zeilenturm3_101.png");
    f->Wortauswahl[2]->DoClick();   // Oma
    click(f, f->LautKnopf[1]);
    click(f, f->LautKnopf[2]);
    EXPECT_TRUE(messages.isEmpty()) << "no a placed yet";
    click(f, f->LautKnopf[3]);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("Zeilenturm3_101.png")) << messages[0].toStdString();
    EXPECT_TRUE(vb::Ending());
}

// Run by hand with --gtest_also_run_disabled_tests: built words on the screen.
TEST_F(zeilenturm3_form, DISABLED_Screenshots)
{
    const QString dir = qEnvironmentVariable("ZEILENTURM3_SHOTS", "/tmp");
    Form1* f = start(QString());
    PressKey(f, Qt::Key_F6);
    choose(f, 15, 1);
    build(f);
    f->grab().save(dir + "/zeilenturm3_schale.png");
    // The strip four times as large, to see that no glyph leaves a gap or touches a letter.
    f->Client()->grab(f->Shape1->geometry()).scaled(f->Shape1->size() * 4).save(dir + "/zeilenturm3_schale_strip.png");
    choose(f, 11, 1);
    click(f, 3);
    click(f, 1);
    click(f, 1);
    f->grab().save(dir + "/zeilenturm3_mama.png");
    choose(f, 20, 1);
    build(f);
    f->grab().save(dir + "/zeilenturm3_uli.png");
    f->Client()->grab(f->Shape1->geometry()).scaled(f->Shape1->size() * 4).save(dir + "/zeilenturm3_uli_strip.png");
    choose(f, 10, 2);
    click(f, 1);
    f->grab().save(dir + "/zeilenturm3_film.png");
}

// Run by hand: capitals only, "SCH" on one button.
TEST_F(zeilenturm3_form, DISABLED_ScreenshotOfCapitals)
{
    const QString dir = qEnvironmentVariable("ZEILENTURM3_SHOTS", "/tmp");
    Form1* f = start(QString(), options(0, -1));
    choose(f, 9, 1);
    f->grab().save(dir + "/zeilenturm3_schiff_gross.png");
    click(f, 3);
    f->grab().save(dir + "/zeilenturm3_schiff_gross_sch.png");
}

}  // namespace
