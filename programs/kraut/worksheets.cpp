// Kraut's one worksheet page: the meadow with all eleven dandelions at their places, and the
// seven vases holding 0 to 6 dandelions, each with its number below it. The page is the same
// whatever the child is doing; the vases are always the high-colour files.
#include "form1.h"

#include "krautgeometry.h"
#include "picture.h"
#include "printer.h"
#include "printrun.h"
#include "qualitaet.h"

namespace kraut {

namespace {

const QString kAlleCaption = QStringLiteral("Wiese + alle Vasenbilder");

constexpr double MeadowLeft = 2.0;
constexpr double MeadowTop = 2.0;

struct Spot {
    double x;
    double y;
};

// Vase n's top-left corner: vase 0 beside the meadow, then two rows of three.
constexpr Spot VaseAt[VaseFull + 1] = {{14.5, 3.5}, {2.0, 11.0}, {7.5, 11.0}, {13.0, 11.0},
                                       {2.0, 20.0}, {7.5, 20.0}, {13.0, 20.0}};
// The number below its vase.
constexpr double NumberRight = 1.3;
constexpr double NumberDown = 4.0;

// Positions are worked out in double and handed over in single precision.
void paint(const QPixmap& picture, double x, double y)
{
    vb::Printer().PaintPicture(picture, static_cast<float>(x), static_cast<float>(y));
}

}  // namespace

void Form1::Drucken_Click()
{
    endDrag();
    // One page, always the same: the current task is not offered.
    if (!frame::AskPrintAllOnly(*this, kAlleCaption))
        return;

    frame::PrintRun run;
    run.pages = [this] { printPage(); };
    frame::RunPrint(*this, run);
}

void Form1::printPage()
{
    vb::PrinterObject& P = vb::Printer();
    P.SetFontName(QStringLiteral("Arial"));
    P.SetFontSize(33);
    P.SetFontBold(true);

    paint(Wiese->Picture(), MeadowLeft, MeadowTop);
    // Every dandelion at its home place, also those in the vase on the screen.
    for (int k = 1; k <= Flowers; ++k) {
        const kq::FlowerPlace& place = kq::DandelionPlace[k - 1];
        paint(Bild[k]->Picture(), MeadowLeft + kq::CmPerScreenPixel * place.left,
              MeadowTop + kq::CmPerScreenPixel * place.top);
    }
    for (int n = 0; n <= VaseFull; ++n) {
        BilTmp->SetPicture(vb::LoadNamedPicture(QStringLiteral("vase%1.krh").arg(n)));
        paint(BilTmp->Picture(), VaseAt[n].x, VaseAt[n].y);
        P.SetCurrentX(static_cast<float>(VaseAt[n].x + NumberRight));
        P.SetCurrentY(static_cast<float>(VaseAt[n].y + NumberDown));
        P.Print(QString::number(n));
    }
}

}  // namespace kraut
