#pragma once
// Base fixture of every reading program's form and print tests: the math programs' base with
// the reading globals fresh for each test and the reading family's data folder.
#include "mathprogramtest.h"

namespace frametest {

class ReadingProgramTest : public MathProgramTest {
protected:
    void ResetProgramGlobals() override;
    QString family() const override { return QStringLiteral("Wortgarten"); }
};

}  // namespace frametest
