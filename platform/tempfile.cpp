#include "tempfile.h"

#include "app.h"

#include <QTemporaryFile>

namespace vb {

namespace {

QString makeIn(const QString& folder, const QString& prefix)
{
    if (folder.isEmpty())
        return {};
    // QTemporaryFile opens with O_CREAT | O_EXCL: a name another process holds is never reused.
    QTemporaryFile file(folder + QLatin1Char('/') + prefix + QStringLiteral("XXXXXX.tmp"));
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
    return path;
}

}  // namespace vb
