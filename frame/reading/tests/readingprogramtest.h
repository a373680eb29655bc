#pragma once
// Base fixture of every reading program's form and print tests: the math programs' base with
// the reading globals fresh for each test and the reading family's data folder.
#include "mathprogramtest.h"
#include "readingdialogs.h"

#include <QString>

#include <functional>
#include <span>

namespace frametest {

class ReadingProgramTest : public MathProgramTest {
protected:
    void ResetProgramGlobals() override;
    QString family() const override { return QStringLiteral("Wortgarten"); }

    // The teacher prints the worksheet of the task on the screen or of all items and answers
    // the print-quality dialog with OK or "Abbrechen"; `look` sees the dialog first.
    void printWorksheet(frame::MathForm* f, bool all, bool ok,
                        const std::function<void(frame::ReadingQualitaet*)>& look = {});

    // The captions of the item menu's entries 1.. (entry 0 is none), joined by blanks.
    static QString itemMenuCaptions(std::span<vb::Menu* const> entries);
    // The teacher chooses `entry` of the item menu again and again until the layout drawn
    // with the item is the one `drawn` waits for; a failure naming `what` after 200 tries.
    static void chooseItemUntil(vb::Menu* entry, const std::function<bool()>& drawn, const QString& what);
};

}  // namespace frametest
