#include "picture.h"

#include "app.h"
#include "vberror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace vb {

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
    if (probe.open(QIODevice::ReadOnly) && probe.peek(8) == QByteArray("\x89PNG\r\n\x1a\n", 8)) {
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
        if (e.Number() == 53)
            throw VbError(53, QStringLiteral("Die Bilddatei %1 fehlt.").arg(name));
        throw VbError(e.Number(), QStringLiteral("Die Bilddatei %1 ist beschädigt.").arg(name));
    }
}

}  // namespace vb
