/*
 * Reads the launcher's command text: quoted values by key, a pupil name and data root checked
 * before they become file paths, BASIC-style number reading rounded half to even, and the mode
 * letter and allowed errors at the text's end. Each function works on the text alone.
 */
#include "cmdline.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace frame {

std::optional<QString> QuotedValue(const QString& command, const QString& key)
{
    const QString opener = key + QLatin1Char('"');
    // Only the first occurrence of the key counts.
    const int p = command.indexOf(opener);
    if (p < 0)
        return std::nullopt;
    const int start = p + opener.size();
    const int q = command.indexOf(QLatin1Char('"'), start);
    if (q < 0)
        return std::nullopt;
    // Empty quotes, as in /n="", give an empty string rather than no value.
    return command.mid(start, q - start);
}

bool IsPlainNameStem(const QString& name)
{
    // A leading dot makes a hidden file (or climbs out with ".."), blanks alone no name.
    if (name.isEmpty() || name.size() > 64 || name.startsWith(QLatin1Char('.')) || name.trimmed().isEmpty())
        return false;
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c.category() == QChar::Other_Control || c.unicode() < 32)
            return false;
    }
    return true;
}

Pupil PupilOf(const QString& command)
{
    // A missing key gives an empty string, which Usable rejects: an empty name fails
    // IsPlainNameStem and an empty root is not absolute.
    return {QuotedValue(command, QStringLiteral("/n=")).value_or(QString()),
            QuotedValue(command, QStringLiteral("/p=")).value_or(QString())};
}

std::optional<Pupil> PupilFromCommand(const QString& command)
{
    const Pupil pupil = PupilOf(command);
    if (!pupil.Usable())
        return std::nullopt;
    return pupil;
}

bool Pupil::Usable() const
{
    return IsPlainNameStem(name) && QDir::isAbsolutePath(root) && QFileInfo(root).isDir();
}

QString Pupil::ProtocolFile() const
{
    // Builds the path without checks; callers should first test Usable.
    return root + QStringLiteral("/Protokoll_2/") + name + QStringLiteral(".txt");
}

int ValRounded(const QString& text)
{
    int i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    QString number;
    // At most one sign, and only before the digits.
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        number += text[i++];
    bool dot = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            number += c;
        } else if (c == QLatin1Char('.') && !dot) {
            dot = true;
            number += c;
        } else if (c == QLatin1Char(' ')) {
            // So "1 2" reads as 12.
            continue;  // Val skips blanks inside numbers
        } else {
            break;
        }
    }
    bool ok = false;
    const double v = number.toDouble(&ok);
    if (!ok)
        return 0;
    // "2.5" gives 2 and "3.5" gives 4.
    return static_cast<int>(std::nearbyint(v));  // default rounding: half to even
}

QChar FixedModeLetter(const QString& command, const QString& letters)
{
    if (command.isEmpty())
        return {};
    const QChar last = command.back();
    return letters.contains(last) ? last : QChar();
}

int AllowedErrors(const QString& command)
{
    if (command.isEmpty())
        return 0;
    const int end = command.size() - 1;
    // For "xx03A", end is 4 and start 2, so mid(2, 2) is "03" and gives 3; for "5A" start is 0 and
    // "5" gives 5; a lone "A" reads "" as 0.
    const int start = std::max(0, end - 2);
    // "-1A" would leave only "Wiederholen" after every block: no block could be passed.
    return std::max(0, ValRounded(command.mid(start, end - start)));
}

}  // namespace frame
