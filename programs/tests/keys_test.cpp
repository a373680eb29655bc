// Return and space in the first forms of every exercise program, pressed as a child presses
// them: right after the start, after a typed digit or letter, after a right and after a wrong
// answer; start forms and choosers right after they show and after a letter. Each program is
// started as the launcher starts it, with a pupil protocol. The program goes on running, the
// launcher is not started, the task stays and the key writes no protocol line; only where the
// form's default button is its next-task button does Return go on to the next task, once.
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

#include "options.h"
#include "readingglobal.h"
#include "ruvorglobal.h"
#include "ruvorstart.h"
#include "sound.h"
#include "programtest.h"
#include "stagedprogram.h"

#include <QPointer>

#include <functional>
#include <ostream>
#include <vector>

namespace {

using frame::G;

enum class Situation { Start, Key, Right, Wrong };
enum class Family { Ruvor, Lese };
// What Return does in a form: nothing; it presses the form's default button, the next-task
// button, which goes on once the task is solved; or that button goes on at any time.
enum class Next { Never, AfterRight, Always };

class KeysTest;

struct Row {
    const char* name;
    Family family;
    QString title;
    // Starts the program as its main does; the fixture plays the case on the form under test
    // (the main form, or a start form inside its modal loop).
    std::function<void(KeysTest&)> start;
    Qt::Key key;          // a key the form reads, else a letter
    // A right or a wrong answer as a child gives it; none on start forms and choosers.
    std::function<void(vb::Form*, bool right)> answer;
    std::function<QString(vb::Form*)> task;   // the program's own task state
    Next next = Next::Never;
    std::function<int()> tasksDone = [] { return G().AufgabenZahl; };
    // "Bei Fehlern Weiter" on: the next-task button skips an unsolved task.
    bool fehlerWeiter = false;
};

struct Case {
    const Row* row;
    Situation situation;
};

const char* nameOf(Situation s)
{
    switch (s) {
    case Situation::Start: return "AfterStart";
    case Situation::Key: return "AfterKey";
    case Situation::Right: return "AfterRight";
    case Situation::Wrong: return "AfterWrong";
    }
    return "";
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.row->name << ' ' << nameOf(c.situation); }

template <class F>
F* as(vb::Form* f)
{
    auto* form = dynamic_cast<F*>(f);
    EXPECT_NE(form, nullptr) << f->Name().toStdString();
    return form;
}

QString numbers(std::initializer_list<int> values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(u' ');
}

class KeysTest : public testkit::ProgramTest, public ::testing::WithParamInterface<Case> {
public:
    static std::vector<Case> Cases();

protected:
    static const std::vector<Row>& Rows();

    void SetUp() override
    {
        const Row& row = *GetParam().row;
        const bool reading = row.family == Family::Lese;
        SetUpProgram(row.title, reading ? QStringLiteral(STAGE_LESE) : QStringLiteral(STAGE_RUVOR));
        vb::SetSoundHook([](const QString&, bool) {});
        placeLauncher();
        QByteArray options = stagedtest::PupilOptionFile(reading, 2);
        if (row.fehlerWeiter) {
            frame::ReadingOptions o;
            o.OptFarbtiefe = 2;
            o.OptProtSave = 1;
            o.OptFehlerWeiter = -1;
            options = frame::ReadingOptionBytes(o);
        }
        WriteFile(programDir + QStringLiteral("/options.ini"), options);
        vb::SetCommand(pupilCommand());
    }

    void TearDown() override
    {
        ProgramTest::TearDown();
        vb::SetSoundHook(nullptr);
    }

    void ResetProgramGlobals() override
    {
        frame::ResetGlobals();
        frame::ResetReadingGlobals();
        zeilenturm1::ResetState();
    }

    QByteArray protocol() const { return ReadFile(pupilFile()); }

    static QString openForms()
    {
        QStringList forms;
        for (vb::Form* open : vb::Form::LoadedForms())
            forms << open->Name();
        return forms.join(u',');
    }

    // What a key may change: the forms that are open, the tasks gone on from, the solved mark,
    // the protocol's task and the program's own task state.
    static QString state(const Row& row, vb::Form* f)
    {
        QString s = openForms() + QStringLiteral(" | %1 done").arg(row.tasksDone());
        if (auto* m = dynamic_cast<frame::MathForm*>(f)) {
            s += m->Richtig->isHidden() ? QStringLiteral(", open") : QStringLiteral(", solved");
            if (m->HasProto())
                s += QStringLiteral(", protocol \"%1\"").arg(m->Proto().Aufgabe);
        }
        return s + QStringLiteral(" | ") + row.task(f);
    }

    // Types `key` and lets the events run: the program still runs with the form shown, the
    // launcher was not started, no protocol line came. False when the form is gone.
    bool press(const QPointer<vb::Form>& f, Qt::Key key)
    {
        const QByteArray before = protocol();
        TypeKey(f, key);
        ProcessEvents();
        EXPECT_FALSE(vb::Ending()) << "the key ended the program";
        for (const auto& s : starts)
            ADD_FAILURE() << "the key started " << s.program.toStdString();
        EXPECT_EQ(protocol(), before) << "the key wrote to the protocol";
        if (!f || !f->IsLoaded()) {
            ADD_FAILURE() << "the key closed the form; open now: " << openForms().toStdString();
            return false;
        }
        EXPECT_TRUE(f->isVisible()) << "the key hid the form";
        return true;
    }

    // Sets up the case's situation on the form under test, presses Return, then space.
    void play(vb::Form* form)
    {
        const Row& row = *GetParam().row;
        const Situation s = GetParam().situation;
        QPointer<vb::Form> f(form);
        switch (s) {
        case Situation::Start: break;
        case Situation::Key: TypeKey(f, row.key); break;
        case Situation::Right: row.answer(f, true); break;
        case Situation::Wrong: row.answer(f, false); break;
        }
        ProcessEvents();
        ASSERT_TRUE(f && f->IsLoaded()) << "the form is gone before the keys";
        // A form with a next-task button marks a solved task.
        if (auto* m = dynamic_cast<frame::MathForm*>(form); m && !m->Neues->isHidden()) {
            if (s == Situation::Right)
                ASSERT_FALSE(m->Richtig->isHidden()) << "the right answer was not taken";
            if (s == Situation::Wrong)
                ASSERT_TRUE(m->Richtig->isHidden()) << "the wrong answer was taken as right";
        }

        const QString before = state(row, f);
        const QString taskBefore = row.task(f);
        const int done = row.tasksDone();
        if (!press(f, Qt::Key_Return))
            return;
        if (row.next == Next::Always || (row.next == Next::AfterRight && s == Situation::Right)) {
            EXPECT_EQ(row.tasksDone(), done + 1) << "Return goes on to the next task, once";
            EXPECT_NE(row.task(f), taskBefore) << "Return goes on to the next task";
        } else {
            EXPECT_EQ(state(row, f), before) << "Return changed the task";
        }
        const QString afterReturn = state(row, f);
        if (press(f, Qt::Key_Space))
            EXPECT_EQ(state(row, f), afterReturn) << "space changed the task";
    }

    // The form made and shown as main() does, brought by `first` where the row plays it, then
    // played.
    void showAndPlay(vb::Form* form, const std::function<void(vb::Form*)>& first = {})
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

    // The child picks "lang" in the start form, then the main form is played.
    void afterStartForm(vb::Form* main)
    {
        AnswerModal([](vb::Form* s) { ClickOn(as<frame::RuvorStart>(s)->Knopf[1]); });
        showAndPlay(main);
    }

    // A modal start form played inside its loop; `leave` answers it, if it is still there.
    void onStartForm(vb::Form* main, std::function<void(vb::Form*)> leave)
    {
        AnswerModal([this, leave](vb::Form* s) {
            QPointer<vb::Form> start(s);
            play(s);
            if (start && start->IsLoaded() && start->isVisible())
                leave(start);
        });
        main->Show();
        ProcessEvents();
    }
};

// ---- the programs -----------------------------------------------------------------------

const std::vector<Row>& KeysTest::Rows()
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
        if (f->Rechenart == rechenzug20::Addition)
            ClickOn(f->Befehl[right ? e - 10 : (e == 20 ? 0 : e - 9)]);
        else
            ClickOn(f->Befehl[right ? e : (e + 1) % 11]);
    };
    static const auto z10Button = [](vb::Form* form, bool right) {
        auto* f = as<Z10>(form);
        const int e = rechenzug10::Expected(f->AddMode, f->OperandA, f->OperandB);
        ClickOn(f->Zahlknopf[right ? e : (e == 0 ? 1 : 0)]);
    };
    static const auto abteilButton = [](vb::Form* form, bool right) {
        auto* f = as<Abteil>(form);
        const int highest = static_cast<int>(f->Build().answers.size());
        ClickOn(f->Knopf[right ? f->PersonenZahl : f->PersonenZahl == highest ? highest - 1 : f->PersonenZahl + 1]);
    };
    static const auto nuss2Answer = [](vb::Form* form, bool right) {
        auto* f = as<Nuss2>(form);
        const QString sign = right ? f->SollZeichen : f->SollZeichen == "=" ? "<" : "=";
        ClickOn(f->Key(nuss2::Group::Left, QString::number(f->SollLinks)));
        ClickOn(f->Key(nuss2::Group::Right, QString::number(f->SollRechts)));
        ClickOn(f->Key(nuss2::Group::Sign, sign));
    };
    // Ankunft: figures from the platform's right end onto the seats, then "fertig".
    static const auto ankunftAnswer = [](vb::Form* form, bool right) {
        auto* f = as<Ankunft>(form);
        const int n = right ? f->SollZahl : f->SollZahl == 10 ? 9 : f->SollZahl + 1;
        for (int k = 1; k <= n; ++k)
            MouseDrag(f->Männle[ankunft::Places + 1 - k], f->Bild[k]);
        ClickOn(f->Bild12);
    };
    static const auto krautAnswer = [](vb::Form* form, bool right) {
        auto* f = as<Kraut>(form);
        const int n = right ? f->ZielZahl : f->ZielZahl == 6 ? 5 : f->ZielZahl + 1;
        for (int k = 1; k <= n; ++k)
            MouseDrag(f->Bild[k], f->Vase);
        ClickOn(f->Bild12);
    };
    static const auto bahnsteigButton = [](vb::Form* form, bool right) {
        auto* f = as<Bahnsteig>(form);
        const int missing = f->ZeigeSeite() == bahnsteig::LeftShown ? f->TheTask().RechtsZahl : f->TheTask().LinksZahl;
        ClickOn(f->Befehl1[right ? missing - 1 : missing % f->TheBuild().buttons]);
    };
    // Kegeln: the child whose move it is rolls the die and answers the task row.
    static const auto kegelnMove = [](vb::Form* form, bool right) {
        auto* f = as<Kegeln>(form);
        ClickOn(f->Würfel);
        const int d = f->Summand->Caption().toInt();
        const int sum = f->Start->Caption().toInt() + (f->Plusminus->Caption() == "+" ? d : -d);
        ClickOn(f->Befehl1[right ? sum : sum == 1 ? 2 : 1]);
    };
    static const auto federkielKeys = [](vb::Form* form, bool right) {
        auto* f = as<Feder>(form);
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
        ClickOn(f->Karte(2 * (right ? f->RichtigeReihe : f->RichtigeReihe % 3 + 1)));
    };
    static const auto zeichenButton = [](vb::Form* form, bool right) {
        auto* f = as<Zeichen>(form);
        ClickOn(f->Bezeichnung(right ? f->RichtigePosition : f->RichtigePosition % 4 + 1));
    };
    // Zeilenturm2 and 3: the buttons of the word's parts in word order; a wrong one is the
    // second part first.
    static const auto buildWord = [](auto* f, auto& buttons, bool right) {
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
        return numbers({f->GesamtZahl(), f->TheTask().LinksZahl, f->ZeigeSeite()}) + " = " + f->Links->Caption() +
               "+" + f->Rechts->Caption();
    };

    // ---- starts ----
    static const auto plain = [](auto make) { return [make](KeysTest& t) { t.showAndPlay(make()); }; };
    static const auto viaStartForm = [](auto make) { return [make](KeysTest& t) { t.afterStartForm(make()); }; };
    // The start form itself; afterwards the child picks "lang".
    static const auto startForm = [](auto make) {
        return [make](KeysTest& t) {
            t.onStartForm(make(), [](vb::Form* s) { ClickOn(as<frame::RuvorStart>(s)->Knopf[1]); });
        };
    };
    static const auto startFormState = [](vb::Form* f) { return numbers({as<frame::RuvorStart>(f)->StartZahl}); };
    static const auto kegelnMenu = [](vb::Form* f) {
        auto* m = as<Menu>(f);
        return numbers({m->Bild4->isChecked(), m->Bild6->isChecked(), m->Chgplus->isChecked(),
                        m->Chgminus->isChecked(), m->Bild7->isHidden(), m->Befehl2->font().bold()});
    };
    static const auto kegelnGame = [](vb::Form* f) {
        const kegeln::Game& g = as<Kegeln>(f)->TheGame();
        return numbers({g.AmZug, g.BallPos, g.Wurf, g.KartenStufe, g.Ergebnis.value_or(-1), g.RoteTore, g.GelbeTore});
    };
    static const auto twoPlayers = [](vb::Form* m) {
        ClickOn(as<Menu>(m)->Bild4);
        ClickOn(as<Menu>(m)->Bild7);
    };
    // The start menu itself; afterwards the children start a game for two.
    static const auto kegelnStartMenu = [](const kegeln::Build& (*build)()) {
        return [build](KeysTest& t) { t.onStartForm(new Kegeln(build()), twoPlayers); };
    };
    static const auto kegelnForTwo = [](const kegeln::Build& (*build)()) {
        return [build](KeysTest& t) {
            t.AnswerModal(twoPlayers);
            t.showAndPlay(new Kegeln(build()));
        };
    };
    // Lower case as a child picks it in the menu bar: its arrow is another button than the
    // capitals' one.
    static const auto lowerCase = [](KeysTest& t) {
        t.showAndPlay(new Zeichen, [](vb::Form* f) {
            as<Zeichen>(f)->klbchstb->Action()->trigger();
            EXPECT_EQ(as<Zeichen>(f)->Modus(), zeichenkunde::Mode::Klein);
        });
    };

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
             ClickOn(f->Knopf(right ? f->RichtigePosition : f->RichtigePosition % 3 + 1));
         },
         [](vb::Form* f) { return numbers({as<L1>(f)->WortNummer, as<L1>(f)->RichtigePosition}); }, Next::AfterRight},
        {"Lettertor2", Family::Lese, "KQ Lettertor 2", plain([] { return new L2; }), Qt::Key_A, l2Card, l2Task},
        {"Lettertor2FehlerWeiter", Family::Lese, "KQ Lettertor 2", plain([] { return new L2; }), Qt::Key_A, l2Card,
         l2Task, Next::Never, [] { return G().AufgabenZahl; }, true},
        {"Zeilenturm1Chooser", Family::Lese, "KQ Zeilenturm 1", plain([] { return new Chooser; }), Qt::Key_A, {},
         [](vb::Form*) { return QString(); }},
        {"Zeilenturm1Bildwort", Family::Lese, "KQ Zeilenturm 1",
         [](KeysTest& t) {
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

std::vector<Case> KeysTest::Cases()
{
    std::vector<Case> cases;
    for (const Row& row : Rows()) {
        cases.push_back({&row, Situation::Start});
        cases.push_back({&row, Situation::Key});
        if (row.answer) {
            cases.push_back({&row, Situation::Right});
            cases.push_back({&row, Situation::Wrong});
        }
    }
    return cases;
}

TEST_P(KeysTest, ReturnAndSpaceLeaveTheTask)
{
    GetParam().row->start(*this);
}

INSTANTIATE_TEST_SUITE_P(Programs, KeysTest, ::testing::ValuesIn(KeysTest::Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.row->name) + "_" + nameOf(info.param.situation);
                         });

}  // namespace
