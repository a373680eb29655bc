/*
 * MakeTempFile tries TempFolder first and ProgramFolder second, and each path it makes goes into
 * one process-wide list. DeleteTempFiles removes everything on that list and empties it, so a
 * second call does nothing and files made later are tracked anew.
 */
#include "tempfile.h"

#include "app.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryFile>

namespace vb {

namespace {

QStringList& madeFiles()
{
    static QStringList files;
    return files;
}

QString makeIn(const QString& folder, const QString& prefix)
{
    if (folder.isEmpty())
        return {};
    // QTemporaryFile opens with O_CREAT | O_EXCL: a name another process holds is never reused.
    QTemporaryFile file(folder + QLatin1Char('/') + prefix + QStringLiteral("XXXXXX.tmp"));
    // The QTemporaryFile ends on return, and without this line it would delete the file it just
    // made.
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    return file.fileName();
}

}  // namespace

QString TempFolder()
{
    const QString dir = qEnvironmentVariable("TMPDIR");
    return dir.isEmpty() ? QStringLiteral("/tmp") : dir;
}

QString MakeTempFile(const QString& prefix)
{
    QString path = makeIn(TempFolder(), prefix);
    if (path.isEmpty())
        path = makeIn(ProgramFolder(), prefix);
    if (!path.isEmpty())
        madeFiles() << path;
    return path;
}

void DeleteTempFiles()
{
    // A file that is already gone makes remove fail, which is ignored.
    for (const QString& path : std::as_const(madeFiles()))
        QFile::remove(path);
    madeFiles().clear();
}

}  // namespace vb
