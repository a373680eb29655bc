// The frame's pure logic: protocol writer, task picker, option files, data folder and the
// command-line helpers.
#include "cmdline.h"
#include "options.h"
#include "protokollclass.h"
#include "ruvorglobal.h"
#include "taskbag.h"
#include "zzahl.h"

#include "app.h"
#include "filelimit.h"
#include "testkit.h"
#include "vberror.h"
#include "vbfiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <vector>

namespace {

using frame::G;

class LogicTest : public testkit::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // Runs after the base SetUp so every test starts with frame globals such as OptProtSave
        // back at their reset values, whatever the test before set.
        frame::ResetGlobals();
    }
};

// ---- protocol writer ---------------------------------------------------------------------

QByteArray taskLine(const char* task, bool right)
{
    // Builds one expected protocol line as raw file bytes: single-byte text and CRLF ending, with
    // right choosing the word; taskLine("9 + 4", true) gives the line naming "9 + 4" with
    // "richtig".
    return QByteArray("Die Aufgabe \"") + task + "\" wurde beim ersten Versuch " +
           (right ? "richtig" : "falsch") + " gel\xF6st.\r\n";
}

QByteArray header()
{
    // Expected block opening: a blank line, a rule of 82 dashes, the program line and the date
    // line with the <DATE> placeholder, so it only matches bytes that went through maskDates.
    return "\r\n" + QByteArray(82, '-') + "\r\n\r\nProgramm Rechenzug 20:\r\n"
           "Protokoll begonnen am <DATE>.\r\n\r\n";
}

QByteArray summary(int count, int right)
{
    // Expected closing line; summary(3, 2) reads "Von 3 Aufgaben wurden 2 richtig ..." after a
    // leading blank line.
    return "\r\nVon " + QByteArray::number(count) + " Aufgaben wurden " +
           QByteArray::number(right) + " richtig gel\xF6st.\r\n";
}

// The header's date is the wall clock; it is checked apart and masked for the byte compare.
QByteArray maskDates(const QByteArray& bytes, QStringList* dates = nullptr)
{
    // Lookbehind and lookahead keep the match to the stamp itself, so the replace swaps only the
    // dd.MM.yyyy hh:mm:ss part and leaves the header text around it for the byte compare.
    static const QRegularExpression re(
        QStringLiteral("(?<=Protokoll begonnen am )(\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d)(?=\\.\\r\\n)"));
    // Latin-1 maps each byte to one character and back, so every byte outside a date comes out of
    // toLatin1 unchanged.
    QString text = QString::fromLatin1(bytes);
    // Each stamp is collected in file order when dates is given; otherwise the loop only walks
    // past the matches.
    for (auto it = re.globalMatch(text); it.hasNext();) {
        if (dates)
            *dates << it.next().captured(1);
        else
            it.next();
    }
    text.replace(re, QStringLiteral("<DATE>"));
    return text.toLatin1();
}

class MathProtocol : public LogicTest {
protected:
    // The writer puts pupil files into Protokoll_2 below the path given to SetPath.
    QString folder() const { return dataHome + QStringLiteral("/Protokoll_2"); }

    // The start-up's calls with pupil protocols on.
    std::unique_ptr<frame::ProtokollClass> openWriter(const QString& name = QStringLiteral("Anna"))
    {
        // The option must be on before the writer is built and used, since with it off nothing is
        // written (see OptionOffWritesNothing); the calls then follow the start-up order SetPath,
        // UserName, NameChange, Programm.
        G().OptProtSave = 1;
        auto p = std::make_unique<frame::ProtokollClass>();
        p->SetPath(dataHome);
        p->UserName = name;
        p->NameChange();
        p->Programm = QStringLiteral("Rechenzug 20");
        return p;
    }

    static void newTask(frame::ProtokollClass& p, const char* text)
    {
        // NeueAufgabe = -1 marks a fresh task, so the next judgement counts as its first attempt;
        // only that one writes a line.
        p.Aufgabe = QString::fromLatin1(text);
        p.NeueAufgabe = -1;
    }

    static void judge(frame::ProtokollClass& p, int richtig)
    {
        // In these tests -1 means right; 0 and also 1 are written as wrong (see
        // SameTextTwiceInARow...).
        p.Richtig = richtig;
        p.Count();
    }

    QByteArray pupilFile(const QString& name = QStringLiteral("Anna")) const
    {
        // A pupil's file is the name plus ".txt" in the protocol folder.
        return ReadFile(folder() + QLatin1Char('/') + name + QStringLiteral(".txt"));
    }
};

TEST_F(MathProtocol, ThreeTaskRunGivesHeaderLinesAndSummaryInAnsiWithCrLf)
{
    // The window is widened by a second on each side because the stamp has whole-second resolution
    // and is taken somewhere inside the run.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    {
        // The writer lives only inside this block; its destruction writes the summary, counting 3
        // tasks with 2 right.
        auto p = openWriter();
        newTask(*p, "9 + 4");
        judge(*p, -1);
        newTask(*p, "12 - 5");
        judge(*p, 0);
        newTask(*p, "7 + 6");
        judge(*p, -1);
    }
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    QStringList dates;
    const QByteArray masked = maskDates(pupilFile(), &dates);
    EXPECT_EQ(masked, header() + taskLine("9 + 4", true) + taskLine("12 - 5", false) +
                          taskLine("7 + 6", true) + summary(3, 2));
    ASSERT_EQ(dates.size(), 1);
    const QDateTime stamp = QDateTime::fromString(dates[0], QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    ASSERT_TRUE(stamp.isValid()) << dates[0].toStdString();
    // The stamp carries no milliseconds, so before is cut down to its whole second before the
    // compare.
    EXPECT_GE(stamp, before.addMSecs(-before.time().msec()));
    EXPECT_LE(stamp, after);
}

TEST_F(MathProtocol, RunsWithoutSecondTaskHaveNoSummary)
{
    {
        // Opening alone creates an empty file: the header waits for the first judgement.
        auto p = openWriter(QStringLiteral("Null"));
    }
    EXPECT_TRUE(QFileInfo(folder() + QStringLiteral("/Null.txt")).isFile());
    EXPECT_TRUE(pupilFile(QStringLiteral("Null")).isEmpty());

    {
        auto p = openWriter(QStringLiteral("Eins"));
        newTask(*p, "8 + 5");
        // A single task gives header and line but no summary line on destruction.
        judge(*p, 0);
    }
    EXPECT_EQ(maskDates(pupilFile(QStringLiteral("Eins"))), header() + taskLine("8 + 5", false));
}

TEST_F(MathProtocol, EachFirstJudgementIsOnDiskAtOnceAndLaterOnesWriteNothing)
{
    // No block scope here: the file is read while the writer is still alive, so each line must be
    // on disk at once, not on destruction.
    auto p = openWriter();
    ASSERT_TRUE(QFileInfo::exists(p->FilePath()));
    EXPECT_TRUE(pupilFile().isEmpty());

    newTask(*p, "9 + 4");
    judge(*p, 0);
    const QByteArray first = pupilFile();
    EXPECT_EQ(maskDates(first), header() + taskLine("9 + 4", false));

    // Further judgements of the same task, wrong or right, add no bytes.
    judge(*p, 0);    // second wrong answer
    judge(*p, -1);   // right after wrong
    EXPECT_EQ(pupilFile(), first);

    newTask(*p, "12 - 5");
    judge(*p, -1);
    EXPECT_EQ(pupilFile(), first + taskLine("12 - 5", true));
}

TEST_F(MathProtocol, SameTextTwiceInARowGetsTwoLinesAndOnlyMinusOneIsRight)
{
    {
        auto p = openWriter();
        newTask(*p, "3 + 8");
        judge(*p, -1);
        // Same text again still counts as a new task because newTask sets NeueAufgabe again.
        newTask(*p, "3 + 8");
        judge(*p, 1);
    }
    EXPECT_EQ(maskDates(pupilFile()),
              header() + taskLine("3 + 8", true) + taskLine("3 + 8", false) + summary(2, 1));
}

TEST_F(MathProtocol, NameChangeEndsTheBlockInTheOldFile)
{
    auto p = openWriter(QStringLiteral("Anna"));
    newTask(*p, "9 + 4");
    judge(*p, -1);
    newTask(*p, "9 + 5");
    judge(*p, -1);

    // NameChange closes Anna's block with its summary (2 of 2) and opens Bert's file empty;
    // Programm is set again after it, as the start-up does.
    p->UserName = QStringLiteral("Bert");
    p->NameChange();
    p->Programm = QStringLiteral("Rechenzug 20");
    EXPECT_EQ(maskDates(pupilFile(QStringLiteral("Anna"))),
              header() + taskLine("9 + 4", true) + taskLine("9 + 5", true) + summary(2, 2));
    EXPECT_TRUE(pupilFile(QStringLiteral("Bert")).isEmpty());

    newTask(*p, "6 + 7");
    judge(*p, 0);
    p.reset();
    EXPECT_EQ(maskDates(pupilFile(QStringLiteral("Bert"))), header() + taskLine("6 + 7", false));
    // Destroying the writer later adds no second summary to the old pupil's file.
    EXPECT_EQ(pupilFile(QStringLiteral("Anna")).count("Von "), 1);
}

TEST_F(MathProtocol, FileOverLimitIsArchivedUnderDatedNameOthersAppended)
{
    // The archive name is the pupil name directly followed by a date and time with dots as
    // separators, then ".txt".
    const QRegularExpression archiveName(
        QStringLiteral("^Anna\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d\\.\\d\\d\\.\\d\\d\\.txt$"));
    struct Row {
        int size;
        bool archived;
    };
    // 25000 bytes is kept and appended to; one byte more gets the file renamed at open and a fresh
    // empty file started.
    for (const Row row : {Row{25000, false}, Row{25001, true}}) {
        SCOPED_TRACE(row.size);
        // Each row starts from an empty folder so an archive left by the row before is not
        // counted.
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        const QByteArray old(row.size, 'x');
        WriteFile(folder() + QStringLiteral("/Anna.txt"), old);

        auto p = openWriter();
        QStringList files = QDir(folder()).entryList(QDir::Files);
        // removeOne takes the pupil file out, so what remains in files are the other files only.
        ASSERT_TRUE(files.removeOne(QStringLiteral("Anna.txt")));
        if (row.archived) {
            ASSERT_EQ(files.size(), 1) << files.join(u'|').toStdString();
            EXPECT_TRUE(archiveName.match(files[0]).hasMatch()) << files[0].toStdString();
            EXPECT_TRUE(ReadFile(folder() + QLatin1Char('/') + files[0]) == old);
            EXPECT_TRUE(pupilFile().isEmpty());
        } else {
            EXPECT_TRUE(files.isEmpty()) << files.join(u'|').toStdString();
            EXPECT_TRUE(pupilFile() == old);
        }

        newTask(*p, "9 + 4");
        judge(*p, -1);
        const QByteArray now = maskDates(pupilFile());
        // After archiving the new file holds only the header and line; otherwise they follow the
        // old bytes unchanged.
        const QByteArray kept = row.archived ? QByteArray() : old;
        EXPECT_TRUE(now.startsWith(kept));
        EXPECT_EQ(now.mid(kept.size()), header() + taskLine("9 + 4", true));
    }
}

QByteArray header(const char* program)
{
    // Same as header() but for any program name, for files shared by two programs.
    return "\r\n" + QByteArray(82, '-') + "\r\n\r\nProgramm " + program + ":\r\n"
           "Protokoll begonnen am <DATE>.\r\n\r\n";
}

TEST_F(MathProtocol, TwoProgramsForOnePupilWriteAtOnceEachLineUnderItsOwnHeader)
{
    auto a = openWriter();
    // Two writers on one pupil file both append; neither waits for nor refuses the other.
    auto b = openWriter();   // a second program: neither refuses the other
    b->Programm = QStringLiteral("Lettertor 1");
    newTask(*a, "9 + 4");
    judge(*a, -1);
    newTask(*a, "8 + 5");
    judge(*a, 0);
    newTask(*b, "Affe");
    judge(*b, -1);
    newTask(*a, "7 + 6");
    judge(*a, -1);
    newTask(*a, "6 + 7");
    judge(*a, -1);
    newTask(*b, "Esel");
    judge(*b, 0);
    // a is destroyed first, so its summary (4 tasks, 3 right) comes before b's (2 tasks, 1 right),
    // each under a fresh header of its own program.
    a.reset();
    b.reset();
    // A line after another program's lines comes under its own program's header again; the
    // summaries count the whole run.
    EXPECT_EQ(maskDates(pupilFile()),
              header() + taskLine("9 + 4", true) + taskLine("8 + 5", false) +
              header("Lettertor 1") + taskLine("Affe", true) +
              header() + taskLine("7 + 6", true) + taskLine("6 + 7", true) +
              header("Lettertor 1") + taskLine("Esel", false) +
              header() + "Von 4 Aufgaben wurden 3 richtig gel\xF6st.\r\n" +
              header("Lettertor 1") + "Von 2 Aufgaben wurden 1 richtig gel\xF6st.\r\n");
}

TEST_F(MathProtocol, AFullFileIsArchivedOnlyWhenNoOtherProgramWritesIt)
{
    auto first = openWriter();
    const QByteArray old(25001, 'x');
    WriteFile(folder() + QStringLiteral("/Anna.txt"), old);
    // The over-limit file was written while first was open, so second's open must not rename it.
    auto second = openWriter();   // full, but the first still writes: no rename under it
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{"Anna.txt"});
    newTask(*first, "9 + 4");
    judge(*first, -1);
    newTask(*second, "9 + 5");
    judge(*second, -1);
    EXPECT_TRUE(pupilFile().startsWith(old));
    // Both writers appended after the old bytes: one task line each.
    EXPECT_EQ(PupilTaskLines(folder() + QStringLiteral("/Anna.txt")).size(), 2);

    first.reset();
    second.reset();
    auto alone = openWriter();
    // With no writer left the next open archives the full file, leaving the archive plus an empty
    // pupil file.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(pupilFile().isEmpty());
}

TEST_F(MathProtocol, OptionOffWritesNothing)
{
    G().OptProtSave = 0;
    {
        frame::ProtokollClass p;
        p.UserName = QStringLiteral("Anna");
        p.NameChange();
        newTask(p, "9 + 4");
        judge(p, -1);
        newTask(p, "9 + 5");
        judge(p, -1);
    }
    // Without SetPath and with the option off nothing at all appears under dataHome.
    EXPECT_TRUE(QDir(dataHome).isEmpty());

    // SetPath itself is not gated: it makes the folder, but nothing goes into it.
    {
        frame::ProtokollClass p;
        p.SetPath(dataHome);
        EXPECT_TRUE(QFileInfo(folder()).isDir());
        p.SetPath(dataHome);   // an existing folder is no error
        p.UserName = QStringLiteral("Anna");
        p.NameChange();
        newTask(p, "9 + 4");
        judge(p, -1);
    }
    EXPECT_TRUE(QDir(folder()).isEmpty());
}

// ---- task picker -------------------------------------------------------------------------

using MathTaskPicker = LogicTest;

TEST_F(MathTaskPicker, EachCycleGivesEveryNumberOnceNeverTheSameTwiceInARow)
{
    // Pools 2, 36 and 44 each run 40 full cycles; a pool of 2 forces strict alternation.
    for (const int pool : {2, 36, 44}) {
        SCOPED_TRACE(pool);
        vb::SeedRandom(1000 + pool);
        frame::TaskBag bag;
        bag.PoolSize = pool;
        frame::ResetTaskBag(bag);
        // 0 is outside 1..pool, so the first draw has no previous number to avoid.
        int previous = 0;
        for (int cycle = 0; cycle < 40; ++cycle) {
            std::set<int> seen;
            for (int i = 0; i < pool; ++i) {
                const int n = frame::PickTask(bag);
                ASSERT_EQ(n, bag.TaskNumber);
                ASSERT_GE(n, 1);
                ASSERT_LE(n, pool);
                // The check spans cycle borders too: the first draw of a cycle must differ from
                // the last draw of the one before.
                ASSERT_NE(n, previous) << "cycle " << cycle << " draw " << i;
                ASSERT_TRUE(seen.insert(n).second) << n << " twice in cycle " << cycle;
                previous = n;
            }
        }
    }
}

TEST_F(MathTaskPicker, ResetRightAfterADrawStillAvoidsThePreviousNumber)
{
    for (const int pool : {2, 36}) {
        SCOPED_TRACE(pool);
        frame::TaskBag bag;
        bag.PoolSize = pool;
        frame::ResetTaskBag(bag);
        for (int i = 0; i < 200; ++i) {
            const int previous = frame::PickTask(bag);
            // ResetTaskBag clears all Used marks but keeps TaskNumber, which is why the next pick
            // can still avoid it; with pool 2 a pick of 1 must be followed by 2.
            frame::ResetTaskBag(bag);
            ASSERT_EQ(bag.TaskNumber, previous);
            ASSERT_EQ(std::count(bag.Used.begin(), bag.Used.end(), true), 0);
            ASSERT_NE(frame::PickTask(bag), previous) << "round " << i;
        }
    }
}

TEST_F(MathTaskPicker, AfterSixtySevenRejectionsTheSmallestFreeNumberIsTaken)
{
    // Pool 36 with 1..29 used and the previous draw 29. With 30 the only number free every call
    // ends with 30; with 30 and 33 free a call that runs into the fallback takes 30.
    struct Row {
        // Numbers left unused in the bag; all other numbers 1..36 are marked used below.
        std::vector<int> free;
    };
    for (const Row& row : {Row{{30}}, Row{{30, 33}}}) {
        SCOPED_TRACE(row.free.size());
        int fallbacks = 0;
        for (unsigned seed = 1; seed <= 600; ++seed) {
            vb::SeedRandom(seed);
            frame::TaskBag bag;
            bag.PoolSize = 36;
            for (int n = 1; n <= 36; ++n)
                bag.Used[n] = std::find(row.free.begin(), row.free.end(), n) == row.free.end();
            bag.TaskNumber = 29;

            const int n = frame::PickTask(bag);
            // RejectCount counts the rejected random candidates of this call and never goes past
            // 67.
            ASSERT_LE(bag.RejectCount, 67) << "seed " << seed;
            if (bag.RejectCount == 67) {
                ++fallbacks;
                // At 67 rejections the smallest free number is taken without further random draws:
                // 30 in both rows, even when 33 is free.
                ASSERT_EQ(n, 30) << "seed " << seed;
            } else {
                ASSERT_NE(std::find(row.free.begin(), row.free.end(), n), row.free.end())
                    << "seed " << seed << " gave " << n;
            }
        }
        // 600 seeds must include at least one that reaches the fallback, so that branch is really
        // exercised.
        EXPECT_GT(fallbacks, 0) << "no seed ran into the fallback";
    }
}

TEST_F(MathTaskPicker, SameSeedGivesSameDraws)
{
    // SeedRandom fixes the generator PickTask uses, so 100 draws repeat for one seed and differ
    // between 77 and 78.
    auto draws = [](unsigned seed) {
        vb::SeedRandom(seed);
        frame::TaskBag bag;
        bag.PoolSize = 36;
        std::vector<int> out;
        for (int i = 0; i < 100; ++i)
            out.push_back(frame::PickTask(bag));
        return out;
    };
    EXPECT_EQ(draws(77), draws(77));
    EXPECT_NE(draws(77), draws(78));
}

// ---- draw through a history file ---------------------------------------------------------

class MathHistoryDraw : public LogicTest {
protected:
    static std::vector<int> sortedCopy(std::vector<int> v)
    {
        std::sort(v.begin(), v.end());
        return v;
    }
    // oneTo(5) gives {1, 2, 3, 4, 5}, the full cycle expected after sorting the draws.
    static std::vector<int> oneTo(int n)
    {
        std::vector<int> v(n);
        std::iota(v.begin(), v.end(), 1);
        return v;
    }
};

TEST_F(MathHistoryDraw, SeventyTwoCallsGiveEachCodeOnceTheNextStartsANewCycleInTheFile)
{
    for (unsigned seed : {3u, 44u, 2024u}) {
        vb::SeedRandom(seed);
        frame::ZZahl z;
        // ZZahl keeps its draw history in a file in the temp folder whose name starts with "KQS".
        ASSERT_EQ(QFileInfo(z.TempDatei()).absolutePath(), tempDir);
        EXPECT_TRUE(QFileInfo(z.TempDatei()).fileName().startsWith("KQS"));
        z.Anzahl = 72;
        std::vector<int> drawn;
        for (int i = 0; i < 72; ++i)
            drawn.push_back(z.ZufallsZahl());
        EXPECT_EQ(sortedCopy(drawn), oneTo(72)) << "seed " << seed;
        EXPECT_EQ(z.History(), drawn);
        // The 73rd call finds the history full, starts a new cycle and leaves only that number in
        // memory and in the file.
        const int next = z.ZufallsZahl();
        EXPECT_EQ(z.History(), std::vector<int>{next});
        // The file holds one number per line with CRLF, in the ANSI form vb::ToAnsi gives.
        EXPECT_EQ(ReadFile(z.TempDatei()), vb::ToAnsi(vb::NumStr(next) + "\r\n"));
    }
    EXPECT_TRUE(messages.isEmpty());
}

// A generator stuck on a used number: after 66 draws the lowest free number comes, recorded
// like any other, so the call after it finds the history full.
TEST_F(MathHistoryDraw, TheLastFreeNumberComesByAHitOrAfterSixtySixMisses)
{
    frame::ZZahl z;
    z.Anzahl = 72;
    int calls = 0;
    // at(r) makes a generator that always returns r and counts its calls; here r maps to floor(r *
    // Anzahl) + 1, so (i + 0.5) / 72 gives i + 1, e.g. i = 0 gives 1.
    const auto at = [&calls](double r) { return [&calls, r] { ++calls; return r; }; };
    for (int i = 0; i < 71; ++i)
        ASSERT_EQ(z.ZufallsZahl(at((i + 0.5) / 72.0)), i + 1);
    calls = 0;
    // With 1..71 used, r = 0 keeps giving the used 1; after 66 such draws the lowest free number,
    // 72, is taken and recorded.
    EXPECT_EQ(z.ZufallsZahl(at(0.0)), 72);   // number 1 drawn 66 times
    EXPECT_EQ(calls, 66);
    EXPECT_EQ(z.History().size(), 72u);
    calls = 0;
    // A full history starts a new cycle, so one call is enough and 1 is accepted.
    EXPECT_EQ(z.ZufallsZahl(at(0.0)), 1);    // a full history: a new cycle, no search
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(z.History(), std::vector<int>{1});

    frame::ZZahl hit;
    hit.Anzahl = 3;
    // Anzahl 3: 0.0 gives 1 and 0.5 gives 2 (1.5 rounded down), so 0.9 gives 3 (2.7) at the first
    // call.
    hit.ZufallsZahl(at(0.0));
    hit.ZufallsZahl(at(0.5));
    calls = 0;
    EXPECT_EQ(hit.ZufallsZahl(at(0.9)), 3);
    EXPECT_EQ(calls, 1);
}

TEST_F(MathHistoryDraw, ANewAnzahlEmptiesTheHistoryBeforeTheNextDrawTheSameDoesNot)
{
    frame::ZZahl z;
    z.Anzahl = 72;
    for (int i = 0; i < 5; ++i)
        z.ZufallsZahl();
    // Assigning the same Anzahl again keeps the history; the count grows to 6.
    z.Anzahl = 72;
    z.ZufallsZahl();
    EXPECT_EQ(z.History().size(), 6u);
    z.Anzahl = 10;
    // A changed Anzahl is only noticed by the next draw, which then empties the history, so ten
    // draws cover 1..10 again.
    EXPECT_EQ(z.History().size(), 6u);   // emptied by the draw, not by the assignment
    std::vector<int> drawn;
    for (int i = 0; i < 10; ++i)
        drawn.push_back(z.ZufallsZahl());
    EXPECT_EQ(sortedCopy(drawn), oneTo(10));
    // ClearArray empties both the memory history and the file, leaving a zero-byte file.
    z.ClearArray();
    EXPECT_TRUE(z.History().empty());
    EXPECT_EQ(ReadFile(z.TempDatei()), QByteArray());
}

TEST_F(MathHistoryDraw, TheFileGoesWithTheObjectAndOneAlreadyGoneIsNoError)
{
    QString path;
    {
        frame::ZZahl z;
        path = z.TempDatei();
        EXPECT_TRUE(QFileInfo::exists(path));
    }
    // Destroying the object removes its history file.
    EXPECT_FALSE(QFileInfo::exists(path));
    {
        frame::ZZahl z;
        path = z.TempDatei();
        // The file is already gone at destruction; the test expects no message for that.
        QFile::remove(path);
    }
    EXPECT_TRUE(messages.isEmpty());
}

// The disk fills up under the history file: the draw goes on in memory with the numbers it has
// given, says nothing, and the file goes.
TEST_F(MathHistoryDraw, AHistoryFileThatCantBeWrittenHandsTheCycleOnToMemory)
{
    frame::ZZahl z;
    const QString path = z.TempDatei();
    z.Anzahl = 12;
    std::vector<int> drawn;
    for (int i = 0; i < 4; ++i)
        drawn.push_back(z.ZufallsZahl());
    {
        // The size limit equals the current file size, so every further append fails while full is
        // alive inside this block.
        testkit::FileSizeLimit full(ReadFile(path).size());
        ASSERT_TRUE(full.Set());
        for (int i = 0; i < 8; ++i)
            drawn.push_back(z.ZufallsZahl());
    }
    // Draws after the failure still finish the cycle of 12 without repeats, because the history
    // stays in memory.
    EXPECT_EQ(sortedCopy(drawn), oneTo(12));
    EXPECT_EQ(z.History(), drawn);
    // After the failed write the object drops its file: the name is empty and the old file is
    // deleted.
    EXPECT_EQ(z.TempDatei(), QString());
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

TEST_F(MathHistoryDraw, WithoutATempFolderTheFileLiesInTheProgramFolder)
{
    // TMPDIR points at a folder that does not exist, so the history file goes to the program
    // folder.
    qputenv("TMPDIR", QString(root() + "/missing").toLocal8Bit());
    frame::ZZahl z;
    EXPECT_EQ(QFileInfo(z.TempDatei()).absolutePath(), programDir);
}

// No file anywhere: the message once, then a working draw in memory, never a loop of boxes.
TEST_F(MathHistoryDraw, WithoutAnyFileTheMessageComesOnceAndTheDrawWorksInMemory)
{
    qputenv("TMPDIR", QString(root() + "/missing").toLocal8Bit());
    // With neither the temp folder nor the program folder usable, no file can be made at all.
    vb::SetProgramFolder(root() + "/gone");
    frame::ZZahl z;
    EXPECT_EQ(z.TempDatei(), QString());
    // Exactly one message, at construction; the 72 draws below add none.
    EXPECT_EQ(messages, QStringList{"Fehler beim Erstellen der temporären Datei!"});
    z.Anzahl = 72;
    std::vector<int> drawn;
    for (int i = 0; i < 72; ++i)
        drawn.push_back(z.ZufallsZahl());
    EXPECT_EQ(sortedCopy(drawn), oneTo(72));
    EXPECT_EQ(z.History(), drawn);
    EXPECT_EQ(messages.size(), 1);
}

// ---- option files ------------------------------------------------------------------------

class MathOptionFile : public LogicTest {
protected:
    QString file() const { return dataHome + QStringLiteral("/options.ini"); }
    std::optional<std::vector<int>> fetch() const
    {
        // A failed read gives nullopt; otherwise positions a read could not fill come from
        // MathOptionDefaults, whose first value is 1 and rest 0.
        return frame::FetchOptionValues(file(), frame::MathOptionDefaults());
    }
};

TEST_F(MathOptionFile, ReadsValuesByPositionWithDefaultsForWhatIsMissingOrGarbled)
{
    struct Row {
        const char* name;
        QByteArray bytes;
        std::vector<int> values;
    };
    // Values go by position, eight in all. In "garbled": "abc" gives 0, the blank line is skipped,
    // "1x" gives 1, "99999" gives 0, then -1, -1, -1, 1, and the eighth is missing and defaults to
    // 0.
    const Row rows[] = {
        {"dialog file", " 2 \r\n-1 \r\n-1 \r\n 0 \r\n-1 \r\n 0 \r\n-1 \r\n 1 \r\n", {2, -1, -1, 0, -1, 0, -1, 1}},
        {"empty", "", {1, 0, 0, 0, 0, 0, 0, 0}},
        {"three lines", " 2 \r\n-1 \r\n-1 \r\n", {2, -1, -1, 0, 0, 0, 0, 0}},
        {"trailing blank lines", " 2 \r\n-1 \r\n\r\n\r\n", {2, -1, 0, 0, 0, 0, 0, 0}},
        {"no last line end", " 2 \r\n-1", {2, -1, 0, 0, 0, 0, 0, 0}},
        // Text reads as 0, a number with trailing text as its number, an empty line is skipped
        // as `Input #` skips it.
        {"garbled", "abc\r\n\r\n1x\r\n99999\r\n-1 \r\n-1 \r\n-1 \r\n 1 \r\n", {0, 1, 0, -1, -1, -1, 1, 0}},
        {"16-bit bounds", "32767\r\n-32768\r\n32768\r\n-32769\r\n", {32767, -32768, 0, 0, 0, 0, 0, 0}},
        {"LF only", " 2 \n-1 \n 0 \n-1 \n 0 \n-1 \n 0 \n 1 \n", {2, -1, 0, -1, 0, -1, 0, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteFile(file(), row.bytes);
        EXPECT_EQ(fetch(), row.values);
        // The read must leave the bytes on disk exactly as written.
        EXPECT_EQ(ReadFile(file()), row.bytes);   // a reader never rewrites the file
    }
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(clock.pauses.empty());
    // Ending stays false: a successful read does not ask the program to stop.
    EXPECT_FALSE(vb::Ending());
}

TEST_F(MathOptionFile, MissingFileWithoutDefaultEndsWithTheErrorDescription)
{
    // The program folder has no options.ini, so nothing is copied and the read below finds no
    // file.
    frame::CopyDefaultOptions(dataHome);   // the program folder has no default either
    EXPECT_FALSE(QFileInfo::exists(file()));

    EXPECT_EQ(fetch(), std::nullopt);
    EXPECT_EQ(messages, QStringList{vb::ErrorDescription(53)});
    EXPECT_EQ(messages.value(0), QStringLiteral("Datei nicht gefunden"));
    EXPECT_TRUE(clock.pauses.empty());
    // A missing file is fatal: ErrorDescription(53) is shown once and the ending flag is set.
    EXPECT_TRUE(vb::Ending());
}

TEST_F(MathOptionFile, FileHeldWithAllAccessDeniedIsTriedFourTimes)
{
    WriteFile(file(), " 2 \r\n");
    vb::VbFile holder;
    // Held with reads and writes denied, so every open the reader tries fails.
    holder.Open(file(), vb::OpenMode::Binary, vb::Share::LockReadWrite);

    EXPECT_EQ(fetch(), std::nullopt);
    // Four tries with growing pauses of 500, 1000 and 1500 ms between them, then one message and
    // the end.
    EXPECT_EQ(clock.pauses, (std::vector<int>{500, 1000, 1500}));
    EXPECT_EQ(messages, QStringList{frame::OptionsLockedMessage()});
    EXPECT_TRUE(vb::Ending());
}

TEST_F(MathOptionFile, LockReleasedDuringSecondPauseGivesTheValues)
{
    WriteFile(file(), " 2 \r\n-1 \r\n");
    vb::VbFile holder;
    holder.Open(file(), vb::OpenMode::Binary, vb::Share::LockReadWrite);
    // The lock goes away during the second pause, so the third try succeeds and no 1500 pause
    // follows.
    clock.onPause = [&](int ms) {
        if (ms == 1000)
            holder.Close();
    };

    EXPECT_EQ(fetch(), (std::vector<int>{2, -1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(clock.pauses, (std::vector<int>{500, 1000}));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(vb::Ending());
}

TEST_F(MathOptionFile, FileHeldWithWritesDeniedIsReadAtOnce)
{
    WriteFile(file(), " 2 \r\n-1 \r\n");
    vb::VbFile holder;
    // A holder that only denies writes does not block reading: no pause and no message.
    holder.Open(file(), vb::OpenMode::Input, vb::Share::LockWrite);

    EXPECT_EQ(fetch(), (std::vector<int>{2, -1, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(clock.pauses.empty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(MathOptionFile, DialogBytesUseTheNumericPrintFormAndReadBack)
{
    frame::MathOptions o;
    o.OptFarbtiefe = 2;
    o.OptHGrund = -1;
    o.OptHGrund2 = -1;
    o.OptProto = -1;
    o.OptProtSave = 1;
    // Each value is written in numeric print form: a leading space for non-negative numbers, a
    // trailing space and CRLF; fields left unset print 0.
    const QByteArray bytes = frame::MathOptionBytes(o);
    EXPECT_EQ(bytes, QByteArray(" 2 \r\n-1 \r\n-1 \r\n 0 \r\n 0 \r\n-1 \r\n 0 \r\n 1 \r\n"));

    WriteFile(file(), bytes);
    const auto values = fetch();
    ASSERT_TRUE(values);
    // Bytes to values to options and back must give the same bytes, so writer and reader agree on
    // the positions.
    EXPECT_EQ(frame::MathOptionBytes(frame::ToMathOptions(*values)), bytes);
}

// ---- data folder -------------------------------------------------------------------------

using MathDataFolder = LogicTest;

TEST_F(MathDataFolder, FamilyFolderLevelsDependOnTheFamilyLauncher)
{
    struct Row {
        bool launcherPresent;
        const char* expected;
    };
    // Without the launcher file in the program folder an extra Komplettbox level sits between KQ
    // Software and the program; with it the program folder sits right under KQ Software.
    for (const Row row : {Row{false, "/KQ Software/Komplettbox/Zahlgarten"},
                          Row{true, "/KQ Software/Zahlgarten"}}) {
        SCOPED_TRACE(row.expected);
        QDir(dataHome).removeRecursively();
        // Removes the launcher left by the previous row so only this row's setting counts.
        QFile::remove(programDir + QStringLiteral("/leitstand_m"));
        if (row.launcherPresent)
            WriteFile(programDir + QStringLiteral("/leitstand_m"), "");

        const QString expected = dataHome + QString::fromLatin1(row.expected);
        EXPECT_EQ(frame::BuildFamilyFolder(QStringLiteral("Zahlgarten"), QStringLiteral("leitstand_m")),
                  expected);
        // BuildFamilyFolder creates every level it returns; calling it again on existing levels
        // gives the same path.
        EXPECT_TRUE(QFileInfo(expected).isDir());
        EXPECT_EQ(QFileInfo::exists(dataHome + QStringLiteral("/KQ Software/Komplettbox")),
                  !row.launcherPresent);
        // Levels that exist already are no error.
        EXPECT_EQ(frame::BuildFamilyFolder(QStringLiteral("Zahlgarten"), QStringLiteral("leitstand_m")),
                  expected);
    }
}

TEST_F(MathDataFolder, DefaultOptionsAreCopiedTwiceOnlyIntoAFolderWithoutOptions)
{
    const QByteArray defaults(" 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
    const QString source = programDir + QStringLiteral("/options.ini");
    WriteFile(source, defaults);
    // A fixed past time lets the test tell a copy that keeps the source's modification time from
    // one stamped at copy time.
    const QDateTime old = QDateTime::fromString(QStringLiteral("2019-05-04T03:02:01"), Qt::ISODate);
    {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    // A folder name with ".ini" in it: only the file's own name becomes ".bak".
    const QString family = dataHome + QStringLiteral("/alt.ini/Zahlgarten");
    // The folder has no options.ini yet, so the stale .bak below must be overwritten by the
    // default.
    QDir().mkpath(family);
    WriteFile(family + QStringLiteral("/options.bak"), "stale");

    frame::CopyDefaultOptions(family);
    for (const char* name : {"/options.ini", "/options.bak"}) {
        SCOPED_TRACE(name);
        const QString copy = family + QString::fromLatin1(name);
        EXPECT_EQ(ReadFile(copy), defaults);
        // Both copies carry the default bytes and the source's modification time.
        EXPECT_EQ(QFileInfo(copy).lastModified(), old);
    }

    // A user's own file is never replaced, and neither is its backup.
    WriteFile(family + QStringLiteral("/options.ini"), " 2 \r\n");
    // Once options.ini exists neither it nor its backup is touched, whatever the backup holds.
    WriteFile(family + QStringLiteral("/options.bak"), "mine");
    frame::CopyDefaultOptions(family);
    EXPECT_EQ(ReadFile(family + QStringLiteral("/options.ini")), QByteArray(" 2 \r\n"));
    EXPECT_EQ(ReadFile(family + QStringLiteral("/options.bak")), QByteArray("mine"));
}

// ---- command line ------------------------------------------------------------------------

TEST(MathCommandLine, QuotedValues)
{
    // QuotedValue gives the text between the quotes right after the key: empty quotes give an
    // empty string, an unclosed or missing quote, a key in other case or no key gives nullopt, and
    // the first of two keys wins.
    struct Row {
        const char* command;
        const char* key;
        std::optional<QString> value;
    };
    const Row rows[] = {
        {R"(Q /p="/tmp/x y" /n="Anna Lena")", "/p=", QStringLiteral("/tmp/x y")},
        {R"(Q /p="/tmp/x y" /n="Anna Lena")", "/n=", QStringLiteral("Anna Lena")},
        {R"(Q /n="Anna)", "/n=", std::nullopt},
        {R"(Q /n="")", "/n=", QString()},
        {R"(Q /n=Anna)", "/n=", std::nullopt},
        {R"(Q /N="Anna")", "/n=", std::nullopt},
        {R"(Q /n="Anna" /n="Bert")", "/n=", QStringLiteral("Anna")},
        {"Q", "/p=", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.command) + " " + row.key);
        EXPECT_EQ(frame::QuotedValue(QString::fromLatin1(row.command), QString::fromLatin1(row.key)),
                  row.value);
    }
}

TEST(MathCommandLine, PupilNameMustBeAPlainFileNameStem)
{
    const std::pair<QString, bool> rows[] = {
        {QStringLiteral("Anna"), true},
        {QStringLiteral("Anna Lena"), true},
        {QStringLiteral("Jörg"), true},
        {QString(64, u'n'), true},
        {QStringLiteral("  "), false},
        {QStringLiteral(".Anna"), false},
        {QStringLiteral("..Anna"), false},
        {QStringLiteral("Anna."), true},
        {QString(65, u'n'), false},
        {QString(), false},
        {QStringLiteral("."), false},
        {QStringLiteral(".."), false},
        {QStringLiteral("a/b"), false},
        {QStringLiteral("a\\b"), false},
        {QStringLiteral("a:b"), false},
        {QStringLiteral("tab\t"), false},
        {QStringLiteral("new\nline"), false},
        {QStringLiteral("del\x7f"), false},
    };
    for (const auto& [name, ok] : rows)
        EXPECT_EQ(frame::IsPlainNameStem(name), ok) << '"' << name.toStdString() << '"';
}

TEST(MathCommandLine, FixedModeSuffix)
{
    struct Row {
        const char* command;
        QChar letter;   // null: no fixed mode
        int errors;     // read only in fixed mode
    };
    // The last character must be one of the given letters, case counting; the count is read by
    // ValRounded from the two characters before it and a negative result counts as 0, e.g. "Q 5xA"
    // reads "5x" as 5 and "Q -1A" reads -1, giving 0.
    const Row rows[] = {
        {"Q 12B", u'B', 12},
        {"A", u'A', 0},
        {"Q 2a", QChar(), 0},
        {"Q 12b", QChar(), 0},
        {"", QChar(), 0},
        // A negative count would fail every block, even one without a wrong task.
        {"Q -1A", u'A', 0},
        {"Q-9B", u'B', 0},
        {"Q  5A", u'A', 5},
        {"Q 5xA", u'A', 5},
        {"Q x5A", u'A', 0},
        // Only two characters count: ".5" is a half and rounds to even.
        {" 2.5A", u'A', 0},
        {"Q 1.B", u'B', 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        const QString command = QString::fromLatin1(row.command);
        EXPECT_EQ(frame::FixedModeLetter(command, QStringLiteral("AB")), row.letter);
        // Allowed errors only have a meaning in fixed mode, so they are checked only when a letter
        // was found.
        if (!row.letter.isNull())
            EXPECT_EQ(frame::AllowedErrors(command), row.errors);
    }
}

TEST(MathCommandLine, ValRoundsHalvesToEven)
{
    // ValRounded reads the leading number skipping spaces, so "1 2" gives 12, and stops at the
    // first other character; halves round to even (2.5 gives 2, 3.5 gives 4, -2.5 gives -2), and
    // no number gives 0.
    const std::pair<const char*, int> rows[] = {
        {"2.5", 2}, {"3.5", 4}, {" 2.5A", 2}, {"3.5A", 4}, {"-2.5", -2}, {"0.5", 0},
        {"1.5", 2}, {"  7", 7}, {"1 2", 12}, {"abc", 0}, {"", 0}, {"-", 0},
    };
    for (const auto& [text, value] : rows)
        EXPECT_EQ(frame::ValRounded(QString::fromLatin1(text)), value) << '"' << text << '"';
}

}  // namespace
