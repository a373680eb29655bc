#pragma once
// The reading word list on disk: opened with its share modes and retries, counted, read word
// by word, appended to; the user's working copy kept up to date with the installation's list;
// the list restored from its delivery copy or deleted for a new one. Zeilenturm1 works on the
// user's list, the network options editor on the installation's.
#include "vbfiles.h"
#include "wortlistformat.h"

#include <QString>

#include <optional>

namespace frame {

// File names of the list: the list itself (in the program folder the installation's, in
// the family folder the user's working copy), the copy of the installation's list made with
// the working copy, and the delivery state in the program folder.
inline const QString WordListName = QStringLiteral("wortlst.kq1");
inline const QString WordListBackupName = QStringLiteral("wortlst.bak");
inline const QString WordListDeliveryName = QStringLiteral("wortlst.b_");

// Messages of the list.
QString WordListReadLockedMessage();   // a reader gave up waiting
QString WordListEditLockedMessage();   // the editor (or a list command) gave up waiting
QString NoWordsMessage();
QString WordListDamagedMessage();
QString WordListFullMessage();
QString WordListRestoreFailedMessage();

class WordListFile {
public:
    // Readers share the list and keep writers out; the editor holds it alone.
    enum class Access { Read, Edit };

    // Opens with up to four attempts while another program holds the list, with pauses of
    // 500, 1000 and 1500 ms between them. False when it stayed held (or the program ended in
    // a pause). A missing list reads as an empty one; the editor creates it. Any other
    // failure raises a run-time error.
    bool Open(const QString& path, Access access);
    void Close() { file_.Close(); }
    bool IsOpen() const { return file_.IsOpen(); }

    // Words whose first record can be read whole.
    int Count() const;
    // Word k, counted from 1; nullopt when its records are damaged.
    std::optional<Word> Read(int k);
    // True when every word can be read.
    bool AllWordsReadable();
    // Writes word k into its eight records.
    void Write(int k, const Word& word);

private:
    vb::VbFile file_;
};

// At every start of Zeilenturm1: the working list in `familyFolder` is copied from the
// installation's list when it is missing, and copied again when the installation's list has
// another date than the backup copy made with it (a missing backup counts as another date).
// The backup is written after the working list, so a refresh that fails half way is tried
// again at the next start. Without an installation's list nothing is copied; a copy that
// fails (the list held by another program, a full disk) leaves the files as they were.
void RefreshWorkingList(const QString& installedList, const QString& familyFolder);

// "Wortliste wiederherstellen": the list becomes the delivery copy. A missing or damaged
// delivery copy and a list that another program holds are reported, and the list is kept.
void RestoreWordList(const QString& list, const QString& delivery);

// "Wortliste neu erstellen": deletes the list unless another program holds it (reported,
// false). True when there is no list any more.
bool DeleteWordList(const QString& list);

}  // namespace frame
