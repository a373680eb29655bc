#pragma once
// Reading the command text of an exercise program.
#include <QString>

#include <optional>

namespace frame {

// The value of a key such as "/n=" followed by a double quote, up to the next double quote.
// A key without its closing quote gives no value.
std::optional<QString> QuotedValue(const QString& command, const QString& key);

// A pupil name is used in file names: only a plain file-name stem is accepted (no path
// characters or control characters, no leading dot, not blanks alone, at most 64 characters).
bool IsPlainNameStem(const QString& name);

// The pupil's name ("/n=") and data root ("/p=") of the command text, taken only together:
// the name becomes a file name and the root a folder, so both are checked before use (a plain
// name stem, an existing folder given by its absolute path).
struct Pupil {
    QString name;
    QString root;
};
std::optional<Pupil> PupilFromCommand(const QString& command);

// BASIC's Val of a short text: leading blanks skipped, reading stops at the first character
// that can't continue a number; nothing readable gives 0. Rounded half to even.
int ValRounded(const QString& text);

// The fixed-mode suffix: the last character when it is one of `letters`, else a null char.
QChar FixedModeLetter(const QString& command, const QString& letters);
// The allowed errors: the two characters before the mode letter, read as a number; a
// negative number reads as 0.
int AllowedErrors(const QString& command);

}  // namespace frame
