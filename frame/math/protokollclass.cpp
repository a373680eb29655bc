#include "protokollclass.h"

#include "app.h"
#include "ruvorglobal.h"
#include "vberror.h"

#include <QFileInfo>

namespace frame {

namespace {

QString now() { return vb::GeneralDate(QDateTime::currentDateTime()); }

}  // namespace

QString ProtocolOffMessage(const QString& path)
{
    return QStringLiteral("Das Schülerprotokoll kann nicht gespeichert werden:\r\n%1\r\n"
                          "Das Programm läuft ohne Protokoll weiter.").arg(path);
}

ProtokollClass::ProtokollClass() = default;

ProtokollClass::~ProtokollClass() { Finish(); }

void ProtokollClass::Finish()
{
    if (ending_)
        return;
    ending_ = true;
    try {
        endBlock();
    } catch (...) {
        // The end of the program must not fail on a protocol that can't be finished.
    }
    file_.Close();
}

QString ProtokollClass::Folder() const { return basisPfad_ + QStringLiteral("/Protokoll_2"); }

QString ProtokollClass::FilePath() const { return Folder() + QLatin1Char('/') + UserName + QStringLiteral(".txt"); }

void ProtokollClass::SetPath(const QString& pfad)
{
    basisPfad_ = pfad;
    vb::MakeFolder(Folder());
}

QStringList ProtokollClass::header() const
{
    return {QString(), QString(82, QLatin1Char('-')), QString(), QStringLiteral("Programm %1:").arg(blockProgramm_),
            QStringLiteral("Protokoll begonnen am %1.").arg(blockBegonnen_), QString()};
}

QString ProtokollClass::summary() const
{
    return QStringLiteral("Von %1 Aufgaben wurden %2 richtig gelöst.").arg(blockAnzahl_).arg(blockRichtig_);
}

void ProtokollClass::append(const QStringList& lines, bool continuesBlock)
{
    try {
        appendLines(lines, continuesBlock);
    } catch (const vb::VbError&) {
        // A full or lost drive: the protocol is off for the rest of the run, the program goes on.
        file_.Close();
        if (!ending_)
            vb::MsgBox(ProtocolOffMessage(FilePath()));
    }
}

void ProtokollClass::appendLines(const QStringList& lines, bool continuesBlock)
{
    file_.Append([&](bool othersBetween) {
        // Another program wrote to the file since this block's last line: the block's header
        // comes again, so every line stands under the program that wrote it.
        if (!othersBetween || !continuesBlock)
            return vb::AnsiLines(lines);
        QStringList again = header();
        again += lines.mid(lines.value(0).isEmpty() ? 1 : 0);
        return vb::AnsiLines(again);
    });
}

void ProtokollClass::endBlock()
{
    if (blockAnzahl_ > 1 && file_.IsOpen())
        append({QString(), summary()}, true);
    blockAnzahl_ = 0;
}

void ProtokollClass::NameChange()
{
    if (G().OptProtSave == 0 || ending_)
        return;
    endBlock();
    file_.Close();
    file_.Open(Folder(), UserName + QStringLiteral(".txt"));
    // The open waits for a file another program holds, and a logout may finish the writer then.
    if (ending_) {
        file_.Close();
        return;
    }
    // Only a file no other program writes to gets its archive name.
    if (file_.Size() >= RotateSize) {
        // The archive name carries the date with dots for colons, whatever the locale.
        const QString stem = Folder() + QLatin1Char('/') + UserName + now().replace(QLatin1Char(':'), QLatin1Char('.'));
        QString target = stem + QStringLiteral(".txt");
        for (int n = 2; vb::PathExists(target); ++n)
            target = stem + QStringLiteral(" (%1).txt").arg(n);
        file_.Rotate(QFileInfo(target).fileName());
    }
    Programm.clear();
    altProgramm_.clear();
    Aufgabe.clear();
    Richtig = -1;
    blockAnzahl_ = 0;
    blockRichtig_ = 0;
}

QString ProtokollClass::taskLine() const
{
    const QString result = Richtig == -1 ? QStringLiteral("richtig") : QStringLiteral("falsch");
    return QStringLiteral("Die Aufgabe \"%1\" wurde beim ersten Versuch %2 gelöst.").arg(Aufgabe, result);
}

void ProtokollClass::Count()
{
    if (G().OptProtSave == 0 || !file_.IsOpen())
        return;
    if (Aufgabe == altAufgabe_ && Programm == altProgramm_ && NeueAufgabe == 0)
        return;
    // A block's header goes to the file in one append with its first line. A logout in the
    // box of a failed append ends the program, and its form may be gone: nothing more here.
    if (Programm != altProgramm_) {
        if (blockAnzahl_ > 1) {
            append({QString(), summary()}, true);
            if (vb::Ending())
                return;
        }
        blockProgramm_ = Programm;
        blockBegonnen_ = now();
        append(header() << taskLine(), false);
        if (vb::Ending())
            return;
        blockRichtig_ = Richtig == -1 ? 1 : 0;
        blockAnzahl_ = 1;
    } else {
        append({taskLine()}, true);
        if (vb::Ending())
            return;
        if (Richtig == -1)
            ++blockRichtig_;
        ++blockAnzahl_;
    }
    altProgramm_ = Programm;
    altAufgabe_ = Aufgabe;
    NeueAufgabe = 0;
}

}  // namespace frame
