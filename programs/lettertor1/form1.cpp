/*
 * Builds a word-choice exercise and runs it: a letter card, three word-picture buttons, a tick and
 * a cross, a speech button and a menu of letters. NewTask takes the next item and picks a random
 * right position from 1 to 3. It fills the card, the three buttons, Wort1..Wort3 and knopfBild_
 * from Layout, and records the right word. Antwort and Sprache_Click read that state. Antwort
 * moves the marks beside the clicked row and counts the answer; Sprache_Click plays the three
 * words' sound files in button order. Wortauswahl_Click sets the teacher's word choice and starts
 * a new task.
 */
#include "form1.h"

#include "app.h"
#include "picture.h"
#include "protokoll.h"
#include "readingglobal.h"
#include "sound.h"
#include "ruvorglobal.h"
#include "tasks.h"
#include "vberror.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace lettertor1 {

using frame::G;
using frame::RG;

namespace {

// Index 0 is unused, so a position 1..3 indexes the array directly; Antwort also uses these tops
// to place the marks.
constexpr int KnopfTop[4] = {0, 120, 1800, 3480};   // twips, positions 1..3
constexpr int MarkeLeft = 4560;
constexpr int SprechPause = 1100;                    // ms between two words
const QString SpeechPicture = QStringLiteral("Sprache.png");

}  // namespace

frame::ReadingConfig Form1::Config()
{
    frame::ReadingConfig c;
    c.caption = QStringLiteral("KQ Lettertor 1 ;   <F6> für Lehrermenü");
    c.protocolTitle = QStringLiteral("Lettertor 1");
    c.helpId = 1;
    c.itemCount = Items;
    c.heightHidden = 5940;
    c.heightShown = 6225;
    // The two marks and the speech picture, then for each item its card and its right word's
    // picture.
    c.pictures = [] {
        QStringList names{frame::RichtigMarke, frame::FalschMarke, SpeechPicture};
        for (int item = 1; item <= Items; ++item)
            names << frame::PictureFile(CardStem(item)) << WordPicture(RightWord(item));
        return names;
    };
    return c;
}

Form1::Form1() : frame::ReadingForm(Config())
{
    SetInnerSize(8655, 5370);
    QWidget* c = Client();

    Bild1 = new vb::PictureBox(c);
    vb::PlaceTwips(Bild1, 360, 1670, 1910, 1910);

    Bild2 = new vb::CommandButton(c);
    Bild3 = new vb::CommandButton(c);
    Bild4 = new vb::CommandButton(c);
    // Each click handler captures its own p, so Antwort always receives 1, 2 or 3.
    for (int p = 1; p <= 3; ++p) {
        vb::CommandButton* b = Knopf(p);
        vb::PlaceTwips(b, 2640, KnopfTop[p], 1650, 1650);
        b->Index = p;
        b->Click = [this, p] { Antwort(p); };
    }

    // The tick is the same widget as Richtig, and the exit button is EndeKnopf, placed here.
    Bild6 = Richtig;
    Bild5 = new vb::PictureBox(c);
    Bild6->SetPicture(frame::FramePicture(frame::RichtigMarke));
    Bild5->SetPicture(frame::FramePicture(frame::FalschMarke));
    for (vb::PictureBox* mark : {Bild6, Bild5}) {
        vb::PlaceTwips(mark, MarkeLeft, 1920, 1710, 1710);
        mark->SetAutoSize(true);
        mark->hide();
    }

    Sprache = new vb::CommandButton(c);
    vb::PlaceTwips(Sprache, 6600, 2520, 1695, 615);
    Sprache->SetPicture(frame::FramePicture(SpeechPicture));
    Sprache->Click = [this] { Sprache_Click(); };

    Bild7 = EndeKnopf;
    vb::PlaceTwips(Bild7, 6600, 3480, 1695, 615);
    vb::PlaceTwips(Neues, 6600, 4320, 1695, 855);
    SetDefaultButton(Neues);

    AddItemMenu(Wortauswahl.data(), Letters, [](int i) { return Letter(i); });
}

// Returns nullptr outside 1..3; the loops in this file call it only with 1..3.
vb::CommandButton* Form1::Knopf(int position) const
{
    switch (position) {
    case 1: return Bild2;
    case 2: return Bild3;
    case 3: return Bild4;
    default: return nullptr;
    }
}

QString Form1::wort(int position) const
{
    switch (position) {
    case 1: return Wort1;
    case 2: return Wort2;
    case 3: return Wort3;
    default: return {};
    }
}

// ---- task ---------------------------------------------------------------------------------

void Form1::NewTask()
{
    auto& g = G();
    auto& rg = RG();
    BeginAnswer();
    Bild5->hide();
    Bild6->hide();

    WortNummer = NextItem();
    // Int(Rnd * 3) + 1 in single precision; a value just below 1 must not make a fourth place.
    RichtigePosition = std::min(static_cast<int>(static_cast<float>(vb::Rnd()) * 3.0f) + 1, 3);

    Bild1->SetPicture(vb::LoadNamedPicture(CardStem(WortNummer) + g.BildEndung));
    // Layout returns the three words with the right one at RichtigePosition, so
    // words[RichtigePosition - 1] is the word recorded as the task.
    const std::array<QString, 3> words = Layout(WortNummer, RichtigePosition);
    QString* wortFeld[3] = {&Wort1, &Wort2, &Wort3};
    for (int p = 1; p <= 3; ++p) {
        knopfBild_[p] = vb::LoadNamedPicture(WordPicture(words[p - 1]));
        Knopf(p)->SetPicture(knopfBild_[p]);
        *wortFeld[p - 1] = words[p - 1];
    }

    Proto().Aufgabe = words[RichtigePosition - 1];
    Proto().NeueAufgabe = -1;
}

// ---- answers ------------------------------------------------------------------------------

void Form1::Antwort(int position)
{
    // The marks go 30 twips above the clicked button's top: position 2 gives 1800 - 30 = 1770
    // twips, converted to pixels. Both are hidden first so only one shows.
    const int top = vb::Px(KnopfTop[position] - 30);
    Bild5->move(Bild5->x(), top);
    Bild6->move(Bild6->x(), top);
    Bild5->hide();
    Bild6->hide();
    if (position == RichtigePosition) {
        Bild6->show();
        (void)CountAnswer(true);
    } else {
        Bild5->show();
        (void)CountAnswer(false);
    }
}

void Form1::Sprache_Click()
{
    if (RG().OptSprache != -1)
        return;
    // PlayWav and processEvents can let the form be destroyed; the guarded pointer is checked
    // before any member is touched again.
    QPointer<Form1> self(this);
    for (int p = 1; p <= 3; ++p) {
        // Each word is read at its turn: a task changed during a pause speaks its own words.
        const QString file = wort(p) + QStringLiteral(".wav");
        // A word without a sound file is skipped, together with the pause after it.
        if (vb::FindFileNoCase(vb::CurDir(), file).isEmpty())
            continue;
        vb::PlayWav(file, true);
        if (!self || vb::Ending())
            return;
        if (p < 3) {
            vb::Pause(SprechPause);
            // Clicks made while the words were spoken run now.
            QCoreApplication::processEvents();
            if (!self || vb::Ending())
                return;
        }
    }
}

void Form1::Wortauswahl_Click(int index)
{
    // The letter's first or second word, with equal chance.
    const int half = std::min(static_cast<int>(2.0f * static_cast<float>(vb::Rnd())), 1);
    // With half 1, index 3 becomes 3 + Letters; with half 0 it stays 3.
    RG().WortWahl = index + Letters * half;
    NewTask();
}

}  // namespace lettertor1
