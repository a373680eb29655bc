#pragma once
// The black background that hides the desktop behind the exercise and owns the main form,
// so the main form always stays in front. Only the program's own code closes it.
#include "form.h"

namespace frame {

class Hintergrund : public vb::Form {
    Q_OBJECT
public:
    // The option file to read OptTVis from and the form to own.
    Hintergrund(const QString& optionFile, vb::Form* mainForm);
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

protected:
    // Covers the work area (OptTVis on) or the whole screen and becomes the main form's owner.
    void CoverAndOwn();

private:
    QString optionFile_;
    QPointer<vb::Form> mainForm_;
};

}  // namespace frame
