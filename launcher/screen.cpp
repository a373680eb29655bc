/*
 * Switches the screen resolution for the full-screen mode, lays a black borderless form behind a
 * named form, and looks for a running program by name. ChangeRes notes the current size in pixels
 * and RestoreRes switches back to it. Both go through switchTo, which asks the installed
 * DisplayModes and sets L().ResChanged only on success. BlackBack keeps the form's former owner in
 * oldOwner_ and gives it back on disabling or destruction. EnableBlack creates and unloads its own
 * Hintergrund, while AnotherBlack borrows one that is already loaded.
 */
#include "screen.h"

#include "app.h"
#include "launcherstate.h"

namespace launcher {

// ---- display switch -------------------------------------------------------------------

namespace {

class NoSwitch : public DisplayModes {
public:
    int Test(int, int) override { return DispChangeBadMode; }
    int Change(int, int, bool) override { return DispChangeBadMode; }
};

DisplayModes* modes = nullptr;
int oldWidth = 0;
int oldHeight = 0;

DisplayModes& display()
{
    // Until SetDisplayModes installs a real one, every Test answers bad mode, so switchTo returns
    // false and no resolution changes.
    static NoSwitch standIn;
    return modes ? *modes : standIn;
}

}  // namespace

void SetDisplayModes(DisplayModes* m) { modes = m; }

QString RestartMessage()
{
    return QStringLiteral(
        "Das System müsste zur Änderung neu gestartet werden. Deshalb wird die Auflösung nicht "
        "geändert!");
}

namespace {

// One switch: test first, and only a change without a restart is made.
bool switchTo(int width, int height, bool temporary)
{
    const int answer = display().Test(width, height);
    // A change that needs a restart is never made: the message shows, its button is ignored, and
    // false keeps ResChanged as it was.
    if (answer == DispChangeRestart) {
        vb::MsgBox(RestartMessage(), vb::vbOKCancel | vb::vbInformation,
                   QStringLiteral("Neue Bildschirmeinstellung"));
        return false;
    }
    // Any other refusal, such as DispChangeBadMode (-2), fails silently.
    if (answer != DispChangeSuccessful)
        return false;
    // The result of Change is not checked; a successful Test alone makes the switch count.
    display().Change(width, height, temporary);
    return true;
}

}  // namespace

void ChangeRes(int width, int height)
{
    // Twips divided by TwipsPerPixel gives pixels. The size is noted even when the switch then
    // fails, so RestoreRes aims at the size before the latest ChangeRes.
    oldWidth = vb::ScreenWidth() / vb::TwipsPerPixel;
    oldHeight = vb::ScreenHeight() / vb::TwipsPerPixel;
    if (switchTo(width, height, true))
        L().ResChanged = 11;
}

void RestoreRes()
{
    if (switchTo(oldWidth, oldHeight, false))
        L().ResChanged = 0;
}

// ---- black background ----------------------------------------------------------------

Hintergrund::Hintergrund() : vb::Form(QStringLiteral("Hintergrund"))
{
    SetCaption(QStringLiteral("Hintergrund"));
    SetBorder(vb::Border::None);
    SetShowInTaskbar(false);
    SetBackColor(Qt::black);
}

void Hintergrund::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Only an unload by code closes the background; any other mode sets cancel, so a user cannot
    // close it.
    if (unloadMode != vb::FormCode)
        cancel = -1;
}

BlackBack::~BlackBack()
{
    // Each call returns at once when its flag is 0, so destroying a BlackBack that was never
    // enabled does nothing.
    DisableAnotherBlack();
    DisableBlack();
}

void BlackBack::EnableBlack()
{
    // Nothing happens without an owner name, when already enabled, or when the named form is not
    // loaded.
    if (owner.isEmpty())
        return;
    vb::Form* form = LoadedForm(owner);
    if (Enabled || !form)
        return;
    background_ = new Hintergrund;
    background_->Load();
    // With TaskVisible set, the work area's pixel rectangle is converted to twips; otherwise the
    // whole screen is covered.
    if (TaskVisible) {
        const QRect area = vb::WorkArea();
        background_->Move(vb::Twips(area.left()), vb::Twips(area.top()));
        background_->SetInnerSize(vb::Twips(area.width()), vb::Twips(area.height()));
    } else {
        background_->Move(0, 0);
        background_->SetInnerSize(vb::ScreenWidth(), vb::ScreenHeight());
    }
    background_->SetIcon(form->Icon());
    // Noted before re-owning, so that DisableBlack can give it back; the QPointer becomes null if
    // that owner is deleted.
    oldOwner_ = form->Owner();
    form->SetOwner(background_);
    background_->Show();
    Enabled = -1;
}

void BlackBack::DisableBlack()
{
    vb::Form* form = LoadedForm(owner);
    if (!Enabled)
        return;
    // The form may be gone by now; the background is still unloaded.
    if (form)
        form->SetOwner(oldOwner_);
    if (background_)
        background_->Unload(vb::FormCode);
    Enabled = 0;
}

void BlackBack::AnotherBlack()
{
    // Creates nothing; it only takes a Hintergrund that is already loaded, and keeps the same
    // oldOwner_ as EnableBlack.
    vb::Form* background = LoadedForm(QStringLiteral("Hintergrund"));
    if (!background)
        return;
    vb::Form* form = LoadedForm(owner);
    if (EnabledAnother || !form)
        return;
    oldOwner_ = form->Owner();
    form->SetOwner(background);
    EnabledAnother = -1;
}

void BlackBack::DisableAnotherBlack()
{
    vb::Form* form = LoadedForm(owner);
    if (!EnabledAnother)
        return;
    if (form)
        form->SetOwner(oldOwner_);
    // The borrowed background stays loaded.
    EnabledAnother = 0;
}

// ---- process test ---------------------------------------------------------------------

bool ProcessRunning(const QString& text)
{
    const QStringList names = vb::ProcessNames();
    for (const QString& name : names) {
        // This is a case-insensitive substring test, so an empty text matches the first name in
        // the list.
        if (name.contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

}  // namespace launcher
