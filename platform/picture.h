#pragma once
// Pictures by bare name from the current folder (or a given folder). The format comes from
// the content, whatever the extension; a name missing in its exact case is looked up
// case-insensitively, since the programs spell the same file in different cases.
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace vb {

// Raises 53 when the file is missing, 481 when it is no picture or a PNG damaged anywhere
// (a checksum, the pixel data, a chunk cut short), never a part of a picture.
QPixmap LoadPicture(const QString& name);
QPixmap LoadPictureFrom(const QString& folder, const QString& name);
// A program's picture by bare name from the current folder (or `folder`): a missing or broken
// file raises the run-time error that names it ("Die Bilddatei X fehlt." / "... ist
// beschädigt."), which ends the program.
QPixmap LoadNamedPicture(const QString& name, const QString& folder = {});
// The same picture checked without keeping it, found as LoadNamedPicture finds it: the file
// is there and, for a PNG, it reads whole as the loader reads it, row by row into one buffer
// (anything else is loaded); otherwise the same run-time error that names it. What it passes,
// the loader loads.
void CheckNamedPicture(const QString& name, const QString& folder = {});
// Each of `names` checked so, the first failure raised.
void CheckNamedPictures(QStringList names, const QString& folder = {});
// The path of an existing file, found case-insensitively in its folder; "" when none.
QString FindFileNoCase(const QString& folder, const QString& name);

}  // namespace vb
