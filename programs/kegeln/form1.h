#pragma once
// The main form of the dice game: the green field with the number track, the goals, the ball
// and the players, the task row, the die, the number buttons, the card and the stop button.
// It shows the state of a Game and runs its two timers: Zeit1 ends the pause after a move,
// Zeit2 is the game clock.
#include "game.h"
#include "mathform.h"

#include <vector>

namespace vb {
class Timer;
}

namespace kegeln {

// What tells Kegeln20 from Kegeln10.
struct Build {
    int n;                  // the number at the right end of the track
    QString caption;
    QString title;          // caption of message boxes
    int helpId;
    int labelWidth;         // track labels, twips
    int labelStep;          // twips from one number to the next: the ball's step in pixels x 15
    int rightGoalLeft;      // twips
};
const Build& Kegeln20();
const Build& Kegeln10();

// The sides' pictures in the program folder, on the main form and the result form.
inline const QString RotBild = QStringLiteral("KegelnRot.png");
inline const QString GelbBild = QStringLiteral("KegelnGelb.png");
inline const QString PcRotBild = QStringLiteral("KegelnPcRot.png");
inline const QString PcGelbBild = QStringLiteral("KegelnPcGelb.png");
// The same at the result form's size, which shows them stretched to about twice as large.
inline const QString RotGrossBild = QStringLiteral("KegelnRotGross.png");
inline const QString GelbGrossBild = QStringLiteral("KegelnGelbGross.png");
inline const QString PcRotGrossBild = QStringLiteral("KegelnPcRotGross.png");
inline const QString PcGelbGrossBild = QStringLiteral("KegelnPcGelbGross.png");

// Left edge of the ball at the middle number, in the field's pixels.
constexpr int BallMitteLeft = 302;
constexpr int BallTop = 48;

class Form1 : public frame::MathForm {
    Q_OBJECT
public:
    explicit Form1(const Build& build);

    static frame::ProgramConfig Config(const Build& build);
    const Build& TheBuild() const { return build_; }
    Game& TheGame() { return game_; }

    // ---- controls ----
    vb::PictureBox* Bild1;                      // the field
    std::vector<vb::Label*> Bezeichnung1;       // track numbers 0..N
    vb::PictureBox* Bild3;                      // left goal
    vb::PictureBox* Bild2;                      // right goal
    vb::PictureBox* Ball;
    vb::PictureBox* rot;                        // the red child
    vb::PictureBox* gelb;                       // the yellow child
    vb::PictureBox* Pcl;                        // the computer on the red side
    vb::PictureBox* Pcr;                        // the computer on the yellow side
    vb::Label* Zeit;                            // game clock
    vb::Label* Rotepunkte;
    vb::Label* Start;                           // the task row: Start Plusminus Summand = Ergebnis
    vb::Label* Plusminus;
    vb::Label* Summand;
    vb::Label* Bezeichnung6;
    vb::Label* Ergebnis;
    vb::Label* Gelbepunkte;
    vb::PictureBox* Würfel;
    vb::Label* Label1;                          // "Würfel"
    vb::PictureBox* Pfeil;                      // arrow to the die
    std::vector<vb::CommandButton*> Befehl1;    // answers 0..N
    vb::PictureBox* Karte;
    vb::Label* goal;                            // "Tor!"
    vb::CommandButton* Bild5;                   // stop
    vb::Timer* Zeit1;                           // pause after a move
    vb::Timer* Zeit2;                           // game clock

    // ---- handlers ----
    void Form_Load() override;
    void Würfel_Click();
    void Befehl1_Click(int index);
    void Bild5_Click();
    void Zeit1_Timer();
    void Zeit2_Timer();
    // The start menu's start button: a new game for the chosen mode, the form shown.
    void spielstart();
    // The game has no task table: moves come from the die.
    void NewTask() override {}

    // Left edge of the ball over number `pos`.
    int BallLeft(int pos) const;

private:
    void buildControls();
    void loadPictures();
    // Every control from the game's state.
    void showGame();
    // Zeit1 runs and the form takes no input while the game pauses.
    void followPause();
    void showStartMenu();

    Build build_;
    Game game_;
};

}  // namespace kegeln
