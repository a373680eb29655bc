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

// The pupil a launcher names in the command text: the name after "/n=" and the data root,
// below which the protocols lie, after "/p=".
struct Pupil {
    QString name;
    QString root;
    bool Given() const { return !name.isEmpty() && !root.isEmpty(); }
    // The name becomes a file name and the root a folder: a plain file-name stem and an
    // existing absolute folder only.
    bool Usable() const;
    QString ProtocolFile() const;   // the pupil's protocol file below the root
};
Pupil PupilOf(const QString& command);
// The pupil of the command text only when both are given and usable.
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
