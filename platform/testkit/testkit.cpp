/*
 * Test scaffolding for the form tests. It covers file damage for broken-picture cases, a fake
 * clock that fires due timers in order, and environment changes undone in reverse. GuiTest's SetUp
 * gives each test its own temporary data, program and temp folders. It points the environment and
 * the app at them, and installs hooks that record message boxes, program starts and help calls.
 * Those hooks also hand modal forms and popup menus, first in first out, to scripts queued with
 * `AnswerModal`/`AnswerPopup`. TearDown unloads forms, checks every queued script was used and
 * restores the working folder and environment.
 */
#include "testkit.h"

#include "desktopview.h"
#include "pngedit.h"

#include "printer.h"
#include "timer.h"
#include "vbfiles.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QTest>

#include <algorithm>

namespace testkit {

void DamageFile(const QString& path, Damage damage)
{
    QFile file(path);
    QByteArray bytes;
    switch (damage) {
    case Damage::None:
        // Both None and Missing return before the write below, so only the other kinds rewrite the
        // file.
        return;
    case Damage::Missing:
        file.remove();
        return;
    case Damage::Garbage:
        // A fixed 600-byte sequence, so every run writes the same bytes: i=0 gives 41, i=1 gives
        // 114.
        for (int i = 0; i < 600; ++i)
            bytes += char((i * 73 + 41) % 251);
        break;
    case Damage::CutShort:
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        file.close();
        // Keeps the first half, rounded down: 1001 bytes become 500. An unreadable file becomes
        // empty.
        bytes.truncate(bytes.size() / 2);
        break;
    case Damage::GarbledInside:
        if (file.open(QIODevice::ReadOnly))
            bytes = GarblePixelData(file.readAll(), true);
        file.close();
        break;
    }
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

const char* DamageName(Damage damage)
{
    static const char* const names[] = {"Whole", "Missing", "Garbage", "CutShort", "GarbledInside"};
    // Indexed by the enumerator's value, so this order must follow the Damage enumerators,
    // starting with None as "Whole".
    return names[int(damage)];
}

QString BrokenPictureMessage(const QString& name, Damage damage)
{
    return (damage == Damage::Missing ? QStringLiteral("Die Bilddatei %1 fehlt.")
                                      : QStringLiteral("Die Bilddatei %1 ist beschädigt."))
        .arg(name);
}

void FakeClock::Pause(int ms)
{
    pauses.push_back(ms);
    // Timers fire before `onPause` runs, so the callback sees the state after the pause.
    Advance(ms);
    if (onPause)
        onPause(ms);
}

void FakeClock::Advance(int ms)
{
    // A negative `ms` advances nothing.
    const qint64 until = now + std::max(ms, 0);
    while (vb::Timer* t = vb::NextDueTimer()) {
        if (t->DueMs() > until)
            break;
        // Each due timer fires in turn with `now` raised to its due time, never lowered. E.g. from
        // 1000, Advance(500) fires a timer due at 1200 with now=1200, then ends at 1500.
        now = std::max(now, t->DueMs());
        t->Fire();
    }
    now = until;
}

void ScopedEnv::Set(const char* name, const QString& value)
{
    // `qgetenv` gives a null value for an unset variable, which `Restore` turns back into an
    // unset.
    old_.emplace_back(name, qgetenv(name));
    qputenv(name, value.toLocal8Bit());
}

void ScopedEnv::Unset(const char* name)
{
    old_.emplace_back(name, qgetenv(name));
    qunsetenv(name);
}

void ScopedEnv::Restore()
{
    // Restores in reverse, so a name changed twice ends with the value saved first, the one from
    // before any change.
    for (auto it = old_.rbegin(); it != old_.rend(); ++it) {
        if (it->second.isNull())
            qunsetenv(it->first.constData());
        else
            qputenv(it->first.constData(), it->second);
    }
    old_.clear();
}

void GuiTest::SetUp()
{
    // On failure ASSERT only leaves SetUp, before any folder or hook is set.
    ASSERT_TRUE(tmp_.isValid());
    oldCwd_ = QDir::currentPath();
    dataHome = tmp_.path() + QStringLiteral("/data");
    programDir = tmp_.path() + QStringLiteral("/prog");
    tempDir = tmp_.path() + QStringLiteral("/tmp");
    QDir().mkpath(dataHome);
    QDir().mkpath(programDir);
    QDir().mkpath(tempDir);
    folders_.Set("XDG_DATA_HOME", dataHome);
    folders_.Set("TMPDIR", tempDir);

    vb::ResetAppForTest();
    vb::SetProgramFolder(programDir);
    // Tests run in parallel processes: each gets its own single-instance key.
    vb::SetInstanceKey(QStringLiteral("test-%1").arg(qHash(tmp_.path())));
    QDir::setCurrent(programDir);
    vb::SetClock(&clock);
    // A fixed seed makes the program's random choices repeat from run to run.
    vb::SeedRandom(12345);
    vb::Printer().ResetForTest();
    vb::SetMsgBoxHook([this](const QString&, const QString& text) { messages << text; });
    vb::SetStartHook([this](const QString& p, const QStringList& a, const QString& w) {
        starts.push_back({p, a, w});
        return startSucceeds;
    });
    vb::SetHelpHook([this](const QString& f, int id) { helps.push_back({f, id}); });
    vb::Form::SetModalHook([this](vb::Form* f) {
        if (modalScript.empty()) {
            ADD_FAILURE() << "unexpected modal form " << f->Name().toStdString();
            f->Unload(vb::FormCode, true);
            return;
        }
        // The script is taken off the queue before it runs, so one that opens another modal form
        // gets the next script.
        auto script = std::move(modalScript.front());
        modalScript.pop_front();
        script(f);
    });
    vb::Form::SetPopupHook([this](vb::Menu* m) {
        if (popupScript.empty()) {
            ADD_FAILURE() << "unexpected popup menu " << m->Name().toStdString();
            // An unexpected popup is closed without choosing anything.
            m->Submenu()->hide();
            return;
        }
        auto script = std::move(popupScript.front());
        popupScript.pop_front();
        script(m);
    });
}

void GuiTest::TearDown()
{
    vb::Form::UnloadAll(vb::FormCode, false);
    // Lets the unloaded forms' deferred deletions happen before the checks and resets below.
    ProcessEvents();
    EXPECT_TRUE(modalScript.empty()) << "modal scripts left unused: " << modalScript.size();
    EXPECT_TRUE(popupScript.empty()) << "popup answers left unused: " << popupScript.size();
    vb::ResetAppForTest();
    vb::EndDesktopViewTest();
    QDir::setCurrent(oldCwd_);
    // Working folder and environment come back last, after the app reset.
    folders_.Restore();
}

void GuiTest::AnswerModal(std::function<void(vb::Form*)> script)
{
    modalScript.push_back(std::move(script));
}

void GuiTest::AnswerPopup(const QString& itemName, std::function<void(vb::Menu*)> look)
{
    popupScript.push_back([itemName, look](vb::Menu* m) {
        if (look)
            look(m);
        QAction* chosen = nullptr;
        // An empty `itemName` chooses nothing and only closes the menu. With equal names, the last
        // match wins.
        for (QAction* a : m->Submenu()->actions())
            if (!itemName.isEmpty() && a->objectName() == itemName)
                chosen = a;
        if (!itemName.isEmpty() && !chosen)
            ADD_FAILURE() << "no item " << itemName.toStdString() << " in " << m->Name().toStdString();
        // As a click does: the menu closes, then the item's Click runs.
        m->Submenu()->hide();
        if (chosen)
            chosen->trigger();
    });
}

void GuiTest::ProcessEvents()
{
    QCoreApplication::processEvents();
    // `processEvents` alone does not run deferred deletions; the second pass handles events those
    // deletions posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void GuiTest::PressKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods)
{
    QTest::keyClick(target, key, mods);
}

namespace {

QWidget* keyTarget(QWidget* window)
{
    // The application's focus widget is used only when it lies in this window. Otherwise the
    // window's own focus widget is used, and failing that the window itself.
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != window->window())
        target = window->focusWidget();
    return target ? target : window;
}

}  // namespace

void GuiTest::TypeKey(QWidget* window, Qt::Key key)
{
    QTest::keyClick(keyTarget(window), key);
}

void GuiTest::TypeText(QWidget* window, const QString& text)
{
    for (QChar c : text)
        QTest::keyClick(keyTarget(window), c.toLatin1());
}

void GuiTest::ClickOn(QWidget* target)
{
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
}

void GuiTest::PlaySteps(QWidget* form, const QString& steps, const std::function<QWidget*(int)>& button)
{
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A step like "b3" clicks button(3). Any other step names its key by its second character:
        // "kR" is Return and "ka" is Key_A, through the upper-cased code.
        if (step[0] == QLatin1Char('b')) {
            ClickOn(button(step.mid(1).toInt()));
        } else {
            const QChar k = step[1];
            PressKey(form, k == QLatin1Char('R') ? Qt::Key_Return : static_cast<Qt::Key>(k.toUpper().unicode()));
        }
    }
}

void GuiTest::Choose(vb::ComboBox* list, const QString& entry)
{
    ASSERT_TRUE(list->isEnabled()) << entry.toStdString();
    const int i = list->findText(entry);
    ASSERT_GE(i, 0) << entry.toStdString();
    list->setCurrentIndex(i);
    // `setCurrentIndex` does not emit `activated`, which only a user choice sends, so it is
    // emitted by hand.
    emit list->activated(i);
}

void GuiTest::MouseDrag(QWidget* from, QWidget* to, QPoint at, Qt::MouseButton button)
{
    // A null `at`, i.e. (0,0), means the target's centre, so the exact corner (0,0) cannot be
    // chosen.
    const QPoint p = at.isNull() ? to->rect().center() : at;
    QTest::mousePress(from, button, Qt::NoModifier, from->rect().center());
    QTest::mouseMove(to, p);
    QTest::mouseRelease(to, button, Qt::NoModifier, p);
    ProcessEvents();
}

void GuiTest::WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed ASSERT returns only from this helper; the caller carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

void GuiTest::InstallProgramFolder(const QString& stageFolder,
                                   const std::vector<std::pair<QString, QSize>>& standIns) const
{
    // Copied by hand: QFile::copy syncs every file to the disk, which makes a test wait seconds.
    for (const QFileInfo& f : QDir(stageFolder).entryInfoList(QDir::Files)) {
        // Executables in the stage are left out.
        if (!f.isExecutable())
            WriteFile(programDir + QLatin1Char('/') + f.fileName(), ReadFile(f.filePath()));
    }
    for (const auto& [name, size] : standIns)
        StandInPictures({name}, size);
}

void GuiTest::StandInPictures(const QStringList& names, QSize size) const
{
    for (const QString& name : names) {
        const QString path = programDir + QLatin1Char('/') + name;
        if (QFileInfo::exists(path))
            continue;
        QImage image(size, QImage::Format_ARGB32);
        // The colour comes from the name's hash with alpha forced opaque, so different names
        // mostly get different colours that pixel comparisons can tell apart.
        image.fill(QColor::fromRgb(qHash(name) | 0xff000000u));
        image.save(path, "PNG");
    }
}

QStringList GuiTest::PupilTaskLines(const QString& path)
{
    QStringList lines;
    // The protocol is decoded from ANSI and split at CRLF. A missing file gives no lines.
    for (const QString& l : vb::FromAnsi(ReadFile(path)).split(QStringLiteral("\r\n")))
        if (l.startsWith(QLatin1String("Die Aufgabe ")))
            lines << l;
    return lines;
}

QByteArray GuiTest::ReadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

}  // namespace testkit
