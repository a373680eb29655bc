#pragma once
// The bytes of the reading word list ("wortlst.kq1") and the rule that turns what a teacher
// types into a sound: words of four sound positions, each stored as its text and its sound
// code in records of 10 bytes, eight records a word. No files here: the asset generator
// writes the delivered lists with it, frame/reading/wortliste.h reads and writes the files.
#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace frame {

// Sound codes: 0 an empty position, 1..11 the sounds a e f i l m o p s sch u.
constexpr int SoundEmpty = 0;
constexpr int SoundHighest = 11;
// The editor's mark for a position that holds no known sound; never stored.
constexpr int SoundInvalid = 22;

constexpr int WordListRecordLength = 10;
constexpr int RecordsPerWord = 8;
constexpr int WordListWordBytes = WordListRecordLength * RecordsPerWord;
// A text record: two bytes of length, at most eight characters.
constexpr int MaxSoundTextLength = WordListRecordLength - 2;
// Record numbers were 16-bit: the editor adds no word past this one.
constexpr int MaxWordListWords = 4095;

struct Sound {
    QString text;   // as typed: one letter, "Sch"/"sch", "." or ":" for an empty position
    int code = SoundEmpty;
    friend bool operator==(const Sound&, const Sound&) = default;
};
// Positions 1..4 at indices 0..3.
using Word = std::array<Sound, 4>;

// The eight records of a word, 80 bytes: text and code of each position in turn.
QByteArray WordRecords(const Word& word);
// A text record and a code record as the list stores them.
QByteArray TextRecord(const QString& text);
QByteArray CodeRecord(int code);
// A word from its records; records missing at the end of the file read as empty. nullopt
// when a record is damaged: a text longer than a record holds, or a code outside 0..11.
std::optional<Word> WordFromRecords(const QByteArray& bytes);

// The editor's rule: the sound code of what was typed at position 1..4, or SoundInvalid.
// The first letter decides, either case; "sch"/"Sch" is one sound; "." and ":" mark an empty
// position 2..4.
int SoundCodeOf(const QString& typed, int position);
// What is stored of a typed sound: its first character, except "sch" and "Sch".
QString StoredSoundText(const QString& typed);

// Words whose first record lies whole in a file of `bytes` bytes.
int WordCountOfLength(long long bytes);
// True when every word of a whole list's bytes can be read.
bool WordListReadable(const QByteArray& list);

}  // namespace frame
