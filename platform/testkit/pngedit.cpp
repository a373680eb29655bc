/*
 * Builds a chunk as a big-endian length, the type, the data, and a CRC-32 over type and data.
 * EditPngChunk walks the chunks from offset 8, past the signature, where each chunk takes 12 bytes
 * plus its length, and rebuilds the first chunk of the given type. GarblePixelData uses
 * EditPngChunk to flip bits in the first IDAT.
 */
#include "pngedit.h"

#include <QtEndian>

#include <gtest/gtest.h>
#include <zlib.h>

namespace testkit {

namespace {

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

}  // namespace

QByteArray PngChunk(const char* type, const QByteArray& data)
{
    const QByteArray body = QByteArray(type, 4) + data;
    const auto crc = quint32(crc32(0L, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size())));
    return bigEndian(quint32(data.size())) + body + bigEndian(crc);
}

QByteArray EditPngChunk(const QByteArray& png, const char* type, const std::function<void(QByteArray&)>& edit,
                        bool fixChecksum)
{
    // The fixed 12 bytes must fit. Example: IHDR at 8 with length 13 puts the next chunk at 33.
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const auto length = qsizetype(qFromBigEndian<quint32>(png.constData() + at));
        if (png.mid(at + 4, 4) == QByteArray(type, 4)) {
            QByteArray data = png.mid(at + 8, length);
            edit(data);
            QByteArray chunk = PngChunk(type, data);
            if (!fixChecksum)
                chunk.replace(chunk.size() - 4, 4, png.mid(at + 8 + length, 4));
            return png.left(at) + chunk + png.mid(at + 12 + length);
        }
        at += 12 + length;
    }
    // The failure is recorded, the test goes on, and the picture comes back unchanged.
    ADD_FAILURE() << "the picture has no chunk " << type;
    return png;
}

QByteArray GarblePixelData(const QByteArray& png, bool fixChecksum)
{
    return EditPngChunk(
        png, "IDAT",
        [](QByteArray& data) {
            // Up to 8 bytes from the middle are changed, never the last 4. Example: with 20 bytes,
            // i runs from 10 to 15.
            for (qsizetype i = data.size() / 2; i < data.size() / 2 + 8 && i < data.size() - 4; ++i)
                data[i] = char(data[i] ^ 0x5a);
        },
        fixChecksum);
}

}  // namespace testkit
