#include "readingprogramtest.h"

#include "readingglobal.h"

namespace frametest {

void ReadingProgramTest::ResetProgramGlobals()
{
    MathProgramTest::ResetProgramGlobals();
    frame::ResetReadingGlobals();
}

}  // namespace frametest
