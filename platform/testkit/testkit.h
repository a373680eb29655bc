#pragma once
// Harness for headless form tests.
#include "app.h"
#include "form.h"

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <Qt>

#include <deque>
#include <ostream>
#include <functional>
#include <utility>
#include <gtest/gtest.h>
#include <vector>

// Readable failure output for Qt strings.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray& b, std::ostream* os) { *os << '"' << b.toStdString() << '"'; }
QT_END_NAMESPACE

namespace testkit {

// A picture file broken as a bad copy or a bad disk leaves it.
enum class Damage { None, Missing, Garbage, CutShort, GarbledInside };
// Removes the file, fills it with other bytes, cuts it to half its length or garbles a few
// bytes of a PNG's pixel data with every checksum written anew (only the data shows it).
void DamageFile(const QString& path, Damage damage);
// "Whole", "Missing", "Garbage", "CutShort", "GarbledInside": for the names of test cases.
const char* DamageName(Damage damage);
inline void PrintTo(Damage damage, std::ostream* os) { *os << DamageName(damage); }
// What a program says of the picture `name` so broken: "Die Bilddatei X fehlt." or
// "Die Bilddatei X ist beschädigt.".
QString BrokenPictureMessage(const QString& name, Damage damage);

// Environment variables set for a while; Restore (and the end of its scope) puts back what was
// there, in the reverse order.
class ScopedEnv {
public:
    ScopedEnv() = default;
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() { Restore(); }
    void Set(const char* name, const QString& value);
    void Unset(const char* name);
    void Restore();

private:
    std::vector<std::pair<QByteArray, QByteArray>> old_;
};

class FakeClock : public vb::Clock {
public:
    // A pause moves the time on like Advance.
    void Pause(int ms) override;
    qint64 NowMs() override { return now; }
    // Moves the time on by ms, firing every timer that falls due meanwhile, in time order.
    void Advance(int ms);
    qint64 now = 0;
    std::vector<int> pauses;
    std::function<void(int)> onPause;   // runs inside a pause, e.g. to free a locked file
};

struct StartRecord {
    QString program;
    QStringList args;
    QString workdir;
};

struct HelpRecord {
    QString file;
    int id = 0;
};

// Base fixture: every test starts as a fresh process would, in its own folders:
// dataHome (the application-data folder), programDir (the program's folder, also the current
// folder), tempDir (the temp folder, TMPDIR) and the recorders below.
class GuiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Answers the next modal form with a script that runs inside its loop.
    void AnswerModal(std::function<void(vb::Form*)> script);
    // Answers the next popup menu: the item of that name is chosen ("" closes the menu
    // without a choice); `look` runs first, while the menu is open.
    void AnswerPopup(const QString& itemName, std::function<void(vb::Menu*)> look = {});
    // Lets queued events (and deferred deletions) run.
    static void ProcessEvents();
    // A key pressed on a form, as the user would.
    static void PressKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
    // A key typed while `window` is in front, where the desktop delivers it: to the control
    // that holds the keyboard focus, else to the window itself.
    static void TypeKey(QWidget* window, Qt::Key key);
    // Text typed in the same way, key by key ("\t" is Tab, which moves the focus on).
    static void TypeText(QWidget* window, const QString& text);
    // A left click on a widget, as the user would.
    static void ClickOn(QWidget* target);
    // A child's input written as steps between blanks: "bN" clicks button(N), "kX" presses the
    // key X on the form ("kR" Return).
    static void PlaySteps(QWidget* form, const QString& steps, const std::function<QWidget*(int)>& button);
    // An entry chosen from a drop-down list, as the user does; the list must be enabled.
    static void Choose(vb::ComboBox* list, const QString& entry);
    // A drag with the mouse: pressed on `from`, moved and released over `to` at `at` (`to`'s
    // pixels; its middle when null).
    static void MouseDrag(QWidget* from, QWidget* to, QPoint at = {}, Qt::MouseButton button = Qt::LeftButton);
    // Writes a file with bytes.
    static void WriteFile(const QString& path, const QByteArray& bytes);
    static QByteArray ReadFile(const QString& path);
    // Makes and shows a program's main form as its main() does, with the arguments its
    // constructor takes (a build of the program); nullptr when the start ended the program
    // (the form is deleted by then).
    template <class F, class... Args>
    static F* StartForm(Args&&... args)
    {
        QPointer<F> f = new F(std::forward<Args>(args)...);
        f->Show();
        ProcessEvents();
        return f;
    }
    // The task lines ("Die Aufgabe ...") of a pupil protocol file.
    static QStringList PupilTaskLines(const QString& path);
    // Copies the files (not the programs) of a staged program folder into programDir; each
    // listed picture the stage lacks gets a plain stand-in of its size, so a test runs
    // before the pictures are drawn too.
    void InstallProgramFolder(const QString& stageFolder,
                              const std::vector<std::pair<QString, QSize>>& standIns = {}) const;
    // A plain stand-in picture for each of `names` that programDir lacks: the start-up of a
    // program checks every picture it can show.
    void StandInPictures(const QStringList& names, QSize size = {16, 16}) const;
    // The current folder when the test ends must exist for the next test.
    QString root() const { return tmp_.path(); }

    QString dataHome;
    QString programDir;
    QString tempDir;
    FakeClock clock;
    QStringList messages;
    std::vector<StartRecord> starts;
    std::vector<HelpRecord> helps;
    std::deque<std::function<void(vb::Form*)>> modalScript;
    std::deque<std::function<void(vb::Menu*)>> popupScript;
    bool startSucceeds = true;

private:
    QTemporaryDir tmp_;
    QString oldCwd_;
    ScopedEnv folders_;  // the data home and the temp folder of the test's own
};

}  // namespace testkit
