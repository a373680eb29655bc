/*
 * Reads and writes option files, builds the family data folder and seeds it with the program
 * folder's option file. FetchOptionValues opens the file inside vb::RetryWhileLocked and hands it
 * to readValues, which lays file numbers over a copy of the defaults by position. ToMathOptions
 * and MathOptionBytes convert between that vector and MathOptions in one fixed order, the order
 * MathOptionDefaults also uses. BuildFamilyFolder gives the folder that CopyDefaultOptions fills.
 */
#include "options.h"

#include "app.h"
#include "ruvorglobal.h"
#include "vberror.h"
#include "vbfiles.h"

#include <QFileInfo>

#include <limits>

namespace frame {

QString OptionsLockedMessage()
{
    return QStringLiteral(
        "Ich konnte die Programmeinstellungen nicht laden. Eventuell werden diese momentan "
        "geändert. Versuchen Sie, das Programm zu einem späteren Zeipunkt noch einmal zu starten.");
}

namespace {

// Example: eight defaults and a file holding "2 1 0" gives those three values, then the five
// remaining defaults.
std::vector<int> readValues(vb::VbFile& file, const std::vector<int>& defaults)
{
    // As `Input #` reads: blanks and line ends are skipped before each value, and the end of
    // the file is tested first; what is missing keeps its default.
    std::vector<int> values = defaults;
    for (size_t i = 0; i < values.size(); ++i) {
        if (file.Eof())
            break;
        long long v = 0;
        try {
            v = file.InputNumber();
        } catch (const vb::VbError&) {
            break;  // only blank lines were left
        }
        // A number outside 16 bits is as unreadable as text.
        if (v < std::numeric_limits<short>::min() || v > std::numeric_limits<short>::max())
            v = 0;
        values[i] = static_cast<int>(v);
    }
    return values;
}

}  // namespace

std::vector<int> ReadOptionValues(vb::VbFile& file, const std::vector<int>& defaults)
{
    return readValues(file, defaults);
}

std::optional<std::vector<int>> FetchOptionValues(const QString& path,
                                                  const std::vector<int>& defaults, bool retry75)
{
    std::vector<int> values;
    try {
        // Each attempt opens the file again and replaces values, so only the last successful read
        // counts; a false result is the ended-during-pause case.
        const bool done = vb::RetryWhileLocked([&] {
            vb::VbFile file;
            file.Open(path, vb::OpenMode::Input);
            values = readValues(file, defaults);
        }, retry75);
        if (!done)
            return std::nullopt;
        return values;
    } catch (const vb::VbError& e) {
        // 75 counts as locked only when retry75 asked for it; any other error shows its own
        // description.
        const bool locked = e.Number() == 70 || (retry75 && e.Number() == 75);
        vb::MsgBox(locked ? OptionsLockedMessage() : e.Description());
        vb::End();
        return std::nullopt;
    }
}

// Same values and order as the MathOptions initializers: OptFarbtiefe 1, the seven others 0.
std::vector<int> MathOptionDefaults() { return {1, 0, 0, 0, 0, 0, 0, 0}; }

// Needs at least eight values; vector::at throws std::out_of_range for a shorter vector.
MathOptions ToMathOptions(const std::vector<int>& v)
{
    MathOptions o;
    o.OptFarbtiefe = v.at(0);
    o.OptHGrund = v.at(1);
    o.OptHGrund2 = v.at(2);
    o.OptTVis = v.at(3);
    o.OptVollbild = v.at(4);
    o.OptProto = v.at(5);
    o.OptFehlerWeiter = v.at(6);
    o.OptProtSave = v.at(7);
    return o;
}

QByteArray OptionFileBytes(const std::vector<int>& values)
{
    QString text;
    for (int v : values)
        text += vb::NumStr(v) + QStringLiteral("\r\n");
    return vb::ToAnsi(text);
}

QByteArray MathOptionBytes(const MathOptions& o)
{
    return OptionFileBytes({o.OptFarbtiefe, o.OptHGrund, o.OptHGrund2, o.OptTVis, o.OptVollbild,
                            o.OptProto, o.OptFehlerWeiter, o.OptProtSave});
}

QString BuildFamilyFolder(const QString& family, const QString& familyLauncher)
{
    QString folder = GetSpecialFolder(true);
    QStringList levels{QStringLiteral("KQ Software")};
    // The extra level is added only when the launcher file is missing from the program folder.
    if (!vb::FileExists(ApplicationPath() + QLatin1Char('/') + familyLauncher))
        levels << QStringLiteral("Komplettbox");
    levels << family;
    // Each level is created as the path grows, so a missing parent never blocks the next level.
    for (const QString& level : levels) {
        folder += QLatin1Char('/') + level;
        vb::MakeFolder(folder);
    }
    return folder;
}

void CopyDefaultOptions(const QString& familyFolder, const QString& fileName)
{
    const QString target = familyFolder + QLatin1Char('/') + fileName;
    if (vb::FileExists(target))
        return;
    const QString source = ApplicationPath() + QLatin1Char('/') + fileName;
    // Example: "options.ini" gives "options.bak" beside the target.
    const QString backup = familyFolder + QLatin1Char('/') + QFileInfo(fileName).completeBaseName() +
                           QStringLiteral(".bak");
    // The two copies are tried independently, so a failed first copy still leaves the backup to be
    // made; both happen only when the target was missing.
    try {
        vb::FileCopy(source, target);
    } catch (const vb::VbError&) {
    }
    try {
        vb::FileCopy(source, backup);
    } catch (const vb::VbError&) {
    }
}

}  // namespace frame
