#pragma once
// The dice game without its window: two sides move a ball on the number track 0..N in turn,
// red adds the die, yellow subtracts it; wrong answers earn a yellow, then a red card, and a
// ball at an end of the track is a goal. The form shows this state and runs its timers.
#include <QString>

#include <functional>
#include <optional>

namespace kegeln {

// SpielModus
constexpr int ZweiSpieler = 0;       // two children
constexpr int ComputerRot = 1;       // the computer plays red, the child yellow
constexpr int ComputerGelb = 2;      // the child plays red, the computer yellow
constexpr int KeineWahl = 11;        // computer opponent chosen, the child's side not yet

// AmZug
constexpr int KindRot = 1;
constexpr int KindGelb = 2;
constexpr int PcRot = 3;
constexpr int PcGelb = 4;

// Zeit1: the pause after a child's right answer or red card, and after a computer move or
// any goal; Zeit2 ticks once a second.
constexpr int KurzePause = 2200;
constexpr int LangePause = 4400;
constexpr int Sekundentakt = 1000;

inline bool RedSide(int amZug) { return amZug == KindRot || amZug == PcRot; }
inline bool ComputerMoves(int amZug) { return amZug == PcRot || amZug == PcGelb; }

// The die value that keeps the ball on the track 0..n.
int ClampWurf(int n, int ballPos, int wurf, bool red);

enum class Outcome { Ignored, Goal, Right, YellowCard, RedCard };

// EvaluateMove's five tests in order; the first that holds decides.
Outcome EvaluateMove(int n, bool red, int ballPos, int wurf, int answer, int kartenStufe,
                     bool torFlag);

// The side that moves first in a mode, and the side that moves after `amZug`.
int FirstAmZug(int spielModus);
int NextAmZug(int amZug, int spielModus);

// The game clock "mm:ss".
QString ClockText(int sekunden);
// The result form's line for the final score.
QString ResultText(int spielModus, int roteTore, int gelbeTore);

class Game {
public:
    // `rnd` gives fractions in [0, 1); the program's generator unless a test sets its own.
    explicit Game(int n, std::function<double()> rnd = {});

    // Tests: the die rolls what they say.
    void SetRandom(std::function<double()> rnd) { rnd_ = std::move(rnd); }

    int N() const { return n_; }
    int Mitte() const { return n_ / 2; }

    // Set by the start menu, read by the result form.
    int SpielModus = 0;
    int SpielZeit = 0;
    int RoteTore = 0;
    int GelbeTore = 0;

    bool SpielLaeuft = false;
    int AmZug = 0;
    int BallPos = 0;
    int Wurf = 0;                   // clamped; 0 until the die is rolled
    int KartenStufe = 0;            // 0 no card, 1 yellow, 2 red
    bool TorFlag = false;           // the answer just given is a goal
    int Sekunden = 0;
    int Start = 0;                  // the ball's number when the move began
    std::optional<int> Ergebnis;    // the answer shown
    int Pause = KurzePause;         // Zeit1's interval
    bool Pausing = false;           // Zeit1 runs; the form takes no input

    // spielstart: a new game for SpielModus; the computer makes the first move when it
    // plays red.
    void Begin();
    // A child's click on the die; false when it does nothing.
    bool Roll();
    // A child's answer; Ignored when the move takes none now.
    Outcome Answer(int index);
    // Zeit1: the pause is over, the other side moves (the computer at once).
    void EndPause();
    // Zeit2: one second more; true when the game time is up.
    bool Tick();
    // The stop button and the end of a game.
    void Stop();

private:
    void rollDie();
    // ComputerMovePlus and ComputerMoveMinus: the side is the one of AmZug.
    void computerMove();
    Outcome evaluate(int answer);

    int n_;
    std::function<double()> rnd_;
};

}  // namespace kegeln
