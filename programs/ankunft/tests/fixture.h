#pragma once
// What the form and print tests of Ankunft share: a fresh program folder from the stage, a
// start with options and a command line, and the check that the scene on the screen shows its
// Tags.
#include "drag.h"
#include "form1.h"
#include "options.h"
#include "ruvorglobal.h"
#include "testkit.h"

#include <QTest>

namespace ankunft {

class AnkunftTest : public testkit::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        frame::ResetGlobals();
        vb::SetAppTitle(QStringLiteral("KQ Ankunft"));
        InstallProgramFolder(QStringLiteral(STAGE_RUVOR));
    }

    void TearDown() override
    {
        vb::EndDrag();
        GuiTest::TearDown();
        frame::ResetGlobals();
    }

    static frame::MathOptions options(int protSave = 0, int proto = 0)
    {
        frame::MathOptions o;
        o.OptFarbtiefe = 2;
        o.OptProtSave = protSave;
        o.OptProto = proto;
        return o;
    }

    // nullptr when the start ended the program.
    Form1* start(const QString& command = {}, const frame::MathOptions& o = options())
    {
        WriteFile(programDir + QStringLiteral("/options.ini"), frame::MathOptionBytes(o));
        vb::SetCommand(command);
        return StartForm<Form1>();
    }

    static bool shows(Form1* f, vb::PictureBox* b, const QString& stem)
    {
        return b->Picture().cacheKey() == f->Pic(stem).cacheKey();
    }

    static int seated(Form1* f)
    {
        int n = 0;
        for (int i = 1; i <= Seats; ++i)
            n += f->Bild[i]->Tag == QLatin1String("6");
        return n;
    }

    // Every seat and place shows the picture, Tag and pointer of its state, and the ten
    // figures are all there.
    static void expectSceneShown(Form1* f)
    {
        const Scene& s = f->TheScene();
        for (int i = 1; i <= Seats; ++i) {
            const bool taken = s.SeatTag(i) == SeatTaken;
            EXPECT_EQ(f->Bild[i]->Tag, taken ? "6" : "5") << "seat " << i;
            EXPECT_TRUE(shows(f, f->Bild[i], QStringLiteral("%1%2").arg(taken ? "M" : "B").arg(i))) << "seat " << i;
        }
        for (int j = 1; j <= Places; ++j) {
            const bool taken = s.PlaceTag(j) == PlaceTaken;
            EXPECT_EQ(f->Männle[j]->Tag, taken ? "1" : "0") << "place " << j;
            EXPECT_TRUE(shows(f, f->Männle[j], taken ? "Mrot" : "Mleer")) << "place " << j;
            EXPECT_EQ(f->Männle[j]->MousePointer, taken ? 99 : 0) << "place " << j;
        }
        EXPECT_EQ(s.Seated() + s.Waiting(), 10);
    }
};

}  // namespace ankunft
