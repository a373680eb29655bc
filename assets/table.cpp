#include "asset.h"
#include "busgeometry.h"
#include "drawings.h"
#include "krautgeometry.h"
#include "readingdata.h"

#include <QHash>

namespace assets {

namespace {

// A seat of the "b1" bus, empty or taken, in both colour sets.
Asset largeBusSeat(const QString &path, DrawFn fn) {
  return drawn(path, kq::LargeBus.seatWidth, kq::LargeBus.seatHeight, fn, Set1);
}

// A dandelion of Kraut's meadow at its own size, in both colour sets.
Asset meadowDandelion(const QString &path, int number, DrawFn fn) {
  const kq::FlowerPlace &f = kq::DandelionPlace[number - 1];
  return drawn(path, f.width, f.height, fn, SetKraut);
}
Asset vase(const QString &path, DrawFn fn) {
  return drawn(path, kq::VaseWidth, kq::VaseHeight, fn, SetKraut);
}

// How a word looks wherever a reading program shows its picture: an emoji, or a drawing where
// no emoji shows the word well. One look a word, so a child meets the same Esel everywhere.
struct WordLook {
  const char *glyph;
  DrawFn draw;
};

const QHash<QString, WordLook> &wordLooks() {
  static const QHash<QString, WordLook> looks = {
      {QStringLiteral("Affe"), {"🐒", nullptr}},
      {QStringLiteral("Ali"), {nullptr, drawAli}},
      {QStringLiteral("Ampel"), {"🚦", nullptr}},
      {QStringLiteral("Ananas"), {"🍍", nullptr}},
      {QStringLiteral("Elefant"), {"🐘", nullptr}},
      {QStringLiteral("Ente"), {"🦆", nullptr}},
      {QStringLiteral("Esel"), {nullptr, drawDonkey}},
      {QStringLiteral("Fahne"), {nullptr, drawFlag}},
      {QStringLiteral("Film"), {"🎞️", nullptr}},
      {QStringLiteral("Fisch"), {"🐟", nullptr}},
      {QStringLiteral("Fuchs"), {"🦊", nullptr}},
      {QStringLiteral("Fuß"), {"🦶🏼", nullptr}},
      {QStringLiteral("Igel"), {"🦔", nullptr}},
      {QStringLiteral("Insel"), {nullptr, drawIsland}}, // no palm: "Palme" is asked too
      {QStringLiteral("Lampe"), {nullptr, drawLamp}},
      {QStringLiteral("Lupe"), {"🔍", nullptr}},
      {QStringLiteral("Mama"), {nullptr, drawMama}},
      {QStringLiteral("Maus"), {"🐭", nullptr}},
      {QStringLiteral("Mofa"), {"🛵", nullptr}},
      {QStringLiteral("Mond"), {"🌙", nullptr}},
      {QStringLiteral("Ofen"), {nullptr, drawStove}},
      {QStringLiteral("Oma"), {"👵", nullptr}},
      {QStringLiteral("Opa"), {"👴", nullptr}},
      {QStringLiteral("Palme"), {"🌴", nullptr}},
      {QStringLiteral("Papa"), {nullptr, drawPapa}},
      {QStringLiteral("Pilz"), {"🍄", nullptr}},
      {QStringLiteral("Schaf"), {"🐑", nullptr}},
      {QStringLiteral("Schal"), {"🧣", nullptr}},
      {QStringLiteral("Schale"), {nullptr, drawBowl}},
      {QStringLiteral("Schere"), {"✂️", nullptr}},
      {QStringLiteral("Schi"), {"🎿", nullptr}},
      {QStringLiteral("Schiff"), {"🚢", nullptr}},
      {QStringLiteral("Schule"), {"🏫", nullptr}},
      {QStringLiteral("See"), {nullptr, drawLake}},
      {QStringLiteral("Segel"), {"⛵", nullptr}},
      {QStringLiteral("Socke"), {"🧦", nullptr}},
      {QStringLiteral("Sofa"), {"🛋️", nullptr}},
      {QStringLiteral("U-Boot"), {nullptr, drawSubmarine}},
      {QStringLiteral("Ufo"), {"🛸", nullptr}},
      {QStringLiteral("Uli"), {nullptr, drawUli}},
      {QStringLiteral("Uhr"), {"🕰️", nullptr}},
  };
  return looks;
}

// A word's look on the white word tile, `size` pixels square, `margin` pixels inside it.
Asset lookOnTile(const QString &path, int size, const QString &word, PictureSet set, int margin) {
  const auto it = wordLooks().constFind(word);
  if (it == wordLooks().cend())
    qFatal("no look for the word %s", qPrintable(word));
  const Asset row = it->glyph ? emoji(path, size, size, QString::fromUtf8(it->glyph), set)
                              : drawn(path, size, size, it->draw, set);
  return onBackdrop(row, drawWordTile, margin);
}

// A word's picture: Lettertor1's sit on 110x110 buttons, Lettertor2's in a 100x100 box.
Asset wordPicture(const QString &path, int size, const QString &word, PictureSet set = Single) {
  return lookOnTile(path, size, word, set, 8);
}

// The reading family's sound pictures: one file a sound code in both picture sets, the thing
// whose word begins with the sound, 150x150 as the picture buttons of the word exercises.
// The thing of each sound code.
QString soundThing(const QString &stem) {
  static const QHash<QString, QString> things = {
      {"a", "Ananas"}, {"e", "Ente"}, {"f", "Fuchs"},  {"i", "Igel"},    {"l", "Lampe"}, {"m", "Mond"},
      {"o", "Ofen"},   {"p", "Palme"}, {"s", "Socke"}, {"sch", "Schere"}, {"u", "Uhr"},
  };
  return things.value(stem);
}

Asset soundPicture(const QString &stem) {
  return lookOnTile(QStringLiteral("Lese/") + stem, 150, soundThing(stem), SetHbm, 16);
}

// The same thing smaller, "<stem>1", in a slot of a built word.
Asset slotSoundPicture(const QString &stem) {
  return lookOnTile(QStringLiteral("Lese/") + stem + QStringLiteral("1"), 92, soundThing(stem), SetHbm, 10);
}

// Words espeak-ng reads wrongly as written, and what it is given instead
// (checked with espeak-ng -v de -q -x).
const QHash<QString, QString> &spellingFixes() {
  static const QHash<QString, QString> fixes = {
      // "e:le:fant" with two long e; German says "Ele-fant" with a schwa.
      {QStringLiteral("Elefant"), QStringLiteral("[[_!,e:l@f'ant]]")},
      // Two stressed words "U" "Boot"; one word stressed on the U.
      {QStringLiteral("U-Boot"), QStringLiteral("Uboot")},
  };
  return fixes;
}

// "<word>.wav" in the reading folder, as the programs name it.
Asset wordSound(const QString &word) {
  return spoken(QStringLiteral("Lese/") + word + QStringLiteral(".wav"),
                spellingFixes().value(word, word));
}

} // namespace

const std::vector<Asset> &assetTable() {
  static const std::vector<Asset> rows = {
      // The package launcher, in the installation folder itself; program pictures are
      // named after the caption's number in its string table.
      drawn("Leitstand.png", 64, 64, drawLauncherIcon),
      drawn("Wortgarten.png", 120, 96, drawReadingFamily),
      drawn("Sprachkoffer.png", 120, 96, drawWordBoxFamily),
      drawn("Zahlgarten.png", 120, 96, drawMathFamily),
      drawn("Programm100.png", 71, 51, drawLettertor1),
      drawn("Programm101.png", 71, 51, drawLettertor2),
      drawn("Programm102.png", 71, 51, drawSoundAndSign),
      drawn("Programm103.png", 71, 51, drawSoundCards),
      drawn("Programm104.png", 71, 51, drawLineTower1),
      drawn("Programm105.png", 71, 51, drawLineTower2),
      drawn("Programm106.png", 71, 51, drawLineTower3),
      drawn("Programm107.png", 71, 51, drawQuill),
      drawn("Programm200.png", 71, 51, drawTileGame),
      drawn("Programm201.png", 71, 51, drawTypingBox),
      drawn("Programm202.png", 71, 51, drawScribbleBook),
      drawn("Programm203.png", 71, 51, drawCraneLetter),
      drawn("Programm204.png", 71, 51, drawCraneSyllable),
      drawn("Programm205.png", 71, 51, drawTrackSearch),
      drawn("Programm206.png", 71, 51, drawPuzzle),
      drawn("Programm207.png", 71, 51, drawMosaic),
      drawn("Programm208.png", 71, 51, drawBeatFinder),
      drawn("Programm300.png", 71, 51, drawDandelions),
      drawn("Programm301.png", 71, 51, drawNutBowl),
      drawn("Programm302.png", 71, 51, drawNutCompare),
      drawn("Programm303.png", 71, 51, drawArrival),
      drawn("Programm304.png", 71, 51, drawCompartment),
      drawn("Programm305.png", 71, 51, drawPlatform),
      drawn("Programm306.png", 71, 51, drawCountingBus),
      drawn("Programm307.png", 71, 51, drawDiceTrack),
      drawn("Bereich6.png", 71, 51, drawRange6),
      drawn("Bereich10.png", 71, 51, drawRange10),
      drawn("Bereich20.png", 71, 51, drawRange20),
      drawn("Zurueck.png", 48, 30, drawBack),
      drawn("Namen.png", 60, 48, drawNames),
      // The exit of the math and reading programs, as large as the exit button allows.
      drawn("Ausgang.png", 113, 40, drawExit),
      drawn("Weiter.png", 72, 64, drawOn),
      copied("Hilfe.html", "help/Hilfe.html"),
      // The delivered names list is empty: the pupils enter their own names.
      copied("Protokoll_2/Namen.ini", "data/Protokoll_2/Namen.ini"),
      // The word box's default options: its programs are not part of the suite, but the
      // launcher and the network options editor read and write this file.
      copied("Wörter/options4.ini", "data/Wörter/options4.ini"),

      // Math programs (Ruvor): the frame's own pictures.
      drawn("Ruvor/ScheibeGruen.png", 32, 32, drawDiscRight),
      drawn("Ruvor/ScheibeRot.png", 32, 32, drawDiscWrong),
      drawn("Ruvor/Ende.png", 96, 34, drawExit),
      drawn("Ruvor/Zahlgarten.png", 64, 64, drawNumberGarden),
      // Rechenzug20: the bus, its seats and the stop (seats sit on the bus picture).
      drawn("Ruvor/bus", 302, 170, drawSmallBus, Set2),
      drawn("Ruvor/B1", 44, 38, drawEmptySeat<1>, Set2),
      drawn("Ruvor/B2", 44, 38, drawEmptySeat<2>, Set2),
      drawn("Ruvor/B3", 44, 38, drawEmptySeat<3>, Set2),
      drawn("Ruvor/B4", 44, 38, drawEmptySeat<4>, Set2),
      drawn("Ruvor/B5", 44, 38, drawEmptySeat<5>, Set2),
      drawn("Ruvor/B6", 44, 38, drawEmptySeat<6>, Set2),
      drawn("Ruvor/B7", 44, 38, drawEmptySeat<7>, Set2),
      drawn("Ruvor/B8", 44, 38, drawEmptySeat<8>, Set2),
      drawn("Ruvor/B9", 44, 38, drawEmptySeat<9>, Set2),
      drawn("Ruvor/B10", 44, 38, drawEmptySeat<10>, Set2),
      drawn("Ruvor/M1", 44, 38, drawTakenSeat<1>, Set2),
      drawn("Ruvor/M2", 44, 38, drawTakenSeat<2>, Set2),
      drawn("Ruvor/M3", 44, 38, drawTakenSeat<3>, Set2),
      drawn("Ruvor/M4", 44, 38, drawTakenSeat<4>, Set2),
      drawn("Ruvor/M5", 44, 38, drawTakenSeat<5>, Set2),
      drawn("Ruvor/M6", 44, 38, drawTakenSeat<6>, Set2),
      drawn("Ruvor/M7", 44, 38, drawTakenSeat<7>, Set2),
      drawn("Ruvor/M8", 44, 38, drawTakenSeat<8>, Set2),
      drawn("Ruvor/M9", 44, 38, drawTakenSeat<9>, Set2),
      drawn("Ruvor/M10", 44, 38, drawTakenSeat<10>, Set2),
      drawn("Ruvor/Mleer", 36, 51, drawStopPlace, Set2),
      drawn("Ruvor/Mrot", 36, 51, drawStopPerson, Set2),
      drawn("Ruvor/MoveMan_High.ico", 32, 32, drawCarriedPerson),
      drawn("Ruvor/MoveMan_Low.ico", 32, 32, drawCarriedPersonLow),
      drawn("Ruvor/Hand.png", 32, 32, drawOpenHand),
      drawn("Ruvor/RichtigMarke.png", 110, 110, drawSolvedMark),
      drawn("Ruvor/FalschMarke.png", 110, 110, drawWrongMark),
      drawn("Ruvor/Neues.png", 97, 49, drawNextTask),
      drawn("Ruvor/Plus.png", 45, 41, drawPlusSign),
      drawn("Ruvor/Minus.png", 45, 41, drawMinusSign),
      drawn("Ruvor/Mrot2.drk", 40, 60, drawPrintPerson),
      drawn("Ruvor/Mminus2.drk", 40, 60, drawPrintPersonGone),
      drawn("Ruvor/Mleer2.drk", 40, 60, drawPrintPlace),
      // Nuss2 and Nuss1: apples, strawberries, oranges and bananas, counted like the pips of a die.
      drawn("Ruvor/Apfel1", 168, 112, drawFruitsOf<Fruit::Apple, 1>, SetNuss),
      drawn("Ruvor/Apfel2", 168, 112, drawFruitsOf<Fruit::Apple, 2>, SetNuss),
      drawn("Ruvor/Apfel3", 168, 112, drawFruitsOf<Fruit::Apple, 3>, SetNuss),
      drawn("Ruvor/Apfel4", 168, 112, drawFruitsOf<Fruit::Apple, 4>, SetNuss),
      drawn("Ruvor/Apfel5", 168, 112, drawFruitsOf<Fruit::Apple, 5>, SetNuss),
      drawn("Ruvor/Apfel6", 168, 112, drawFruitsOf<Fruit::Apple, 6>, SetNuss),
      drawn("Ruvor/Erdb1", 168, 112, drawFruitsOf<Fruit::Strawberry, 1>, SetNuss),
      drawn("Ruvor/Erdb2", 168, 112, drawFruitsOf<Fruit::Strawberry, 2>, SetNuss),
      drawn("Ruvor/Erdb3", 168, 112, drawFruitsOf<Fruit::Strawberry, 3>, SetNuss),
      drawn("Ruvor/Erdb4", 168, 112, drawFruitsOf<Fruit::Strawberry, 4>, SetNuss),
      drawn("Ruvor/Erdb5", 168, 112, drawFruitsOf<Fruit::Strawberry, 5>, SetNuss),
      drawn("Ruvor/Erdb6", 168, 112, drawFruitsOf<Fruit::Strawberry, 6>, SetNuss),
      drawn("Ruvor/Zitrus1", 168, 112, drawFruitsOf<Fruit::Orange, 1>, SetNuss),
      drawn("Ruvor/Zitrus2", 168, 112, drawFruitsOf<Fruit::Orange, 2>, SetNuss),
      drawn("Ruvor/Zitrus3", 168, 112, drawFruitsOf<Fruit::Orange, 3>, SetNuss),
      drawn("Ruvor/Zitrus4", 168, 112, drawFruitsOf<Fruit::Orange, 4>, SetNuss),
      drawn("Ruvor/Zitrus5", 168, 112, drawFruitsOf<Fruit::Orange, 5>, SetNuss),
      drawn("Ruvor/Zitrus6", 168, 112, drawFruitsOf<Fruit::Orange, 6>, SetNuss),
      drawn("Ruvor/Banane2", 168, 112, drawFruitsOf<Fruit::Banana, 2>, SetNuss),
      drawn("Ruvor/Banane3", 168, 112, drawFruitsOf<Fruit::Banana, 3>, SetNuss),
      drawn("Ruvor/Banane4", 168, 112, drawFruitsOf<Fruit::Banana, 4>, SetNuss),
      drawn("Ruvor/Banane5", 168, 112, drawFruitsOf<Fruit::Banana, 5>, SetNuss),
      // The "b1" set: Ankunft's bus, its numbered seats and the platform (also the one-bus
      // scenes of Rechenzug 10 and 6 and Abteil 10 and 6); the seats sit on the bus picture.
      drawn("Ruvor/bus", kq::LargeBus.width, kq::LargeBus.height, drawLargeBus, Set1),
      drawn("Ruvor/bus6", kq::SixSeatBus.width, kq::SixSeatBus.height, drawSixSeatBus, Set1),
      largeBusSeat("Ruvor/B1", drawEmptySeat<1>),
      largeBusSeat("Ruvor/B2", drawEmptySeat<2>),
      largeBusSeat("Ruvor/B3", drawEmptySeat<3>),
      largeBusSeat("Ruvor/B4", drawEmptySeat<4>),
      largeBusSeat("Ruvor/B5", drawEmptySeat<5>),
      largeBusSeat("Ruvor/B6", drawEmptySeat<6>),
      largeBusSeat("Ruvor/B7", drawEmptySeat<7>),
      largeBusSeat("Ruvor/B8", drawEmptySeat<8>),
      largeBusSeat("Ruvor/B9", drawEmptySeat<9>),
      largeBusSeat("Ruvor/B10", drawEmptySeat<10>),
      largeBusSeat("Ruvor/M1", drawTakenSeat<1>),
      largeBusSeat("Ruvor/M2", drawTakenSeat<2>),
      largeBusSeat("Ruvor/M3", drawTakenSeat<3>),
      largeBusSeat("Ruvor/M4", drawTakenSeat<4>),
      largeBusSeat("Ruvor/M5", drawTakenSeat<5>),
      largeBusSeat("Ruvor/M6", drawTakenSeat<6>),
      largeBusSeat("Ruvor/M7", drawTakenSeat<7>),
      largeBusSeat("Ruvor/M8", drawTakenSeat<8>),
      largeBusSeat("Ruvor/M9", drawTakenSeat<9>),
      largeBusSeat("Ruvor/M10", drawTakenSeat<10>),
      drawn("Ruvor/Mleer", 46, 68, drawStopPlace, Set1),
      drawn("Ruvor/Mrot", 46, 68, drawStopPerson, Set1),
      drawn("Ruvor/Mrot.drk", 48, 72, drawPrintPerson),
      // Rechenzug 10 and 6's worksheets: a crossed-out person, an empty place.
      drawn("Ruvor/Mminus.drk", 48, 72, drawPrintPersonGone),
      drawn("Ruvor/Mleer.drk", 48, 72, drawPrintPlace),
      drawn("Ruvor/Fertig.png", 77, 77, drawSmileFertig),
      // The counting programs (Abteil20, Abteil10, Abteil6, Nuss1): the start form's long
      // and quick look, the display times slow, walking and fast.
      drawn("Ruvor/Lang.png", 132, 60, drawLongLook),
      drawn("Ruvor/Kurz.png", 132, 60, drawQuickLook),
      emoji("Ruvor/Langsam.png", 41, 41, QStringLiteral("🐌")),
      emoji("Ruvor/Mittel.png", 41, 41, QStringLiteral("🚶")),
      drawn("Ruvor/Schnell.png", 41, 41, drawRunningHare),
      // Kegeln20 and Kegeln10: ball and goals in both sets, the game's pictures once.
      emoji("Ruvor/ball", 22, 22, QStringLiteral("⚽"), SetKx),
      drawn("Ruvor/Tor_l", 56, 128, drawGoalLeft, SetKx),
      drawn("Ruvor/Tor_r", 56, 128, drawGoalRight, SetKx),
      drawn("Ruvor/wurf.kx", 77, 55, drawDieUnknown),
      drawn("Ruvor/W1.kx", 77, 55, drawDieOf<1>),
      drawn("Ruvor/W2.kx", 77, 55, drawDieOf<2>),
      drawn("Ruvor/W3.kx", 77, 55, drawDieOf<3>),
      drawn("Ruvor/W4.kx", 77, 55, drawDieOf<4>),
      drawn("Ruvor/W5.kx", 77, 55, drawDieOf<5>),
      drawn("Ruvor/W6.kx", 77, 55, drawDieOf<6>),
      drawn("Ruvor/kleer.kx", 66, 55, drawNoCard),
      drawn("Ruvor/kgelb.kx", 66, 55, drawYellowCard),
      drawn("Ruvor/krot.kx", 66, 55, drawRedCard),
      drawn("Ruvor/scream.kx", 66, 55, drawCheering),
      drawn("Ruvor/KegelnRot.png", 22, 33, drawRedChild),
      drawn("Ruvor/KegelnGelb.png", 22, 33, drawYellowChild),
      drawn("Ruvor/KegelnPcRot.png", 43, 33, drawRedRobot),
      drawn("Ruvor/KegelnPcGelb.png", 43, 33, drawYellowRobot),
      // The result form stretches the sides to about twice their size: drawn there at that size.
      drawn("Ruvor/KegelnRotGross.png", 45, 68, drawRedChild),
      drawn("Ruvor/KegelnGelbGross.png", 45, 68, drawYellowChild),
      drawn("Ruvor/KegelnPcRotGross.png", 88, 68, drawRedRobot),
      drawn("Ruvor/KegelnPcGelbGross.png", 88, 68, drawYellowRobot),
      drawn("Ruvor/KegelnPfeil.png", 32, 32, drawUpToTheDie),
      drawn("Ruvor/KegelnStopp.png", 97, 41, drawStopGame),
      drawn("Ruvor/Kegeln2Spieler.png", 97, 41, drawTwoChildren),
      drawn("Ruvor/KegelnComputer.png", 97, 41, drawChildAndRobot),
      drawn("Ruvor/KegelnPlus.png", 41, 41, drawPlusSide),
      drawn("Ruvor/KegelnMinus.png", 41, 41, drawMinusSide),
      drawn("Ruvor/KegelnStart.png", 48, 48, drawStartGame),
      // Bahnsteig10 and Bahnsteig6: children waiting on the grey band, the stop sign, the
      // print figure, the colour buttons and the brush pointers.
      drawn("Ruvor/Mleer", 48, 66, drawPlatformBand, SetBs),
      drawn("Ruvor/Mgrau", 48, 66, drawGreyWaitingChild, SetBs),
      drawn("Ruvor/Mrot", 48, 66, drawRedWaitingChild, SetBs),
      drawn("Ruvor/Mgelb", 48, 66, drawYellowWaitingChild, SetBs),
      drawn("Ruvor/Mgrau.drk", 56, 72, drawPrintChild),
      drawn("Ruvor/Haltestelle.png", 66, 89, drawStopSign),
      drawn("Ruvor/FarbeRot.png", 65, 81, drawRedBrushButton),
      drawn("Ruvor/FarbeGelb.png", 65, 81, drawYellowBrushButton),
      drawn("Ruvor/PinselRot.ico", 32, 32, drawRedBrushPointer),
      drawn("Ruvor/PinselGelb.ico", 32, 32, drawYellowBrushPointer),
      // Kraut: the meadow with eleven dandelions, the vase holding 0 to 6 of them.
      drawn("Ruvor/Wiese", kq::MeadowWidth, kq::MeadowHeight, drawMeadow, SetKraut),
      meadowDandelion("Ruvor/Kr1", 1, drawMeadowDandelionOf<1>),
      meadowDandelion("Ruvor/Kr2", 2, drawMeadowDandelionOf<2>),
      meadowDandelion("Ruvor/Kr3", 3, drawMeadowDandelionOf<3>),
      meadowDandelion("Ruvor/Kr4", 4, drawMeadowDandelionOf<4>),
      meadowDandelion("Ruvor/Kr5", 5, drawMeadowDandelionOf<5>),
      meadowDandelion("Ruvor/Kr6", 6, drawMeadowDandelionOf<6>),
      meadowDandelion("Ruvor/Kr7", 7, drawMeadowDandelionOf<7>),
      meadowDandelion("Ruvor/Kr8", 8, drawMeadowDandelionOf<8>),
      meadowDandelion("Ruvor/Kr9", 9, drawMeadowDandelionOf<9>),
      meadowDandelion("Ruvor/Kr10", 10, drawMeadowDandelionOf<10>),
      meadowDandelion("Ruvor/Kr11", 11, drawMeadowDandelionOf<11>),
      vase("Ruvor/Vase0", drawVaseOf<0>),
      vase("Ruvor/Vase1", drawVaseOf<1>),
      vase("Ruvor/Vase2", drawVaseOf<2>),
      vase("Ruvor/Vase3", drawVaseOf<3>),
      vase("Ruvor/Vase4", drawVaseOf<4>),
      vase("Ruvor/Vase5", drawVaseOf<5>),
      vase("Ruvor/Vase6", drawVaseOf<6>),
      drawn("Ruvor/Kr_high.ico", 32, 32, drawCarriedDandelion),
      drawn("Ruvor/Kr_low.ico", 32, 32, drawCarriedDandelionLow),
      copied("Ruvor/options.ini", "data/Ruvor/options.ini"),
      copied("Ruvor/VadorAdaro.html", "help/VadorAdaro.html"),
      copied("Ruvor/VadorAdaro_Top.html", "help/VadorAdaro.html"),

      // Reading programs (Lese): the frame's own pictures and files.
      drawn("Lese/Wortgarten.png", 64, 64, drawWordGarden),
      drawn("Lese/Ende.png", 96, 34, drawExit),
      drawn("Lese/ScheibeGruen.png", 32, 32, drawHappyFace),
      drawn("Lese/ScheibeRot.png", 32, 32, drawSadFace),
      drawn("Lese/Neues.png", 109, 53, drawNextWord),
      drawn("Lese/Sprache.png", 109, 37, drawSpeaker),
      drawn("Lese/RichtigMarke.png", 110, 110, drawSolvedMark),
      drawn("Lese/FalschMarke.png", 110, 110, drawWrongMark),
      copied("Lese/options.ini", "data/Lese/options.ini"),
      copied("Lese/LeseHilfe.html", "help/LeseHilfe.html"),
      copied("Lese/LeseHilfe_Top.html", "help/LeseHilfe.html"),
      // Lettertor1: letter cards in both picture sets, word pictures, word sounds.
      drawn("Lese/Aa", 127, 127, drawLetterCardOf<1>, SetHbm),
      drawn("Lese/Ea", 127, 127, drawLetterCardOf<2>, SetHbm),
      drawn("Lese/Fa", 127, 127, drawLetterCardOf<3>, SetHbm),
      drawn("Lese/Ia", 127, 127, drawLetterCardOf<4>, SetHbm),
      drawn("Lese/La", 127, 127, drawLetterCardOf<5>, SetHbm),
      drawn("Lese/Ma", 127, 127, drawLetterCardOf<6>, SetHbm),
      drawn("Lese/Oa", 127, 127, drawLetterCardOf<7>, SetHbm),
      drawn("Lese/Pa", 127, 127, drawLetterCardOf<8>, SetHbm),
      drawn("Lese/Sa", 127, 127, drawLetterCardOf<9>, SetHbm),
      drawn("Lese/Scha", 127, 127, drawLetterCardOf<10>, SetHbm),
      drawn("Lese/Ua", 127, 127, drawLetterCardOf<11>, SetHbm),
      wordPicture("Lese/Bild1a.bmm", 104, QStringLiteral("Affe")),
      wordPicture("Lese/Bild2a.bmm", 104, QStringLiteral("Esel")),
      wordPicture("Lese/Bild3a.bmm", 104, QStringLiteral("Fisch")),
      wordPicture("Lese/Bild4a.bmm", 104, QStringLiteral("Insel")),
      wordPicture("Lese/Bild5a.bmm", 104, QStringLiteral("Lampe")),
      wordPicture("Lese/Bild6a.bmm", 104, QStringLiteral("Maus")),
      wordPicture("Lese/Bild7a.bmm", 104, QStringLiteral("Opa")),
      wordPicture("Lese/Bild8a.bmm", 104, QStringLiteral("Palme")),
      wordPicture("Lese/Bild9a.bmm", 104, QStringLiteral("Segel")),
      wordPicture("Lese/Bild10a.bmm", 104, QStringLiteral("Schale")),
      wordPicture("Lese/Bild11a.bmm", 104, QStringLiteral("Uhr")),
      wordPicture("Lese/pict1a.bmm", 104, QStringLiteral("Ampel")),
      wordPicture("Lese/pict2a.bmm", 104, QStringLiteral("Elefant")),
      wordPicture("Lese/pict3a.bmm", 104, QStringLiteral("Fuß")),
      wordPicture("Lese/pict4a.bmm", 104, QStringLiteral("Igel")),
      wordPicture("Lese/pict5a.bmm", 104, QStringLiteral("Lupe")),
      wordPicture("Lese/pict6a.bmm", 104, QStringLiteral("Mofa")),
      wordPicture("Lese/pict7a.bmm", 104, QStringLiteral("Ofen")),
      wordPicture("Lese/pict8a.bmm", 104, QStringLiteral("Pilz")),
      wordPicture("Lese/pict9a.bmm", 104, QStringLiteral("See")),
      wordPicture("Lese/pict10a.bmm", 104, QStringLiteral("Schere")),
      wordPicture("Lese/pict11a.bmm", 104, QStringLiteral("U-Boot")),
      wordSound(QStringLiteral("Affe")),
      wordSound(QStringLiteral("Esel")),
      wordSound(QStringLiteral("Fisch")),
      wordSound(QStringLiteral("Insel")),
      wordSound(QStringLiteral("Lampe")),
      wordSound(QStringLiteral("Maus")),
      wordSound(QStringLiteral("Opa")),
      wordSound(QStringLiteral("Palme")),
      wordSound(QStringLiteral("Segel")),
      wordSound(QStringLiteral("Schale")),
      wordSound(QStringLiteral("Uhr")),
      wordSound(QStringLiteral("Ampel")),
      wordSound(QStringLiteral("Elefant")),
      wordSound(QStringLiteral("Fuß")),
      wordSound(QStringLiteral("Igel")),
      wordSound(QStringLiteral("Lupe")),
      wordSound(QStringLiteral("Mofa")),
      wordSound(QStringLiteral("Ofen")),
      wordSound(QStringLiteral("Pilz")),
      wordSound(QStringLiteral("See")),
      wordSound(QStringLiteral("Schere")),
      wordSound(QStringLiteral("U-Boot")),
      // Right and wrong marks of the reading exercises at the size of Lettertor2's.
      drawn("Lese/Sonne83.png", 83, 83, drawSunMark),
      drawn("Lese/Regenwolke83.png", 83, 83, drawRainCloudMark),
      // ... and at the size of the writing exercises'.
      drawn("Lese/Sonne.png", 110, 110, drawSunMark),
      drawn("Lese/Wolke.png", 110, 110, drawRainCloudMark),
      // Lettertor2: word pictures in one set for both picture sets; the cards are Lettertor1's.
      wordPicture("Lese/Image1a.bmm", 100, QStringLiteral("Ampel")),
      wordPicture("Lese/Image2a.bmm", 100, QStringLiteral("Affe")),
      wordPicture("Lese/Image3a.bmm", 100, QStringLiteral("Esel")),
      wordPicture("Lese/Image4a.bmm", 100, QStringLiteral("Elefant")),
      wordPicture("Lese/Image5a.bmm", 100, QStringLiteral("Fuß")),
      wordPicture("Lese/Image6a.bmm", 100, QStringLiteral("Fahne")),
      wordPicture("Lese/Image7a.bmm", 100, QStringLiteral("Lampe")),
      wordPicture("Lese/Image8a.bmm", 100, QStringLiteral("Lupe")),
      wordPicture("Lese/Image9a.bmm", 100, QStringLiteral("Mama")),
      wordPicture("Lese/Image10a.bmm", 100, QStringLiteral("Mofa")),
      wordPicture("Lese/Image11a.bmm", 100, QStringLiteral("Ofen")),
      wordPicture("Lese/Image12a.bmm", 100, QStringLiteral("Oma")),
      wordPicture("Lese/Image13a.bmm", 100, QStringLiteral("Segel")),
      wordPicture("Lese/Image14a.bmm", 100, QStringLiteral("Sofa")),
      wordPicture("Lese/Image15a.bmm", 100, QStringLiteral("Schere")),
      wordPicture("Lese/Image16a.bmm", 100, QStringLiteral("Schule")),
      wordPicture("Lese/Image17a.bmm", 100, QStringLiteral("Ufo")),
      wordPicture("Lese/Image18a.bmm", 100, QStringLiteral("Pilz")),
      wordPicture("Lese/Image19a.bmm", 100, QStringLiteral("Papa")),

      // Sound pictures, shared by every reading program that shows the sounds of a word:
      // a thing whose word begins with the sound, never a letter.
      drawn("Lese/blank", 150, 150, drawWordTile, SetHbm),      // empty position
      drawn("Lese/notknow", 150, 150, drawQuestionTile, SetHbm), // not revealed yet
      soundPicture("a"),
      soundPicture("e"),
      soundPicture("f"),
      soundPicture("i"),
      soundPicture("l"),
      soundPicture("m"),
      soundPicture("o"),
      soundPicture("p"),
      soundPicture("s"),
      soundPicture("sch"),
      soundPicture("u"),
      // School-print a and l for the letters of a word: framed on a letter field, and
      // alone for letter buttons (white lets the button show through).
      drawn("Lese/Schrift_a_150x89.png", 150, 89, drawSchoolAField),
      drawn("Lese/Schrift_l_150x89.png", 150, 89, drawSchoolLField),
      drawn("Lese/Schrift_a_32x47.png", 32, 47, drawSchoolA),
      drawn("Lese/Schrift_l_20x46.png", 20, 46, drawSchoolL),
      // Zeilenturm1: the chooser's exercise buttons, the exercises' buttons, the word lists.
      drawn("Lese/Bildwort.png", 481, 177, drawChooseBildwort),
      drawn("Lese/Wortbild.png", 481, 177, drawChooseWortbild),
      drawn("Lese/Hauptmenue.png", 34, 34, drawMainMenuSign),
      drawn("Lese/WeiterPfeil.png", 96, 34, drawNextArrow),
      drawn("Lese/StopEnde.png", 90, 48, drawStopEnd),
      written("Lese/wortlst.kq1", deliveredWordList),
      written("Lese/wortlst.b_", deliveredWordList),
      // Zeilenturm2: the sound pictures in the slots of the built word.
      drawn("Lese/blank1", 92, 92, drawWordTile, SetHbm),
      slotSoundPicture("a"),
      slotSoundPicture("e"),
      slotSoundPicture("f"),
      slotSoundPicture("i"),
      slotSoundPicture("l"),
      slotSoundPicture("m"),
      slotSoundPicture("o"),
      slotSoundPicture("p"),
      slotSoundPicture("s"),
      slotSoundPicture("sch"),
      slotSoundPicture("u"),
      // The twenty words built from their sounds: word pictures in both sets, the speaker
      // of their speaker buttons, and the sounds of the words not spoken above.
      drawn("Lese/Lautsprecher30.png", 30, 30, drawSpeakerIcon),
      wordPicture("Lese/bild1", 100, QStringLiteral("Schaf"), SetHbm),
      wordPicture("Lese/bild2", 100, QStringLiteral("Oma"), SetHbm),
      wordPicture("Lese/bild3", 100, QStringLiteral("Opa"), SetHbm),
      wordPicture("Lese/bild4", 100, QStringLiteral("Maus"), SetHbm),
      wordPicture("Lese/bild5", 100, QStringLiteral("Lupe"), SetHbm),
      wordPicture("Lese/bild6", 100, QStringLiteral("Schule"), SetHbm),
      wordPicture("Lese/bild7", 100, QStringLiteral("Fisch"), SetHbm),
      wordPicture("Lese/bild8", 100, QStringLiteral("Affe"), SetHbm),
      wordPicture("Lese/bild9", 100, QStringLiteral("Schiff"), SetHbm),
      wordPicture("Lese/bild10", 100, QStringLiteral("Film"), SetHbm),
      wordPicture("Lese/bild11", 100, QStringLiteral("Mama"), SetHbm),
      wordPicture("Lese/bild12", 100, QStringLiteral("Papa"), SetHbm),
      wordPicture("Lese/bild13", 100, QStringLiteral("Sofa"), SetHbm),
      wordPicture("Lese/bild14", 100, QStringLiteral("Mofa"), SetHbm),
      wordPicture("Lese/bild15", 100, QStringLiteral("Schale"), SetHbm),
      wordPicture("Lese/bild16", 100, QStringLiteral("Schal"), SetHbm),
      wordPicture("Lese/bild17", 100, QStringLiteral("Esel"), SetHbm),
      wordPicture("Lese/bild18", 100, QStringLiteral("Schi"), SetHbm),
      wordPicture("Lese/bild19", 100, QStringLiteral("Ali"), SetHbm),
      wordPicture("Lese/bild20", 100, QStringLiteral("Uli"), SetHbm),
      wordSound(QStringLiteral("Schaf")),
      wordSound(QStringLiteral("Oma")),
      wordSound(QStringLiteral("Schule")),
      wordSound(QStringLiteral("Schiff")),
      wordSound(QStringLiteral("Film")),
      wordSound(QStringLiteral("Mama")),
      wordSound(QStringLiteral("Papa")),
      wordSound(QStringLiteral("Sofa")),
      wordSound(QStringLiteral("Schal")),
      wordSound(QStringLiteral("Schi")),
      wordSound(QStringLiteral("Ali")),
      wordSound(QStringLiteral("Uli")),
      // Federkiel: the letter keys' mouths, high (10x) and low (20x) set, the eraser, the
      // mouths of A and L above their letter pair, the glyphs at the writing line's size
      // and the words no other program shows.
      drawn("Lese/Federkiel_101.png", 60, 60, drawMouthOf<0>),
      drawn("Lese/Federkiel_102.png", 60, 60, drawMouthOf<1>),
      drawn("Lese/Federkiel_103.png", 60, 60, drawMouthOf<2>),
      drawn("Lese/Federkiel_104.png", 60, 60, drawMouthOf<3>),
      drawn("Lese/Federkiel_105.png", 60, 60, drawMouthOf<4>),
      drawn("Lese/Federkiel_106.png", 60, 60, drawMouthOf<5>),
      drawn("Lese/Federkiel_107.png", 60, 60, drawMouthOf<6>),
      drawn("Lese/Federkiel_108.png", 60, 60, drawMouthOf<7>),
      drawn("Lese/Federkiel_109.png", 60, 60, drawMouthOf<8>),
      drawn("Lese/Federkiel_110.png", 60, 60, drawMouthOf<9>),
      drawn("Lese/Federkiel_111.png", 60, 60, drawMouthOf<10>),
      drawn("Lese/Federkiel_120.png", 126, 60, drawEraser),
      drawn("Lese/Federkiel_201.png", 60, 60, drawMouthOf<0>),
      drawn("Lese/Federkiel_202.png", 60, 60, drawMouthOf<1>),
      drawn("Lese/Federkiel_203.png", 60, 60, drawMouthOf<2>),
      drawn("Lese/Federkiel_204.png", 60, 60, drawMouthOf<3>),
      drawn("Lese/Federkiel_205.png", 60, 60, drawMouthOf<4>),
      drawn("Lese/Federkiel_206.png", 60, 60, drawMouthOf<5>),
      drawn("Lese/Federkiel_207.png", 60, 60, drawMouthOf<6>),
      drawn("Lese/Federkiel_208.png", 60, 60, drawMouthOf<7>),
      drawn("Lese/Federkiel_209.png", 60, 60, drawMouthOf<8>),
      drawn("Lese/Federkiel_210.png", 60, 60, drawMouthOf<9>),
      drawn("Lese/Federkiel_211.png", 60, 60, drawMouthOf<10>),
      drawn("Lese/Federkiel_220.png", 126, 60, drawEraser),
      drawn("Lese/Federkiel_301.png", 60, 95, drawMouthWithPairOf<0>),
      drawn("Lese/Federkiel_302.png", 60, 95, drawMouthWithPairOf<4>),
      drawn("Lese/Federkiel_401.png", 60, 95, drawMouthWithPairOf<0>),
      drawn("Lese/Federkiel_402.png", 60, 95, drawMouthWithPairOf<4>),
      drawn("Lese/Schrift_a_38x61.png", 38, 61, drawLineSchoolA),
      drawn("Lese/Schrift_l_21x60.png", 21, 60, drawLineSchoolL),
      wordPicture("Lese/Kielbild1", 100, QStringLiteral("Lampe"), SetHbm),
      wordPicture("Lese/Kielbild2", 100, QStringLiteral("Palme"), SetHbm),
      wordPicture("Lese/Kielbild3", 100, QStringLiteral("Ampel"), SetHbm),
      // Zeilenturm3: the glyphs of the built word on its grey strip.
      drawn("Lese/Zeilenturm3_101.png", 29, 56, drawStripSchoolA),
      drawn("Lese/Zeilenturm3_102.png", 16, 56, drawStripSchoolL),
  };
  return rows;
}

} // namespace assets
