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

// The largest picture taken: libpng's own limit of a side, and the memory Qt's reader allows
// an image (a small file can claim a huge picture).
constexpr png_uint_32 MaxSide = 1000000;
constexpr qint64 MaxPixels = 256 * 1024 * 1024 / 4;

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

// libpng reading one PNG from memory, set up alike for the check and the loader, so that the
// two refuse the same files.
class PngReader {
public:
    explicit PngReader(const QByteArray& bytes) : source_{bytes}
    {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFail, pngQuiet);
        info_ = png_ ? png_create_info_struct(png_) : nullptr;
        if (info_)
            png_set_read_fn(png_, &source_, pngRead);
    }
    ~PngReader() { png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    // The header read, and the rows asked for as QImage's ARGB32 (`argb`) or as the file holds
    // them; false on any complaint.
    bool open(bool argb) { return info_ && openRows(argb); }
    png_uint_32 width() const { return width_; }
    png_uint_32 height() const { return height_; }
    size_t rowBytes() const { return rowBytes_; }
    // Every row into `rows` (one a line of the picture), or each into the one row `row`; then
    // the rest of the file up to its end chunk.
    bool readImage(png_bytepp rows) { return readRows(rows, nullptr); }
    bool readRowsInto(png_bytep row) { return readRows(nullptr, row); }

private:
    // A complaint jumps back to the setjmp of the step that runs: no object with a destructor
    // lives in these two.
    bool openRows(bool argb)
    {
        if (setjmp(png_jmpbuf(png_)))
            return false;
        // Every complaint is fatal: each chunk's checksum, the pixel stream's length and own
        // checksum, data after it, a chunk out of place. (Qt's reader lets some pass as warnings
        // and hands back what it read before a data error as if it were whole.)
        png_set_crc_action(png_, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
        png_set_benign_errors(png_, 0);
        // Chunks that only describe the picture (colour profile, gamma, text, resolution, ...)
        // are skipped unread, their checksums still tested: image editors write some of them in
        // ways libpng complains of, and nothing here draws by them.
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_set_user_limits(png_, MaxSide, MaxSide);
        // Palette indices beyond the palette draw black.
        png_set_check_for_invalid_index(png_, 0);
        png_read_info(png_, info_);
        width_ = png_get_image_width(png_, info_);
        height_ = png_get_image_height(png_, info_);
        if (qint64(width_) * height_ > MaxPixels)
            return false;
        if (argb) {
            png_set_expand(png_);
            png_set_scale_16(png_);
            png_set_gray_to_rgb(png_);
            png_set_add_alpha(png_, 0xff, PNG_FILLER_AFTER);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
            png_set_bgr(png_);
#else
            png_set_swap_alpha(png_);
#endif
        }
        passes_ = png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        rowBytes_ = png_get_rowbytes(png_, info_);
        return true;
    }

    bool readRows(png_bytepp rows, png_bytep row)
    {
        if (setjmp(png_jmpbuf(png_)))
            return false;
        for (int pass = 0; pass < passes_; ++pass) {
            for (png_uint_32 y = 0; y < height_; ++y)
                png_read_row(png_, rows ? rows[y] : row, nullptr);
        }
        png_read_end(png_, nullptr);
        return true;
    }

    PngSource source_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    png_uint_32 width_ = 0;
    png_uint_32 height_ = 0;
    size_t rowBytes_ = 0;
    int passes_ = 1;
};

// A PNG file's picture; null when libpng complains of anything.
QImage decodePng(const QByteArray& bytes)
{
    PngReader reader(bytes);
    if (!reader.open(true) || reader.rowBytes() != size_t(reader.width()) * 4)
        return {};
    QImage image(int(reader.width()), int(reader.height()), QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    std::vector<png_bytep> rows(reader.height());
    for (png_uint_32 y = 0; y < reader.height(); ++y)
        rows[y] = image.scanLine(int(y));
    return reader.readImage(rows.data()) ? image : QImage();
}

// A PNG read as the loader reads it, each row into one buffer: what the loader refuses, this
// refuses, without the memory of the whole picture or its conversion.
bool intactPng(const QByteArray& bytes)
{
    PngReader reader(bytes);
    if (!reader.open(false))
        return false;
    std::vector<png_byte> row(reader.rowBytes());
    return reader.readRowsInto(row.data());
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

// A found file by reading its rows without keeping them; each reader has its own libpng state,
// so that several files can be judged at once.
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
    // Reading the rows of a program's pictures takes some milliseconds of its start:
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
