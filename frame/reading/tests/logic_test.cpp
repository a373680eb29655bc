// The reading draw, its used-items file, the temporary file it lives in, word sounds and the
// reading option file, without a program around them.
#include "drawrecord.h"
#include "filelimit.h"
#include "readingglobal.h"
#include "sound.h"
#include "tempfile.h"
#include "testkit.h"
#include "vbfiles.h"
#include "wordtable.h"
#include "zufall.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <numeric>
#include <optional>
#include <set>

namespace {

using frame::RG;

std::vector<int> oneToN(int n)
{
    std::vector<int> v(n);
    std::iota(v.begin(), v.end(), 1);
    return v;
}

std::vector<int> sorted(std::vector<int> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

// The numbers of a used-items file, in file order.
std::vector<int> fileNumbers(const QString& path)
{
    std::vector<int> v;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return v;
    for (const QByteArray& t : f.readAll().simplified().split(' '))
        if (!t.isEmpty())
            v.push_back(t.toInt());
    return v;
}

// Silence in 16-bit mono PCM, `ms` long.
QByteArray wavBytes(int ms)
{
    const quint32 rate = 8000;
    const quint32 data = rate * 2 * ms / 1000;
    QByteArray b;
    auto u32 = [&b](quint32 v) { char c[4]; qToLittleEndian(v, c); b.append(c, 4); };
    auto u16 = [&b](quint16 v) { char c[2]; qToLittleEndian(v, c); b.append(c, 2); };
    b.append("RIFF"); u32(36 + data); b.append("WAVE");
    b.append("fmt "); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    b.append("data"); u32(data); b.append(QByteArray(int(data), '\0'));
    return b;
}

class DrawTest : public testkit::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        frame::ResetReadingGlobals();
        usedFile = root() + QStringLiteral("/KQSused.tmp");
        WriteFile(usedFile, {});
    }
    void TearDown() override
    {
        frame::ResetReadingGlobals();
        GuiTest::TearDown();
    }

    // The record of the cycle, wherever the draw keeps it.
    std::vector<int> record() const
    {
        return RG().ZufallDatei.isEmpty() ? RG().ZufallSpeicher : fileNumbers(RG().ZufallDatei);
    }

    QString usedFile;
};
using readingDraw = DrawTest;

// The file and the in-memory record behave alike.
class readingDrawRoads : public DrawTest, public ::testing::WithParamInterface<bool> {};

TEST_P(readingDrawRoads, ACycleGivesEveryItemOnceThenANewCycleStartsWithTheNewDrawAlone)
{
    RG().ZufallDatei = GetParam() ? usedFile : QString();
    for (unsigned seed : {1u, 7u, 99u}) {
        vb::SeedRandom(seed);
        frame::ZufallReset(22);
        std::vector<int> drawn;
        for (int i = 0; i < 22; ++i)
            drawn.push_back(frame::ZufallNummer());
        EXPECT_EQ(sorted(drawn), oneToN(22)) << "seed " << seed;
        EXPECT_EQ(record(), drawn);

        const int next = frame::ZufallNummer();
        EXPECT_GE(next, 1);
        EXPECT_LE(next, 22);
        EXPECT_EQ(record(), std::vector<int>{next});
    }
}

TEST_P(readingDrawRoads, AResetInTheMiddleOfACycleStartsANewOne)
{
    RG().ZufallDatei = GetParam() ? usedFile : QString();
    frame::ZufallReset(22);
    for (int i = 0; i < 5; ++i)
        frame::ZufallNummer();
    frame::ZufallReset(19);
    EXPECT_TRUE(record().empty());
    EXPECT_EQ(RG().ZufallAnzahl, 19);
    std::vector<int> drawn;
    for (int i = 0; i < 19; ++i)
        drawn.push_back(frame::ZufallNummer());
    EXPECT_EQ(sorted(drawn), oneToN(19));
}

INSTANTIATE_TEST_SUITE_P(FileAndMemory, readingDrawRoads, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

TEST_F(readingDraw, TheUsedItemsFileHoldsOneNumberALineInPrintForm)
{
    RG().ZufallDatei = usedFile;
    frame::ZufallReset(22);
    const int a = frame::ZufallNummer();
    const int b = frame::ZufallNummer();
    EXPECT_EQ(ReadFile(usedFile), vb::ToAnsi(vb::NumStr(a) + "\r\n" + vb::NumStr(b) + "\r\n"));
}

// A generator stuck on one used item: after 66 draws the first free item is taken, and
// recorded, so the cycle still gives every item once.
TEST_F(readingDraw, AfterSixtySixMissesTheFirstFreeItemIsTakenAndRecorded)
{
    RG().ZufallDatei = usedFile;
    frame::ZufallReset(22);
    int calls = 0;
    const auto stuck = [&calls] { ++calls; return 0.0; };   // always item 1
    EXPECT_EQ(frame::ZufallNummer(stuck), 1);
    EXPECT_EQ(calls, 1);

    calls = 0;
    EXPECT_EQ(frame::ZufallNummer(stuck), 2);
    EXPECT_EQ(calls, 66);
    EXPECT_EQ(fileNumbers(usedFile), (std::vector<int>{1, 2}));

    std::vector<int> drawn{1, 2};
    for (int i = 0; i < 20; ++i)
        drawn.push_back(frame::ZufallNummer(stuck));
    EXPECT_EQ(drawn, oneToN(22));
    // The cycle is full: the next draw starts a new one, with no further search.
    calls = 0;
    EXPECT_EQ(frame::ZufallNummer(stuck), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(fileNumbers(usedFile), std::vector<int>{1});
}

// The disk fills up under the used-items file (a full temp folder, a file size limit): the
// cycle goes on in memory with the items it has given, nothing is said, and a record taken
// before still puts the cycle back.
TEST_F(readingDraw, AUsedItemsFileThatCantBeWrittenHandsTheCycleOnToMemory)
{
    RG().ZufallDatei = usedFile;
    frame::ZufallReset(22);
    std::vector<int> drawn;
    for (int i = 0; i < 5; ++i)
        drawn.push_back(frame::ZufallNummer());
    const frame::DrawRecord saved = frame::SaveDraw();
    {
        testkit::FileSizeLimit full(ReadFile(usedFile).size());
        ASSERT_TRUE(full.Set());
        for (int i = 0; i < 17; ++i)
            drawn.push_back(frame::ZufallNummer());
    }
    EXPECT_EQ(sorted(drawn), oneToN(22));
    EXPECT_EQ(RG().ZufallDatei, QString()) << "the file was not given up";
    EXPECT_FALSE(QFileInfo::exists(usedFile));
    EXPECT_EQ(RG().ZufallSpeicher, drawn);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();

    frame::RestoreDraw(saved);
    EXPECT_EQ(RG().ZufallSpeicher, std::vector<int>(drawn.begin(), drawn.begin() + 5));
    const int next = frame::ZufallNummer();
    EXPECT_EQ(std::count(drawn.begin(), drawn.begin() + 5, next), 0) << "an item came twice";
}

// A used-items file that can't be read any more (a folder in its place): its cycle is lost, and
// the draw starts a new one in memory instead of ending the child's exercise.
TEST_F(readingDraw, AUsedItemsFileThatCantBeReadStartsANewCycleInMemory)
{
    RG().ZufallDatei = usedFile;
    frame::ZufallReset(22);
    frame::ZufallNummer();
    QFile::remove(usedFile);
    QDir().mkpath(usedFile);
    const int next = frame::ZufallNummer();
    EXPECT_EQ(RG().ZufallDatei, QString());
    EXPECT_EQ(RG().ZufallSpeicher, std::vector<int>{next});
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// A worksheet run takes the record of the cycle, draws every item and puts the record back. The
// used-items file fails at the save or the restore (a full temp folder just then): the record
// goes on in memory, nothing is said, and the program goes on.
struct RecordCase {
    const char* name;
    bool folderAtTheSave;    // a folder stands in the file's place when the record is taken
    bool fullAtTheRestore;   // the file can't take the record back
};

void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class readingDrawRecord : public DrawTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(readingDrawRecord, ARecordTheFileCantKeepGoesOnInMemory)
{
    const RecordCase& c = GetParam();
    RG().ZufallDatei = usedFile;
    frame::ZufallReset(22);
    std::vector<int> drawn;
    for (int i = 0; i < 5; ++i)
        drawn.push_back(frame::ZufallNummer());
    if (c.folderAtTheSave) {
        QFile::remove(usedFile);
        QDir().mkpath(usedFile);
        // A file that can't be read loses its cycle; the record is an empty one.
        drawn.clear();
    }
    frame::DrawRecord saved;
    EXPECT_NO_THROW(saved = frame::SaveDraw());
    for (int i = 0; i < 3; ++i)
        frame::ZufallNummer();
    {
        std::optional<testkit::FileSizeLimit> full;
        if (c.fullAtTheRestore) {
            full.emplace(3);   // the disk fills up in the record's first line
            ASSERT_TRUE(full->Set());
        }
        EXPECT_NO_THROW(frame::RestoreDraw(saved));
    }
    EXPECT_EQ(RG().ZufallDatei, QString()) << "the file was not given up";
    EXPECT_EQ(RG().ZufallSpeicher, drawn);
    EXPECT_FALSE(QFileInfo(usedFile).isFile());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    const int next = frame::ZufallNummer();
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), next), 0) << "an item came twice";
}

INSTANTIATE_TEST_SUITE_P(
    Fallbacks, readingDrawRecord,
    ::testing::Values(RecordCase{"TakenWhileTheFileWorksRestoredUnderAFileSizeLimit", false, true},
                      RecordCase{"SavedWithAFolderInPlaceOfTheFile", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(readingDraw, ARandomNumberJustBelowOneStillGivesTheLastItem)
{
    frame::ZufallReset(22);
    EXPECT_EQ(frame::ZufallNummer([] { return 0.99999999999; }), 22);
    EXPECT_EQ(frame::ZufallNummer([] { return 0.5; }), 12);
}

TEST_F(readingDraw, DeleteFileIfExistsSkipsAnEmptyPathAndAMissingFile)
{
    frame::DeleteFileIfExists({});
    frame::DeleteFileIfExists(root() + "/missing.tmp");
    frame::DeleteFileIfExists(usedFile);
    EXPECT_FALSE(QFileInfo::exists(usedFile));
}

class readingTempFile : public testkit::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        oldTmp_ = qgetenv("TMPDIR");
    }
    void TearDown() override
    {
        if (oldTmp_.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTmp_);
        GuiTest::TearDown();
    }
    QByteArray oldTmp_;
};

TEST_F(readingTempFile, MadeNewAndEmptyInTmpdirElseInTheProgramFolderElseNone)
{
    const QString tmp = root() + "/tmp";
    QDir().mkpath(tmp);
    qputenv("TMPDIR", tmp.toLocal8Bit());
    const QString a = vb::MakeTempFile();
    const QString b = vb::MakeTempFile();
    EXPECT_NE(a, b);
    for (const QString& path : {a, b}) {
        const QFileInfo info(path);
        EXPECT_EQ(info.absolutePath(), tmp);
        EXPECT_TRUE(info.fileName().startsWith("KQS")) << path.toStdString();
        EXPECT_TRUE(info.isFile());
        EXPECT_EQ(info.size(), 0);
    }

    qputenv("TMPDIR", QString(root() + "/no such folder").toLocal8Bit());
    EXPECT_EQ(QFileInfo(vb::MakeTempFile()).absolutePath(), programDir);

    vb::SetProgramFolder(root() + "/no program folder");
    EXPECT_EQ(vb::MakeTempFile(), QString());
}

class readingSound : public testkit::GuiTest {
protected:
    void TearDown() override
    {
        vb::SetSoundHook(nullptr);
        GuiTest::TearDown();
    }
};

TEST_F(readingSound, ExistingFilesAreHeardByNameInTheCurrentFolderMissingOnesNot)
{
    WriteFile(programDir + "/Affe.wav", wavBytes(100));
    std::vector<std::pair<QString, bool>> played;
    vb::SetSoundHook([&](const QString& path, bool wait) { played.emplace_back(path, wait); });
    vb::PlayWav("Affe.wav", true);
    vb::PlayWav("affe.WAV", false);
    vb::PlayWav("Esel.wav", true);
    vb::PlayWav("", false);
    const std::vector<std::pair<QString, bool>> expected{{programDir + "/Affe.wav", true},
                                                          {programDir + "/Affe.wav", false}};
    EXPECT_EQ(played, expected);
}

// The real player module, on a machine that may have no sound device at all.
TEST_F(readingSound, WithoutATestHookNothingHangsOrFails)
{
    const QFileInfo module(QStringLiteral(KQ_SOUND_MODULE));
    const QDir stage = module.dir().filePath("..");
    EXPECT_EQ(vb::SoundPlayerPath(stage.filePath("Lese")), module.canonicalFilePath());
    EXPECT_EQ(vb::SoundPlayerPath(stage.path()), module.canonicalFilePath());
    EXPECT_EQ(vb::SoundPlayerPath(programDir), "");
    vb::SetSoundBackend(module.filePath());
    ASSERT_TRUE(vb::SoundPlayerAvailable());
    WriteFile(programDir + "/Affe.wav", wavBytes(100));
    WriteFile(programDir + "/kaputt.wav", "no sound at all");
    QElapsedTimer timer;
    timer.start();
    vb::PlayWav("Affe.wav", true);
    vb::PlayWav("Affe.wav", false);
    vb::PlayWav("kaputt.wav", true);
    vb::PlayWav("Esel.wav", true);
    ProcessEvents();
    EXPECT_LT(timer.elapsed(), 5000);
}

TEST(readingOptions, TheFileIsTenLinesInPrintFormAndABadPictureSetReadsAsTheHighOne)
{
    frame::ReadingOptions o;
    o.OptFarbtiefe = 2;
    o.OptSprache = o.OptHGrund = o.OptHGrund2 = o.OptProto = -1;
    o.OptProtSave = 1;
    const QByteArray bytes = frame::ReadingOptionBytes(o);
    EXPECT_EQ(bytes, QByteArray(" 2 \r\n-1 \r\n-1 \r\n-1 \r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n 0 \r\n 1 \r\n"));
    EXPECT_EQ(bytes.size(), 50);

    auto values = frame::ReadingOptionDefaults();
    for (const auto& [stored, read] : std::vector<std::pair<int, int>>{{0, 2}, {1, 1}, {2, 2}, {7, 2}, {-1, 2}}) {
        values[0] = stored;
        EXPECT_EQ(frame::ToReadingOptions(values).OptFarbtiefe, read) << stored;
    }
}

}  // namespace

// ---- the twenty built-in words ----


namespace {

TEST(TableWords, EveryShuffleIsAnArrangementThatKeepsEmptyPositionsAtTheEnd)
{
    for (const auto& w : frame::TableWords()) {
        SCOPED_TRACE(w.text.toStdString());
        for (const auto& lautKnopf : w.shuffles) {
            EXPECT_EQ(sorted({lautKnopf.begin(), lautKnopf.end()}), oneToN(4));
            for (int k = 0; k < 4; ++k)
                if (w.parts[k] == frame::EmptyPart)
                    EXPECT_EQ(lautKnopf[k], k + 1);   // an empty position 4 lies on button 4
        }
        for (const auto& part : w.parts)
            EXPECT_FALSE(frame::PartStem(part).isEmpty()) << part.toStdString();
    }
    const auto& schi = frame::TableWordAt(18);
    EXPECT_EQ(schi.text, "Schi");
    EXPECT_EQ(schi.shuffles[0], schi.shuffles[2]);
    EXPECT_EQ(frame::TableWordAt(1).picture, "bild1");
    EXPECT_EQ(frame::TableWordAt(20).text, "Uli");
}

TEST(TableWords, PartsMapToTheirSoundPictures)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Sch", "sch"}, {"sch", "sch"}, {"ff", "f"}, {"F", "f"}, {"L", "l"},
        {" ", "blank"}, {"a", "a"},     {"O", "o"},  {"SCH", ""}, {"", ""},
    };
    for (const auto& [part, stem] : cases)
        EXPECT_EQ(frame::PartStem(part), stem) << part;
}

TEST(TableWords, OnlyTheWordTypesSwapPositions)
{
    // Mama/Papa: 1<->3 and 2<->4; Esel: 1<->3 only; empty positions never swap.
    EXPECT_TRUE(frame::PartFits(1, 1, 3));
    EXPECT_TRUE(frame::PartFits(1, 4, 2));
    EXPECT_FALSE(frame::PartFits(1, 1, 2));
    EXPECT_TRUE(frame::PartFits(2, 3, 1));
    EXPECT_FALSE(frame::PartFits(2, 2, 4));
    EXPECT_FALSE(frame::PartFits(0, 3, 4));
    EXPECT_TRUE(frame::PartFits(0, 4, 4));
}

TEST_F(readingSound, TheSpeakerPlaysTheWordOnlyWithSpeechOnAndInTheBackground)
{
    WriteFile(programDir + "/Schaf.wav", wavBytes(100));
    std::vector<std::pair<QString, bool>> played;
    vb::SetSoundHook([&](const QString& path, bool wait) { played.emplace_back(path, wait); });
    RG().AktWort = "Schaf";
    for (int opt : {0, 1, 2, -1}) {
        RG().OptSprache = opt;
        frame::Sprache_Click();
    }
    RG().AktWort = "Schi";   // no sound file: silence
    frame::Sprache_Click();
    const std::vector<std::pair<QString, bool>> expected{{programDir + "/Schaf.wav", false}};
    EXPECT_EQ(played, expected);
}

}  // namespace
