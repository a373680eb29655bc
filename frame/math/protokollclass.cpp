#include "protokollclass.h"

#include "ruvorglobal.h"

namespace frame {

ProtokollClass::ProtokollClass() = default;

ProtokollClass::~ProtokollClass()
{
    try {
        if (blockAnzahl_ > 1 && file_.IsOpen())
            writeSummary();
        file_.Close();
    } catch (...) {
        // The end of the program must not fail on a protocol that can't be finished.
    }
}

QString ProtokollClass::FilePath() const
{
    return basisPfad_ + QStringLiteral("/Protokoll_2/") + UserName + QStringLiteral(".txt");
}

void ProtokollClass::SetPath(const QString& pfad)
{
    basisPfad_ = pfad;
    const QString folder = pfad + QStringLiteral("/Protokoll_2");
    if (!vb::PathExists(folder))
        vb::MkDir(folder);
}

void ProtokollClass::writeSummary()
{
    file_.PrintLine();
    file_.PrintLine(QStringLiteral("Von %1 Aufgaben wurden %2 richtig gelöst.")
                        .arg(blockAnzahl_)
                        .arg(blockRichtig_));
}

void ProtokollClass::NameChange()
{
    if (G().OptProtSave == 0)
        return;
    if (blockAnzahl_ > 1 && file_.IsOpen())
        writeSummary();
    file_.Close();
    const QString p = FilePath();
    if (!vb::FileExists(p)) {
        file_.Open(p, vb::OpenMode::Output);
    } else if (vb::FileLen(p) >= RotateSize) {
        // The archive name carries the date with dots for colons, whatever the locale.
        const QString date = vb::GeneralDate(QDateTime::currentDateTime()).replace(QLatin1Char(':'), QLatin1Char('.'));
        const QString stem = basisPfad_ + QStringLiteral("/Protokoll_2/") + UserName + date;
        QString target = stem + QStringLiteral(".txt");
        for (int n = 2; vb::PathExists(target); ++n)
            target = stem + QStringLiteral(" (%1).txt").arg(n);
        vb::NameAs(p, target);
        file_.Open(p, vb::OpenMode::Output);
    } else {
        file_.Open(p, vb::OpenMode::Append);
    }
    Programm.clear();
    altProgramm_.clear();
    Aufgabe.clear();
    Richtig = -1;
    blockAnzahl_ = 0;
    blockRichtig_ = 0;
}

void ProtokollClass::taskLine()
{
    const QString result = Richtig == -1 ? QStringLiteral("richtig") : QStringLiteral("falsch");
    file_.PrintLine(QStringLiteral("Die Aufgabe \"%1\" wurde beim ersten Versuch %2 gelöst.")
                        .arg(Aufgabe, result));
}

void ProtokollClass::Count()
{
    if (G().OptProtSave == 0 || !file_.IsOpen())
        return;
    if (Aufgabe == altAufgabe_ && Programm == altProgramm_ && NeueAufgabe == 0)
        return;
    if (Programm != altProgramm_) {
        if (blockAnzahl_ > 1)
            writeSummary();
        file_.PrintLine();
        file_.PrintLine(QString(82, QLatin1Char('-')));
        file_.PrintLine();
        file_.PrintLine(QStringLiteral("Programm %1:").arg(Programm));
        file_.PrintLine(QStringLiteral("Protokoll begonnen am %1.")
                            .arg(vb::GeneralDate(QDateTime::currentDateTime())));
        file_.PrintLine();
        taskLine();
        blockRichtig_ = Richtig == -1 ? 1 : 0;
        blockAnzahl_ = 1;
    } else {
        taskLine();
        if (Richtig == -1)
            ++blockRichtig_;
        ++blockAnzahl_;
    }
    altProgramm_ = Programm;
    altAufgabe_ = Aufgabe;
    NeueAufgabe = 0;
}

}  // namespace frame
