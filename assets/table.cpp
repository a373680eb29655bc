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
      copied("Ruvor/options.ini", "data/Ruvor/options.ini"),
      copied("Ruvor/VadorAdaro.html", "help/VadorAdaro.html"),
      copied("Ruvor/VadorAdaro_Top.html", "help/VadorAdaro.html"),
  };
  return rows;
}

} // namespace assets
