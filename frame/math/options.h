#pragma once
// Option files: one number a line, read by position. A missing or non-numeric value reads
// as its default, so a short, empty or garbled file never stops a program.
#include <QString>

#include <optional>
#include <vector>

namespace vb {
class VbFile;
}

namespace frame {

// The message when the option file stays locked.
QString OptionsLockedMessage();

// Reads the values of an option file, opening it with up to four attempts while it is
// locked (pauses of 500, 1000 and 1500 ms). Error 70 is always retried, 75 when asked.
// On failure the message is shown, the program ends, and nullopt comes back; nullopt also
// when the program ended during a pause.
std::optional<std::vector<int>> FetchOptionValues(const QString& path,
                                                  const std::vector<int>& defaults,
                                                  bool retry75 = true);

// Reads the values of an option file already open for input, each as its default when the
// file has ended before it (the options dialog reads the files it holds).
std::vector<int> ReadOptionValues(vb::VbFile& file, const std::vector<int>& defaults);

// An option file's bytes: each value in the numeric print form, then CR LF.
QByteArray OptionFileBytes(const std::vector<int>& values);

// The math option file: eight values.
struct MathOptions {
    int OptFarbtiefe = 1, OptHGrund = 0, OptHGrund2 = 0, OptTVis = 0, OptVollbild = 0,
        OptProto = 0, OptFehlerWeiter = 0, OptProtSave = 0;
};
std::vector<int> MathOptionDefaults();
MathOptions ToMathOptions(const std::vector<int>& values);
// The file as the options dialog writes it: numeric print form, CR LF.
QByteArray MathOptionBytes(const MathOptions& o);

// Data folder of a family, built level by level, each level made when missing:
// the application-data folder, "KQ Software", "Komplettbox" (unless the family's own
// launcher lies in the program folder), then the family folder.
QString BuildFamilyFolder(const QString& family, const QString& familyLauncher);

// Copies the program folder's option file (and a second copy "options.bak") into the family
// folder when the family folder has none. Copy failures are ignored.
void CopyDefaultOptions(const QString& familyFolder, const QString& fileName = QStringLiteral("options.ini"));

}  // namespace frame
