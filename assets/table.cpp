#include "asset.h"
#include "drawings.h"

namespace assets {

const std::vector<Asset> &assetTable() {
  static const std::vector<Asset> rows = {
      // Math programs (Ruvor): the frame's own pictures.
      drawn("Ruvor/ScheibeGruen.png", 32, 32, drawDiscRight),
      drawn("Ruvor/ScheibeRot.png", 32, 32, drawDiscWrong),
      drawn("Ruvor/Ende.png", 96, 34, drawExit),
      drawn("Ruvor/Zahlgarten.png", 64, 64, drawNumberGarden),
      // Rechenzug20: the bus, its seats and the stop (seats sit on the bus picture).
      drawn("Ruvor/bus", 302, 170, drawBus, Set2),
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
      copied("Ruvor/options.ini", "data/Ruvor/options.ini"),
      copied("Ruvor/VadorAdaro.html", "help/VadorAdaro.html"),
      copied("Ruvor/VadorAdaro_Top.html", "help/VadorAdaro.html"),
  };
  return rows;
}

} // namespace assets
