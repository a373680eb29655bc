/*
 * Turns one set of option values into the bytes of the reading, math and word-box files, names
 * where those three files lie, and guards them with OptionLock. Take must succeed first: ReadHeld
 * reads through the handles it holds, and Write lets them go and replaces each file in turn. Error
 * numbers 70 and 75 from the retries become false in Take, and any other error is raised to the
 * caller.
 */
#include "optionfiles.h"

#include "app.h"
#include "options.h"
#include "vberror.h"

#include <initializer_list>
#include <optional>

namespace launcher {

QByteArray ReadingOptionBytes(const OptionValues& v)
{
    // The reading file's order is the order ReadHeld takes back as r[0] to r[9], so values written
    // here read back unchanged.
    return frame::OptionFileBytes({v.OptFarbtiefe, v.OptSprache, v.OptHGrund, v.OptHGrund2, v.OptTVis,
                  v.OptVollbild, v.OptNurGross, v.OptProto, v.OptFehlerWeiter, v.OptProtSave});
}

// The math file leaves out OptSprache and OptNurGross, so its eight values go through a struct
// with named fields rather than a list in order.
QByteArray MathOptionFileBytes(const OptionValues& v)
{
    frame::MathOptions m;
    m.OptFarbtiefe = v.OptFarbtiefe;
    m.OptHGrund = v.OptHGrund;
    m.OptHGrund2 = v.OptHGrund2;
    m.OptTVis = v.OptTVis;
    m.OptVollbild = v.OptVollbild;
    m.OptProto = v.OptProto;
    m.OptFehlerWeiter = v.OptFehlerWeiter;
    m.OptProtSave = v.OptProtSave;
    return frame::MathOptionBytes(m);
}

// The word-box file has no colour depth or speech value. Indices 7 to 9 hold the three values
// ReadHeld takes from it, and its eleventh value, OptProtSave, is read from the reading file
// instead.
QByteArray WordBoxOptionBytes(const OptionValues& v)
{
    return frame::OptionFileBytes({v.OptHGrund, v.OptHGrund2, v.OptTVis, v.OptVollbild, v.OptNurGross, v.OptProto,
                  v.OptFehlerWeiter, v.OptEigeneBilder, v.OptAnlautKritzelbuch,
                  v.OptAnlautTippkasten, v.OptProtSave});
}

OptionFileSet OptionFileSet::PerUser(const QString& dataRoot)
{
    // The per-user folders differ from the installation folders, but both keep the order reading,
    // math, word box.
    return {dataRoot + QStringLiteral("/Wortgarten/options.ini"),
            dataRoot + QStringLiteral("/Zahlgarten/options.ini"),
            dataRoot + QStringLiteral("/Sprachkoffer/options4.ini")};
}

OptionFileSet OptionFileSet::Installation(const QString& installRoot)
{
    return {installRoot + QStringLiteral("/Lese/options.ini"),
            installRoot + QStringLiteral("/Ruvor/options.ini"),
            installRoot + QStringLiteral("/Wörter/options4.ini")};
}

QString OptionLockMessage()
{
    // One text covers both causes, since Take's false doesn't tell a file in use from a drive that
    // can't be written.
    return QStringLiteral(
        "Die Optionen-Datei kann nicht geändert werden.\r\n"
        "Dies kann folgende Gründe haben:\r\n"
        "- Das Optionen-Fenster ist schon geöffnet (bei einer Netzwerkinstallation eventuell an "
        "einem anderen PC). Schließen Sie zuerst dieses Fenster.\r\n"
        "- Sie haben keine Schreibrechte auf dem Laufwerk, auf dem die Programme installiert "
        "sind. Stellen Sie die Schreibrechte bitte her, bevor Sie die Optionen ändern.");
}

bool OptionLock::Take(const OptionFileSet& files)
{
    files_ = files;
    try {
        // A file another launcher or program holds for a moment is tried again.
        return vb::RetryWhileLocked([&] {
            // Closes handles from an earlier Take or a failed pass, so each attempt starts with
            // none open.
            Release();
            // Every file is tried; the last failure decides.
            std::optional<vb::VbError> failure;
            for (const QString& path : {files.reading, files.math, files.wordBox}) {
                vb::VbFile probe;
                try {
                    probe.Open(path, vb::OpenMode::Append, vb::Share::Shared);
                } catch (const vb::VbError& e) {
                    failure = e;
                }
            }
            if (failure)
                throw *failure;
            // Index 0, 1 and 2 are the reading, math and word-box file, the same order ReadHeld
            // and Write use.
            for (size_t i = 0; i < held_.size(); ++i) {
                try {
                    held_[i].Open(i == 0 ? files.reading : i == 1 ? files.math : files.wordBox,
                                  vb::OpenMode::Input, vb::Share::LockWrite);
                } catch (const vb::VbError&) {
                    // A partial hold is closed before the error goes back to the retry, so a
                    // refused pass holds no file.
                    Release();
                    throw;
                }
            }
        }, true);
    } catch (const vb::VbError& e) {
        if (e.Number() == 70 || e.Number() == 75)
            return false;
        throw;
    }
}

OptionValues OptionLock::ReadHeld()
{
    OptionValues v;
    // Ten zeros as defaults, so a file that is short at the end reads 0 for each missing value.
    const std::vector<int> box = frame::ReadOptionValues(held_[2], std::vector<int>(10, 0));
    v.OptEigeneBilder = box[7];
    v.OptAnlautKritzelbuch = box[8];
    v.OptAnlautTippkasten = box[9];
    // The shared values always come from the reading file.
    const std::vector<int> r =
        frame::ReadOptionValues(held_[0], {1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    v.OptFarbtiefe = r[0];
    v.OptSprache = r[1];
    v.OptHGrund = r[2];
    v.OptHGrund2 = r[3];
    v.OptTVis = r[4];
    v.OptVollbild = r[5];
    v.OptNurGross = r[6];
    v.OptProto = r[7];
    v.OptFehlerWeiter = r[8];
    v.OptProtSave = r[9];
    return v;
}

void OptionLock::Release()
{
    for (vb::VbFile& f : held_)
        f.Close();
}

void OptionLock::Write(const OptionValues& v)
{
    // The lock holds nothing afterwards, so ReadHeld needs a new Take.
    Release();
    vb::ReplaceFile(files_.reading, ReadingOptionBytes(v));
    vb::ReplaceFile(files_.math, MathOptionFileBytes(v));
    vb::ReplaceFile(files_.wordBox, WordBoxOptionBytes(v));
}

}  // namespace launcher
