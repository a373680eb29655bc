#include "mathprogramtest.h"

#include "ruvorglobal.h"

namespace frametest {

void MathProgramTest::SetUpProgram(const QString& appTitle, const QString& stageFolder,
                                   const std::vector<std::pair<QString, QSize>>& standIns)
{
    ProgramTest::SetUpProgram(appTitle, stageFolder, standIns);
    familyFolder = dataHome + QStringLiteral("/KQ Software/Komplettbox/") + family();
}

void MathProgramTest::ResetProgramGlobals()
{
    frame::ResetGlobals();
}

QString MathProgramTest::blockFile() const
{
    return familyFolder + QStringLiteral("/Protokoll.txt");
}

bool MathProgramTest::shows(frame::MathForm* f, vb::PictureBox* b, const QString& stem)
{
    return b->Picture().cacheKey() == f->Pic(stem).cacheKey();
}

}  // namespace frametest
