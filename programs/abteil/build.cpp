/*
 * Builds the three rows of the Abteil build table. Each make function fills an AbteilBuild with
 * the names, the control places in twips, the answer buttons, the flash times, the worksheet
 * places in cm and the factory of its task draw. Abteil6 starts as a copy of Abteil10 and
 * overrides only what differs, so any field it does not set keeps the Abteil10 value. The three
 * public accessors build their row on the first call and return the same object afterwards.
 */
#include "build.h"

namespace abteil {

namespace {

// The names of "Abteil n": window caption, application title, title in the pupil protocol;
// the help id and the picture set ("b1" or "b2").
void name(AbteilBuild& b, int n, int helpId, const QString& pictureSet)
{
    // Only names, help id and picture sets are set here, so makeAbteil6 can call it on a copy of
    // Abteil10 and replace just those fields. The picture set gets 'l' and 'h' appended: "b2"
    // gives "b2l" and "b2h".
    frame::ProgramConfig& c = b.program;
    c.caption = QStringLiteral("KQ Abteil %1 - Anzahlen bestimmen ;   <F6> für Lehrermenü").arg(n);
    c.protocolTitle = QStringLiteral("Abteil %1").arg(n);
    c.helpId = helpId;
    c.heightStep = 270;
    c.fixedLetters = QStringLiteral("A");
    c.pictureSetLow = pictureSet + QLatin1Char('l');
    c.pictureSetHigh = pictureSet + QLatin1Char('h');
    b.title = QStringLiteral("KQ Abteil %1").arg(n);
}

AbteilBuild makeAbteil20()
{
    AbteilBuild b;
    name(b, 20, 5, QStringLiteral("b2"));
    // The second row of answer buttons ends at 6270 twips: the client area holds it.
    b.formSize = {9510, 6390};

    b.buses = 2;
    b.busPicture = QStringLiteral("bus");
    // The two buses sit side by side at the same height; seat k goes into busPlace[bus(k)], so
    // seats 11..20 land in the right bus.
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
    // Values 1..10 form the upper row at y 5280 and values 11..20 the lower row at 5820; the two x
    // lists differ by a few twips.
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

    // Each call of the factory returns a fresh CodeDraw, so a form that loads gets a draw of its
    // own.
    b.makeTasks = [] { return std::make_unique<CodeDraw>(); };
    return b;
}

// One bus of ten seats, two rows of five number buttons.
AbteilBuild makeAbteil10()
{
    AbteilBuild b;
    name(b, 10, 5, QStringLiteral("b1"));
    // formSize holds a client size, so the height 5925 is reduced by the frame height.
    b.formSize = {9150, 5925 - vb::Form::FrameHeightTwips};

    b.buses = 1;
    b.busPicture = QStringLiteral("bus");
    // The second place stays an empty QRect; with buses = 1 Form1 makes no second bus box.
    b.busPlace = {QRect(240, 720, 6030, 3165), QRect()};
    for (int k = 1; k <= 10; ++k)
        b.seats.push_back(k);
    b.geometry = kq::LargeBus;
    b.startText = QRect(120, 120, 8895, 495);
    b.ergebnis = QRect(5160, 4200, 1485, 1320);
    b.marks = QPoint(6960, 960);
    b.neues = QRect(6960, 4800, 1695, 855);
    b.endeKnopf = QRect(6960, 4080, 1695, 615);

    const int left[5] = {240, 1200, 2160, 3120, 4080};
    for (int i = 0; i < 10; ++i)
        b.answers.push_back({i + 1, QRect(left[i % 5], i < 5 ? 4200 : 4920, 855, 615)});
    b.answerFont = 21.75;
    b.highestKey = 9;

    b.times = {{2200, 1500, 800}, 2200};
    b.speedControl = QPoint(6600, 2880);

    b.busPrintLeft = {3.0, 0.0};
    b.numberBelowBus = 6.5;
    b.currentNumber = {7.0, 7.0};
    b.chosenNumber = {7.0, 7.0};
    PrintListLayout& l = b.printList;
    l.width = 7755;
    // The same frame subtraction as formSize turns this height into a client height.
    l.height = 4950 - vb::Form::FrameHeightTwips;
    l.heading = QRect(240, 240, 7335, 375);
    l.headingCentred = false;
    l.slotButton = {QPoint(720, 1200), QPoint(720, 2760), QPoint(4200, 1200), QPoint(4200, 2760)};
    l.slotFrame = {QPoint(1800, 960), QPoint(1800, 2520), QPoint(5280, 960), QPoint(5280, 2520)};
    l.frameSize = QSize(1695, 1095);
    l.ok = QPoint(2640, 4080);

    // The pattern table has static storage, so the span this lambda passes stays valid whenever
    // the factory runs.
    b.makeTasks = [] { return std::make_unique<PatternDraw>(Abteil10Patterns()); };
    return b;
}

// Abteil10 with the six seats of a short bus and the numbers 1 to 6.
AbteilBuild makeAbteil6()
{
    // Whatever is not set below stays as in Abteil10: one bus, LargeBus geometry, answer font,
    // flash times, busPrintLeft, numberBelowBus, chosenNumber and the print list except its frame
    // size.
    AbteilBuild b = makeAbteil10();
    name(b, 6, 4, QStringLiteral("b1"));
    b.formSize = {7590, 6045 - vb::Form::FrameHeightTwips};

    b.busPicture = QStringLiteral("bus6");
    b.busPlace = {QRect(240, 720, 4575, 3165), QRect()};
    // These are the first three columns of both rows: seat 6 has row 1, column 0.
    b.seats = {1, 2, 3, 6, 7, 8};
    b.startText = QRect(240, 120, 7095, 495);
    b.ergebnis = QRect(3360, 4320, 1485, 1320);
    b.marks = QPoint(5280, 960);
    b.neues = QRect(5280, 4920, 1695, 855);
    b.endeKnopf = QRect(5280, 4200, 1695, 615);

    const int left[3] = {240, 1200, 2160};
    b.answers.clear();
    // The list is cleared first so only buttons 1..6 exist; i % 3 gives the column and i < 3 the
    // row.
    for (int i = 0; i < 6; ++i)
        b.answers.push_back({i + 1, QRect(left[i % 3], i < 3 ? 4320 : 5040, 855, 615)});
    // Digit keys above 6 are ignored, and because highestKey is not 9, Form1 turns off the "1"
    // then "0" entry of 10.
    b.highestKey = 6;

    b.speedControl = QPoint(5040, 3000);
    b.currentNumber = {5.0, 5.0};
    b.printList.frameSize = QSize(1215, 1095);

    b.makeTasks = [] { return std::make_unique<PatternDraw>(Abteil6Patterns()); };
    return b;
}

}  // namespace

const AbteilBuild& Abteil20()
{
    // A function-local static is built once on the first call and lives until the program ends, so
    // the references that Form1 and the print list keep stay valid.
    static const AbteilBuild build = makeAbteil20();
    return build;
}

const AbteilBuild& Abteil10()
{
    static const AbteilBuild build = makeAbteil10();
    return build;
}

const AbteilBuild& Abteil6()
{
    static const AbteilBuild build = makeAbteil6();
    return build;
}

}  // namespace abteil
