#pragma once
// What the form and print tests of Kraut share: a fresh program folder from the stage, a
// start with options and a command line, dandelions put into the vase with the mouse, and the
// check that the screen shows the scene.
#include "drag.h"
#include "form1.h"
#include "mathprogramtest.h"
#include "options.h"
#include "ruvorglobal.h"

#include <QTest>

#include <set>

namespace kraut {

class KrautTest : public frametest::MathProgramTest {
protected:
    void SetUp() override { SetUpProgram(QStringLiteral("KQ Löwenzahn"), QStringLiteral(STAGE_RUVOR)); }

    static frame::MathOptions options(int protSave = 0, int proto = 0, int farbtiefe = 2)
    {
        return {.OptFarbtiefe = farbtiefe, .OptProto = proto, .OptProtSave = protSave};
    }

    // nullptr when the start ended the program.
    Form1* start(const QString& command = {}, const frame::MathOptions& o = options())
    {
        return StartWithOptionFile<Form1>(frame::MathOptionBytes(o), command);
    }

    // The child puts these dandelions into the vase, in this order.
    static void fill(Form1* f, std::initializer_list<int> flowers)
    {
        for (int k : flowers)
            MouseDrag(f->Bild[k], f->Vase);
    }

    static std::set<int> offMeadow(Form1* f)
    {
        std::set<int> off;
        for (int k = 1; k <= Flowers; ++k)
            if (f->Bild[k]->isHidden())
                off.insert(k);
        return off;
    }

    static bool showsVase(Form1* f, int n)
    {
        return f->Vase->Picture().cacheKey() == f->Pic(QStringLiteral("Vase%1").arg(n)).cacheKey();
    }

    // No drag runs, the flowers off the meadow are the ones in the vase, and the vase shows
    // its count.
    static void expectSceneShown(Form1* f)
    {
        EXPECT_FALSE(vb::DragActive()) << "the mouse is free";
        EXPECT_EQ(int(offMeadow(f).size()), f->VasenZahl());
        EXPECT_TRUE(showsVase(f, f->VasenZahl())) << f->VasenZahl();
    }
};

}  // namespace kraut
