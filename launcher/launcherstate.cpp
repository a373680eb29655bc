/*
 * Holds what every form of the launcher shares. The state sits in a function-local static, and the
 * string table of captions, targets and range groups in a static map. Around them are helpers that
 * split a target into folder and executable, format a version, make folders, find a loaded form by
 * name, and list the pictures to check. StartMainForm creates the main form, whose load runs the
 * whole start-up.
 */
#include "launcherstate.h"

#include "hauptform.h"
#include "picture.h"
#include "ruvorglobal.h"
#include "singleinstance.h"
#include "vberror.h"
#include "vbfiles.h"

#include <map>

namespace launcher {

LauncherState& L()
{
    // Built on the first call, it lives until the process ends.
    static LauncherState state;
    return state;
}

// Assigning a fresh state also drops this state's share of the instance guard.
void ResetLauncherState() { L() = LauncherState{}; }

QString NotFoundMessage()
{
    return QStringLiteral(
        "Die Programmdatei wurde nicht gefunden. Starten Sie das Programm von Hand, oder "
        "versuchen Sie es nochmal nach einer Neuinstallation!");
}

QString PlanerMessage()
{
    return QStringLiteral(
        "Während der Übungsplaner läuft, kann der Schnellstarter nicht verwendet werden! "
        "Außerdem sollten währenddessen keine weiteren KQ Lernprogramme von Hand gestartet "
        "werden, da dies die Funktion des Übungsplaners stört!");
}

QString LoadResString(int id)
{
    // Captions at 100 * (family + 1) + i, targets 1000 above them; "---" ends a family.
    // A target "-N" names a range group N .. N+5: caption and path of up to three ranges.
    static const std::map<int, const char*> table = {
        {100, "Lettertor 1"},          {1100, "Lese\\Lettertor1.exe"},
        {101, "Lettertor 2"},          {1101, "Lese\\Lettertor2.exe"},
        {102, "Klangk. u. Zeichenk."}, {1102, "Lese\\Zeichenkunde.exe"},
        {103, "Klangkarten lesen"},    {1103, "Lese\\Klangkarten.exe"},
        {104, "Zeilenturm 1"},         {1104, "Lese\\Zeilenturm1.exe"},
        {105, "Zeilenturm 2"},         {1105, "Lese\\Zeilenturm2.exe"},
        {106, "Zeilenturm 3"},         {1106, "Lese\\Zeilenturm3.exe"},
        {107, "Federkiel"},            {1107, "Lese\\Federkiel.exe"},
        {108, "---"},
        {200, "Kachelspiel"},          {1200, "Wörter\\kachelspiel.exe"},
        {201, "Tippkasten"},           {1201, "Wörter\\Tippkasten.exe"},
        {202, "Kritzelbuch"},          {1202, "Wörter\\Kritzelbuch.exe"},
        {203, "Hebekran: Buchstaben"}, {1203, "Wörter\\Hebekran.exe"},
        {204, "Hebekran: Silben"},     {1204, "Wörter\\HebekranSilben.exe"},
        {205, "Fährtensuche"},         {1205, "Wörter\\Fährtensuche.exe"},
        {206, "Knobelei"},             {1206, "Wörter\\Knobelei.exe"},
        {207, "Mosaikbrett"},          {1207, "Wörter\\Mosaikbrett.exe"},
        {208, "Taktfinder"},           {1208, "Wörter\\Taktfinder.exe"},
        {209, "---"},
        {300, "Löwenzahn"},            {1300, "Ruvor\\Kraut.exe"},
        {301, "Nüsse 1"},              {1301, "Ruvor\\Nuss1.exe"},
        {302, "Nüsse 2"},              {1302, "Ruvor\\Nuss2.exe"},
        {303, "Ankunft"},              {1303, "Ruvor\\Ankunft.exe"},
        {304, "Abteil"},               {1304, "-2000"},
        {305, "Bahnsteig"},            {1305, "-2010"},
        {306, "Rechenzug"},            {1306, "-2020"},
        {307, "Ruvor-Kegeln"},         {1307, "-2030"},
        {308, "---"},
        {2000, "Abteil 6"},            {2001, "Ruvor\\Abteil6.exe"},
        {2002, "Abteil 10"},           {2003, "Ruvor\\Abteil10.exe"},
        {2004, "Abteil 20"},           {2005, "Ruvor\\Abteil20.exe"},
        {2010, "Bahnsteig 6"},         {2011, "Ruvor\\Bahnsteig6.exe"},
        {2012, "Bahnsteig 10"},        {2013, "Ruvor\\Bahnsteig10.exe"},
        {2014, "---"},                 {2015, "---"},
        {2020, "Rechenzug 6"},         {2021, "Ruvor\\Rechenzug6.exe"},
        {2022, "Rechenzug 10"},        {2023, "Ruvor\\Rechenzug10.exe"},
        {2024, "Rechenzug 20"},        {2025, "Ruvor\\Rechenzug20.exe"},
        {2030, "---"},                 {2031, "---"},
        {2032, "Kegeln 10"},           {2033, "Ruvor\\Kegeln10.exe"},
        {2034, "Kegeln 20"},           {2035, "Ruvor\\Kegeln20.exe"},
    };
    // An id missing from the table raises error 326. Any walk of a family relies on its "---" to
    // stop before that.
    const auto it = table.find(id);
    if (it == table.end())
        vb::Raise(326);
    return QString::fromUtf8(it->second);
}

QString TargetExecutable(const QString& target)
{
    QString path = target;
    // "Wörter\kachelspiel.EXE" becomes "Wörter/kachelspiel"; the ending is matched in any case.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        path.chop(4);
    return path;
}

QString TargetFolder(const QString& target)
{
    const int slash = target.indexOf(QLatin1Char('\\'));
    // Only the part before the first backslash: "Lese\Lettertor1.exe" gives "Lese".
    return slash < 0 ? QString() : target.left(slash);
}

VersionInfo Version()
{
    return {QStringLiteral("KQ Lernprogramme Komplettbox Version 2"), 2, 11, 70,
            QStringLiteral("Copyright © KQ Software. Alle Rechte vorbehalten.")};
}

QString VersionText(int major, int minor, int revision)
{
    // A minor below 10 gets a leading zero: 5 gives ".05".
    const QString minorText = minor < 10 ? QStringLiteral(".0%1").arg(minor)
                                         : QStringLiteral(".%1").arg(minor);
    // The revision is padded to four digits: 5 gives ".0005", 70 gives ".0070", 123 gives ".0123".
    QString revisionPrefix = QStringLiteral(".0");
    if (revision < 10)
        revisionPrefix = QStringLiteral(".000");
    else if (revision < 100)
        revisionPrefix = QStringLiteral(".00");
    return QString::number(major) + minorText + revisionPrefix + QString::number(revision);
}

void MakeFolder(const QString& path)
{
    // A file in the way is left for the later opens to report.
    if (!vb::PathExists(path))
        vb::MakeFolder(path);
}

vb::Form* LoadedForm(const QString& name)
{
    // The first match in LoadedForms' order wins.
    for (vb::Form* f : vb::Form::LoadedForms()) {
        if (f->Name() == name)
            return f;
    }
    return nullptr;
}

QPixmap LauncherPicture(const QString& name)
{
    return vb::LoadNamedPicture(name, frame::ApplicationPath());
}

QStringList LauncherPictures()
{
    QStringList names = {QStringLiteral("Leitstand.png"), QStringLiteral("Wortgarten.png"),
                         QStringLiteral("Sprachkoffer.png"), QStringLiteral("Zahlgarten.png"),
                         QStringLiteral("Zurueck.png"), QStringLiteral("Namen.png"),
                         QStringLiteral("Ausgang.png"), QStringLiteral("Weiter.png"),
                         QStringLiteral("Bereich6.png"), QStringLiteral("Bereich10.png"),
                         QStringLiteral("Bereich20.png")};
    // A program button's picture is named after its caption's number in the string table.
    for (int base = 100; base <= 300; base += 100) {
        for (int id = base; LoadResString(id) != QLatin1String("---"); ++id)
            names << QStringLiteral("Programm%1.png").arg(id);
    }
    return names;
}

vb::Form* StartMainForm()
{
    // The QPointer turns null if the form is deleted while it shows, so nullptr is returned then.
    QPointer<vb::Form> form = new Hauptform;
    form->Show();
    return form;
}

}  // namespace launcher
