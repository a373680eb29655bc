#include "readingprogramtest.h"

#include "readingglobal.h"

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
        ClickOn(all ? q->alle : q->aktuelle);
        ClickOn(ok ? q->Command1 : q->Command2);
    });
}

}  // namespace frametest
