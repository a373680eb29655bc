// Zeilenturm2 played as a child and a teacher would: the task read from the sound pictures on
// the buttons and in the slots, buttons clicked in and out of order, a word chosen from the
// teacher menu, the speaker, a block of ten; then the marks, counts and protocol tell.
#include "zeilenturm2test.h"

#include "protokoll.h"
#include "sound.h"
#include "vbfiles.h"

#include <set>

namespace {

using namespace zeilenturm2test;

const QString kCaption = QStringLiteral("KQ Zeilenturm 2 ;   <F6> für Lehrermenü");

class zeilenturm2_form : public Zeilenturm2Test {
protected:
    void TearDown() override
    {
        vb::SetSoundHook(nullptr);
        Zeilenturm2Test::TearDown();
    }
};

TEST_F(zeilenturm2_form, StartShowsTheFirstTaskWithTheFormAsDesigned)
{
    Form1* f = start(pupilCommand(), options(1));
    ASSERT_TRUE(f->IsLoaded());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(f->Caption(), kCaption);
    EXPECT_EQ(f->Height(), 5910);
    PressKey(f, Qt::Key_F6);
    EXPECT_EQ(f->Height(), 6180);
    EXPECT_TRUE(f->Auswahl->Visible());
    EXPECT_EQ(f->Knopf[1]->geometry(), QRect(8, 8, 153, 153));
    EXPECT_EQ(f->Knopf[4]->geometry().left(), 470);
    EXPECT_EQ(f->Bild1->size(), QSize(100, 100));
    EXPECT_EQ(f->Feld[1]->geometry(), QRect(144, 182, 92, 92));
    EXPECT_EQ(f->Richtig->size(), QSize(83, 83));
    EXPECT_FALSE(f->Sprache->isHidden());
    EXPECT_FALSE(sun(f));
    EXPECT_FALSE(cloud(f));
    EXPECT_EQ(slotStems(f), QStringList({"blank", "blank", "blank", "blank"}));
    EXPECT_EQ(f->Wortauswahl[1]->Caption(), "Schaf");
    EXPECT_EQ(f->Wortauswahl[20]->Caption(), "Uli");

    f->Hilfe->DoClick();
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0].id, 6);

    const QString word = RG().AktWort;
    build(f);
    EXPECT_TRUE(sun(f));
    ClickOn(f->Exitknopf);
    EXPECT_TRUE(vb::Ending());
    EXPECT_EQ(pupilTaskLines(), QStringList{taskLine(word, true)});
    EXPECT_TRUE(vb::FromAnsi(ReadFile(pupilFile())).contains("Programm Zeilenturm 2:\r\n"));
}

// 20 tasks bring every word once; each shuffle lays the word's sounds out as its table row.
TEST_F(zeilenturm2_form, TwentyWordsWithoutRepetitionEachLaidOutAsItsShuffle)
{
    Form1* f = start(QString());
    std::set<int> seen;
    for (int t = 1; t <= 20; ++t) {
        const frame::TableWord& w = frame::TableWordAt(f->WortNummer);
        SCOPED_TRACE(w.text.toStdString());
        EXPECT_EQ(RG().AktWort, w.text);
        seen.insert(f->WortNummer);
        const QStringList shown = buttons(f);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(shown[w.shuffles[f->Mischung - 1][k] - 1], frame::PartStem(w.parts[k]));
        build(f);
        EXPECT_TRUE(sun(f));
        ClickOn(f->Neues);
    }
    EXPECT_EQ(seen.size(), 20u);
}

// Right clicks fill slots 1..n and empty their buttons; a wrong click shows the cloud, counts
// once in the protocol, and the next right one hides it; used buttons are dead.
TEST_F(zeilenturm2_form, RightClicksFillTheSlotsWrongOnesShowTheCloudUsedOnesAreIgnored)
{
    Form1* f = start(pupilCommand(), options(1));
    choose(f, 4, 1);   // Maus: LautKnopf 3 1 2 4
    EXPECT_EQ(buttons(f), QStringList({"a", "u", "m", "s"}));
    click(f, 3);
    EXPECT_EQ(slotStems(f), QStringList({"m", "blank", "blank", "blank"}));
    EXPECT_EQ(onButton(f, 3), "blank");
    click(f, 3);   // used: nothing
    EXPECT_FALSE(cloud(f));
    EXPECT_EQ(G().AufgabeFalsch, 0);
    click(f, 4);   // "s" while "a" is asked for
    EXPECT_TRUE(cloud(f));
    EXPECT_EQ(G().AufgabeFalsch, -1);
    EXPECT_EQ(onButton(f, 4), "s") << "a wrong button keeps its sound";
    click(f, 2);   // wrong again: no second line
    click(f, 1);
    EXPECT_FALSE(cloud(f));
    click(f, 2);
    EXPECT_FALSE(sun(f));
    click(f, 4);
    EXPECT_TRUE(sun(f));
    EXPECT_EQ(slotStems(f), QStringList({"m", "a", "u", "s"}));
    click(f, 1);   // used, after the word is built
    EXPECT_TRUE(sun(f));
    EXPECT_FALSE(cloud(f));
    ClickOn(f->Neues);
    EXPECT_EQ(G().FehlerZahl, 1);
    ClickOn(f->Exitknopf);
    EXPECT_EQ(pupilTaskLines(), QStringList{taskLine("Maus", false)});
}

// Mama, shuffle 1 (3 2 4 1): either "m" button starts the word, either "a" fills 2 and 4.
TEST_F(zeilenturm2_form, MamaTakesEitherOfItsTwinSoundsAtEitherPlace)
{
    Form1* f = start(QString());
    for (int first : {3, 4}) {
        choose(f, 11, 1);
        EXPECT_EQ(buttons(f), QStringList({"a", "a", "m", "m"}));
        click(f, first);
        click(f, 1);   // the "a" of position 4 at position 2
        click(f, first == 3 ? 4 : 3);
        click(f, 2);
        EXPECT_TRUE(sun(f));
        EXPECT_FALSE(cloud(f));
        EXPECT_EQ(slotStems(f), QStringList({"m", "a", "m", "a"}));
    }
}

// Esel, shuffle 2 (4 3 1 2): the two "e" swap, "s" and "l" do not.
TEST_F(zeilenturm2_form, EselSwapsOnlyItsTwoE)
{
    Form1* f = start(QString());
    choose(f, 17, 2);
    EXPECT_EQ(buttons(f), QStringList({"e", "l", "s", "e"}));
    click(f, 1);   // the second "e" first
    click(f, 2);   // "l" at position 2: wrong
    EXPECT_TRUE(cloud(f));
    click(f, 3);
    click(f, 4);
    click(f, 2);
    EXPECT_TRUE(sun(f));
    EXPECT_EQ(slotStems(f), QStringList({"e", "s", "e", "l"}));
}

// A three-sound word is built after three sounds; its empty button is wrong before, and
// fills slot 4 with the empty slot after.
TEST_F(zeilenturm2_form, AThreeSoundWordIsBuiltEarlyAndItsEmptyButtonComesAfter)
{
    Form1* f = start(pupilCommand(), options(1));
    choose(f, 1, 1);   // Schaf: 3 1 2 4
    EXPECT_EQ(buttons(f), QStringList({"a", "f", "sch", "blank"}));
    click(f, 4);
    EXPECT_TRUE(cloud(f));
    click(f, 3);
    click(f, 1);
    click(f, 2);
    EXPECT_TRUE(sun(f));
    EXPECT_EQ(f->AktStelle, 4);
    click(f, 4);
    EXPECT_TRUE(sun(f));
    EXPECT_EQ(f->AktStelle, 5);
    EXPECT_EQ(slotStems(f), QStringList({"sch", "a", "f", "blank"}));
    ClickOn(f->Exitknopf);
    EXPECT_EQ(pupilTaskLines(), QStringList{taskLine("Schaf", false)});
}

// Schi is built after two sounds; its spare empty buttons then count nothing out of order.
TEST_F(zeilenturm2_form, SchiIsBuiltAfterTwoSoundsAndAStrayClickAfterIsNoMistake)
{
    Form1* f = start(pupilCommand(), options(1));
    choose(f, 18, 2);   // 1 2 3 4
    EXPECT_EQ(buttons(f), QStringList({"sch", "i", "blank", "blank"}));
    click(f, 1);
    click(f, 2);
    EXPECT_TRUE(sun(f));
    click(f, 4);   // position 4 before 3
    EXPECT_FALSE(cloud(f));
    EXPECT_TRUE(sun(f));
    EXPECT_EQ(G().AufgabeFalsch, 0);
    click(f, 3);
    click(f, 4);
    EXPECT_EQ(f->AktStelle, 5);
    ClickOn(f->Neues);
    EXPECT_EQ(G().FehlerZahl, 0) << "the block agrees with the protocol";
    ClickOn(f->Exitknopf);
    EXPECT_EQ(pupilTaskLines(), QStringList{taskLine("Schi", true)});

    // Its two arrangements: shuffles 1 and 3 are one.
    EXPECT_EQ(frame::TableWordAt(18).shuffles[0], frame::TableWordAt(18).shuffles[2]);
}

// A chosen word starts at once without being drawn or counted.
TEST_F(zeilenturm2_form, TheWordMenuStartsTheWordAtOnceUncounted)
{
    Form1* f = start(QString());
    const QByteArray used = ReadFile(RG().ZufallDatei);
    click(f, f->LautKnopf[1] % 4 + 1);
    f->Wortauswahl[9]->DoClick();
    EXPECT_EQ(RG().AktWort, "Schiff");
    EXPECT_FALSE(cloud(f));
    EXPECT_EQ(slotStems(f), QStringList({"blank", "blank", "blank", "blank"}));
    EXPECT_EQ(ReadFile(RG().ZufallDatei), used);
    EXPECT_EQ(G().AufgabenZahl, 0);
    build(f);
    EXPECT_EQ(slotStems(f), QStringList({"sch", "i", "f", "blank"})) << "ff shows the f";
}

// The speaker plays the word in the background at OptSprache -1 only; hidden at 0.
TEST_F(zeilenturm2_form, TheSpeakerSaysTheWordWhenSpeechIsOn)
{
    std::vector<std::pair<QString, bool>> played;
    vb::SetSoundHook([&](const QString& path, bool wait) { played.emplace_back(path, wait); });
    Form1* f = start(QString());
    f->Wortauswahl[2]->DoClick();
    ClickOn(f->Sprache);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], std::make_pair(programDir + "/Oma.wav", false));
    QFile::remove(programDir + "/Opa.wav");
    f->Wortauswahl[3]->DoClick();
    ClickOn(f->Sprache);
    EXPECT_EQ(played.size(), 1u) << "a missing sound is silence";
    vb::Ending();
}

TEST_F(zeilenturm2_form, SpeechOptionsOtherThanOnAreSilentOrHidden)
{
    std::vector<std::pair<QString, bool>> played;
    vb::SetSoundHook([&](const QString& path, bool wait) { played.emplace_back(path, wait); });
    Form1* f = start(QString(), options(0, 1));
    EXPECT_FALSE(f->Sprache->isHidden());
    ClickOn(f->Sprache);
    EXPECT_TRUE(played.empty());
    f->close();
    EXPECT_TRUE(vb::Ending());
}

TEST_F(zeilenturm2_form, SpeechOffHidesTheSpeaker)
{
    Form1* f = start(QString(), options(0, 0));
    EXPECT_TRUE(f->Sprache->isHidden());
}

// Ten tasks bring the results form with right and wrong at the first try.
TEST_F(zeilenturm2_form, TheResultsFormFollowsTenTasks)
{
    frame::ReadingOptions o = options();
    o.OptProto = -1;
    Form1* f = start(QString(), o);
    ResultsSeen results;
    answerResults(results, ResultsButton::Wiederholen);
    for (int t = 1; t <= 10; ++t) {
        if (t == 4) {
            const int wrongButton = f->LautKnopf[2];
            click(f, wrongButton);
            ClickOn(f->Neues);   // refused: not built
            EXPECT_EQ(G().AufgabenZahl, 3);
        }
        build(f);
        ClickOn(f->Neues);
    }
    EXPECT_EQ(results.right, 9);
    EXPECT_EQ(results.wrong, 1);
}

// Fixed mode: no exit button, no word menu, "Ende" in the teacher menu.
TEST_F(zeilenturm2_form, FixedModeHidesTheExitAndTheWordMenu)
{
    Form1* f = start(pupilCommand(" 01A"), options(1));
    ASSERT_EQ(G().FixedMode, -1);
    EXPECT_TRUE(f->Exitknopf->isHidden());
    PressKey(f, Qt::Key_F6);
    EXPECT_FALSE(f->Auswahl->Action()->isEnabled());
    EXPECT_TRUE(f->M_Ende->Visible());
    f->close();
    EXPECT_TRUE(f->IsLoaded());
    f->M_Ende->DoClick();
    EXPECT_TRUE(vb::Ending());
}

// A missing sound picture names the file and ends the program.
TEST_F(zeilenturm2_form, AMissingPictureNamesTheFileAndEnds)
{
    for (const QString& ext : {".hbm", ".bml"})
        QFile::remove(programDir + "/blank1" + ext);
    WriteFile(programDir + "/options.ini", frame::ReadingOptionBytes(options()));
    vb::SetCommand(QString());
    auto* f = new Form1;
    f->Show();
    ProcessEvents();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("blank1.hbm")) << messages[0].toStdString();
    EXPECT_TRUE(vb::Ending());
}

// Run by hand with --gtest_also_run_disabled_tests: three words on the screen.
TEST_F(zeilenturm2_form, DISABLED_Screenshots)
{
    const QString dir = qEnvironmentVariable("ZEILENTURM2_SHOTS", "/tmp");
    Form1* f = start(QString());
    PressKey(f, Qt::Key_F6);
    choose(f, 11, 1);
    click(f, 3);
    click(f, 1);
    f->grab().save(dir + "/zeilenturm2_mama.png");
    choose(f, 9, 2);
    build(f);
    f->grab().save(dir + "/zeilenturm2_schiff.png");
    choose(f, 17, 2);
    click(f, 2);
    f->grab().save(dir + "/zeilenturm2_esel.png");
}

}  // namespace
