// Writes the files of an asset table into a stage folder. Needs a QGuiApplication (fonts).
#pragma once

#include "asset.h"

#include <QImage>
#include <QStringList>

namespace assets {

// Faults of a table that would make files collide or come out empty; empty when fine.
QStringList tableProblems(const std::vector<Asset> &rows);

// The full-colour picture of a row (32-bit with alpha); a null image and *error on failure.
QImage renderPicture(const Asset &row, QString *error);

// The low-colour form of a picture: the same drawing reduced to 256 colours.
QImage lowColour(const QImage &full);

// The WAV file of espeak-ng reading the words; empty and *error when it can't.
QByteArray speak(const QString &words, QString *error);

struct Result {
  QStringList written; // stage-relative paths
  QStringList errors;
  bool ok() const { return errors.isEmpty(); }
};

// Writes every output of every row; keeps going after a failed row so all faults show at once.
Result generate(const std::vector<Asset> &rows, const QString &stageDir);

} // namespace assets
