// Every exercise program as the tests over all of them start, answer and read it.
#include "programrows.h"

#include "abteil/build.h"
#include "abteil/form1.h"
#include "ankunft/form1.h"
#include "bahnsteig/form1.h"
#include "federkiel/form1.h"
#include "kegeln/form1.h"
#include "kegeln/form3.h"
#include "klangkarten/form1.h"
#include "kraut/form1.h"
#include "lettertor1/form1.h"
#include "lettertor2/form1.h"
#include "nuss1/form1.h"
#include "nuss2/form1.h"
#include "rechenzug10/form1.h"
#include "rechenzug20/form1.h"
#include "zeichenkunde/form1.h"
#include "zeilenturm1/bildwort.h"
#include "zeilenturm1/form1.h"
#include "zeilenturm2/form1.h"
#include "zeilenturm3/form1.h"

#include "mathform.h"
#include "readingglobal.h"
#include "ruvorstart.h"
#include "sound.h"
#include "stagedprogram.h"

#include <QPointer>
#include <QStringList>

namespace stagedtest {

using frame::G;

// Joins the values with single spaces, e.g. {3, 7} gives "3 7" and an empty list gives an empty
// string; bools passed in come out as 0 or 1, as in the Kegeln menu state.
QString numbers(std::initializer_list<int> values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(u' ');
}

// The family picks both the stage and the option layout: Lese gets the reading stage and reading
// options, every other family the Ruvor ones. Farbtiefe 2 selects the high-colour picture set. The
// sound hook is replaced by a no-op so that answers play nothing, and the command line is set
// last, after the launcher and options.ini are in place.
void RowPlayer::SetUpRow(const Row& row, bool fehlerWeiter)
{
    const bool reading = row.family == Family::Lese;
    SetUpProgram(row.title, reading ? QStringLiteral(STAGE_LESE) : QStringLiteral(STAGE_RUVOR));
    vb::SetSoundHook([](const QString&, bool) {});
    placeLauncher();
    WriteFile(programDir + QStringLiteral("/options.ini"), PupilOptionFile(reading, 2, fehlerWeiter));
    vb::SetCommand(pupilCommand());
}

// The base teardown runs first, then the no-op hook from SetUpRow is cleared so that it does not
// outlast the test.
void RowPlayer::TearDown()
{
    ProgramTest::TearDown();
    vb::SetSoundHook(nullptr);
}

// Zeilenturm1's state is reset here as well because the Bildwort row reads it through
// zeilenturm1::Z() for its task and its task count.
void RowPlayer::ResetProgramGlobals()
{
    frame::ResetGlobals();
    frame::ResetReadingGlobals();
    zeilenturm1::ResetState();
}

// The QPointer turns to null if the form is deleted while it is shown or while events run. The
// ASSERT then fails and leaves this void function, so play never gets a dead form. `first` is
// optional; lowerCase uses it to switch the menu mode before play.
void RowPlayer::showAndPlay(vb::Form* form, const std::function<void(vb::Form*)>& first)
{
    QPointer<vb::Form> f(form);
    f->Show();
    ProcessEvents();
    ASSERT_TRUE(f && f->IsLoaded()) << "the start ended the program";
    if (first) {
        first(f);
        ProcessEvents();
        ASSERT_TRUE(f && f->IsLoaded()) << "the way to the form ended the program";
    }
    play(f);
}

void RowPlayer::afterStartForm(vb::Form* main)
{
    // The answer is registered before the main form is shown, so the modal start form that appears
    // inside Show gets Knopf[1] ("lang") and closes. Only then is the main form played.
    AnswerModal([](vb::Form* s) { ClickOn(as<frame::RuvorStart>(s)->Knopf[1]); });
    showAndPlay(main);
}

void RowPlayer::onStartForm(vb::Form* main, std::function<void(vb::Form*)> leave)
{
    // Here the fixture's case runs on the start form itself, inside its modal loop. The QPointer
    // detects whether play closed or deleted the form; `leave` runs only on a start form that is
    // still loaded and visible, so that the loop can end. The main form is shown but never played.
    AnswerModal([this, leave](vb::Form* s) {
        QPointer<vb::Form> start(s);
        play(s);
        if (start && start->IsLoaded() && start->isVisible())
            leave(start);
    });
    main->Show();
    ProcessEvents();
}

QString RowPlayer::openForms()
{
    QStringList forms;
    // Names are listed in the order LoadedForms returns them, joined by commas without spaces.
    for (vb::Form* open : vb::Form::LoadedForms())
        forms << open->Name();
    return forms.join(u',');
}

QString RowPlayer::state(const Row& row, vb::Form* f)
{
    // Example of the result: "Form1 | 2 done, open | 5 = " for a math form with two tasks gone on
    // from and an unsolved task. Reading forms skip the middle part because the dynamic_cast gives
    // null for them.
    QString s = openForms() + QStringLiteral(" | %1 done").arg(row.tasksDone());
    if (auto* m = dynamic_cast<frame::MathForm*>(f)) {
        s += m->Richtig->isHidden() ? QStringLiteral(", open") : QStringLiteral(", solved");
        if (m->HasProto())
            s += QStringLiteral(", protocol \"%1\"").arg(m->Proto().Aufgabe);
    }
    return s + QStringLiteral(" | ") + row.task(f);
}

// Both the vector and the helper lambdas are function-local statics built once on the first call.
// Because they have static storage, the row lambdas can name helpers such as buildWord or
// twoPlayers without capturing them.
const std::vector<Row>& RowPlayer::Rows()
{
    using Z20 = rechenzug20::Form1;
    using Z10 = rechenzug10::Form1;
    using Abteil = abteil::Form1;
    using Nuss1 = nuss1::Form1;
    using Nuss2 = nuss2::Form1;
    using Ankunft = ankunft::Form1;
    using Kraut = kraut::Form1;
    using Bahnsteig = bahnsteig::Form1;
    using Kegeln = kegeln::Form1;
    using Menu = kegeln::Form3;
    using L1 = lettertor1::Form1;
    using L2 = lettertor2::Form1;
    using Chooser = zeilenturm1::Form1;
    using Bildwort = zeilenturm1::Bildwort;
    using T2 = zeilenturm2::Form1;
    using T3 = zeilenturm3::Form1;
    using Karten = klangkarten::Form1;
    using Feder = federkiel::Form1;
    using Zeichen = zeichenkunde::Form1;

    // ---- answers as a child gives them, from the task the form holds ----
    // Rechenzug20's buttons read 10..20 in addition, 0..10 in subtraction.
    static const auto z20Button = [](vb::Form* form, bool right) {
        auto* f = as<Z20>(form);
        const int e = rechenzug20::Expected(f->Rechenart, f->Zahl1, f->Zahl2);
        // Addition buttons read 10..20, so the right button is e-10 and the wrong one is the
        // button one higher, wrapping to index 0 at 20. For e=13 the right button is Befehl[3] and
        // the wrong one Befehl[4]. Subtraction buttons read 0..10, and e=10 wraps to Befehl[0].
        if (f->Rechenart == rechenzug20::Addition)
            ClickOn(f->Befehl[right ? e - 10 : (e == 20 ? 0 : e - 9)]);
        else
            ClickOn(f->Befehl[right ? e : (e + 1) % 11]);
    };
    static const auto z10Button = [](vb::Form* form, bool right) {
        auto* f = as<Z10>(form);
        const int e = rechenzug10::Expected(f->AddMode, f->OperandA, f->OperandB);
        // The button index is the value. The wrong answer is button 0, or button 1 when the
        // expected result is itself 0.
        ClickOn(f->Zahlknopf[right ? e : (e == 0 ? 1 : 0)]);
    };
    static const auto abteilButton = [](vb::Form* form, bool right) {
        auto* f = as<Abteil>(form);
        const int highest = static_cast<int>(f->Build().answers.size());
        // The wrong answer is one person more, or one fewer at the top. With 6 answers and
        // PersonenZahl 6 the click goes to Knopf[5].
        ClickOn(f->Knopf[right ? f->PersonenZahl : f->PersonenZahl == highest ? highest - 1 : f->PersonenZahl + 1]);
    };
    static const auto nuss2Answer = [](vb::Form* form, bool right) {
        auto* f = as<Nuss2>(form);
        // A wrong answer keeps both numbers right and changes only the sign: "=" becomes "<", and
        // any other sign becomes "=". The three keys are pressed left, right, sign.
        const QString sign = right ? f->SollZeichen : f->SollZeichen == "=" ? "<" : "=";
        ClickOn(f->Key(nuss2::Group::Left, QString::number(f->SollLinks)));
        ClickOn(f->Key(nuss2::Group::Right, QString::number(f->SollRechts)));
        ClickOn(f->Key(nuss2::Group::Sign, sign));
    };
    // Ankunft: figures from the platform's right end onto the seats, then "fertig".
    static const auto ankunftAnswer = [](vb::Form* form, bool right) {
        auto* f = as<Ankunft>(form);
        // Wrong is one figure too many, or 9 when 10 are asked for. Figures are taken from the
        // right: k=1 moves Männle[Places] onto seat Bild[1], k=2 moves Männle[Places-1] onto
        // Bild[2], and so on.
        const int n = right ? f->SollZahl : f->SollZahl == 10 ? 9 : f->SollZahl + 1;
        for (int k = 1; k <= n; ++k)
            MouseDrag(f->Männle[ankunft::Places + 1 - k], f->Bild[k]);
        ClickOn(f->Bild12);
    };
    static const auto krautAnswer = [](vb::Form* form, bool right) {
        auto* f = as<Kraut>(form);
        // Wrong is one flower more, or 5 when 6 are asked for. Flowers Bild[1..n] are dragged into
        // the vase before Bild12 ends the answer.
        const int n = right ? f->ZielZahl : f->ZielZahl == 6 ? 5 : f->ZielZahl + 1;
        for (int k = 1; k <= n; ++k)
            MouseDrag(f->Bild[k], f->Vase);
        ClickOn(f->Bild12);
    };
    static const auto bahnsteigButton = [](vb::Form* form, bool right) {
        auto* f = as<Bahnsteig>(form);
        // The count asked for is the side that is not shown. The right button is missing-1. The
        // wrong one is the next button up, wrapping to the first: with 10 buttons, missing 4
        // clicks Befehl1[4] and missing 10 clicks Befehl1[0].
        const int missing = f->ZeigeSeite() == bahnsteig::LeftShown ? f->TheTask().RechtsZahl : f->TheTask().LinksZahl;
        ClickOn(f->Befehl1[right ? missing - 1 : missing % f->TheBuild().buttons]);
    };
    // Kegeln: the child whose move it is rolls the die and answers the task row.
    static const auto kegelnMove = [](vb::Form* form, bool right) {
        auto* f = as<Kegeln>(form);
        ClickOn(f->Würfel);
        // The captions are read only after the die click, so the sum uses this roll. With Start 7,
        // "-" and a roll of 3, the sum is 4: right is Befehl1[4], wrong is Befehl1[1].
        const int d = f->Summand->Caption().toInt();
        const int sum = f->Start->Caption().toInt() + (f->Plusminus->Caption() == "+" ? d : -d);
        ClickOn(f->Befehl1[right ? sum : sum == 1 ? 2 : 1]);
    };
    static const auto federkielKeys = [](vb::Form* form, bool right) {
        auto* f = as<Feder>(form);
        // Each pass clicks the first key whose code for the current slot equals Aktuell (right) or
        // differs from it (wrong). Aktuell and AktNummer are read again on every pass. The loop
        // ends when Aktuell is empty or after Slots passes, and a wrong answer stops after its
        // single click.
        for (int n = 0; n < federkiel::Slots && !f->Aktuell.isEmpty(); ++n) {
            for (int k = 0; k < federkiel::Keys; ++k) {
                if ((federkiel::KeyCode(k, f->AktNummer) == f->Aktuell) == right) {
                    ClickOn(f->Worttaste[k]);
                    break;
                }
            }
            if (!right)
                return;
        }
    };
    static const auto l2Card = [](vb::Form* form, bool right) {
        auto* f = as<L2>(form);
        // Cards are addressed at even numbers, 2 times the row. The wrong row cycles 1→2, 2→3,
        // 3→1, so RichtigeReihe 3 clicks Karte(2).
        ClickOn(f->Karte(2 * (right ? f->RichtigeReihe : f->RichtigeReihe % 3 + 1)));
    };
    static const auto zeichenButton = [](vb::Form* form, bool right) {
        auto* f = as<Zeichen>(form);
        // The wrong position cycles to the next button, and 4 wraps to 1.
        ClickOn(f->Bezeichnung(right ? f->RichtigePosition : f->RichtigePosition % 4 + 1));
    };
    // Zeilenturm2 and 3: the buttons of the word's parts in word order; a wrong one is the
    // second part first.
    static const auto buildWord = [](auto* f, auto& buttons, bool right) {
        // The generic lambda serves both Zeilenturm2 (Knopf) and Zeilenturm3 (Bezeichnung). A
        // wrong answer clicks only part 2's button. A right one clicks parts 1..4 and stops as
        // soon as Richtig shows, so shorter words end early.
        if (!right) {
            ClickOn(buttons[f->LautKnopf[2]]);
            return;
        }
        for (int p = 1; p <= 4 && f->Richtig->isHidden(); ++p)
            ClickOn(buttons[f->LautKnopf[p]]);
    };

    // ---- the task as the program holds it ----
    static const auto z10Task = [](vb::Form* f) {
        return as<Z10>(f)->TaskString + " = " + as<Z10>(f)->Ergebnis->Caption();
    };
    static const auto abteilTask = [](vb::Form* f) {
        return numbers({as<Abteil>(f)->PersonenZahl}) + " = " + as<Abteil>(f)->Ergebnis->Caption();
    };
    static const auto l2Task = [](vb::Form* f) {
        return numbers({as<L2>(f)->WortNummer, as<L2>(f)->RichtigeReihe});
    };
    static const auto zeichenTask = [](vb::Form* f) {
        return numbers({as<Zeichen>(f)->ZeichenNummer, as<Zeichen>(f)->RichtigePosition, int(as<Zeichen>(f)->Modus())});
    };
    static const auto bahnsteigTask = [](vb::Form* form) {
        auto* f = as<Bahnsteig>(form);
        // For example "10 4 1 = 4+" lists the total, the left count and the shown side, then the
        // two captions as they stand.
        return numbers({f->GesamtZahl(), f->TheTask().LinksZahl, f->ZeigeSeite()}) + " = " + f->Links->Caption() +
               "+" + f->Rechts->Caption();
    };

    // ---- starts ----
    static const auto plain = [](auto make) { return [make](RowPlayer& t) { t.showAndPlay(make()); }; };
    // Each start wrapper keeps the factory and calls it only when the row starts, so every test
    // gets a freshly made form.
    static const auto viaStartForm = [](auto make) { return [make](RowPlayer& t) { t.afterStartForm(make()); }; };
    // The start form itself; afterwards the child picks "lang".
    static const auto startForm = [](auto make) {
        return [make](RowPlayer& t) {
            // Knopf[1] is the same "lang" choice that afterStartForm makes.
            t.onStartForm(make(), [](vb::Form* s) { ClickOn(as<frame::RuvorStart>(s)->Knopf[1]); });
        };
    };
    static const auto startFormState = [](vb::Form* f) { return numbers({as<frame::RuvorStart>(f)->StartZahl}); };
    static const auto kegelnMenu = [](vb::Form* f) {
        auto* m = as<Menu>(f);
        // Each checked or hidden state and the bold font come out as 0 or 1.
        return numbers({m->Bild4->isChecked(), m->Bild6->isChecked(), m->Chgplus->isChecked(),
                        m->Chgminus->isChecked(), m->Bild7->isHidden(), m->Befehl2->font().bold()});
    };
    static const auto kegelnGame = [](vb::Form* f) {
        const kegeln::Game& g = as<Kegeln>(f)->TheGame();
        // A game with no result shows -1, so it stays distinct from a result of 0.
        return numbers({g.AmZug, g.BallPos, g.Wurf, g.KartenStufe, g.Ergebnis.value_or(-1), g.RoteTore, g.GelbeTore});
    };
    static const auto twoPlayers = [](vb::Form* m) {
        ClickOn(as<Menu>(m)->Bild4);
        ClickOn(as<Menu>(m)->Bild7);
    };
    // The start menu itself; afterwards the children start a game for two.
    static const auto kegelnStartMenu = [](const kegeln::Build& (*build)()) {
        // The Kegeln main form is passed as the main form. Its menu is the modal form that
        // onStartForm plays, and twoPlayers is the leave step.
        return [build](RowPlayer& t) { t.onStartForm(new Kegeln(build()), twoPlayers); };
    };
    static const auto kegelnForTwo = [](const kegeln::Build& (*build)()) {
        return [build](RowPlayer& t) {
            // The same clicks serve here as the modal answer, registered before Show, so that play
            // reaches the game form.
            t.AnswerModal(twoPlayers);
            t.showAndPlay(new Kegeln(build()));
        };
    };
    // Lower case as a child picks it in the menu bar: its arrow is another button than the
    // capitals' one.
    static const auto lowerCase = [](RowPlayer& t) {
        t.showAndPlay(new Zeichen, [](vb::Form* f) {
            // The menu action is triggered as a menu-bar click would trigger it. The EXPECT checks
            // that the mode switched, that is, that Neues2 now shows.
            as<Zeichen>(f)->klbchstb->Action()->trigger();
            EXPECT_EQ(as<Zeichen>(f)->Modus(), zeichenkunde::Mode::Klein);
        });
    };

    // Fields follow Row's order: name, family, title, start, key, answer, task, next, tasksDone,
    // fehlerWeiter. Rows with an empty answer are start forms and choosers. The FehlerWeiter rows
    // restate the default task count only because aggregate initialisation must pass through it to
    // reach fehlerWeiter.
    static const std::vector<Row> rows = {
        {"Rechenzug20", Family::Ruvor, "Der KQ Rechenzug 20", plain([] { return new Z20; }), Qt::Key_7, z20Button,
         [](vb::Form* f) { return as<Z20>(f)->AufgabenCode + " = " + as<Z20>(f)->Ergebnis->Caption(); }},
        {"Rechenzug10", Family::Ruvor, rechenzug10::BuildOf(10).appTitle,
         plain([] { return new Z10(rechenzug10::BuildOf(10)); }), Qt::Key_7, z10Button, z10Task},
        {"Rechenzug6", Family::Ruvor, rechenzug10::BuildOf(6).appTitle,
         plain([] { return new Z10(rechenzug10::BuildOf(6)); }), Qt::Key_3, z10Button, z10Task},
        {"Abteil20StartForm", Family::Ruvor, abteil::Abteil20().title,
         startForm([] { return new Abteil(abteil::Abteil20()); }), Qt::Key_L, {}, startFormState},
        {"Abteil20", Family::Ruvor, abteil::Abteil20().title,
         viaStartForm([] { return new Abteil(abteil::Abteil20()); }), Qt::Key_3, abteilButton, abteilTask},
        {"Abteil10StartForm", Family::Ruvor, abteil::Abteil10().title,
         startForm([] { return new Abteil(abteil::Abteil10()); }), Qt::Key_L, {}, startFormState},
        {"Abteil10", Family::Ruvor, abteil::Abteil10().title,
         viaStartForm([] { return new Abteil(abteil::Abteil10()); }), Qt::Key_3, abteilButton, abteilTask},
        {"Abteil6StartForm", Family::Ruvor, abteil::Abteil6().title,
         startForm([] { return new Abteil(abteil::Abteil6()); }), Qt::Key_L, {}, startFormState},
        {"Abteil6", Family::Ruvor, abteil::Abteil6().title,
         viaStartForm([] { return new Abteil(abteil::Abteil6()); }), Qt::Key_3, abteilButton, abteilTask},
        {"Nuss1StartForm", Family::Ruvor, "KQ Nüsse 1", startForm([] { return new Nuss1; }), Qt::Key_L, {},
         startFormState},
        {"Nuss1", Family::Ruvor, "KQ Nüsse 1", viaStartForm([] { return new Nuss1; }), Qt::Key_3,
         [](vb::Form* form, bool right) {
             auto* f = as<Nuss1>(form);
             // The wrong count cycles through 1..6, and 6 wraps to 1.
             ClickOn(f->Befehl[right ? f->ObstZahl : f->ObstZahl % 6 + 1]);
         },
         [](vb::Form* f) { return as<Nuss1>(f)->BildName + " = " + as<Nuss1>(f)->Ergebnis->Caption(); }},
        {"Nuss2", Family::Ruvor, "KQ Nüsse 2", plain([] { return new Nuss2; }), Qt::Key_A, nuss2Answer,
         [](vb::Form* form) {
             auto* f = as<Nuss2>(form);
             return numbers({f->SollLinks, f->SollRechts}) + f->SollZeichen + " = " + f->Links->Caption() +
                    f->Zeichen->Caption() + f->Rechts->Caption();
         }},
        {"Ankunft", Family::Ruvor, "KQ Ankunft", plain([] { return new Ankunft; }), Qt::Key_A, ankunftAnswer,
         [](vb::Form* f) { return numbers({as<Ankunft>(f)->SollZahl, as<Ankunft>(f)->TheScene().Seated()}); }},
        {"Kraut", Family::Ruvor, "KQ Löwenzahn", plain([] { return new Kraut; }), Qt::Key_A, krautAnswer,
         [](vb::Form* f) { return numbers({as<Kraut>(f)->ZielZahl, as<Kraut>(f)->VasenZahl()}); }},
        {"Bahnsteig10", Family::Ruvor, bahnsteig::Bahnsteig10().title,
         plain([] { return new Bahnsteig(bahnsteig::Bahnsteig10()); }), Qt::Key_3, bahnsteigButton, bahnsteigTask},
        {"Bahnsteig6", Family::Ruvor, bahnsteig::Bahnsteig6().title,
         plain([] { return new Bahnsteig(bahnsteig::Bahnsteig6()); }), Qt::Key_3, bahnsteigButton, bahnsteigTask},
        {"Kegeln20StartMenu", Family::Ruvor, kegeln::Kegeln20().title, kegelnStartMenu(kegeln::Kegeln20), Qt::Key_A,
         {}, kegelnMenu},
        {"Kegeln20", Family::Ruvor, kegeln::Kegeln20().title, kegelnForTwo(kegeln::Kegeln20), Qt::Key_A, kegelnMove,
         kegelnGame},
        {"Kegeln10StartMenu", Family::Ruvor, kegeln::Kegeln10().title, kegelnStartMenu(kegeln::Kegeln10), Qt::Key_A,
         {}, kegelnMenu},
        {"Kegeln10", Family::Ruvor, kegeln::Kegeln10().title, kegelnForTwo(kegeln::Kegeln10), Qt::Key_A, kegelnMove,
         kegelnGame},
        {"Lettertor1", Family::Lese, "KQ Lettertor 1", plain([] { return new L1; }), Qt::Key_A,
         [](vb::Form* form, bool right) {
             auto* f = as<L1>(form);
             // The wrong position cycles through 1..3, and 3 wraps to 1.
             ClickOn(f->Knopf(right ? f->RichtigePosition : f->RichtigePosition % 3 + 1));
         },
         [](vb::Form* f) { return numbers({as<L1>(f)->WortNummer, as<L1>(f)->RichtigePosition}); }, Next::AfterRight},
        {"Lettertor2", Family::Lese, "KQ Lettertor 2", plain([] { return new L2; }), Qt::Key_A, l2Card, l2Task},
        {"Lettertor2FehlerWeiter", Family::Lese, "KQ Lettertor 2", plain([] { return new L2; }), Qt::Key_A, l2Card,
         l2Task, Next::Never, [] { return G().AufgabenZahl; }, true},
        {"Zeilenturm1Chooser", Family::Lese, "KQ Zeilenturm 1", plain([] { return new Chooser; }), Qt::Key_A, {},
         [](vb::Form*) { return QString(); }},
        {"Zeilenturm1Bildwort", Family::Lese, "KQ Zeilenturm 1",
         [](RowPlayer& t) {
             // Clicking Bild1 in the chooser opens a Bildwort form. The first one among the loaded
             // forms is played; the test fails if none is open.
             QPointer<Chooser> chooser = new Chooser;
             chooser->Show();
             ClickOn(chooser->Bild1);
             ProcessEvents();
             for (vb::Form* f : vb::Form::LoadedForms())
                 if (dynamic_cast<Bildwort*>(f))
                     return t.play(f);
             ADD_FAILURE() << "no Bildwort";
         },
         Qt::Key_A, {},
         [](vb::Form*) { return numbers({zeilenturm1::Z().AktuellesWort, zeilenturm1::Z().WeiterZaehler}); },
         Next::Always, [] { return zeilenturm1::Z().WeiterZaehler; }},
        {"Zeilenturm2", Family::Lese, "KQ Zeilenturm 2", plain([] { return new T2; }), Qt::Key_A,
         [](vb::Form* f, bool right) { buildWord(as<T2>(f), as<T2>(f)->Knopf, right); },
         [](vb::Form* f) { return numbers({as<T2>(f)->WortNummer, as<T2>(f)->Mischung, as<T2>(f)->AktStelle}); }},
        {"Zeilenturm3", Family::Lese, "KQ Zeilenturm 3", plain([] { return new T3; }), Qt::Key_A,
         [](vb::Form* f, bool right) { buildWord(as<T3>(f), as<T3>(f)->Bezeichnung, right); },
         [](vb::Form* f) {
             return numbers({as<T3>(f)->WortNummer, as<T3>(f)->Mischung, as<T3>(f)->AktStelle}) + " " +
                    as<T3>(f)->Bezeichnung5;
         }},
        {"Klangkarten", Family::Lese, "KQ Klangkarten lesen", plain([] { return new Karten; }), Qt::Key_A,
         [](vb::Form* form, bool right) {
             auto* f = as<Karten>(form);
             // The wrong key cycles through 1..3.
             ClickOn(f->Taste(right ? f->RichtigeTaste : f->RichtigeTaste % 3 + 1));
         },
         [](vb::Form* f) { return numbers({as<Karten>(f)->WortNummer, as<Karten>(f)->Anordnung}); }, Next::AfterRight},
        {"Federkiel", Family::Lese, "KQ Federkiel", plain([] { return new Feder; }), Qt::Key_A, federkielKeys,
         [](vb::Form* f) {
             return numbers({as<Feder>(f)->WortNummer, as<Feder>(f)->AktNummer, as<Feder>(f)->fehler});
         },
         Next::AfterRight},
        {"Zeichenkunde", Family::Lese, "KQ Klangkarten und Zeichenkunde", plain([] { return new Zeichen; }),
         Qt::Key_A, zeichenButton, zeichenTask},
        {"ZeichenkundeFehlerWeiter", Family::Lese, "KQ Klangkarten und Zeichenkunde",
         plain([] { return new Zeichen; }), Qt::Key_A, zeichenButton, zeichenTask, Next::Never,
         [] { return G().AufgabenZahl; }, true},
        {"ZeichenkundeKlein", Family::Lese, "KQ Klangkarten und Zeichenkunde", lowerCase, Qt::Key_A, zeichenButton,
         zeichenTask},
        {"ZeichenkundeKleinFehlerWeiter", Family::Lese, "KQ Klangkarten und Zeichenkunde", lowerCase, Qt::Key_A,
         zeichenButton, zeichenTask, Next::Never, [] { return G().AufgabenZahl; }, true},
    };
    return rows;
}

}  // namespace stagedtest
