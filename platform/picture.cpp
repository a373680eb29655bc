#include "picture.h"

#include "app.h"
#include "vberror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QImageReader>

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

quint32 bigEndian(const QByteArray& bytes, int at)
{
    quint32 value = 0;
    for (int i = at; i < at + 4; ++i)
        value = value << 8 | static_cast<uchar>(bytes[i]);
    return value;
}

// A PNG whose header chunk gives a size and whose last chunk is the end chunk; no pixel is
// decoded.
bool wholePng(QFile& file, const QByteArray& head)
{
    static const QByteArray end("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    if (head.size() < 24 || !head.startsWith(PngSignature) || head.mid(12, 4) != "IHDR" ||
        bigEndian(head, 16) == 0 || bigEndian(head, 20) == 0)
        return false;
    return file.size() >= 8 + 25 + 12 && file.seek(file.size() - 12) && file.read(12) == end;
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

QPixmap LoadPictureFrom(const QString& folder, const QString& name)
{
    const QString path = FindFileNoCase(folder, name);
    if (path.isEmpty())
        Raise(53);
    QImageReader reader(path);
    // Our pictures are PNG whatever their extension: naming the format saves loading every
    // image plugin just to ask it about an unknown extension.
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly) && probe.peek(8) == PngSignature) {
        reader.setFormat("png");
        reader.setAutoDetectImageFormat(false);
    } else {
        reader.setDecideFormatFromContent(true);
    }
    const QImage image = reader.read();
    if (image.isNull())
        Raise(481);
    return QPixmap::fromImage(image);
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

namespace {

// The check of a found file: a whole PNG by its header and end chunk; anything else, a PNG
// with bytes after its end too, is decided by loading it.
void checkFound(const QString& path, const QString& name, const QString& folder)
{
    if (path.isEmpty())
        raiseNamed(VbError(53), name);
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && wholePng(file, file.read(24)))
        return;
    try {
        LoadPictureFrom(folder, name);
    } catch (const VbError& e) {
        raiseNamed(e, name);
    }
}

}  // namespace

void CheckNamedPicture(const QString& name, const QString& folder)
{
    const QString where = folder.isEmpty() ? CurDir() : folder;
    checkFound(FindFileNoCase(where, name), name, where);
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
    for (const QString& name : names) {
        if (name.contains(QLatin1Char('/'))) {
            CheckNamedPicture(name, where);
            continue;
        }
        const QString entry = exact.contains(name) ? name : byLowerCase.value(name.toLower());
        checkFound(entry.isEmpty() ? QString() : dir.filePath(entry), name, where);
    }
}

}  // namespace vb
