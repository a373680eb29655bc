#pragma once
// Base fixture of every reading program's form and print tests: the math programs' base with
// the reading globals fresh for each test and the reading family's data folder.
#include "mathprogramtest.h"
#include "readingdialogs.h"

#include <functional>

namespace frametest {

class ReadingProgramTest : public MathProgramTest {
protected:
    void ResetProgramGlobals() override;
    QString family() const override { return QStringLiteral("Wortgarten"); }

    // The teacher prints the worksheet of the task on the screen or of all items and answers
    // the print-quality dialog with OK or "Abbrechen"; `look` sees the dialog first.
    void printWorksheet(frame::MathForm* f, bool all, bool ok,
                        const std::function<void(frame::ReadingQualitaet*)>& look = {});
};

}  // namespace frametest
