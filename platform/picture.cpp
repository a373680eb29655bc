#include "picture.h"

#include "app.h"
#include "vberror.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QImageReader>

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

namespace vb {

namespace {

const QByteArray PngSignature("\x89PNG\r\n\x1a\n", 8);

// The error of a picture by name, with the message that names its file.
[[noreturn]] void raiseNamed(const VbError& e, const QString& name)
{
    if (e.Number() == 53)
        throw VbError(53, QStringLiteral("Die Bilddatei %1 fehlt.").arg(name));
    throw VbError(e.Number(), QStringLiteral("Die Bilddatei %1 ist beschädigt.").arg(name));
}

quint32 bigEndian(const char* at)
{
    const auto* b = reinterpret_cast<const uchar*>(at);
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | b[3];
}

// The rows of a PNG's pixel stream as its header gives them: per interlace pass, the number of
// rows and the bytes of each (its filter byte first). Empty when the header is not one a
// decoder takes.
struct Rows {
    qint64 count;
    qint64 bytes;
};
std::vector<Rows> pixelRows(const char* header)
{
    const qint64 width = bigEndian(header), height = bigEndian(header + 4);
    const int depth = uchar(header[8]), colour = uchar(header[9]);
    const int interlace = uchar(header[12]);
    int channels = 0;
    bool depthFits = depth == 8 || depth == 16;
    switch (colour) {
    case 0: channels = 1; depthFits = depthFits || depth == 1 || depth == 2 || depth == 4; break;
    case 2: channels = 3; break;
    case 3: channels = 1; depthFits = depth == 1 || depth == 2 || depth == 4 || depth == 8; break;
    case 4: channels = 2; break;
    case 6: channels = 4; break;
    default: return {};
    }
    if (!depthFits || width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff ||
        header[10] != 0 || header[11] != 0 || interlace > 1)
        return {};
    std::vector<Rows> rows;
    const auto pass = [&](qint64 x0, qint64 y0, qint64 dx, qint64 dy) {
        const qint64 w = width > x0 ? (width - x0 + dx - 1) / dx : 0;
        const qint64 h = height > y0 ? (height - y0 + dy - 1) / dy : 0;
        if (w && h)
            rows.push_back({h, 1 + (w * channels * depth + 7) / 8});
    };
    if (interlace == 0) {
        pass(0, 0, 1, 1);
    } else {
        pass(0, 0, 8, 8), pass(4, 0, 8, 8), pass(0, 4, 4, 8), pass(2, 0, 4, 4);
        pass(0, 2, 2, 4), pass(1, 0, 2, 2), pass(0, 1, 1, 2);
    }
    return rows;
}

// The pixel stream inflated to nowhere: its own checksum, its length against the header's rows
// and each row's filter type.
class PixelStream {
public:
    explicit PixelStream(std::vector<Rows> rows) : rows_(std::move(rows))
    {
        for (const Rows& r : rows_)
            expected_ += r.count * r.bytes;
        ok_ = !rows_.empty() && expected_ <= 0x7fffffff && inflateInit(&z_) == Z_OK;
        left_ = rows_.empty() ? 0 : rows_.front().count;
    }
    ~PixelStream() { inflateEnd(&z_); }
    PixelStream(const PixelStream&) = delete;
    PixelStream& operator=(const PixelStream&) = delete;

    bool feed(const char* data, quint32 size)
    {
        z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        z_.avail_in = size;
        while (ok_ && !ended_) {
            z_.next_out = sink_;
            z_.avail_out = sizeof sink_;
            const qint64 before = qint64(z_.total_out);
            const int result = inflate(&z_, Z_NO_FLUSH);
            ended_ = result == Z_STREAM_END;
            // No progress without more input: the next chunk goes on.
            const bool starved = result == Z_BUF_ERROR && z_.avail_in == 0;
            ok_ = (result == Z_OK || ended_ || starved) && qint64(z_.total_out) <= expected_ &&
                  filtersKnown(before, qint64(z_.total_out));
            if (starved || (z_.avail_in == 0 && z_.avail_out > 0))
                break;
        }
        if (ended_ && z_.avail_in > 0)
            ok_ = false;   // data after the stream's end
        return ok_;
    }
    bool whole() const { return ok_ && ended_ && qint64(z_.total_out) == expected_; }

private:
    // The filter bytes among the stream's bytes [from, to), now in the sink.
    bool filtersKnown(qint64 from, qint64 to)
    {
        while (pass_ < rows_.size() && rowStart_ < to) {
            if (sink_[rowStart_ - from] > 4)
                return false;
            rowStart_ += rows_[pass_].bytes;
            if (--left_ == 0 && ++pass_ < rows_.size())
                left_ = rows_[pass_].count;
        }
        return true;
    }

    std::vector<Rows> rows_;
    qint64 expected_ = 0;
    size_t pass_ = 0;
    qint64 left_ = 0;       // rows left in the pass
    qint64 rowStart_ = 0;   // where the next row starts in the stream
    z_stream z_{};
    bool ok_ = false;
    bool ended_ = false;
    Bytef sink_[16384];
};

// A PNG whose chunks are whole and in order (header first, then the pixel data in one run,
// the end last; bytes after the end are ignored as the decoder ignores them), each with its
// checksum, and whose pixel data inflates to exactly the header's size with its own checksum.
// No pixel is unfiltered or converted.
bool intactPng(const QByteArray& bytes)
{
    const char* const data = bytes.constData();
    const qint64 size = bytes.size();
    if (!bytes.startsWith(PngSignature) || size < 8 + 25 || bigEndian(data + 8) != 13 ||
        std::memcmp(data + 12, "IHDR", 4) != 0)
        return false;
    PixelStream pixels(pixelRows(data + 16));
    const bool indexed = uchar(data[16 + 9]) == 3;
    enum { BeforeData, InData, AfterData } stage = BeforeData;
    bool palette = false;
    for (qint64 at = 8; size - at >= 12;) {
        const quint32 length = bigEndian(data + at);
        if (length > 0x7fffffff || size - at - 12 < qint64(length))
            return false;
        const char* const type = data + at + 4;
        for (int i = 0; i < 4; ++i) {
            const char letter = char(type[i] | 0x20);
            if (letter < 'a' || letter > 'z')
                return false;
        }
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(type), length + 4);
        if (crc != bigEndian(type + 4 + length))
            return false;
        const bool first = at == 8;
        at += 12 + qint64(length);
        if (first)
            continue;
        if (std::memcmp(type, "IEND", 4) == 0)
            return length == 0 && pixels.whole();
        if (std::memcmp(type, "IHDR", 4) == 0)
            return false;
        if (std::memcmp(type, "PLTE", 4) == 0)
            palette = true;
        if (std::memcmp(type, "IDAT", 4) == 0) {
            if (stage == AfterData || (indexed && !palette) || !pixels.feed(type + 4, length))
                return false;
            stage = InData;
        } else if (stage == InData) {
            stage = AfterData;
        }
    }
    return false;   // cut short before the end chunk
}

}  // namespace

QString FindFileNoCase(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    const QFileInfo exact(dir.filePath(name));
    if (exact.isFile())
        return exact.filePath();
    // Only the last component is looked up without case.
    const QFileInfo wanted(dir.filePath(name));
    const QDir parent = wanted.dir();
    for (const QString& entry : parent.entryList(QDir::Files)) {
        if (entry.compare(wanted.fileName(), Qt::CaseInsensitive) == 0)
            return parent.filePath(entry);
    }
    return {};
}

namespace {

// libpng with every complaint it can make fatal: each chunk's checksum, the pixel stream's
// checksum and length, data after the stream, a chunk out of place. (Qt's reader lets these
// pass as warnings, and hands back what it read before a data error as if it were whole.) It
// refuses what intactPng refuses, and reads the pixel data only once.
struct PngSource {
    const QByteArray& bytes;
    qsizetype at = 0;
};

void pngRead(png_structp png, png_bytep out, size_t size)
{
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (source->bytes.size() - source->at < qsizetype(size))
        png_error(png, "cut short");
    std::memcpy(out, source->bytes.constData() + source->at, size);
    source->at += qsizetype(size);
}

void pngFail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void pngQuiet(png_structp, png_const_charp) {}

// A complaint jumps back to the setjmp of the step that runs: no object with a destructor
// lives in these two. The header step asks for rows of QImage's ARGB32 whatever the file
// holds.
bool readPngHeader(png_structp png, png_infop info, png_uint_32* width, png_uint_32* height)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
    png_set_benign_errors(png, 0);
    // Palette indices beyond the palette draw black; the check can't see them without
    // unfiltering every row.
    png_set_check_for_invalid_index(png, 0);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(png);
#else
    png_set_swap_alpha(png);
#endif
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    *width = png_get_image_width(png, info);
    *height = png_get_image_height(png, info);
    return png_get_rowbytes(png, info) == size_t(*width) * 4;
}

bool readPngRows(png_structp png, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

// A PNG file's picture; null when libpng complains of anything.
QImage decodePng(const QByteArray& bytes)
{
    PngSource source{bytes};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFail, pngQuiet);
    if (!png)
        return {};
    png_infop info = png_create_info_struct(png);
    QImage image;
    png_uint_32 width = 0, height = 0;
    if (info) {
        png_set_read_fn(png, &source, pngRead);
        if (readPngHeader(png, info, &width, &height))
            image = QImage(int(width), int(height), QImage::Format_ARGB32);
    }
    if (!image.isNull()) {
        std::vector<png_bytep> rows(height);
        for (png_uint_32 y = 0; y < height; ++y)
            rows[y] = image.scanLine(int(y));
        if (!readPngRows(png, rows.data()))
            image = QImage();
    }
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return image;
}

// A found file's picture; 481 when it is no picture, or a PNG damaged anywhere.
QImage decodeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Raise(481);
    QByteArray bytes = file.readAll();
    QImage image;
    // Our pictures are PNG whatever their extension.
    if (bytes.startsWith(PngSignature)) {
        image = decodePng(bytes);
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setDecideFormatFromContent(true);
        if (!reader.read(&image))
            image = QImage();
    }
    if (image.isNull())
        Raise(481);
    return image;
}

enum class Verdict { Whole, Damaged, NoPng };

// A found file by its chunks and pixel stream, without decoding it. Only the file and zlib
// are used, so that several files can be judged at once.
Verdict pngVerdict(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.peek(8) != PngSignature)
        return Verdict::NoPng;
    return intactPng(file.readAll()) ? Verdict::Whole : Verdict::Damaged;
}

// The run-time error that names a picture unless its file is whole: a file that is no PNG
// is decided by loading it.
void raiseUnlessWhole(const QString& path, const QString& name, Verdict verdict)
{
    try {
        if (path.isEmpty())
            Raise(53);
        if (verdict == Verdict::Damaged)
            Raise(481);
        if (verdict == Verdict::NoPng)
            decodeFile(path);
    } catch (const VbError& e) {
        raiseNamed(e, name);
    }
}

}  // namespace

QPixmap LoadPictureFrom(const QString& folder, const QString& name)
{
    const QString path = FindFileNoCase(folder, name);
    if (path.isEmpty())
        Raise(53);
    return QPixmap::fromImage(decodeFile(path));
}

QPixmap LoadPicture(const QString& name)
{
    return LoadPictureFrom(CurDir(), name);
}

QPixmap LoadNamedPicture(const QString& name, const QString& folder)
{
    try {
        return LoadPictureFrom(folder.isEmpty() ? CurDir() : folder, name);
    } catch (const VbError& e) {
        raiseNamed(e, name);
    }
}

void CheckNamedPicture(const QString& name, const QString& folder)
{
    const QString path = FindFileNoCase(folder.isEmpty() ? CurDir() : folder, name);
    raiseUnlessWhole(path, name, path.isEmpty() ? Verdict::NoPng : pngVerdict(path));
}

void CheckNamedPictures(QStringList names, const QString& folder)
{
    names.removeDuplicates();
    const QString where = folder.isEmpty() ? CurDir() : folder;
    // One listing of the folder finds every name as FindFileNoCase does: the exact name
    // first, else the first entry that differs in case only.
    const QDir dir(where);
    const QStringList entries = dir.entryList(QDir::Files);
    const QSet<QString> exact(entries.begin(), entries.end());
    QHash<QString, QString> byLowerCase;
    for (const QString& entry : entries) {
        if (!byLowerCase.contains(entry.toLower()))
            byLowerCase.insert(entry.toLower(), entry);
    }
    std::vector<QString> paths;
    for (const QString& name : names) {
        if (name.contains(QLatin1Char('/'))) {
            paths.push_back(FindFileNoCase(where, name));
            continue;
        }
        const QString entry = exact.contains(name) ? name : byLowerCase.value(name.toLower());
        paths.push_back(entry.isEmpty() ? QString() : dir.filePath(entry));
    }
    // Inflating the pixel data of a program's pictures takes some milliseconds of its start:
    // the files are shared out among a few threads.
    std::vector<Verdict> verdicts(paths.size(), Verdict::NoPng);
    std::atomic<size_t> next = 0;
    const auto judge = [&] {
        for (size_t i = next++; i < paths.size(); i = next++) {
            if (!paths[i].isEmpty())
                verdicts[i] = pngVerdict(paths[i]);
        }
    };
    std::vector<std::thread> helpers;
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t wanted = std::min({cores, size_t(4), paths.size() / 8 + 1}) - 1;
    try {
        while (helpers.size() < wanted)
            helpers.emplace_back(judge);
    } catch (const std::system_error&) {
        // Fewer threads, the same verdicts.
    }
    judge();
    for (std::thread& helper : helpers)
        helper.join();
    for (int i = 0; i < names.size(); ++i)
        raiseUnlessWhole(paths[size_t(i)], names[i], verdicts[size_t(i)]);
}

}  // namespace vb
