// Pictures drawn with QPainter. Each function draws into the size it is given;
// the design box named beside it is the size the table asks for today.
#pragma once

#include <QSize>

class QPainter;

namespace assets {

// Results form marks.
void drawDiscRight(QPainter &p, QSize s); // 32x32 green disc, white tick
void drawDiscWrong(QPainter &p, QSize s); // 32x32 red disc, white cross

// Exit button picture: open door, someone walking out, "Ende".
void drawExit(QPainter &p, QSize s); // 96x34

// Icon of the math family: number flowers in a garden.
void drawNumberGarden(QPainter &p, QSize s); // 64x64

// A yellow bus seen from the side; its ten windows hold the seat pictures where
// busgeometry.h places them.
void drawSmallBus(QPainter &p, QSize s); // 302x170, the "b2" bus (kq::SmallBus)
void drawLargeBus(QPainter &p, QSize s); // 402x211, the "b1" bus (kq::LargeBus)
void drawSixSeatBus(QPainter &p, QSize s); // 275x211, the "b1" bus of six seats (kq::SixSeatBus)

// One seat of the bus with its number; taken: someone in red sits on it.
void drawSeat(QPainter &p, QSize s, int number, bool taken); // 44x38 (60x52), opaque
// The table takes plain function pointers, so each seat number gets its own.
template <int Number> void drawEmptySeat(QPainter &p, QSize s) { drawSeat(p, s, Number, false); }
template <int Number> void drawTakenSeat(QPainter &p, QSize s) { drawSeat(p, s, Number, true); }

// The bus stop: a marked place on the ground, empty or with someone in red on it.
void drawStopPlace(QPainter &p, QSize s);    // 36x51
void drawStopPerson(QPainter &p, QSize s);   // 36x51
// The cursor while a person is carried: arms up, as if lifted.
void drawCarriedPerson(QPainter &p, QSize s);    // 32x32
void drawCarriedPersonLow(QPainter &p, QSize s); // same, hard edges and flat colours
// The cursor over someone who can be picked up: an open white hand.
void drawOpenHand(QPainter &p, QSize s); // 32x32

void drawSolvedMark(QPainter &p, QSize s); // 110x110 green ring, green tick
void drawWrongMark(QPainter &p, QSize s);  // 110x110 red ring, red cross
void drawNextTask(QPainter &p, QSize s);   // 97x49 small bus and a green arrow to the right
void drawPlusSign(QPainter &p, QSize s);   // 45x41
void drawMinusSign(QPainter &p, QSize s);  // 45x41

// The counting programs' start form (abteildrawings.cpp): the bus with a wide-open eye for
// the long look, with a flash of lightning for the quick one.
void drawLongLook(QPainter &p, QSize s);  // 132x60
void drawQuickLook(QPainter &p, QSize s); // 132x60
// The fastest display time: a hare with speed lines behind it.
void drawRunningHare(QPainter &p, QSize s); // 41x41

// Black on white for printed worksheets.
void drawPrintPerson(QPainter &p, QSize s);        // 40x60
void drawPrintPersonGone(QPainter &p, QSize s);    // 40x60 crossed out
void drawPrintPlace(QPainter &p, QSize s);         // 40x60

// Nuss programs (fruitdrawings.cpp): 1..6 fruits of one kind on a white card with a grey
// edge, laid out like the pips of a die, every fruit of the same size.
enum class Fruit { Apple, Strawberry, Orange, Banana };
void drawFruits(QPainter &p, QSize s, Fruit fruit, int count); // 168x112
template <Fruit Kind, int Count> void drawFruitsOf(QPainter &p, QSize s) { drawFruits(p, s, Kind, Count); }
// Ankunft (ankunftdrawings.cpp): the check button, a smiling face above the word "fertig".
void drawSmileFertig(QPainter &p, QSize s); // 77x77
// Kraut (krautdrawings.cpp): the meadow, dandelion 1..11 at its size of krautgeometry.h, the
// vase holding 0..6 dandelions, the carried dandelion as a cursor.
void drawMeadow(QPainter &p, QSize s); // 402x262
void drawMeadowDandelion(QPainter &p, QSize s, int number);
template <int Number> void drawMeadowDandelionOf(QPainter &p, QSize s) { drawMeadowDandelion(p, s, Number); }
void drawVase(QPainter &p, QSize s, int count); // 122x122
template <int Count> void drawVaseOf(QPainter &p, QSize s) { drawVase(p, s, Count); }
void drawCarriedDandelion(QPainter &p, QSize s);    // 32x32
void drawCarriedDandelionLow(QPainter &p, QSize s); // same, hard edges

// Bahnsteig (bahnsteigdrawings.cpp): the places on the grey platform band, 48x66 each.
void drawPlatformBand(QPainter &p, QSize s);       // no one waiting
void drawGreyWaitingChild(QPainter &p, QSize s);   // a waiting child not painted yet
void drawRedWaitingChild(QPainter &p, QSize s);    // the same child painted red
void drawYellowWaitingChild(QPainter &p, QSize s); // and yellow
void drawPrintChild(QPainter &p, QSize s);         // 56x72 grey on white, soles on the bottom edge
// 66x89 the stop sign (green "H" on a yellow disc) with a bus plate, its post at x 29.5..38.5.
void drawStopSign(QPainter &p, QSize s);
// 65x81 colour buttons: a brush over a blob of its paint.
void drawRedBrushButton(QPainter &p, QSize s);
void drawYellowBrushButton(QPainter &p, QSize s);
// 32x32 pointers: the brush with red or yellow bristles, its tip at kq::BrushTip (brushgeometry.h).
void drawRedBrushPointer(QPainter &p, QSize s);
void drawYellowBrushPointer(QPainter &p, QSize s);

// Reading family (Lese).

// Icon of the reading family: letter flowers growing from an open book.
void drawWordGarden(QPainter &p, QSize s); // 64x64

// Results form marks: a smiling green and a frowning red face.
void drawHappyFace(QPainter &p, QSize s); // 32x32
void drawSadFace(QPainter &p, QSize s);   // 32x32

void drawNextWord(QPainter &p, QSize s); // 109x53 open book and a green arrow to the right
void drawSpeaker(QPainter &p, QSize s);  // 109x37 loudspeaker with sound waves
// The speaker alone, square, for small speaker buttons.
void drawSpeakerIcon(QPainter &p, QSize s); // 30x30

// Right and wrong marks of the reading exercises: a smiling yellow sun on light blue in a
// green frame, a grey rain cloud on blue in a red frame.
void drawSunMark(QPainter &p, QSize s);       // 110x110
void drawRainCloudMark(QPainter &p, QSize s); // 110x110
// Fahne: a flag of two stripes waving on its pole, no country's flag.
void drawFlag(QPainter &p, QSize s); // 88x88
// Mama and Papa: a mother with her daughter, a father with his son.
void drawMama(QPainter &p, QSize s); // 88x88
void drawPapa(QPainter &p, QSize s); // 88x88
// Ali and Uli: two children a child tells apart at a glance (the word sound gives the name).
void drawAli(QPainter &p, QSize s); // 88x88
void drawUli(QPainter &p, QSize s); // 88x88

// Lettertor1 letter cards: capital and small letter on a card, vowels with a red border.
// Number 1..11 is the letter's place in A, E, F, I, L, M, O, P, S, Sch, U.
void drawLetterCard(QPainter &p, QSize s, int number); // 127x127
template <int Number> void drawLetterCardOf(QPainter &p, QSize s) { drawLetterCard(p, s, Number); }

// Backdrop of the word and sound pictures: a white tile with a thin rounded border; alone it
// is the sound picture of an empty position.
void drawWordTile(QPainter &p, QSize s); // 104x104, 150x150
// Word pictures no emoji shows well, drawn on a transparent ground inside the tile.
void drawDonkey(QPainter &p, QSize s);    // 88x88 grey donkey with long ears, side view
void drawLamp(QPainter &p, QSize s);      // 88x88 table lamp, lit
void drawBowl(QPainter &p, QSize s);      // 88x88 empty bowl
void drawStove(QPainter &p, QSize s);     // 88x88 wood stove with fire behind its door
void drawLake(QPainter &p, QSize s);      // 88x88 lake between shores, reeds in front
void drawIsland(QPainter &p, QSize s);    // 88x88 island in the open sea, no palm on it
void drawSubmarine(QPainter &p, QSize s); // 88x88 yellow submarine under water

// The dice game Kegeln (kegelndrawings.cpp).

// The goals at the ends of the track, net towards the outside.
void drawGoalLeft(QPainter &p, QSize s);  // 56x128
void drawGoalRight(QPainter &p, QSize s); // 56x128
// The die on white: before the roll a "?", then the face with its pips.
void drawDieUnknown(QPainter &p, QSize s);          // 77x55
void drawDie(QPainter &p, QSize s, int pips);       // 77x55
template <int Pips> void drawDieOf(QPainter &p, QSize s) { drawDie(p, s, Pips); }
// The card place on white: empty, a yellow or red referee's card, a cheering face after a goal.
void drawNoCard(QPainter &p, QSize s);     // 66x55
void drawYellowCard(QPainter &p, QSize s); // 66x55
void drawRedCard(QPainter &p, QSize s);    // 66x55
void drawCheering(QPainter &p, QSize s);   // 66x55
// The sides: a child in red or yellow, the robot with a red or yellow body.
void drawRedChild(QPainter &p, QSize s);    // 22x33
void drawYellowChild(QPainter &p, QSize s); // 22x33
void drawRedRobot(QPainter &p, QSize s);    // 43x33
void drawYellowRobot(QPainter &p, QSize s); // 43x33
void drawUpToTheDie(QPainter &p, QSize s);  // 32x32 orange arrow pointing up
void drawStopGame(QPainter &p, QSize s);    // 97x41 stop sign and "Stopp"
// Start menu: two children; a child and the robot; the child's side as a red "+" or a yellow
// "-"; start (a green play button).
void drawTwoChildren(QPainter &p, QSize s);   // 97x41
void drawChildAndRobot(QPainter &p, QSize s); // 97x41
void drawPlusSide(QPainter &p, QSize s);      // 41x41
void drawMinusSide(QPainter &p, QSize s);     // 41x41
void drawStartGame(QPainter &p, QSize s);     // 48x48

// Sounds of a word, shared by the reading programs (soundpicturedrawings.cpp).

void drawQuestionTile(QPainter &p, QSize s); // 150x150 the tile with a big question mark
// School-print letters in black, one bit a pixel, as tall and heavy as the bold Arial letters
// beside them and on their baseline: on white for the letter buttons (48 points) ...
void drawSchoolA(QPainter &p, QSize s); // 32x47
void drawSchoolL(QPainter &p, QSize s); // 20x46
// ... for Federkiel's writing line (48 points, set from the top of the line's labels) ...
void drawLineSchoolA(QPainter &p, QSize s); // 38x61
void drawLineSchoolL(QPainter &p, QSize s); // 21x60
// ... for Zeilenturm1's framed letter fields (53.25 points, centred) ...
void drawSchoolAField(QPainter &p, QSize s); // 150x89
void drawSchoolLField(QPainter &p, QSize s); // 150x89
// ... and on the light grey of Zeilenturm3's strip (36 points, set from the labels' top).
void drawStripSchoolA(QPainter &p, QSize s); // 29x56
void drawStripSchoolL(QPainter &p, QSize s); // 16x56

// Zeilenturm1 (zeilenturm1drawings.cpp).

// Chooser buttons: the sound tiles of "Mama", an arrow and the word, and the other way round.
void drawChooseBildwort(QPainter &p, QSize s); // 481x177
void drawChooseWortbild(QPainter &p, QSize s); // 481x177
void drawMainMenuSign(QPainter &p, QSize s);   // 34x34 yellow diamond sign, black arrow left
void drawNextArrow(QPainter &p, QSize s);      // 96x34 black arrow to the right
void drawStopEnd(QPainter &p, QSize s);        // 90x48 red stop sign beside "ENDE"

// Federkiel (federkieldrawings.cpp).

// The mouth saying the sound of letter key 0..10 (A, E, F, I, L, M, O, P, S, Sch, U) on the
// lower half of a face; for A and L also above their letter pair, the small one in school print.
void drawMouth(QPainter &p, QSize s, int key);         // 60x60
void drawMouthWithPair(QPainter &p, QSize s, int key); // 60x95
template <int Key> void drawMouthOf(QPainter &p, QSize s) { drawMouth(p, s, Key); }
template <int Key> void drawMouthWithPairOf(QPainter &p, QSize s) { drawMouthWithPair(p, s, Key); }
void drawEraser(QPainter &p, QSize s); // 126x60 eraser over a pencil-written word

// Package launcher (launcherdrawings.cpp).

void drawLauncherIcon(QPainter &p, QSize s);  // 64x64 letter flower, suitcase, number flower
// Family buttons: the families' icons made wide, and the word box's open suitcase.
void drawReadingFamily(QPainter &p, QSize s); // 120x96
void drawWordBoxFamily(QPainter &p, QSize s); // 120x96
void drawMathFamily(QPainter &p, QSize s);    // 120x96

// Program buttons, 71x51 each.
void drawLettertor1(QPainter &p, QSize s);    // gate, card "A", monkey
void drawLettertor2(QPainter &p, QSize s);    // gate, card "Fi", fish
void drawSoundAndSign(QPainter &p, QSize s);  // mouth card = letter card "a"
void drawSoundCards(QPainter &p, QSize s);    // an eye over three mouth cards
void drawLineTower1(QPainter &p, QSize s);    // tower of word lines, a mouse
void drawLineTower2(QPainter &p, QSize s);    // tower of mouth blocks, a fish
void drawLineTower3(QPainter &p, QSize s);    // tower of the letters O P A, a grandpa
void drawQuill(QPainter &p, QSize s);         // quill writing "Abc"
void drawTileGame(QPainter &p, QSize s);      // six letter tiles
void drawTypingBox(QPainter &p, QSize s);     // keyboard under a typed word
void drawScribbleBook(QPainter &p, QSize s);  // notebook with a scribble, a pencil
void drawCraneLetter(QPainter &p, QSize s);   // crane lifting "B"
void drawCraneSyllable(QPainter &p, QSize s); // crane lifting "Ma"
void drawTrackSearch(QPainter &p, QSize s);   // paw prints up to the word "Hase"
void drawPuzzle(QPainter &p, QSize s);        // two jigsaw shapes "Ro" "se"
void drawMosaic(QPainter &p, QSize s);        // tile board with a heart
void drawBeatFinder(QPainter &p, QSize s);    // clapping hands over "Ba na ne" with arcs
void drawDandelions(QPainter &p, QSize s);    // dandelions in a vase
void drawNutBowl(QPainter &p, QSize s);       // a bowl of nuts
void drawNutCompare(QPainter &p, QSize s);    // three nuts > two nuts
void drawArrival(QPainter &p, QSize s);       // people walking up to the bus
void drawCompartment(QPainter &p, QSize s);   // bus seats, two of three taken
void drawPlatform(QPainter &p, QSize s);      // bus stop with three and two people
void drawCountingBus(QPainter &p, QSize s);   // the Rechenzug bus with plus and minus
void drawDiceTrack(QPainter &p, QSize s);     // a die and a number track

// Range chooser, 71x51 each: the number large beside or over as many dots.
void drawRange6(QPainter &p, QSize s);
void drawRange10(QPainter &p, QSize s);
void drawRange20(QPainter &p, QSize s);

void drawBack(QPainter &p, QSize s);  // 48x30 blue arrow to the left
void drawNames(QPainter &p, QSize s); // 60x48 name badge
void drawOn(QPainter &p, QSize s);    // 72x64 green arrow to the right

} // namespace assets
