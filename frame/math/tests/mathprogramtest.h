#pragma once
// Base fixture of every math program's form and print tests: the frame's globals fresh for
// each test, the family's data folder with the teachers' block protocol, and the pictures a
// form shows.
#include "mathform.h"
#include "programtest.h"

#include <QString>

namespace frametest {

class MathProgramTest : public testkit::ProgramTest {
protected:
    // Call from SetUp: the program's folder from the stage as testkit::ProgramTest makes it,
    // and the family folder.
    void SetUpProgram(const QString& appTitle, const QString& stageFolder,
                      const std::vector<std::pair<QString, QSize>>& standIns = {});
    void ResetProgramGlobals() override;
    // The family folder's name below "KQ Software/Komplettbox".
    virtual QString family() const { return QStringLiteral("Zahlgarten"); }

    // "Protokoll.txt" of the family folder.
    QString blockFile() const;
    // The picture box shows the form's picture of this stem.
    static bool shows(frame::MathForm* f, vb::PictureBox* b, const QString& stem);

    QString familyFolder;
};

}  // namespace frametest
