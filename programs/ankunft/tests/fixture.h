#pragma once
// What the form and print tests of Ankunft share: a fresh program folder from the stage, a
// start with options and a command line, and the check that the scene on the screen shows its
// Tags.
#include "drag.h"
#include "form1.h"
#include "mathprogramtest.h"
#include "options.h"
#include "ruvorglobal.h"

#include <QTest>

namespace ankunft {

class AnkunftTest : public frametest::MathProgramTest {
protected:
    void SetUp() override { SetUpProgram(QStringLiteral("KQ Ankunft"), QStringLiteral(STAGE_RUVOR)); }

    static frame::MathOptions options(int protSave = 0, int proto = 0)
    {
        return {.OptFarbtiefe = 2, .OptProto = proto, .OptProtSave = protSave};
    }

    // nullptr when the start ended the program.
    Form1* start(const QString& command = {}, const frame::MathOptions& o = options())
    {
        return StartWithOptionFile<Form1>(frame::MathOptionBytes(o), command);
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
