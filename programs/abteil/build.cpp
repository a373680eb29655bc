#include "build.h"

namespace abteil {

namespace {

AbteilBuild makeAbteil20()
{
    AbteilBuild b;
    frame::ProgramConfig& c = b.program;
    c.caption = QStringLiteral("KQ Abteil 20 - Anzahlen bestimmen ;   <F6> für Lehrermenü");
    c.protocolTitle = QStringLiteral("Abteil 20");
    c.helpId = 5;
    c.heightStep = 270;
    c.fixedLetters = QStringLiteral("A");
    c.pictureSetLow = QStringLiteral("b2l");
    c.pictureSetHigh = QStringLiteral("b2h");
    b.title = QStringLiteral("KQ Abteil 20");
    // The second row of answer buttons ends at 6270 twips: the client area holds it.
    b.formSize = {9510, 6390};

    b.buses = 2;
    b.busPicture = QStringLiteral("bus");
    b.busPlace = {QRect(233, 720, 4530, 2550), QRect(4748, 720, 4530, 2550)};
    for (int k = 1; k <= 20; ++k)
        b.seats.push_back(k);
    b.geometry = kq::SmallBus;
    b.startText = QRect(120, 120, 9270, 495);
    b.ergebnis = QRect(2640, 3480, 1485, 1320);
    b.marks = QPoint(240, 3360);
    b.neues = QRect(7560, 4200, 1575, 855);
    b.endeKnopf = QRect(7560, 3480, 1575, 615);

    const int upper[10] = {120, 1053, 1986, 2919, 3852, 4785, 5718, 6651, 7584, 8520};
    const int lower[10] = {120, 1050, 1980, 2925, 3855, 4785, 5715, 6645, 7590, 8520};
    for (int i = 0; i < 10; ++i)
        b.answers.push_back({i + 1, QRect(upper[i], 5280, 855, 450)});
    for (int i = 0; i < 10; ++i)
        b.answers.push_back({i + 11, QRect(lower[i], 5820, 855, 450)});
    b.answerFont = 18;
    b.highestKey = 9;

    b.times = {{3000, 2100, 1200}, 4000};
    b.speedControl = QPoint(5040, 3840);

    b.busPrintLeft = {2.0, 10.0};
    b.numberBelowBus = 4.5;
    b.currentNumber = {8.7, 8.0};
    b.chosenNumber = {8.7, 8.0};
    PrintListLayout& l = b.printList;
    l.width = 9480;
    l.height = 4680;
    l.heading = QRect(1080, 240, 7335, 375);
    l.headingCentred = true;
    l.slotButton = {QPoint(240, 1200), QPoint(240, 2760), QPoint(4920, 1200), QPoint(4920, 2760)};
    l.slotFrame = {QPoint(1320, 960), QPoint(1320, 2520), QPoint(6000, 960), QPoint(6000, 2520)};
    l.frameSize = QSize(3135, 1095);
    l.ok = QPoint(3600, 4080);

    b.makeTasks = [] { return std::make_unique<CodeDraw>(); };
    return b;
}

}  // namespace

const AbteilBuild& Abteil20()
{
    static const AbteilBuild build = makeAbteil20();
    return build;
}

}  // namespace abteil
