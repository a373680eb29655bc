#pragma once
// PNG files damaged inside the way a disk or a copy damages them, for the tests of the picture
// check: their signature, header and end chunk stay whole.
#include <QByteArray>

#include <functional>

namespace testkit {

// One chunk of a PNG: length, type, data and checksum.
QByteArray PngChunk(const char* type, const QByteArray& data);
// `png` with the data of its first chunk of `type` changed by `edit` (its length may change);
// the checksum written anew (`fixChecksum`), so that only what the chunk holds shows the
// damage, or left as it was.
QByteArray EditPngChunk(const QByteArray& png, const char* type, const std::function<void(QByteArray&)>& edit,
                        bool fixChecksum);
// `png` with a few bytes in the middle of its pixel data garbled.
QByteArray GarblePixelData(const QByteArray& png, bool fixChecksum);

}  // namespace testkit
