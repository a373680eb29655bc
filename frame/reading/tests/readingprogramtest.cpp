/*
 * Helpers of the reading tests' fixture. The reset clears the math base's globals first and then
 * the reading globals. The print helper answers the print-quality dialog from inside the teacher's
 * print. The menu helpers list the item menu's captions and click one entry until a wanted draw
 * appears.
 */
#include "readingprogramtest.h"

#include "readingglobal.h"

#include <QStringList>

namespace frametest {

void ReadingProgramTest::ResetProgramGlobals()
{
    MathProgramTest::ResetProgramGlobals();
    frame::ResetReadingGlobals();
}

void ReadingProgramTest::printWorksheet(frame::MathForm* f, bool all, bool ok,
                                        const std::function<void(frame::ReadingQualitaet*)>& look)
{
    teacherPrints(f, [all, ok, look](frame::Qualitaet* d) {
        auto* q = dynamic_cast<frame::ReadingQualitaet*>(d);
        ASSERT_NE(q, nullptr) << d->Name().toStdString();
        if (look)
            look(q);
        // alle prints every item and aktuelle only the task on the screen; Command1 answers OK and
        // Command2 cancels.
        ClickOn(all ? q->alle : q->aktuelle);
        ClickOn(ok ? q->Command1 : q->Command2);
    });
}

QString ReadingProgramTest::itemMenuCaptions(std::span<vb::Menu* const> entries)
{
    QStringList captions;
    // subspan(1) skips entry 0, so `entries` must hold at least that entry.
    for (vb::Menu* entry : entries.subspan(1))
        captions << entry->Caption();
    return captions.join(QLatin1Char(' '));
}

void ReadingProgramTest::chooseItemUntil(vb::Menu* entry, const std::function<bool()>& drawn, const QString& what)
{
    // The draw is random, so 200 clicks bound the wait. The check follows each click, so there is
    // always at least one click.
    for (int tries = 0; tries < 200; ++tries) {
        entry->DoClick();
        if (drawn())
            return;
    }
    ADD_FAILURE() << what.toStdString() << " never came";
}

}  // namespace frametest
