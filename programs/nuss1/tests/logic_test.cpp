// Nuss1's tables: the 22 pictures and their counts, the protocol's task texts and the rows
// of the sheet of all pictures of a kind.
#include "tasks.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using namespace nuss1;

// Walks tasks 1..22 through TaskAt; each stem's last character must equal its count and no stem
// may repeat, so a mistyped or duplicated table row fails with its task number.
TEST(nuss1_logic, EveryTaskCountsTheFruitsItsStemNames)
{
    QStringList stems;
    for (int t = 1; t <= TaskCount; ++t) {
        const Task& task = TaskAt(t);
        const QString stem = QLatin1String(task.stem);
        EXPECT_EQ(stem.right(1).toInt(), task.count) << t;
        EXPECT_FALSE(stems.contains(stem)) << t;
        stems << stem;
    }
    // These spot checks pin the table order: apples come first and bananas last, starting at
    // Banane2 as task 19 because there is no banana picture of 1.
    EXPECT_EQ(TaskAt(1).stem, std::string("Apfel1"));
    EXPECT_EQ(TaskAt(19).stem, std::string("Banane2"));
    EXPECT_EQ(TaskAt(22).stem, std::string("Banane5"));
}

TEST(nuss1_logic, TheProtocolNamesCountAndKind)
{
    // TaskText takes the last character as the count and drops it from the stem, except that
    // "Erdb" stems become "Erdbeeren": "Erdb1" gives "1 Erdbeeren".
    const std::pair<const char*, const char*> cases[] = {
        {"Apfel3", "3 Apfel"}, {"Erdb1", "1 Erdbeeren"}, {"Erdb6", "6 Erdbeeren"},
        {"Zitrus4", "4 Zitrus"}, {"Banane5", "5 Banane"},
    };
    for (const auto& [stem, text] : cases)
        EXPECT_EQ(TaskText(QString::fromLatin1(stem)).toStdString(), text);
}

struct KindCase {
    const char* stem;
    QStringList files;
    std::vector<int> counts;
    bool note;
};

TEST(nuss1_logic, TheSheetOfAKindTakesItsRowsFromTheStemsFirstLetters)
{
    // Apple rows come from the lowercase fileStem "apfel". The empty stem and "apfel1" match no
    // key, because kindOf compares the first three letters case-sensitively, so they get no rows
    // and no note.
    const KindCase cases[] = {
        {"Apfel4", {"apfel1.nzh", "apfel2.nzh", "apfel3.nzh", "apfel4.nzh", "apfel5.nzh", "apfel6.nzh"},
         {1, 2, 3, 4, 5, 6}, false},
        {"Erdb2", {"Erdb1.nzh", "Erdb2.nzh", "Erdb3.nzh", "Erdb4.nzh", "Erdb5.nzh", "Erdb6.nzh"},
         {1, 2, 3, 4, 5, 6}, false},
        {"Zitrus1", {"Zitrus1.nzh", "Zitrus2.nzh", "Zitrus3.nzh", "Zitrus4.nzh", "Zitrus5.nzh", "Zitrus6.nzh"},
         {1, 2, 3, 4, 5, 6}, false},
        {"Banane3", {"Banane2.nzh", "Banane3.nzh", "Banane4.nzh", "Banane5.nzh"}, {2, 3, 4, 5}, true},
        {"", {}, {}, false},
        {"apfel1", {}, {}, false},   // the key is compared in its case
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.stem);
        QStringList files;
        std::vector<int> counts;
        for (const SheetRow& r : KindRows(QString::fromLatin1(c.stem))) {
            files << r.file;
            counts.push_back(r.count);
        }
        EXPECT_EQ(files, c.files);
        EXPECT_EQ(counts, c.counts);
        // Only the banana kind starts after 1, so only its sheet carries the note.
        EXPECT_EQ(KindLacksOneAndSix(QString::fromLatin1(c.stem)), c.note);
    }
}

}  // namespace
