// The reading word list without a program around it: its bytes, the editor's sound rule,
// counting and reading, the share locks with their waits, the working copy's refresh by date,
// restoring from the delivery copy and deleting for a new list.
#include "testkit.h"
#include "vbfiles.h"
#include "wortliste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using frame::Sound;
using frame::Word;
using frame::WordListFile;

// Puts the given (text, code) pairs at positions 0, 1, … of a Word; positions not given keep the
// Word's defaults.
Word word(std::initializer_list<std::pair<const char*, int>> sounds)
{
    Word w;
    int p = 0;
    for (const auto& [text, code] : sounds)
        w[p++] = {QString::fromUtf8(text), code};
    return w;
}

// Mama fills all four sounds, while Oma and Fisch end with "." and code 0 as their fourth sound.
const Word kMama = word({{"M", 6}, {"a", 1}, {"m", 6}, {"a", 1}});
const Word kOma = word({{"O", 7}, {"m", 6}, {"a", 1}, {".", 0}});
const Word kFisch = word({{"F", 3}, {"i", 4}, {"sch", 10}, {".", 0}});

}  // namespace

namespace frame {
// Lets gtest print a Sound as its quoted text and code when an expectation fails.
void PrintTo(const Sound& s, std::ostream* os) { *os << '"' << s.text.toStdString() << "\" " << s.code; }
}  // namespace frame

namespace {

// Cuts out record n, counted from 1, of 10 bytes: record 1 is bytes 0..9 and record 16 is bytes
// 150..159.
QByteArray record(const QByteArray& bytes, int n) { return bytes.mid(10 * (n - 1), 10); }

// ---- bytes and rules --------------------------------------------------------------------

TEST(WordListFormat, MamaAndOmaAre160BytesOfRecords)
{
    // Each sound takes a text record and a code record of 10 bytes each, so a word of four sounds
    // takes 80 bytes and two words take 160.
    const QByteArray list = frame::WordRecords(kMama) + frame::WordRecords(kOma);
    ASSERT_EQ(list.size(), 160);
    // A text record holds a two-byte length, low byte first (here 1), then the text padded with
    // zeros to eight bytes; the next record holds the code, 6 for M.
    EXPECT_EQ(record(list, 1), QByteArray("\x01\x00M\0\0\0\0\0\0\0", 10));
    EXPECT_EQ(record(list, 2), QByteArray("\x06\0\0\0\0\0\0\0\0\0", 10));
    EXPECT_EQ(record(list, 7), QByteArray("\x01\x00" "a\0\0\0\0\0\0\0", 10));
    EXPECT_EQ(record(list, 8), QByteArray("\x01\0\0\0\0\0\0\0\0\0", 10));
    // Record 15 is Oma's fourth text "."; record 16, its code 0, is all zero bytes.
    EXPECT_EQ(record(list, 15), QByteArray("\x01\x00.\0\0\0\0\0\0\0", 10));
    EXPECT_EQ(record(list, 16), QByteArray(10, '\0'));
    // Bytes 40..49 are Fisch's third text record: length 3, then "sch".
    EXPECT_EQ(frame::WordRecords(kFisch).mid(40, 10), QByteArray("\x03\x00sch\0\0\0\0\0", 10));

    // Reading each 80-byte half back gives the same word that was written.
    EXPECT_EQ(*frame::WordFromRecords(list.left(80)), kMama);
    EXPECT_EQ(*frame::WordFromRecords(list.mid(80)), kOma);
    EXPECT_TRUE(frame::WordListReadable(list));
}

TEST(WordListFormat, DamagedRecordsAreRefusedAndMissingOnesReadEmpty)
{
    QByteArray longText = frame::WordRecords(kMama);
    longText[40] = 9;   // a text of nine characters does not fit its record
    EXPECT_FALSE(frame::WordFromRecords(longText));
    QByteArray hugeText = frame::WordRecords(kMama);
    // Byte 41 is the high byte of the third text's length, so 0xff there makes the length far
    // beyond eight as well.
    hugeText[41] = char(0xff);
    EXPECT_FALSE(frame::WordFromRecords(hugeText));
    // A code of 12, 22 or -1 in Mama's second code record (bytes 30..39) is refused. The list is
    // also unreadable even though a good word comes first.
    for (int code : {12, 22, -1}) {
        SCOPED_TRACE(code);
        QByteArray bad = frame::WordRecords(kMama);
        bad.replace(30, 10, frame::CodeRecord(code));
        EXPECT_FALSE(frame::WordFromRecords(bad));
        EXPECT_FALSE(frame::WordListReadable(frame::WordRecords(kOma) + bad));
    }
    // A last word cut short: what is missing reads as an empty text with code 0.
    const auto cut = frame::WordFromRecords(frame::WordRecords(kMama).left(25));
    ASSERT_TRUE(cut);
    EXPECT_EQ((*cut)[0], kMama[0]);
    // The 25 bytes keep records 1 and 2 and half of record 3. The second sound keeps its text "a"
    // but its missing code reads 0, and the fourth sound reads empty.
    EXPECT_EQ((*cut)[1], (Sound{"a", 0}));
    EXPECT_EQ((*cut)[3], (Sound{"", 0}));
}

TEST(WordListFormat, WordsCountWhenTheirFirstRecordIsWhole)
{
    // A word counts once its first 10-byte record is whole. For example, 89 bytes are one word,
    // and 90 bytes start a second word. Every case fits (bytes + 70) / 80.
    const std::pair<long long, int> cases[] = {{0, 0}, {9, 0}, {10, 1}, {80, 1}, {89, 1},
                                               {90, 2}, {160, 2}, {80LL * 5000, 5000}};
    for (const auto& [bytes, words] : cases)
        EXPECT_EQ(frame::WordCountOfLength(bytes), words) << bytes << " bytes";
}

TEST(WordListFormat, TheEditorsSoundRule)
{
    const struct {
        const char* typed;
        int position;
        int code;
        const char* stored;
    } cases[] = {
        {"a", 1, 1, "a"},      {"A", 2, 1, "A"},      {"e", 1, 2, "e"},   {"F", 1, 3, "F"},
        {"i", 3, 4, "i"},      {"L", 1, 5, "L"},      {"m", 1, 6, "m"},   {"O", 1, 7, "O"},
        {"p", 4, 8, "p"},      {"s", 1, 9, "s"},      {"Sch", 1, 10, "Sch"},
        {"sch", 3, 10, "sch"}, {"SCH", 1, 9, "S"},    {"sCh", 1, 9, "s"}, {"U", 1, 11, "U"},
        {"ab", 1, 1, "a"},     {".", 2, 0, "."},      {":", 4, 0, ":"},   {".", 1, 22, "."},
        {"", 2, 22, ""},       {"x", 1, 22, "x"},     {"ä", 1, 22, "ä"},  {"İ", 1, 22, "İ"},
        {" a", 1, 22, " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " at " + std::to_string(c.position));
        // "Sch" and "sch" make code 10 as a whole, while other spellings such as "SCH" keep and
        // code only their first character. A "." gets 0 except at position 1. Text with no sound,
        // such as "x", "ä", an empty text or a leading blank, gets 22.
        EXPECT_EQ(frame::SoundCodeOf(QString::fromUtf8(c.typed), c.position), c.code);
        EXPECT_EQ(frame::StoredSoundText(QString::fromUtf8(c.typed)), QString::fromUtf8(c.stored));
    }
}

// ---- files ------------------------------------------------------------------------------

class WordListFiles : public testkit::GuiTest {
protected:
    // The installed list and the delivery copy sit in the program folder; the working list and its
    // backup sit in the family's data folder, which is created first.
    void SetUp() override
    {
        GuiTest::SetUp();
        family = dataHome + QStringLiteral("/Wortgarten");
        QDir().mkpath(family);
        installed = programDir + QStringLiteral("/wortlst.kq1");
        delivery = programDir + QStringLiteral("/wortlst.b_");
        working = family + QStringLiteral("/wortlst.kq1");
        backup = family + QStringLiteral("/wortlst.bak");
    }

    // The file is opened because setting its modification time needs an open file; a failed
    // assertion returns only from this helper.
    static void setDate(const QString& path, const QDateTime& when)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    }

    QString family, installed, delivery, working, backup;
    // Two times on different days, so that refreshes can tell the copies apart by date.
    const QDateTime day1{QDate(2024, 9, 2), QTime(8, 0)};
    const QDateTime day2{QDate(2025, 3, 7), QTime(14, 5, 9)};
    const QByteArray mama = frame::WordRecords(kMama);
    const QByteArray oma = frame::WordRecords(kOma);
};

TEST_F(WordListFiles, ReadersCountAndReadWordsAndAMissingListIsEmpty)
{
    WordListFile none;
    // Opening a missing list for reading succeeds and reads as empty, and the file is not created.
    EXPECT_TRUE(none.Open(working, WordListFile::Access::Read));
    EXPECT_EQ(none.Count(), 0);
    EXPECT_FALSE(none.Read(1));
    EXPECT_FALSE(QFileInfo::exists(working)) << "a reader makes no list";

    // A last word of one whole record and two bytes counts; nine bytes more would not.
    WriteFile(working, mama + oma + QByteArray("\x01\0F\0\0\0\0\0\0\0\x03\0", 12));
    WordListFile list;
    ASSERT_TRUE(list.Open(working, WordListFile::Access::Read));
    // mama and oma take 160 bytes; the 12 more bytes hold a whole text record plus two bytes. The
    // third word counts, and its cut code record still reads 3.
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(*list.Read(2), kOma);
    EXPECT_EQ((*list.Read(3))[0], (Sound{"F", 3}));
    EXPECT_EQ((*list.Read(3))[1], (Sound{"", 0}));
    EXPECT_TRUE(list.AllWordsReadable());
    // An open that meets no other holder makes no pause on the test clock.
    EXPECT_TRUE(clock.pauses.empty());
}

TEST_F(WordListFiles, TheEditorCreatesTheListAndWritesWholeRecords)
{
    WordListFile list;
    ASSERT_TRUE(list.Open(working, WordListFile::Access::Edit));
    // Write numbers words from 1, as Read does.
    list.Write(1, kMama);
    list.Write(2, kOma);
    list.Close();
    EXPECT_EQ(ReadFile(working), mama + oma);
}

// A reader and the editor in two programs: each side waits 0.5, 1 and 1.5 s, then gives up.
TEST_F(WordListFiles, HeldListsAreWaitedForThreeTimes)
{
    WriteFile(working, mama);
    const struct {
        WordListFile::Access holder, opener;
    } cases[] = {{WordListFile::Access::Read, WordListFile::Access::Edit},
                 {WordListFile::Access::Edit, WordListFile::Access::Read},
                 {WordListFile::Access::Edit, WordListFile::Access::Edit}};
    for (const auto& c : cases) {
        clock.pauses.clear();
        WordListFile holder, opener;
        ASSERT_TRUE(holder.Open(working, c.holder));
        // Each pairing that has the editor on either side fails after the three pauses; only
        // readers share the list.
        EXPECT_FALSE(opener.Open(working, c.opener));
        EXPECT_EQ(clock.pauses, (std::vector<int>{500, 1000, 1500}));
    }
    // Two readers share the list; a holder that lets go during the waits lets the opener in.
    WordListFile a, b;
    EXPECT_TRUE(a.Open(working, WordListFile::Access::Read));
    EXPECT_TRUE(b.Open(working, WordListFile::Access::Read));
    clock.pauses.clear();
    // The first pause releases both readers, so the editor gets in after a single wait of 500 ms.
    clock.onPause = [&](int) { a.Close(); b.Close(); };
    WordListFile editor;
    EXPECT_TRUE(editor.Open(working, WordListFile::Access::Edit));
    EXPECT_EQ(clock.pauses, std::vector<int>{500});
}

TEST_F(WordListFiles, TheWorkingListFollowsTheInstallationsDate)
{
    WriteFile(installed, mama);
    setDate(installed, day1);

    // First start: the working list and its backup come from the installation.
    frame::RefreshWorkingList(installed, family);
    EXPECT_EQ(ReadFile(working), mama);
    // The backup takes the installation's date, and later starts compare against that date.
    EXPECT_EQ(vb::FileDateTime(backup), day1);

    // Words the teacher added survive every start while the installation keeps its date.
    WriteFile(working, mama + oma);
    // The date is unchanged, so the working list is left as it is.
    frame::RefreshWorkingList(installed, family);
    EXPECT_EQ(ReadFile(working), mama + oma);

    // Another date, earlier or later: both copies are made again.
    WriteFile(installed, oma);
    setDate(installed, day2);
    frame::RefreshWorkingList(installed, family);
    EXPECT_EQ(ReadFile(working), oma);
    EXPECT_EQ(vb::FileDateTime(backup), day2);

    // A missing backup counts as another date.
    WriteFile(working, mama + oma);
    QFile::remove(backup);
    frame::RefreshWorkingList(installed, family);
    EXPECT_EQ(ReadFile(working), oma);
    EXPECT_EQ(vb::FileDateTime(backup), day2);

    // No installation list: nothing is touched.
    WriteFile(working, mama);
    QFile::remove(installed);
    frame::RefreshWorkingList(installed, family);
    EXPECT_EQ(ReadFile(working), mama);
}

TEST_F(WordListFiles, AHeldWorkingListIsRefreshedAtTheNextStart)
{
    WriteFile(installed, oma);
    setDate(installed, day2);
    WriteFile(working, mama);
    WriteFile(backup, mama);
    setDate(backup, day1);
    {
        WordListFile reader;
        ASSERT_TRUE(reader.Open(working, WordListFile::Access::Read));
        // While a reader holds the working list, the refresh skips both copies. The backup keeps
        // day1, so the next start still sees another date.
        frame::RefreshWorkingList(installed, family);
        EXPECT_EQ(ReadFile(working), mama);
        EXPECT_EQ(vb::FileDateTime(backup), day1);
    }
    // The reader's scope has closed, so the same call now copies both files.
    frame::RefreshWorkingList(installed, family);
    EXPECT_EQ(ReadFile(working), oma);
    EXPECT_EQ(vb::FileDateTime(backup), day2);
}

TEST_F(WordListFiles, RestoreTakesTheDeliveryCopyOnlyWhenItIsWholeAndTheListIsFree)
{
    const QString failed = frame::WordListRestoreFailedMessage();
    WriteFile(working, mama);
    WriteFile(backup, mama);
    setDate(backup, day1);

    frame::RestoreWordList(working, delivery);   // no delivery copy
    QByteArray damaged = oma;
    // A first byte of 40 gives a text length that cannot fit, so this copy is refused just as a
    // missing copy is, with the same message.
    damaged[0] = 40;
    WriteFile(delivery, damaged);
    frame::RestoreWordList(working, delivery);
    EXPECT_EQ(messages, (QStringList{failed, failed}));
    EXPECT_EQ(ReadFile(working), mama);

    WriteFile(delivery, oma + oma);
    {
        WordListFile reader;
        ASSERT_TRUE(reader.Open(working, WordListFile::Access::Read));
        // A reader holding the working list makes the restore stop with the edit-locked message.
        frame::RestoreWordList(working, delivery);
    }
    EXPECT_EQ(messages.last(), frame::WordListEditLockedMessage());
    EXPECT_EQ(ReadFile(working), mama);

    messages.clear();
    // The list is free and the two-word delivery copy is readable, so the copy replaces the
    // working list.
    frame::RestoreWordList(working, delivery);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(ReadFile(working), oma + oma);
    EXPECT_EQ(vb::FileDateTime(backup), day1) << "the backup is not touched";
    // Only the backup and the working list are left in the folder, hidden files included.
    EXPECT_EQ(QDir(family).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"wortlst.bak", "wortlst.kq1"}));
}

TEST_F(WordListFiles, DeletingForANewListLeavesAHeldListAlone)
{
    WriteFile(working, mama);
    {
        WordListFile reader;
        ASSERT_TRUE(reader.Open(working, WordListFile::Access::Read));
        // A held list is not deleted; the edit-locked message is shown and false is returned.
        EXPECT_FALSE(frame::DeleteWordList(working));
    }
    EXPECT_EQ(messages, QStringList{frame::WordListEditLockedMessage()});
    EXPECT_EQ(ReadFile(working), mama);
    EXPECT_TRUE(frame::DeleteWordList(working));
    EXPECT_FALSE(QFileInfo::exists(working));
    // Deleting a list that no longer exists still reports success.
    EXPECT_TRUE(frame::DeleteWordList(working)) << "nothing left to delete";
}

}  // namespace
