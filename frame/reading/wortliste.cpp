/*
 * Gives the word list's user messages and works on the list file as a random-access file of
 * 10-byte records, eight per word. WordListFile opens it with share modes and retries, counts
 * whole words from the file length, and reads or writes a word's records through the
 * wortlistformat helpers. The free functions act on the list as a whole: they refresh the user's
 * copy from the installation's list, replace the list with a checked delivery copy, or delete it.
 * Replacing and deleting first hold the list open for editing, so a list that another program
 * holds is left alone.
 */
#include "wortliste.h"

#include "app.h"
#include "vberror.h"

namespace frame {

QString WordListReadLockedMessage()
{
    return QStringLiteral(
        "Ich konnte die Wortliste nicht laden. Vielleicht wird diese gerade geändert. Versuchen "
        "Sie, das Programm zu einem späteren Zeipunkt noch einmal zu starten.");
}

QString WordListEditLockedMessage()
{
    return QStringLiteral("Ich kann die Wortliste nicht ändern. Eventuell wird sie momentan verwendet.");
}

QString NoWordsMessage() { return QStringLiteral("Keine Wörter vorhanden!"); }

QString WordListDamagedMessage()
{
    return QStringLiteral(
        "Die Wortliste ist beschädigt und kann nicht gelesen werden. Bitte stellen Sie die "
        "Wortliste über \"Wortliste wiederherstellen\" wieder her.");
}

// %1 becomes MaxWordListWords, so the message names the limit that the editor checks.
QString WordListFullMessage()
{
    return QStringLiteral("Die Wortliste ist voll: Sie kann höchstens %1 Wörter aufnehmen.")
        .arg(MaxWordListWords);
}

QString WordListRestoreFailedMessage()
{
    return QStringLiteral(
        "Die Wortliste kann nicht wiederhergestellt werden: Die Datei wortlst.b_ fehlt oder ist "
        "beschädigt. Die bisherige Wortliste bleibt erhalten.");
}

// ---- the open list ----------------------------------------------------------------------

bool WordListFile::Open(const QString& path, Access access)
{
    const bool edit = access == Access::Edit;
    // Nothing to read is an empty list; only the editor makes the file.
    if (!edit && !vb::FileExists(path))
        return true;
    try {
        return vb::RetryWhileLocked(
            [&] {
                // Readers lock only writing, so several readers can share the list; the editor
                // locks both reading and writing and so holds the file alone.
                file_.OpenRandom(path, edit, edit ? vb::Share::LockReadWrite : vb::Share::LockWrite,
                                 WordListRecordLength);
            },
            true);
    } catch (const vb::VbError& e) {
        // Only these two error numbers end as "still held" once the retries are used up; any other
        // error goes back to the caller.
        if (e.Number() == 70 || e.Number() == 75)
            return false;   // still held after the fourth attempt
        throw;
    }
}

int WordListFile::Count() const
{
    // The count comes from the file length. For example, 170 bytes gives (170 - 10) / 80 + 1 = 3
    // words, because the third word's first record (bytes 160..169) is whole.
    return file_.IsOpen() ? WordCountOfLength(file_.Lof()) : 0;
}

std::optional<Word> WordListFile::Read(int k)
{
    if (k < 1 || k > Count())
        return std::nullopt;
    QByteArray bytes;
    // Record numbers count from 1: word 3 starts at record 2 * 8 + 1 = 17.
    const long long first = (long long)(k - 1) * RecordsPerWord + 1;
    for (int r = 0; r < RecordsPerWord; ++r)
        bytes += file_.GetRecord(first + r).leftJustified(WordListRecordLength, '\0');
    return WordFromRecords(bytes);
}

bool WordListFile::AllWordsReadable()
{
    const int words = Count();
    for (int k = 1; k <= words; ++k) {
        if (!Read(k))
            return false;
    }
    return true;
}

void WordListFile::Write(int k, const Word& word)
{
    // Position p's text goes to record first + 2p and its code to the record after it; word 2
    // fills records 9..16.
    const long long first = (long long)(k - 1) * RecordsPerWord + 1;
    for (int p = 0; p < 4; ++p) {
        file_.PutRecord(first + 2 * p, TextRecord(word[p].text));
        file_.PutRecord(first + 2 * p + 1, CodeRecord(word[p].code));
    }
}

// ---- the list as a whole ----------------------------------------------------------------

void RefreshWorkingList(const QString& installedList, const QString& familyFolder)
{
    const QString working = familyFolder + QLatin1Char('/') + WordListName;
    const QString backup = familyFolder + QLatin1Char('/') + WordListBackupName;
    try {
        if (!vb::FileExists(installedList))
            return;
        // The files are left alone only when the working list, the backup and the installation's
        // list all exist and the backup's date matches the installation's list.
        if (vb::FileExists(working) && vb::FileExists(backup) &&
            vb::FileDateTime(installedList) == vb::FileDateTime(backup))
            return;
        // A list that an exercise or an editor elsewhere holds open is left to the next start.
        vb::VbFile probe;
        // If another program holds the working list, this open with a read-write lock raises. The
        // catch below then skips both copies.
        if (vb::FileExists(working))
            probe.OpenRandom(working, true, vb::Share::LockReadWrite, WordListRecordLength);
        vb::ReplaceWithCopy(installedList, working);
        vb::ReplaceWithCopy(installedList, backup);
    } catch (const vb::VbError&) {
    }
}

void RestoreWordList(const QString& list, const QString& delivery)
{
    QByteArray content;
    bool readable = false;
    // Any error while reading or checking the delivery copy leaves readable false, so the list is
    // not touched.
    try {
        vb::VbFile source;
        source.Open(delivery, vb::OpenMode::Input);
        content = source.ReadAll();
        readable = WordListReadable(content);
    } catch (const vb::VbError&) {
    }
    if (!readable) {
        vb::MsgBox(WordListRestoreFailedMessage());
        return;
    }
    // The list is held for editing until this function returns, so no other program has it open
    // while it is replaced.
    WordListFile held;
    if (!held.Open(list, WordListFile::Access::Edit)) {
        // When the program is ending, no box is shown.
        if (!vb::Ending())
            vb::MsgBox(WordListEditLockedMessage());
        return;
    }
    vb::ReplaceFile(list, content);
}

bool DeleteWordList(const QString& list)
{
    // A missing list already counts as deleted.
    if (!vb::FileExists(list))
        return true;
    WordListFile held;
    if (!held.Open(list, WordListFile::Access::Edit)) {
        if (!vb::Ending())
            vb::MsgBox(WordListEditLockedMessage());
        return false;
    }
    vb::Kill(list);
    return true;
}

}  // namespace frame
