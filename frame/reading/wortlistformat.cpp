/*
 * Encodes a word position as two zero-padded 10-byte records: one holds a little-endian 16-bit
 * length followed by ANSI text, the other a little-endian signed 16-bit code. Decoding reads the
 * same layout and rejects any length over eight or any code outside 0..11. Word counts come from
 * byte lengths. SoundCodeOf and StoredSoundText turn what the editor's boxes hold into the stored
 * code and text.
 */
#include "wortlistformat.h"

#include "vbfiles.h"

#include <QtEndian>

#include <climits>

namespace frame {

namespace {

// The caller's record must not exceed 10 bytes; TextRecord and CodeRecord build at most 10.
QByteArray padded(QByteArray record)
{
    record.append(QByteArray(WordListRecordLength - record.size(), '\0'));
    return record;
}

quint16 firstTwo(const QByteArray& record)
{
    // Bytes missing from a short record count as zero, so a missing record gives length 0 or code
    // 0.
    uchar b[2] = {0, 0};
    for (int i = 0; i < 2 && i < record.size(); ++i)
        b[i] = uchar(record[i]);
    return qFromLittleEndian<quint16>(b);
}

bool isSch(const QString& typed)
{
    return typed.startsWith(QLatin1String("sch")) || typed.startsWith(QLatin1String("Sch"));
}

}  // namespace

QByteArray TextRecord(const QString& text)
{
    // The text is cut to 8 bytes after ANSI conversion. "Sch" gives the bytes 03 00 'S' 'c' 'h'
    // followed by five zeros.
    const QByteArray ansi = vb::ToAnsi(text).left(MaxSoundTextLength);
    uchar length[2];
    qToLittleEndian<quint16>(quint16(ansi.size()), length);
    return padded(QByteArray(reinterpret_cast<const char*>(length), 2) + ansi);
}

QByteArray CodeRecord(int code)
{
    uchar value[2];
    qToLittleEndian<qint16>(qint16(code), value);
    return padded(QByteArray(reinterpret_cast<const char*>(value), 2));
}

QByteArray WordRecords(const Word& word)
{
    QByteArray bytes;
    for (const Sound& s : word)
        bytes += TextRecord(s.text) + CodeRecord(s.code);
    return bytes;
}

std::optional<Word> WordFromRecords(const QByteArray& bytes)
{
    Word word;
    for (int p = 0; p < 4; ++p) {
        // mid returns fewer bytes, or none, past the end of a short slice; such records decode as
        // an empty position.
        const QByteArray text = bytes.mid((2 * p) * WordListRecordLength, WordListRecordLength);
        const QByteArray code = bytes.mid((2 * p + 1) * WordListRecordLength, WordListRecordLength);
        const int length = firstTwo(text);
        if (length > MaxSoundTextLength)
            return std::nullopt;
        word[p].text = vb::FromAnsi(text.mid(2, length));
        word[p].code = qint16(firstTwo(code));
        // The code is read as signed, so a stored negative value fails this check too.
        if (word[p].code < SoundEmpty || word[p].code > SoundHighest)
            return std::nullopt;
    }
    return word;
}

int SoundCodeOf(const QString& typed, int position)
{
    if (typed.isEmpty())
        return SoundInvalid;
    // The sounds in the order of their codes; a letter counts in either case.
    static const char letters[] = "aefilmops";
    const char16_t first = typed.at(0).unicode();
    for (int i = 0; letters[i] != '\0'; ++i) {
        if (first == char16_t(letters[i]) || first == char16_t(letters[i] - 'a' + 'A'))
            return i == 8 && isSch(typed) ? 10 : i + 1;
    }
    if (first == u'u' || first == u'U')
        return 11;
    // The empty mark is accepted only at positions 2..4, so a word always starts with a sound.
    if ((first == u'.' || first == u':') && position > 1)
        return SoundEmpty;
    return SoundInvalid;
}

QString StoredSoundText(const QString& typed)
{
    // For example, "mx" is stored as "m", and "Sch" stays "Sch".
    return isSch(typed) ? typed.left(3) : typed.left(1);
}

int WordCountOfLength(long long bytes)
{
    if (bytes < WordListRecordLength)
        return 0;
    // Beyond the first record, each further 80 bytes adds a word, and the result is capped at
    // INT_MAX to fit in an int.
    const long long words = (bytes - WordListRecordLength) / WordListWordBytes + 1;
    return words > INT_MAX ? INT_MAX : int(words);
}

bool WordListReadable(const QByteArray& list)
{
    const int words = WordCountOfLength(list.size());
    for (int k = 0; k < words; ++k) {
        // The last slice may be short; WordFromRecords reads its missing records as empty.
        if (!WordFromRecords(list.mid(qsizetype(k) * WordListWordBytes, WordListWordBytes)))
            return false;
    }
    return true;
}

}  // namespace frame
