/*
 * Maps runtime error numbers to German message texts and builds the exception that carries them.
 * ErrorDescription looks up a fixed table and gives a general text for any number not listed in
 * it. VbError uses the table text only when no description is passed, and it formats what_ as
 * "Laufzeitfehler <number>: <text>" in UTF-8. Raise throws a VbError that has the table text.
 */
#include "vberror.h"

#include <map>

namespace vb {

QString ErrorDescription(int number)
{
    static const std::map<int, const char*> texts = {
        {5, "Unzulässiger Prozeduraufruf oder ungültiges Argument"},
        {6, "Überlauf"},
        {7, "Nicht genügend Speicher"},
        {9, "Index außerhalb des gültigen Bereichs"},
        {11, "Division durch Null"},
        {13, "Typen unverträglich"},
        {52, "Dateiname oder -nummer falsch"},
        {53, "Datei nicht gefunden"},
        {54, "Dateimodus falsch"},
        {55, "Datei bereits geöffnet"},
        {57, "Fehler beim Lesen von/Schreiben auf Gerät"},
        {58, "Datei existiert bereits"},
        {61, "Datenträger voll"},
        {62, "Einlesen hinter Dateiende"},
        {67, "Zu viele Dateien"},
        {68, "Gerät nicht verfügbar"},
        {70, "Zugriff verweigert"},
        {71, "Datenträger nicht bereit"},
        {75, "Fehler beim Zugriff auf Pfad/Datei"},
        {76, "Pfad nicht gefunden"},
        {380, "Unzulässiger Eigenschaftswert"},
        {381, "Unzulässiger Eigenschaftsfeldindex"},
        {481, "Ungültiges Bild"},
        {482, "Druckerfehler"},
    };
    auto it = texts.find(number);
    if (it != texts.end())
        return QString::fromUtf8(it->second);
    // For example, 482 finds its entry, while a number such as 999 gets this fallback.
    return QStringLiteral("Anwendungs- oder objektdefinierter Fehler");
}

VbError::VbError(int number, QString description)
    : number_(number),
      description_(description.isEmpty() ? ErrorDescription(number) : std::move(description)),
      what_(QStringLiteral("Laufzeitfehler %1: %2").arg(number).arg(description_).toUtf8())
{
}

void Raise(int number)
{
    throw VbError(number);
}

}  // namespace vb
