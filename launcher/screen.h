#pragma once
// The display switch of the full-screen mode, the black background behind the launcher's
// main form and the test for a running program.
#include "form.h"

#include <QPointer>

namespace launcher {

// ---- display switch -------------------------------------------------------------------

// Answers of a display change, as the system gives them.
enum DispChange { DispChangeSuccessful = 0, DispChangeRestart = 1, DispChangeBadMode = -2 };

// The system's display modes. The stand-in of this platform switches nothing: every test
// answers "bad mode", so the launcher goes on at the old resolution without a message.
class DisplayModes {
public:
    virtual ~DisplayModes() = default;
    virtual int Test(int width, int height) = 0;
    // temporary: a full-screen change that is not kept as the user's setting.
    virtual int Change(int width, int height, bool temporary) = 0;
};
void SetDisplayModes(DisplayModes* modes);  // nullptr: the stand-in

QString RestartMessage();
// Switches to width x height pixels when the system allows it without a restart, then
// ResChanged = 11.
void ChangeRes(int width, int height);
// Switches back to the resolution ChangeRes noted, then ResChanged = 0.
void RestoreRes();

// ---- black background ----------------------------------------------------------------

// The launcher's black background: no code of its own but the close guard.
class Hintergrund : public vb::Form {
public:
    Hintergrund();
    void Form_QueryUnload(int& cancel, int unloadMode) override;
};

// Puts the black background behind the loaded form named `owner` and makes it that form's
// owner window; releasing the object gives the form its former owner back.
class BlackBack {
public:
    BlackBack() = default;
    ~BlackBack();
    BlackBack(const BlackBack&) = delete;
    BlackBack& operator=(const BlackBack&) = delete;

    int TaskVisible = 0;        // -1: cover the work area only
    int Enabled = 0;
    int EnabledNew = 0;
    int EnabledAnother = 0;
    int EnabledAnotherNew = 0;
    QString owner;

    void AnotherBlack();
    void DisableAnotherBlack();
    void DisableBlack();
    void EnableBlack();

    Hintergrund* Form() const { return background_; }

private:
    QPointer<vb::Form> oldOwner_;
    QPointer<Hintergrund> background_;
};

// ---- process test ---------------------------------------------------------------------

// True when the file name of a running program contains the text, letter case ignored.
bool ProcessRunning(const QString& text);

}  // namespace launcher
