#pragma once
// The black background that hides the desktop behind the exercise and owns the main form,
// so the main form always stays in front. Only the program's own code closes it.
#include "form.h"

namespace frame {

class Hintergrund : public vb::Form {
    Q_OBJECT
public:
    // The option file to read OptTVis from and the form to own. A program with more than one
    // main form gives each background its own name and its own place for the owner the form
    // had before (default: "Hintergrund" and G().Form1Owner).
    Hintergrund(const QString& optionFile, vb::Form* mainForm,
                const QString& name = QStringLiteral("Hintergrund"),
                QPointer<vb::Form>* savedOwner = nullptr);
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

protected:
    // Covers the work area (OptTVis on) or the whole screen and becomes the main form's owner.
    void CoverAndOwn();

private:
    QString optionFile_;
    QPointer<vb::Form> mainForm_;
    QPointer<vb::Form>* savedOwner_;
};

}  // namespace frame
