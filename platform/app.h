#pragma once
// Process-wide services the programs call on: command line, folders, randomness, pauses,
// message boxes, starting programs, help, screen, and the orderly end of the program.
// Every service that touches the outside world can be replaced, so tests record instead.
#include <QEventLoop>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace vb {

class Form;

// ---- start and identity ----------------------------------------------------------------
// Called once by every program's main before its first form: keeps the raw command text
// (argv[1..] joined with single blanks), seeds the random generator, installs the
// SIGTERM/SIGHUP/SIGINT handler that unloads the program in order and ignores SIGXFSZ (which
// the layer ignores from the program's load on already).
void InitApp(int argc, char** argv, const QString& title);

// The look the forms are laid out for: the dialog font of the old desktop ("Arial" 8.25).
void ApplyLook();

QString Command();                  // raw command text, no program path
void SetCommand(const QString& text);
QString AppTitle();                 // caption of message boxes
void SetAppTitle(const QString& title);
QString ExeName();                  // the program's own file name, no folder
// Key of the single-instance test: the program's name unless a test sets its own.
QString InstanceKey();
void SetInstanceKey(const QString& key);

// ---- folders ---------------------------------------------------------------------------
QString ProgramFolder();            // folder of the running program, no trailing separator
void SetProgramFolder(const QString& folder);
// Per-user application-data folder ($XDG_DATA_HOME, else ~/.local/share), created when
// asked to; "" when none can be had.
QString AppDataFolder(bool create);
QString CurDir();
void ChDir(const QString& folder);  // raises 76 when the folder is missing

// ---- randomness ------------------------------------------------------------------------
double Rnd();                       // uniform in [0, 1), one generator for the process
void SeedRandom(unsigned seed);

// ---- pauses ----------------------------------------------------------------------------
// A blocking wait that keeps painting but drops input. Tests replace the clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual void Pause(int ms) = 0;
    virtual qint64 NowMs() = 0;
};
void Pause(int ms);
qint64 NowMs();
void SetClock(Clock* clock);        // nullptr: the real clock
bool ClockReplaced();
// Runs `action` again after pauses of 500, 1000 and 1500 ms while it raises error 70 (or 75
// when asked), as the programs wait for a file another program holds for a moment. The
// fourth failure and any other error are raised. False when the program ended in a pause.
bool RetryWhileLocked(const std::function<void()>& action, bool retry75 = false);

// ---- message boxes ---------------------------------------------------------------------
// OK only, no icon, the application title as caption.
void MsgBox(const QString& text);
using MsgBoxHook = std::function<void(const QString& title, const QString& text)>;
void SetMsgBoxHook(MsgBoxHook hook); // tests: record instead of showing

// Message boxes with buttons, an icon and a title of their own: `style` is the sum of one
// button set and one icon, as the programs write it; an empty title is the application
// title. Returns the button pressed; a box the end of the program closed returns No, Cancel
// or OK, as one closed unanswered, so that a "Ja" never leads past the end.
enum MsgBoxStyle { vbOKOnly = 0, vbOKCancel = 1, vbYesNo = 4, vbCritical = 16, vbQuestion = 32,
                   vbExclamation = 48, vbInformation = 64 };
enum MsgBoxResult { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };
int MsgBox(const QString& text, int style, const QString& title);
// Tests answer instead of the user. Without one, the MsgBox hook records the box and its
// first button (OK or Yes) is the answer.
using AskHook = std::function<int(const QString& title, const QString& text, int style)>;
void SetAskHook(AskHook hook);

// ---- other programs --------------------------------------------------------------------
// Starts a program by path with an argument list and a working folder, never through a
// shell, without waiting. Returns false when it could not be started, and while the program
// is ended from outside (EndFromOutside), which starts no other program.
bool StartProgram(const QString& program, const QStringList& args, const QString& workdir);
using StartHook = std::function<bool(const QString& program, const QStringList& args,
                                     const QString& workdir)>;
void SetStartHook(StartHook hook);

// Opens a family help file (HTML) at the anchor of a help id in the desktop's browser.
void ShowHelp(const QString& file, int id);
using HelpHook = std::function<void(const QString& file, int id)>;
void SetHelpHook(HelpHook hook);

// File names of the running programs, as a process list shows them (for programs that must
// not run beside another one).
QStringList ProcessNames();
using ProcessListHook = std::function<QStringList()>;
void SetProcessListHook(ProcessListHook hook);

// ---- screen ----------------------------------------------------------------------------
constexpr int TwipsPerPixel = 15;
inline int Px(int twips) { return twips / TwipsPerPixel; }
inline int Twips(int pixels) { return pixels * TwipsPerPixel; }
int ScreenWidth();                  // twips
int ScreenHeight();                 // twips
QRect WorkArea();                   // pixels

// ---- handlers and the end of the program -----------------------------------------------
// Runs a handler: a run-time error shows its description in a message box and ends the
// program, as the programs' handlers all do.
void Guard(const std::function<void()>& handler);

// `End`: the program stops; every form is gone, every modal loop left. Code after a modal
// call asks Ending() before it touches its form again.
void End();
bool Ending();
// The program's main event loop; returns when the program has ended.
int RunMainLoop();

// The end asked for from outside (SIGTERM, SIGHUP, SIGINT: logout, shutdown, Ctrl+C): every
// form unloads as when the desktop closes it, past the close guards, then End(). Runs once.
void EndFromOutside();
// True from the start of that end, and after End(): nothing waits for the user any more, so
// message boxes, pauses and modal forms return at once.
bool Leaving();
// Runs a nested wait (a pause, a sound) that the end of the program leaves at once.
int RunWait(QEventLoop& loop, QEventLoop::ProcessEventsFlags flags);

// Tests: forget the end and every hook, so the next test starts from a fresh process state.
void ResetAppForTest();

}  // namespace vb
