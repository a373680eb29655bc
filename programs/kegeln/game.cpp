/*
 * The rules of the dice game, kept apart from any window: free functions each decide one step (the
 * die clamped to the track, a move's outcome, whose turn follows, the clock and result texts), and
 * Game holds the state they work on. A turn runs Roll and then one or more Answer calls, each
 * judged by evaluate. A goal, a right answer or a red card sets Pausing, and the form's timer must
 * then call EndPause, which passes the move to the other side; when that side is the computer, it
 * moves at once. Begin resets everything for a new game, Tick counts the game clock and Stop ends
 * input.
 */
#include "game.h"

#include "app.h"

namespace kegeln {

// A move never passes an end of the track. Example with n 20: red at 18 rolls 5, and since 23 > 20
// the die becomes 2 and the ball lands on 20. Yellow at 3 rolls 5 and gets 3, landing on 0.
int ClampWurf(int n, int ballPos, int wurf, bool red)
{
    if (red && ballPos + wurf > n)
        return n - ballPos;
    if (!red && ballPos - wurf < 0)
        return ballPos;
    return wurf;
}

// "right" means the answer names the ball's new number. For yellow this is checked as answer + die
// == ball: at 7 with a roll of 3, the answer 4 is Right and 5 earns a YellowCard. A goal counts
// only when torFlag is also set. With a red card (stage 2) every answer is Ignored.
Outcome EvaluateMove(int n, bool red, int ballPos, int wurf, int answer, int kartenStufe,
                     bool torFlag)
{
    const bool right = red ? answer == ballPos + wurf : answer + wurf == ballPos;
    const bool goal = red ? ballPos + wurf >= n : ballPos - wurf <= 0;
    if (goal && torFlag)
        return Outcome::Goal;
    if (kartenStufe == 0)
        return right ? Outcome::Right : Outcome::YellowCard;
    if (kartenStufe == 1)
        return right ? Outcome::Right : Outcome::RedCard;
    return Outcome::Ignored;
}

// Red always opens, and the computer opens only when it plays red.
int FirstAmZug(int spielModus)
{
    return spielModus == ComputerRot ? PcRot : KindRot;
}

// Red and yellow alternate. The yellow side is the computer only in ComputerGelb, the red side
// only in ComputerRot, and an unknown value stays as it is.
int NextAmZug(int amZug, int spielModus)
{
    switch (amZug) {
    case KindRot: return spielModus == ComputerGelb ? PcGelb : KindGelb;
    case KindGelb: return spielModus == ComputerRot ? PcRot : KindRot;
    case PcRot: return KindGelb;
    case PcGelb: return KindRot;
    default: return amZug;
    }
}

// Example: 125 seconds give m 2 and s 5, shown as "02:05".
QString ClockText(int sekunden)
{
    const int m = sekunden / 60;
    const int s = sekunden - 60 * m;
    return QStringLiteral("%1:%2").arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
}

// A draw is reported before the mode is checked. In ComputerRot the child plays yellow, so a red
// win is the child's loss.
QString ResultText(int spielModus, int roteTore, int gelbeTore)
{
    if (roteTore == gelbeTore)
        return QStringLiteral("Gleichstand!");
    const bool redWon = roteTore > gelbeTore;
    switch (spielModus) {
    case ComputerRot:
        return redWon ? QStringLiteral("Du hast verloren!") : QStringLiteral("Du hast gewonnen!");
    case ComputerGelb:
        return redWon ? QStringLiteral("Du hast gewonnen!") : QStringLiteral("Du hast verloren!");
    default:
        return redWon ? QStringLiteral("Rot hat gewonnen!") : QStringLiteral("Gelb hat gewonnen!");
    }
}

// An empty rnd falls back to vb::Rnd.
Game::Game(int n, std::function<double()> rnd)
    : n_(n), rnd_(rnd ? std::move(rnd) : std::function<double()>(vb::Rnd))
{
}

// Start and BallPos both begin in the middle. A computer playing red makes its move inside Begin,
// before the form can show the task row.
void Game::Begin()
{
    SpielLaeuft = true;
    AmZug = FirstAmZug(SpielModus);
    Sekunden = 0;
    Wurf = 0;
    RoteTore = 0;
    GelbeTore = 0;
    BallPos = Mitte();
    Start = BallPos;
    Ergebnis.reset();
    KartenStufe = 0;
    // Nothing of the last game's final pause may reach into this one: its goal would
    // reset the ball again or judge a wrong answer a goal.
    TorFlag = false;
    Pause = KurzePause;
    Pausing = false;
    if (ComputerMoves(AmZug))
        computerMove();
}

// A child rolls 1 to 6, and the computer draws again for 1 to 5, replacing the first number; for
// example, 0.999 gives 6 for a child and 5 for the computer. Either die is then clamped to the
// track.
void Game::rollDie()
{
    Wurf = static_cast<int>(rnd_() * 6) + 1;
    if (ComputerMoves(AmZug))
        Wurf = static_cast<int>(rnd_() * 5) + 1;
    Wurf = ClampWurf(n_, BallPos, Wurf, RedSide(AmZug));
}

// Only one roll is allowed per move: a Wurf that is not zero means the die has already been
// rolled.
bool Game::Roll()
{
    if (!SpielLaeuft || Wurf != 0 || Pausing)
        return false;
    rollDie();
    return true;
}

// The answer is refused before a roll, during a pause, after a red card and on the computer's
// turn. TorFlag is set when the move reaches an end and the answer names that end; for example,
// with n 20, Start 17, red rolls 3 and answers 20.
Outcome Game::Answer(int index)
{
    if (!SpielLaeuft || Pausing || KartenStufe == 2 || ComputerMoves(AmZug) || Wurf == 0)
        return Outcome::Ignored;
    Ergebnis = index;
    if (RedSide(AmZug) ? Start + Wurf >= n_ && index == n_ : Start - Wurf <= 0 && index == 0)
        TorFlag = true;
    return evaluate(index);
}

// The computer always answers right. When its answer reaches an end, TorFlag is set and the long
// pause follows, just as with its other moves.
void Game::computerMove()
{
    rollDie();
    Pause = LangePause;
    const int answer = RedSide(AmZug) ? BallPos + Wurf : BallPos - Wurf;
    if (RedSide(AmZug) ? answer >= n_ : answer <= 0)
        TorFlag = true;
    Ergebnis = answer;
    evaluate(answer);
}

// A yellow card does not pause, so the same child answers again with the same die. A red card
// clears the shown answer and pauses, so the move passes. A goal leaves BallPos unchanged for the
// pause to show it.
Outcome Game::evaluate(int answer)
{
    const bool red = RedSide(AmZug);
    const Outcome o = EvaluateMove(n_, red, BallPos, Wurf, answer, KartenStufe, TorFlag);
    switch (o) {
    case Outcome::Goal:
        Pause = LangePause;
        ++(red ? RoteTore : GelbeTore);
        Pausing = true;
        break;
    case Outcome::Right:
        BallPos = answer;
        Pausing = true;
        break;
    case Outcome::YellowCard:
        KartenStufe = 1;
        break;
    case Outcome::RedCard:
        KartenStufe = 2;
        Ergebnis.reset();
        Pausing = true;
        break;
    case Outcome::Ignored:
        break;
    }
    return o;
}

// The ball returns to the middle only here, after the goal pause. Then the die, the card and the
// answer are cleared for the next side, and a computer moves at once, which starts its own pause.
void Game::EndPause()
{
    if (!Pausing)
        return;
    if (TorFlag) {
        BallPos = Mitte();
        TorFlag = false;
    }
    Pause = KurzePause;
    Pausing = false;
    Wurf = 0;
    AmZug = NextAmZug(AmZug, SpielModus);
    Start = BallPos;
    Ergebnis.reset();
    KartenStufe = 0;
    if (ComputerMoves(AmZug))
        computerMove();
}

// Tick does not stop the game itself: it returns true once Sekunden reaches SpielZeit, for example
// at 300 in a five-minute game.
bool Game::Tick()
{
    ++Sekunden;
    return Sekunden >= SpielZeit;
}

// The scores and TorFlag are left as they are, so the result form can still read the score; Begin
// clears them for the next game.
void Game::Stop()
{
    SpielLaeuft = false;
    Pausing = false;
    Wurf = 0;
    KartenStufe = 0;
    Ergebnis.reset();
}

}  // namespace kegeln
