/*
 * Runs the Kegeln board game in two builds, 20 and 10, that differ in their number labels, answer
 * buttons and layout. Form1 holds one game state; each die click, answer button and timer tick
 * goes into that state and is followed by showGame, which redraws every widget from it.
 * followPause then starts Zeit1 for a pause the game asks for and disables the form until that
 * pause ends. Zeit2 drives the game clock; when the game is over it shows the results form and
 * then goes back to the start menu, and the Stop button takes the same way back at once. Form_Load
 * runs the start-up and opens the start menu modally.
 */
#include "form1.h"

#include "app.h"
#include "cmdline.h"
#include "form3.h"
#include "gewonnen.h"
#include "picture.h"
#include "ruvorglobal.h"
#include "timer.h"

#include <array>

namespace kegeln {

using frame::G;

namespace {

// The card shown during play is picked by `KartenStufe` as an index into this list; entry 0 is
// also shown when no game runs.
const QString kCards[] = {QStringLiteral("kleer.kx"), QStringLiteral("kgelb.kx"),
                          QStringLiteral("krot.kx")};

QString dieFace(int wurf)
{
    // A throw of 0 shows the blank die; 3, for example, gives "W3.kx".
    return wurf == 0 ? QStringLiteral("wurf.kx") : QStringLiteral("W%1.kx").arg(wurf);
}

const QString ScreamPicture = QStringLiteral("scream.kx");
const QString ArrowPicture = QStringLiteral("KegelnPfeil.png");
const QString StopPicture = QStringLiteral("KegelnStopp.png");

// The game's pictures, the menu's and the result form's.
QStringList pictures()
{
    // This list is the one the start-up checks before the game runs.
    QStringList names{frame::PictureFile(QStringLiteral("ball")), frame::PictureFile(QStringLiteral("Tor_l")),
                      frame::PictureFile(QStringLiteral("Tor_r")), ScreamPicture, RotBild, GelbBild, PcRotBild,
                      PcGelbBild, ArrowPicture, StopPicture, RotGrossBild, GelbGrossBild, PcRotGrossBild,
                      PcGelbGrossBild};
    // Die faces 0 to 6 are listed: the blank face and the six throws.
    for (int w = 0; w <= 6; ++w)
        names << dieFace(w);
    for (const QString& card : kCards)
        names << card;
    return names + Form3::Pictures();
}

}  // namespace

const Build& Kegeln20()
{
    // A function-local static is built once on its first call and returned by reference after
    // that.
    static const Build b{20, QStringLiteral("KQ Ruvor-Kegeln 20 ;   <F6> für Lehrermenü"),
                         QStringLiteral("KQ Ruvor-Kegeln 20"), 12, 375, 360, 8475};
    return b;
}

const Build& Kegeln10()
{
    static const Build b{10, QStringLiteral("KQ Ruvor-Kegeln 10 ;   <F6> für Lehrermenü"),
                         QStringLiteral("KQ Ruvor-Kegeln 10"), 11, 705, 690, 8505};
    return b;
}

frame::ProgramConfig Form1::Config(const Build& build)
{
    frame::ProgramConfig c;
    c.caption = build.caption;
    c.helpId = build.helpId;
    // The start-up gets every picture in `pictures` through the config, along with both
    // picture-set names.
    c.heightStep = 270;
    c.pictureSetLow = QStringLiteral("kxl");
    c.pictureSetHigh = QStringLiteral("kxh");
    c.minimiseBox = false;
    c.topmostOnBareQ = true;
    c.printMenu = false;
    c.continueMenu = false;
    c.pictures = pictures;
    return c;
}

// `Config` is static and runs before the base is built, so it may use only `build`.
Form1::Form1(const Build& build) : frame::MathForm(Config(build)), build_(build), game_(build.n)
{
    SetInnerSize(9585, 5820);
    setFont(vb::ArialFont(8.25, true));
    // The game has neither the exercises' exit nor their next-task button.
    EndeKnopf->hide();
    Neues->hide();
    buildControls();
}

int Form1::BallLeft(int pos) const
{
    // The ball moves from the centre in steps of one label spacing, turned into pixels: at `Mitte`
    // it is at `BallMitteLeft`, and at `Mitte` + 2 it is two label steps to the right.
    return BallMitteLeft + (pos - game_.Mitte()) * vb::Px(build_.labelStep);
}

void Form1::buildControls()
{
    // The field and its children are placed relative to `Bild1`; the score row, die, buttons and
    // card are placed on the client area.
    QWidget* c = Client();
    Bild1 = new vb::PictureBox(c);
    vb::PlaceTwips(Bild1, 90, 120, 9420, 2400);
    Bild1->SetBackColor(QColor(0, 128, 0));
    Bild1->SetBorder(true);

    // There are n + 1 labels, from 0 to n, each at 900 plus n label steps.
    for (int n = 0; n <= build_.n; ++n) {
        auto* l = new vb::Label(Bild1, QString::number(n));
        vb::PlaceTwips(l, 900 + build_.labelStep * n, 1080, build_.labelWidth, 375);
        l->SetBackColor(Qt::white);
        l->SetBorder(true);
        l->SetCentred(true);
        l->setFont(vb::ArialFont(13.5, true));
        l->Index = n;
        Bezeichnung1.push_back(l);
    }
    Bild3 = new vb::PictureBox(Bild1);
    vb::PlaceTwips(Bild3, 0, 240, 900, 2160);
    Bild2 = new vb::PictureBox(Bild1);
    // The right goal's left edge comes from the build, because the board's width differs between
    // builds.
    vb::PlaceTwips(Bild2, build_.rightGoalLeft, 240, 900, 2160);
    Ball = new vb::PictureBox(Bild1);
    // The ball is placed in pixels because `BallLeft` works in pixels; `showGame` moves it on
    // every redraw.
    vb::PlacePixels(Ball, BallMitteLeft, BallTop, 22, 22);
    rot = new vb::PictureBox(Bild1);
    vb::PlaceTwips(rot, 1200, 120, 330, 495);
    gelb = new vb::PictureBox(Bild1);
    vb::PlaceTwips(gelb, 7800, 120, 330, 495);
    Pcl = new vb::PictureBox(Bild1);
    vb::PlaceTwips(Pcl, 1200, 120, 645, 495);
    Pcr = new vb::PictureBox(Bild1);
    vb::PlaceTwips(Pcr, 7560, 120, 645, 495);
    for (vb::PictureBox* b : {Bild3, Bild2, Ball, rot, gelb, Pcl, Pcr})
        b->SetAutoSize(true);
    // Pictures that depend on whose turn it is stay hidden until `showGame` shows the one that
    // matches.
    for (vb::PictureBox* b : {Ball, rot, gelb, Pcl, Pcr})
        b->hide();
    Zeit = new vb::Label(Bild1);
    vb::PlaceTwips(Zeit, 4185, 1920, 1005, 270);
    Zeit->SetBackColor(Qt::white);
    Zeit->SetBorder(true);
    Zeit->SetCentred(true);

    const auto scoreLabel = [c](int left, const QColor& back) {
        auto* l = new vb::Label(c, QStringLiteral("0"));
        vb::PlaceTwips(l, left, 2640, 660, 660);
        l->SetBackColor(back);
        l->SetBorder(true);
        l->SetCentred(true);
        l->setFont(vb::ArialFont(24, true));
        return l;
    };
    Rotepunkte = scoreLabel(240, QColor(255, 0, 0));
    Gelbepunkte = scoreLabel(8760, QColor(255, 255, 0));
    // The five labels of the sum sit 960 twips apart, with left edges 2400, 3360, 4320, 5280 and
    // 6240.
    const std::array<vb::Label**, 5> row = {&Start, &Plusminus, &Summand, &Bezeichnung6, &Ergebnis};
    for (size_t i = 0; i < row.size(); ++i) {
        auto* l = new vb::Label(c);
        vb::PlaceTwips(l, 2400 + 960 * static_cast<int>(i), 2640, 990, 990);
        l->SetBackColor(Qt::white);
        l->SetBorder(true);
        l->SetCentred(true);
        l->setFont(vb::ArialFont(40.5, true));
        *row[i] = l;
    }

    Würfel = new vb::PictureBox(c);
    vb::PlaceTwips(Würfel, 360, 3840, 1155, 825);
    Würfel->SetBackColor(Qt::white);
    Würfel->SetBorder(true);
    Würfel->setToolTip(QStringLiteral("Würfel"));
    Würfel->Click = [this] { Würfel_Click(); };
    Label1 = new vb::Label(c, QStringLiteral("Würfel"));
    vb::PlaceTwips(Label1, 360, 4740, 1155, 255);
    Label1->SetCentred(true);
    Pfeil = new vb::PictureBox(c);
    vb::PlaceTwips(Pfeil, 720, 5040, 480, 480);
    Pfeil->SetAutoSize(true);
    Pfeil->hide();

    // Kegeln20's 21 buttons in two rows, Kegeln10's 11 in one.
    const bool twoRows = build_.n > 10;
    // The second row starts at 2310, one button step in from the first row: i = 11 lands at 2310
    // and i = 20 at 7440.
    for (int i = 0; i <= build_.n; ++i) {
        auto* b = new vb::CommandButton(c, QString::number(i));
        if (!twoRows)
            vb::PlaceTwips(b, 1740 + 570 * i, 3960, 495, 495);
        else if (i <= 10)
            vb::PlaceTwips(b, 1740 + 570 * i, 3840, 495, 330);
        else
            vb::PlaceTwips(b, 2310 + 570 * (i - 11), 4230, 495, 330);
        b->Index = i;
        // `i` is captured by value, so each button reports its own number.
        b->Click = [this, i] { Befehl1_Click(i); };
        Befehl1.push_back(b);
    }

    Karte = new vb::PictureBox(c);
    vb::PlaceTwips(Karte, 8400, 3840, 990, 825);
    Karte->SetBackColor(Qt::white);
    Karte->SetBorder(true);
    Karte->SetAutoSize(true);

    goal = new vb::Label(c, QStringLiteral("Tor!"));
    vb::PlaceTwips(goal, 3840, 4680, 1950, 990);
    goal->SetBackColor(QColor(255, 255, 0));
    goal->SetBorder(true);
    goal->SetCentred(true);
    QFont big = vb::ArialFont(40.5, true);
    big.setItalic(true);
    goal->setFont(big);
    QPalette red = goal->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    goal->setPalette(red);
    goal->hide();

    Bild5 = new vb::CommandButton(c);
    vb::PlaceTwips(Bild5, 7800, 4920, 1575, 735);
    Bild5->setToolTip(QStringLiteral("Spiel beenden"));
    Bild5->Click = [this] { Bild5_Click(); };

    // The pause timer starts with a short interval; `followPause` sets the game's own pause length
    // each time it starts the timer.
    Zeit1 = new vb::Timer(this);
    Zeit1->SetEnabled(false);
    Zeit1->SetInterval(KurzePause);
    Zeit1->Tick = [this] { Zeit1_Timer(); };
    Zeit2 = new vb::Timer(this);
    Zeit2->SetEnabled(false);
    Zeit2->SetInterval(Sekundentakt);
    Zeit2->Tick = [this] { Zeit2_Timer(); };
}

// ---- start-up ---------------------------------------------------------------------------

void Form1::Form_Load()
{
    // If the start-up fails, nothing is loaded and no menu opens.
    if (!StartupBegin())
        return;
    auto& g = G();
    // The game writes no protocol: a pupil's name only goes back to the launcher.
    g.SchuelerName.clear();
    if (g.OptProtSave != 0) {
        if (const auto pupil = frame::PupilFromCommand(vb::Command()))
            g.SchuelerName = pupil->name;
    }
    // Protocol saving is forced off once the name is taken.
    g.OptProtSave = 0;
    loadPictures();
    game_.SpielLaeuft = false;
    game_.SpielModus = KeineWahl;
    showGame();
    auto* menu = new Form3(*this);
    // The menu is modal, so `Form_Load` waits here until it closes.
    menu->ShowModal();
}

void Form1::loadPictures()
{
    Ball->SetPicture(Pic(QStringLiteral("ball")));
    Bild3->SetPicture(Pic(QStringLiteral("Tor_l")));
    Bild2->SetPicture(Pic(QStringLiteral("Tor_r")));
    // The start-up has checked every picture; the die's and the cards' are decoded when
    // first shown.

    const QString app = frame::ApplicationPath();
    rot->SetPicture(vb::LoadNamedPicture(RotBild, app));
    gelb->SetPicture(vb::LoadNamedPicture(GelbBild, app));
    Pcl->SetPicture(vb::LoadNamedPicture(PcRotBild, app));
    Pcr->SetPicture(vb::LoadNamedPicture(PcGelbBild, app));
    Pfeil->SetPicture(vb::LoadNamedPicture(ArrowPicture, app));
    Bild5->SetPicture(vb::LoadNamedPicture(StopPicture, app));
}

// ---- the game ---------------------------------------------------------------------------

void Form1::spielstart()
{
    // The clock starts before the first redraw, and `followPause` runs in case `Begin` starts a
    // pause.
    game_.Begin();
    Zeit2->SetEnabled(true);
    showGame();
    followPause();
    Show();
}

void Form1::Würfel_Click()
{
    // Only a roll that the game accepts changes the screen.
    if (game_.Roll())
        showGame();
}

void Form1::Befehl1_Click(int index)
{
    // An ignored answer leaves the screen, the timers and the enabled state alone.
    if (game_.Answer(index) == Outcome::Ignored)
        return;
    showGame();
    followPause();
}

void Form1::Zeit1_Timer()
{
    // The timer is stopped first, so each pause fires once.
    Zeit1->SetEnabled(false);
    game_.EndPause();
    showGame();
    followPause();
}

void Form1::Zeit2_Timer()
{
    const bool over = game_.Tick();
    // The clock caption is updated on every tick, including the last one.
    Zeit->SetCaption(ClockText(game_.Sekunden));
    if (!over)
        return;
    Zeit2->SetEnabled(false);
    // No move after the final score: a pause still running ends with the game.
    Zeit1->SetEnabled(false);
    auto* result = new Gewonnen(game_, TheBuild());
    // The results form is modal; the code below runs only after it closes.
    result->ShowModal();
    // If the program is ending, the game is not stopped and no menu is shown.
    if (vb::Ending())
        return;
    game_.Stop();
    showGame();
    // The form may still be disabled from a pause, so it is enabled before it hides.
    SetEnabled(true);
    Hide();
    showStartMenu();
}

void Form1::Bild5_Click()
{
    // Stop ends the game and both timers before the redraw, so the board shows no game.
    game_.Stop();
    Zeit2->SetEnabled(false);
    Zeit1->SetEnabled(false);
    showGame();
    Hide();
    showStartMenu();
}

void Form1::showStartMenu()
{
    auto* menu = new Form3(*this);
    menu->Show();
}

void Form1::followPause()
{
    // A pause that is already running is not restarted by a later call; when no pause is asked
    // for, the timer is stopped.
    if (game_.Pausing && !Zeit1->Enabled()) {
        Zeit1->SetInterval(game_.Pause);
        Zeit1->SetEnabled(true);
    } else if (!game_.Pausing) {
        Zeit1->SetEnabled(false);
    }
    // The form stays disabled while a pause runs, so the player's clicks wait until it ends.
    SetEnabled(!game_.Pausing);
}

void Form1::showGame()
{
    const Game& g = game_;
    const bool on = g.SpielLaeuft;
    const bool red = RedSide(g.AmZug);
    rot->setVisible(on && g.AmZug == KindRot);
    gelb->setVisible(on && g.AmZug == KindGelb);
    Pcl->setVisible(on && g.AmZug == PcRot);
    Pcr->setVisible(on && g.AmZug == PcGelb);
    // The arrow points at the die only while the child is on turn and has not yet rolled.
    Pfeil->setVisible(on && !ComputerMoves(g.AmZug) && g.Wurf == 0);
    // After a goal the ball is gone until the pause is over.
    Ball->move(BallLeft(g.BallPos), BallTop);
    Ball->setVisible(on && !g.TorFlag);
    goal->setVisible(on && g.TorFlag);

    // With no game running the die shows the blank face.
    Würfel->SetPicture(PicFile(dieFace(on ? g.Wurf : 0)));
    // A goal shows the scream picture in place of the card.
    if (!on)
        Karte->SetPicture(PicFile(kCards[0]));
    else
        Karte->SetPicture(PicFile(g.TorFlag ? ScreamPicture : kCards[g.KartenStufe]));

    // Every number is shown only while a game runs; otherwise the caption is empty.
    const auto number = [on](int v) { return on ? QString::number(v) : QString(); };
    Start->SetCaption(number(g.Start));
    // The red side adds and the yellow side subtracts.
    Plusminus->SetCaption(on ? (red ? QStringLiteral("+") : QStringLiteral("-")) : QString());
    // The summand stays empty until a throw has been made.
    Summand->SetCaption(g.Wurf != 0 ? number(g.Wurf) : QString());
    Bezeichnung6->SetCaption(on ? QStringLiteral("=") : QString());
    // The result stays empty until the game sets it.
    Ergebnis->SetCaption(g.Ergebnis ? number(*g.Ergebnis) : QString());
    Zeit->SetCaption(on ? ClockText(g.Sekunden) : QString());
    // With no game running both scores read 0.
    Rotepunkte->SetCaption(on ? QString::number(g.RoteTore) : QStringLiteral("0"));
    Gelbepunkte->SetCaption(on ? QString::number(g.GelbeTore) : QStringLiteral("0"));
}

}  // namespace kegeln
