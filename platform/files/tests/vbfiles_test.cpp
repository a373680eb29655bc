/*
 * Checks the file layer through gtest: the Windows-1252 codec, the print forms of numbers and
 * dates, text reading and writing, random records, the file system statements, whole-file
 * replacement, shared append files and share locks. Each Files test works in its own temporary
 * folder, and errorOf turns a thrown VbError into its number, with 0 meaning nothing was thrown.
 * The full-disk and write-error suites run one scenario over several writers, or over several ways
 * of spoiling a writer's descriptor. The cross-process share test starts the lockholder helper and
 * waits for its ready line before it tries its own open.
 */
#include "filelimit.h"
#include "vberror.h"
#include "vbfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using vb::OpenMode;
using vb::Share;

namespace {

// Exceptions of any other type are not caught here, so they reach the test framework as failures.
int errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const vb::VbError& e) {
        return e.Number();
    }
    return 0;
}

// Every test of the fixture gets a fresh QTemporaryDir, so file names can repeat across tests
// without clashing.
class Files : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    // The QFile closes when it leaves scope, so the bytes are on disk when the path is returned. A
    // failed open is only an EXPECT, so the test goes on.
    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }

    // The "<missing>" marker keeps a file that can't be opened from comparing equal to an empty
    // one.
    static QByteArray read(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir;
};

// ---- text form ----

TEST(Codec, GermanTextToWindows1252AndBack)
{
    const QString text = QStringLiteral("äöüßÄÖÜ€„“");
    // One byte per character: ten characters give ten bytes, so no character may take two bytes or
    // be dropped.
    const QByteArray bytes("\xE4\xF6\xFC\xDF\xC4\xD6\xDC\x80\x84\x93");
    EXPECT_EQ(vb::ToAnsi(text), bytes);
    EXPECT_EQ(vb::FromAnsi(bytes), text);
}

TEST(Codec, EveryByteSurvivesARoundTrip)
{
    // All 256 byte values, including those Windows-1252 leaves unassigned, must come back
    // unchanged, so FromAnsi must give each byte a character that ToAnsi maps back to it.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(vb::ToAnsi(vb::FromAnsi(all)), all);
}

// Ω, U+0080 and the emoji each become a single '?': the emoji takes two UTF-16 units but gives
// only one byte, so the output has five bytes.
TEST(Codec, CharactersWithoutACodeBecomeOneQuestionMark)
{
    // U+0080 is a C1 control with no place in Windows-1252; the emoji is a surrogate pair.
    EXPECT_EQ(vb::ToAnsi(QStringLiteral("aΩ\u0080😀b")), QByteArray("a???b"));
}

TEST(NumStr, PrintForm)
{
    // Non-negative values get a leading space, negatives a minus, and every value a trailing
    // space; LLONG_MIN checks that the negative end prints without overflow.
    const struct { long long value; const char* text; } cases[] = {
        {1, " 1 "}, {0, " 0 "}, {-1, "-1 "}, {25000, " 25000 "},
        {LLONG_MIN, "-9223372036854775808 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::NumStr(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(GeneralDate, GermanFormWhateverTheLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    EXPECT_EQ(vb::GeneralDate(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9))),
              QStringLiteral("05.03.2024 07:08:09"));
    EXPECT_EQ(vb::GeneralDate(QDateTime(QDate(1999, 12, 31), QTime(23, 59, 0))),
              QStringLiteral("31.12.1999 23:59:00"));
    QLocale::setDefault(before);
}

// ---- reading ----

TEST_F(Files, InputNumberReadsFixtures)
{
    // Each file is read value by value, and one more InputNumber must then throw 62. For example,
    // "garbled" reads "abc" as 0 and "1x" as 1, and "commas and signs" splits on commas and tabs
    // as it does on line ends.
    const struct {
        const char* name;
        QByteArray bytes;
        std::vector<long long> values;  // then 62
    } cases[] = {
        {"option file", " 2 \r\n-1 \r\n 0 \r\n 1 \r\n 3 \r\n 0 \r\n 1 \r\n 25000 \r\n",
         {2, -1, 0, 1, 3, 0, 1, 25000}},
        {"empty", "", {}},
        {"short", " 2 \r\n-1 \r\n", {2, -1}},
        {"garbled", "abc\r\n 5 \r\n1x\r\n", {0, 5, 1}},
        {"blank lines", "\r\n\r\n 4 \r\n  \r\n\r\n 7 \r\n\r\n", {4, 7}},
        {"beyond 16 bits", " 70000 \r\n-40000 \r\n", {70000, -40000}},
        {"LF only", " 1 \n-2 \n", {1, -2}},
        {"commas and signs", "1,-2,+3\r\n\t4\r\n", {1, -2, 3, 4}},
        {"no final line end", " 9", {9}},
    };
    // The same in.txt is rewritten for each case, and each case reads it through a fresh VbFile.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vb::VbFile f;
        f.Open(write("in.txt", c.bytes), OpenMode::Input);
        for (long long expected : c.values)
            EXPECT_EQ(f.InputNumber(), expected);
        EXPECT_EQ(errorOf([&] { f.InputNumber(); }), 62);
    }
}

// An empty file is at its end before the first read.
TEST_F(Files, EofAfterTheLastValue)
{
    vb::VbFile f;
    f.Open(write("a.txt", ""), OpenMode::Input);
    EXPECT_TRUE(f.Eof());
    f.Close();

    // The line end after the last value is consumed with it.
    for (const char* bytes : {" 1 \r\n 2 \r\n", " 1 \n 2 \n", "1,2"}) {
        SCOPED_TRACE(bytes);
        // The same VbFile object is reopened after Close, so the checks also cover reuse.
        f.Open(write("b.txt", bytes), OpenMode::Input);
        EXPECT_FALSE(f.Eof());
        f.InputNumber();
        EXPECT_FALSE(f.Eof());
        f.InputNumber();
        EXPECT_TRUE(f.Eof());
        f.Close();
    }

    // Extra empty lines are left until the next read skips them and finds nothing.
    f.Open(write("c.txt", " 1 \r\n\r\n"), OpenMode::Input);
    // After " 1 " only an empty line is left: Eof stays false until a read skips that line and
    // throws 62.
    f.InputNumber();
    EXPECT_FALSE(f.Eof());
    EXPECT_EQ(errorOf([&] { f.InputNumber(); }), 62);
    EXPECT_TRUE(f.Eof());
}

TEST_F(Files, LineInputStripsLineEndsAndDecodes)
{
    vb::VbFile f;
    // The split literal "\xDF""e" keeps the 'e' from being read as another hex digit of the
    // escape. The file holds a CRLF line, an empty line, an LF line and a last line with no line
    // end.
    f.Open(write("l.txt", "Gr\xF6\xDF""e\r\n\r\nb\nlast"), OpenMode::Input);
    EXPECT_EQ(f.LineInput(), QStringLiteral("Größe"));
    EXPECT_EQ(f.LineInput(), QString());
    EXPECT_EQ(f.LineInput(), QStringLiteral("b"));
    EXPECT_EQ(f.LineInput(), QStringLiteral("last"));
    EXPECT_TRUE(f.Eof());
    EXPECT_EQ(errorOf([&] { f.LineInput(); }), 62);
}

// ---- writing ----

TEST_F(Files, PrintGoesToTheFileAtOnceInWindows1252WithCrLf)
{
    // Print writes no line end, and PrintLine() with no text ends the line, giving "-1 " then
    // CRLF.
    const QString file = path("out.txt");
    vb::VbFile f;
    f.Open(file, OpenMode::Output);
    f.PrintLine(QStringLiteral("Größe €"));
    f.Print(vb::NumStr(-1));
    f.PrintLine();
    // Still open: nothing may wait in a buffer.
    EXPECT_EQ(read(file), QByteArray("Gr\xF6\xDF""e \x80\r\n-1 \r\n"));
    // "Größe €" is 7 bytes plus CRLF (9), and "-1 " plus CRLF is 5, so the length is 14.
    EXPECT_EQ(f.Lof(), 14);
    f.Close();

    // Append goes on after the existing 14 bytes, while the Output open below empties the file
    // even with nothing printed.
    f.Open(file, OpenMode::Append);
    f.PrintLine(QStringLiteral("x"));
    f.Close();
    EXPECT_EQ(read(file), QByteArray("Gr\xF6\xDF""e \x80\r\n-1 \r\nx\r\n"));

    f.Open(file, OpenMode::Output);
    f.Close();
    EXPECT_EQ(read(file), QByteArray());
}

// ---- a full disk ----

// One writer of the layer as the programs use it: it sends one line (a block, a record) the
// way that writer does and gives the bytes the line should add to the file.
using LineWriter = std::function<QByteArray(const QString& line)>;

// name labels the case in the test output; open makes a LineWriter over the given path.
struct FullDiskCase {
    const char* name;
    std::function<LineWriter(const QString& file)> open;
};

// gtest prints a parameter through this overload, so failures show the case name and not raw
// bytes.
void PrintTo(const FullDiskCase& c, std::ostream* os) { *os << c.name; }

class Files_full : public Files, public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(Files_full, AFailedWriteLeavesNoTornLineAndTheNextLineLandsWhole)
{
    const QString file = path("Anna.txt");
    // Each line sent returns the bytes it should add, so `before` is exactly what the file must
    // hold.
    const LineWriter write = GetParam().open(file);
    QByteArray before = write(QStringLiteral("Programm Rechenzug 20:"));
    before += write(QStringLiteral("Die Aufgabe \"9 + 4\" wurde beim ersten Versuch richtig gelöst."));
    ASSERT_EQ(read(file), before);
    {
        // The disk fills up in the middle of the next line.
        testkit::FileSizeLimit full(before.size() + 30);
        ASSERT_TRUE(full.Set());
        EXPECT_EQ(errorOf([&] { write(QStringLiteral("Die Aufgabe \"9 + 3\" wurde beim ersten Versuch falsch gelöst.")); }), 61);
        // toStdString makes a failure print the file's text rather than a byte array.
        EXPECT_EQ(read(file).toStdString(), before.toStdString());
    }
    const QByteArray next = write(QStringLiteral("Die Aufgabe \"9 + 5\" wurde beim ersten Versuch richtig gelöst."));
    EXPECT_EQ(read(file).toStdString(), (before + next).toStdString());
}

// Another program with the file open for appending, through an open of its own: neither
// buffered nor held back by the locks of this one (on a network share they may not reach it).
class OtherWriter {
public:
    explicit OtherWriter(const QString& file)
        : fd_(::open(QFile::encodeName(file).constData(), O_WRONLY | O_APPEND | O_CLOEXEC))
    {
    }
    ~OtherWriter() { ::close(fd_); }
    // Copies are deleted so the descriptor is closed only once.
    OtherWriter(const OtherWriter&) = delete;
    OtherWriter& operator=(const OtherWriter&) = delete;

    void Append(const QByteArray& bytes) const
    {
        // A short write counts as a failure, because only the whole line lets the end check in
        // ExpectTornAndKept hold.
        EXPECT_EQ(::write(fd_, bytes.constData(), size_t(bytes.size())), bytes.size());
    }

private:
    int fd_;
};

const QByteArray kOtherLine = "Programm Zeilenturm 1 gestartet am 05.03.2024 07:08:09:\r\n";
const QString kTornLine = QStringLiteral("Die Aufgabe \"9 + 3\" wurde beim ersten Versuch falsch gelöst.");

// The file after a write that tore after 30 bytes: what was there, the torn part, and then
// another program's line when there is one.
void ExpectTornAndKept(const QByteArray& after, const QByteArray& before, const QByteArray& other)
{
    EXPECT_TRUE(after.startsWith(before)) << after.toStdString();
    EXPECT_TRUE(after.endsWith(other)) << after.toStdString();
    EXPECT_EQ(after.size(), before.size() + 30 + other.size())
        << "the torn part stays, or the line behind it would go with it";
}

// Another program appends as the disk fills in the middle of a line: cutting back would take
// its line too, so nothing is cut.
TEST_P(Files_full, AnotherProgramsLineBesideAFailedWriteIsKept)
{
    const QString file = path("Anna.txt");
    const LineWriter write = GetParam().open(file);
    const QByteArray before = write(QStringLiteral("Programm Rechenzug 20:"));
    OtherWriter other(file);
    testkit::FileSizeLimit full(before.size() + 30);
    ASSERT_TRUE(full.Set());
    // The other line is appended at the moment the limit is reached, so it lies right behind the
    // torn part.
    full.WhenFull([&] { other.Append(kOtherLine); });
    EXPECT_EQ(errorOf([&] { write(kTornLine); }), 61);
    // Lifted before the read, so reading the file is not affected by the limit.
    full.Lift();
    ExpectTornAndKept(read(file), before, kOtherLine);
}

// A reader that locks the whole file keeps the append lock from a shared append file for over
// a second; the append then goes ahead without it and, failing, cuts nothing: another
// program's line may follow the torn one before the cut.
TEST_F(Files, ASharedAppendWithoutItsLockCutsNothingOnAFullDisk)
{
    // Each pass uses its own folder, so the two runs never share a file.
    for (const bool otherLine : {true, false}) {
        SCOPED_TRACE(otherLine ? "another program's line beside it" : "alone");
        const QString folder = path(otherLine ? "mit" : "allein");
        vb::SharedAppendFile f;
        f.Open(folder, "Anna.txt");
        const QString file = folder + "/Anna.txt";
        const QByteArray before = "Programm Rechenzug 20:\r\n";
        // The bool passed to the callback tells whether others wrote in between; it is not needed
        // here.
        f.Append([&](bool) { return before; });
        vb::VbFile reader;
        // The reader holds the file with LockWrite, which keeps the append lock from the
        // SharedAppendFile.
        reader.Open(file, OpenMode::Input, Share::LockWrite);
        OtherWriter other(file);
        testkit::FileSizeLimit full(before.size() + 30);
        ASSERT_TRUE(full.Set());
        if (otherLine)
            full.WhenFull([&] { other.Append(kOtherLine); });
        // Built before the limit is set, so only the append itself meets the full disk.
        const QByteArray line = vb::AnsiLines({kTornLine});
        EXPECT_EQ(errorOf([&] { f.Append([&](bool) { return line; }); }), 61);
        full.Lift();
        ExpectTornAndKept(read(file), before, otherLine ? kOtherLine : QByteArray());
    }
}

// A record put past the end leaves a gap before it: on a full disk the gap goes too, and the
// file keeps its length.
TEST_F(Files, ARecordPutPastAGapOnAFullDiskLeavesTheFileAsItWas)
{
    // Record size 10: record 1 fills bytes 0..10 and record 3 would fill 20..30, so the limit at
    // 25 stops it partway.
    const QString file = path("wortlst.kq1");
    vb::VbFile f;
    f.OpenRandom(file, true, Share::LockReadWrite, 10);
    f.PutRecord(1, "Affe");
    testkit::FileSizeLimit full(25);   // record 3 fills 20..30
    ASSERT_TRUE(full.Set());
    EXPECT_EQ(errorOf([&] { f.PutRecord(3, "Esel"); }), 61);
    // The file must be exactly its 10 bytes of record 1, "Affe" and six zero bytes: neither the
    // gap 10..20 nor part of record 3 may remain.
    EXPECT_EQ(read(file), QByteArray("Affe") + QByteArray(6, '\0'));
}

// The shared_ptr keeps the VbFile alive as long as the returned lambda. In block mode the line is
// sent as an empty line and the line through PrintLines, and the expected bytes come from
// AnsiLines of the same list.
LineWriter vbWriter(const QString& file, OpenMode mode, bool block)
{
    auto f = std::make_shared<vb::VbFile>();
    f->Open(file, mode);
    return [f, block](const QString& line) {
        if (!block) {
            f->PrintLine(line);
            return vb::ToAnsi(line) + "\r\n";
        }
        const QStringList lines{QString(), line};
        f->PrintLines(lines);
        return vb::AnsiLines(lines);
    };
}

// Five writers, one per case, named after FullDiskCase::name in the generated test names.
INSTANTIATE_TEST_SUITE_P(
    Layer, Files_full,
    ::testing::Values(
        FullDiskCase{"AppendLine", [](const QString& file) { return vbWriter(file, OpenMode::Append, false); }},
        FullDiskCase{"AppendBlock", [](const QString& file) { return vbWriter(file, OpenMode::Append, true); }},
        // Output goes on from where the cut file ends, leaving no gap.
        FullDiskCase{"OutputLine", [](const QString& file) { return vbWriter(file, OpenMode::Output, false); }},
        FullDiskCase{"SharedAppend",
                     [](const QString& file) -> LineWriter {
                         auto f = std::make_shared<vb::SharedAppendFile>();
                         // The folder and the file name are split from the path, as
                         // SharedAppendFile::Open takes them apart.
                         f->Open(QFileInfo(file).path(), QFileInfo(file).fileName());
                         return [f](const QString& line) {
                             const QByteArray bytes = vb::AnsiLines({line});
                             f->Append([&](bool) { return bytes; });
                             return bytes;
                         };
                     }},
        FullDiskCase{"RecordPastTheEnd",
                     [](const QString& file) -> LineWriter {
                         auto f = std::make_shared<vb::VbFile>();
                         f->OpenRandom(file, true, Share::LockReadWrite, 80);
                         // The mutable counter n holds the number of records put so far, so line k
                         // goes to record k.
                         return [f, n = 0LL](const QString& line) mutable {
                             const QByteArray bytes = vb::ToAnsi(line);
                             f->PutRecord(n + 1, bytes);
                             ++n;   // a failed put takes no record number
                             // The expected bytes are the line padded with zeros to 80; "Programm
                             // Rechenzug 20:" has 22 bytes and so gets 58 zero bytes.
                             return bytes + QByteArray(80 - bytes.size(), '\0');
                         };
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- write errors ----

// The descriptor this process holds for `file`: a writer's handle, reached from outside.
int descriptorOf(const QString& file)
{
    // Compares the canonical path with each /proc/self/fd link target and returns the first match,
    // or -1 when this process holds no descriptor to the file.
    const QString target = QFileInfo(file).canonicalFilePath();
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::Files | QDir::System))
        if (QFile::symLinkTarget(fds.filePath(fd)) == target)
            return fd.toInt();
    return -1;
}

// A failed write as the run-time error a program shows. The rows spoil an open writer's
// descriptor in their way; what they return lives through the write.
struct WriteErrorCase {
    const char* name;
    // spoil gets the writer's descriptor and the file's current length. What it returns is kept
    // until the test ends, so a limit or a signal setting lasts through the write.
    std::function<std::shared_ptr<void>(int fd, long long size)> spoil;
    int number;
};

void PrintTo(const WriteErrorCase& c, std::ostream* os) { *os << c.name; }

class Files_writeError : public Files, public ::testing::WithParamInterface<WriteErrorCase> {};

TEST_P(Files_writeError, IsTheProgramsErrorNumber)
{
    const QString file = path("Anna.txt");
    vb::VbFile f;
    // The PrintLine before the spoiling makes sure the descriptor is open and the file has a known
    // length.
    f.Open(file, OpenMode::Append);
    f.PrintLine(QStringLiteral("Programm Rechenzug 20:"));
    const int fd = descriptorOf(file);
    ASSERT_GE(fd, 0);
    // `during` holds the case's object until after the failing PrintLine below.
    const std::shared_ptr<void> during = GetParam().spoil(fd, f.Lof());
    EXPECT_EQ(errorOf([&] { f.PrintLine(kTornLine); }), GetParam().number);
}

// The writer's descriptor now leads to `other`, which it takes over.
void redirect(int fd, int other)
{
    ASSERT_GE(other, 0);
    ASSERT_EQ(::dup2(other, fd), fd);
    ::close(other);
}

INSTANTIATE_TEST_SUITE_P(
    Layer, Files_writeError,
    ::testing::Values(
        // A write to /dev/full, through the file's descriptor: an open of the device itself
        // would lock it against every other test process.
        WriteErrorCase{"DiskFull",
                       [](int fd, long long) -> std::shared_ptr<void> {
                           // Every write to /dev/full fails with ENOSPC.
                           redirect(fd, ::open("/dev/full", O_WRONLY | O_CLOEXEC));
                           return nullptr;
                       }, 61},
        WriteErrorCase{"FileSizeLimit",
                       [](int, long long size) -> std::shared_ptr<void> {
                           // The limit equals the file's length, so not one more byte can be
                           // written; the case expects the same 61 as a full disk.
                           auto full = std::make_shared<testkit::FileSizeLimit>(size);
                           EXPECT_TRUE(full->Set());
                           return full;
                       }, 61},
        WriteErrorCase{"ClosedHandle",
                       [](int fd, long long) -> std::shared_ptr<void> {
                           ::close(fd);
                           return nullptr;
                       }, 75},
        // Another error: the reader at the far end of a pipe has gone (SIGPIPE ignored for the
        // write, as a program that ignores it sees EPIPE).
        WriteErrorCase{"BrokenPipe",
                       [](int fd, long long) -> std::shared_ptr<void> {
                           // With the read end closed, a write to the pipe fails with EPIPE;
                           // SIGPIPE is ignored, or the signal would end the test process.
                           int ends[2];
                           EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0);
                           ::close(ends[0]);
                           redirect(fd, ends[1]);
                           struct sigaction ignore = {}, old = {};
                           ignore.sa_handler = SIG_IGN;
                           ::sigaction(SIGPIPE, &ignore, &old);
                           // shared_ptr runs its deleter even for a null pointer, so the old
                           // SIGPIPE action comes back when `during` is destroyed.
                           return std::shared_ptr<void>(nullptr, [old](void*) {
                               ::sigaction(SIGPIPE, &old, nullptr);
                           });
                       }, 57}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- errors ----

TEST_F(Files, ErrorNumbers)
{
    // f.txt holds "1"; noFolder points into a folder that doesn't exist, and folder is a real
    // subfolder.
    const QString file = write("f.txt", "1");
    const QString missing = path("nope.txt");
    const QString noFolder = path("nofolder/x.txt");
    QDir(dir.path()).mkdir("sub");
    const QString folder = path("sub");
    // Builds an action that opens p with mode m through a temporary VbFile.
    auto open = [](const QString& p, OpenMode m) { return [=] { vb::VbFile().Open(p, m); }; };

    // Each case gives an action and the number it must throw. For example, opening a missing file
    // gives 53, but a file in a missing folder gives 76.
    const struct { const char* what; std::function<void()> action; int number; } cases[] = {
        {"input of a missing file", open(missing, OpenMode::Input), 53},
        {"input in a missing folder", open(noFolder, OpenMode::Input), 76},
        {"output in a missing folder", open(noFolder, OpenMode::Output), 76},
        {"input of a folder", open(folder, OpenMode::Input), 75},
        {"output to a folder", open(folder, OpenMode::Output), 75},
        {"opened twice", [&] { vb::VbFile f; f.Open(file, OpenMode::Input); f.Open(file, OpenMode::Input); }, 55},
        {"print to an input file", [&] { vb::VbFile f; f.Open(file, OpenMode::Input); f.Print("x"); }, 54},
        {"read from a closed file", [&] { vb::VbFile().InputNumber(); }, 52},
        {"name onto an existing file", [&] { vb::NameAs(missing, file); }, 58},
        {"name of a missing file", [&] { vb::NameAs(missing, path("new.txt")); }, 53},
        {"mkdir of an existing folder", [&] { vb::MkDir(folder); }, 75},
        {"mkdir below a missing folder", [&] { vb::MkDir(path("a/b")); }, 76},
        {"make a folder where a file stands", [&] { vb::MakeFolder(file); }, 75},
        {"make a folder below a missing one", [&] { vb::MakeFolder(path("a/b")); }, 76},
        {"kill a missing file", [&] { vb::Kill(missing); }, 53},
        {"filelen of a missing file", [&] { vb::FileLen(missing); }, 53},
        {"filecopy of a missing file", [&] { vb::FileCopy(missing, path("c.txt")); }, 53},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf(c.action), c.number) << c.what;
    // None of the failing cases may change f.txt, not even the NameAs that names it as its target.
    EXPECT_EQ(read(file), QByteArray("1"));
}

// ---- file system statements ----

TEST_F(Files, FileSystemStatements)
{
    const QString folder = path("neu");
    // MkDir on an existing folder throws 75 in ErrorNumbers, while MakeFolder on one must pass
    // quietly.
    vb::MkDir(folder);
    EXPECT_TRUE(vb::PathExists(folder));
    EXPECT_FALSE(vb::FileExists(folder));
    // Two programs of a pupil start at once: the second finds the folder made.
    EXPECT_NO_THROW(vb::MakeFolder(folder));

    // a.txt is written inside the new folder, then moved to b.txt by NameAs.
    const QString a = write("neu/a.txt", "abc"), b = path("neu/b.txt");
    vb::NameAs(a, b);
    EXPECT_FALSE(vb::PathExists(a));
    EXPECT_TRUE(vb::FileExists(b));
    EXPECT_EQ(vb::FileLen(b), 3);
    vb::Kill(b);
    EXPECT_FALSE(vb::PathExists(b));
}

TEST_F(Files, FileCopyOverwritesAndKeepsTheModificationTime)
{
    const QString src = write("src.txt", "new");
    // The target is longer than the source, so a copy that left the old tail would fail the
    // content check.
    const QString dst = write("dst.txt", "much longer old content");
    // The 700 ms check that the copied time keeps its fractions of a second.
    const QDateTime then(QDate(2001, 2, 3), QTime(4, 5, 6, 700));
    {
        QFile f(src);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(then, QFileDevice::FileModificationTime));
    }
    vb::FileCopy(src, dst);
    EXPECT_EQ(read(dst), QByteArray("new"));
    EXPECT_EQ(QFileInfo(dst).lastModified(), then);
}

TEST_F(Files, ReplaceFileReplacesWholeAndKeepsTheMode)
{
    const QString file = write("opt.txt", "old old old");
    ::chmod(QFile::encodeName(file).constData(), 0640);
    vb::ReplaceFile(file, "new");
    EXPECT_EQ(read(file), QByteArray("new"));
    EXPECT_EQ(QFileInfo(file).permissions() & 0x7777, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
              QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup);
    // Only opt.txt may remain, so no temporary file of the save is left.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"opt.txt"});
}

TEST_F(Files, ReplaceFileFailingWriteLeavesTheOldFileWhole)
{
    const QByteArray old(100, 'o');
    const QString file = write("opt.txt", old);
    // A file size limit makes the write of the temporary file fail half way (EFBIG).
    testkit::FileSizeLimit full(1000);
    ASSERT_TRUE(full.Set());
    const int number = errorOf([&] { vb::ReplaceFile(file, QByteArray(5000, 'n')); });
    full.Lift();

    EXPECT_EQ(number, 61) << "a file size limit is told as a full disk";
    EXPECT_EQ(read(file), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"opt.txt"});
}

TEST_F(Files, ReplaceFileFailingRenameLeavesNoTemporaryFile)
{
    // A non-empty folder named opt.txt stands where the file would go, so the final rename fails
    // and must throw 75, leaving no temporary file.
    QDir(dir.path()).mkpath("opt.txt/inside");
    EXPECT_EQ(errorOf([&] { vb::ReplaceFile(path("opt.txt"), "new"); }), 75);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(errorOf([&] { vb::ReplaceFile(path("nofolder/opt.txt"), "new"); }), 76);
}

TEST_F(Files, ReplaceFileRemovesTheTemporaryFilesOfAKilledSaveButNotOfARunningOne)
{
    const QString file = write("opt.txt", "old");
    // Leftover temporary files follow "<name>.~<suffix>"; empty or not, the unlocked ones are
    // removed.
    write("opt.txt.~dead1", "half");
    write("opt.txt.~dead2", "");
    const QString running = write("opt.txt.~live", "being written");
    write("other.txt.~dead", "not ours");
    // A save that still runs holds a lock on its temporary file.
    vb::VbFile live;
    // Held open for appending, this file counts as a save still running and is kept;
    // other.txt.~dead belongs to another name and is kept too.
    live.Open(running, OpenMode::Append);
    vb::ReplaceFile(file, "new");
    EXPECT_EQ(read(file), QByteArray("new"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"opt.txt", "opt.txt.~live", "other.txt.~dead"}));
}

TEST_F(Files, ChangeFileChangesTheFileAsItIsNowAndWaitsForNoOne)
{
    const QString file = write("names.ini", "Anna\r\n");
    // The function gets the current content and returns the new one; a missing file is passed as
    // empty, giving "Cem\r\n".
    vb::ChangeFile(file, [](const QByteArray& old) { return old + "Ben\r\n"; });
    EXPECT_EQ(read(file), QByteArray("Anna\r\nBen\r\n"));
    vb::ChangeFile(path("new.ini"), [](const QByteArray& old) { return old + "Cem\r\n"; });
    EXPECT_EQ(read(path("new.ini")), QByteArray("Cem\r\n"));

    // Held by another: refused at once, nothing changed.
    vb::VbFile holder;
    holder.Open(file, OpenMode::Input);
    // A plain Input open is enough to refuse the change with 70, without waiting.
    EXPECT_EQ(errorOf([&] { vb::ChangeFile(file, [](const QByteArray&) { return QByteArray("x"); }); }), 70);
    holder.Close();
    EXPECT_EQ(read(file), QByteArray("Anna\r\nBen\r\n"));

    // A link is not followed.
    const QString target = write("elsewhere.ini", "keep");
    ASSERT_TRUE(QFile::link(target, path("link.ini")));
    // Through a symbolic link the change throws 75 and leaves the link's target untouched.
    EXPECT_EQ(errorOf([&] { vb::ChangeFile(path("link.ini"), [](const QByteArray&) { return QByteArray("x"); }); }), 75);
    EXPECT_EQ(read(target), QByteArray("keep"));
}

// ---- shared append files ----

TEST_F(Files, SharedAppendFilesOfTwoProgramsAppendWholeAndTellOfEachOther)
{
    vb::SharedAppendFile a, b;
    // Both writers open the same file in a folder that does not exist yet.
    a.Open(path("Protokoll_2"), "Anna.txt");   // the folder is made
    b.Open(path("Protokoll_2"), "Anna.txt");   // a second writer is no refusal
    const QString file = path("Protokoll_2/Anna.txt");
    std::vector<bool> seen;
    auto line = [&](vb::SharedAppendFile& f, const QByteArray& text) {
        f.Append([&](bool othersBetween) {
            seen.push_back(othersBetween);
            return text;
        });
    };
    line(a, "a1\r\n");
    line(a, "a2\r\n");
    line(b, "b1\r\n");
    line(a, "a3\r\n");
    line(b, "b2\r\n");
    line(b, "b3\r\n");
    EXPECT_EQ(read(file), QByteArray("a1\r\na2\r\nb1\r\na3\r\nb2\r\nb3\r\n"));
    // othersBetween is true only when the other writer appended since this one's own last line: b1
    // is b's first line and gives false, a3 follows b1 and gives true, b2 follows a3, and b3
    // follows b's own b2.
    EXPECT_EQ(seen, (std::vector<bool>{false, false, false, true, true, false}));

    // No rename while another writes; alone it is archived and a new file begun.
    EXPECT_FALSE(a.Rotate("Anna-alt.txt"));
    b.Close();
    // The viewer's delete asks as a writer: refused while a program writes.
    EXPECT_EQ(errorOf([&] { vb::VbFile().Open(file, OpenMode::Append); }), 70);
    // Rotate renames the file to the name given and begins a new one, so a4 is the only line of
    // the new file.
    EXPECT_TRUE(a.Rotate("Anna-alt.txt"));
    line(a, "a4\r\n");
    EXPECT_EQ(read(path("Protokoll_2/Anna-alt.txt")), QByteArray("a1\r\na2\r\nb1\r\na3\r\nb2\r\nb3\r\n"));
    EXPECT_EQ(read(file), QByteArray("a4\r\n"));
    a.Close();
    // Once the last writer closes, a plain Append open succeeds.
    EXPECT_EQ(errorOf([&] { vb::VbFile().Open(file, OpenMode::Append); }), 0);
}

TEST_F(Files, SharedAppendFileRefusesLinksAndWrongKindsAndWritesNothingElsewhere)
{
    QDir(dir.path()).mkpath("outside");
    QDir(dir.path()).mkpath("root/folderForFile/Anna.txt");
    QDir(dir.path()).mkpath("root/linkedFile");
    QDir(dir.path()).mkpath("root/held");
    write("root/fileForFolder", "");
    write("outside/Anna.txt", "private");
    write("root/held/Anna.txt", "");
    ASSERT_TRUE(QFile::link(path("outside"), path("root/linkedFolder")));
    ASSERT_TRUE(QFile::link(path("outside/Anna.txt"), path("root/linkedFile/Anna.txt")));
    ASSERT_TRUE(QFile::link(path("outside/none.txt"), path("root/linkedFile/Bert.txt")));
    vb::VbFile holder;   // a program of another kind that denies writes
    holder.Open(path("root/held/Anna.txt"), OpenMode::Input, Share::LockWrite);
    // Each case must be refused without opening: a file where the folder belongs, a linked folder,
    // a folder where the file belongs, a linked or dangling file, a missing folder two levels down
    // (76), and a file held with LockWrite (70).
    const struct {
        const char* folder;
        const char* name;
        int number;
    } cases[] = {
        {"root/fileForFolder", "Anna.txt", 75},
        {"root/linkedFolder", "Anna.txt", 75},
        {"root/folderForFile", "Anna.txt", 75},
        {"root/linkedFile", "Anna.txt", 75},
        {"root/linkedFile", "Bert.txt", 75},   // a link to nowhere makes no file there
        {"root/missing/deeper", "Anna.txt", 76},
        {"root/held", "Anna.txt", 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        vb::SharedAppendFile f;
        EXPECT_EQ(errorOf([&] { f.Open(path(c.folder), c.name); }), c.number);
        EXPECT_FALSE(f.IsOpen());
    }
    // Nothing may be written through the links: outside keeps only its own file with its old
    // content, and the dangling link made no none.txt.
    EXPECT_EQ(QDir(path("outside")).entryList(QDir::Files), QStringList{"Anna.txt"});
    EXPECT_EQ(read(path("outside/Anna.txt")), QByteArray("private"));
}

TEST_F(Files, ReplaceWithCopyKeepsTheSourceDate)
{
    const QString src = write("src.kq1", "new list");
    const QString dst = write("dst.kq1", "old list, longer");
    const QDateTime then(QDate(2001, 2, 3), QTime(4, 5, 6, 700));
    {
        QFile f(src);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(then, QFileDevice::FileModificationTime));
    }
    // dst must get the content and modification time of src, src must keep its own time, and no
    // temporary file may remain.
    vb::ReplaceWithCopy(src, dst);
    EXPECT_EQ(read(dst), QByteArray("new list"));
    EXPECT_EQ(vb::FileDateTime(dst), then);
    EXPECT_EQ(vb::FileDateTime(src), then);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"dst.kq1", "src.kq1"}));
    // A missing source leaves the target as it was.
    EXPECT_EQ(errorOf([&] { vb::ReplaceWithCopy(path("none.kq1"), dst); }), 53);
    EXPECT_EQ(read(dst), QByteArray("new list"));
    EXPECT_EQ(errorOf([&] { vb::FileDateTime(path("none.kq1")); }), 53);
}

// ---- random access ----

TEST_F(Files, RandomRecordsArePaddedAndReadBackWhole)
{
    const QString file = path("list.kq1");
    // Opened for reading, a missing file is not created but refused with 53.
    EXPECT_EQ(errorOf([&] { vb::VbFile().OpenRandom(file, false, Share::LockWrite, 10); }), 53)
        << "a reader does not create the file";
    {
        vb::VbFile f;
        // Record size 10: record 1 is padded to 10 bytes, and putting record 3 leaves record 2 as
        // a gap of zeros.
        f.OpenRandom(file, true, Share::LockReadWrite, 10);
        f.PutRecord(1, QByteArray("\x01\x00M", 3));
        f.PutRecord(3, QByteArray("\x06\x00", 2));
        // More bytes than a record holds gives 59, and record number 0 gives 63; neither changes
        // the file.
        EXPECT_EQ(errorOf([&] { f.PutRecord(4, QByteArray(11, 'x')); }), 59);
        EXPECT_EQ(errorOf([&] { f.PutRecord(0, "x"); }), 63);
    }
    const QByteArray bytes = read(file);
    // 30 bytes: three records of 10, the failed puts adding nothing.
    ASSERT_EQ(bytes.size(), 30);
    EXPECT_EQ(bytes.left(10), QByteArray("\x01\x00M\0\0\0\0\0\0\0", 10));
    EXPECT_EQ(bytes.mid(10, 10), QByteArray(10, '\0')) << "the gap reads as zero bytes";

    // 30 + 4 bytes: record 4 is the cut-short "abcd", and record 5 lies past the end and reads
    // empty.
    write("list.kq1", bytes + "abcd");   // a last record cut short
    vb::VbFile f;
    f.OpenRandom(file, false, Share::LockWrite, 10);
    EXPECT_EQ(f.GetRecord(1), bytes.left(10));
    EXPECT_EQ(f.GetRecord(4), QByteArray("abcd"));
    EXPECT_EQ(f.GetRecord(5), QByteArray());
    EXPECT_EQ(errorOf([&] { f.PutRecord(1, "x"); }), 75) << "opened for reading";
}

TEST_F(Files, RandomReadersShareAndTheEditorNeedsTheFileAlone)
{
    const QString file = write("list.kq1", QByteArray(80, '\0'));
    vb::VbFile reader1, reader2, editor;
    // Readers take LockWrite and so allow each other; the editor's LockReadWrite is refused while
    // either holds the file, and a reader is refused while the editor does.
    reader1.OpenRandom(file, false, Share::LockWrite, 10);
    reader2.OpenRandom(file, false, Share::LockWrite, 10);
    EXPECT_EQ(errorOf([&] { editor.OpenRandom(file, true, Share::LockReadWrite, 10); }), 70);
    reader1.Close();
    reader2.Close();
    editor.OpenRandom(file, true, Share::LockReadWrite, 10);
    EXPECT_EQ(errorOf([&] { reader1.OpenRandom(file, false, Share::LockWrite, 10); }), 70);
}

TEST_F(Files, CloseAllFilesClosesEveryOpenFileAndItsLock)
{
    const QString list = write("list.kq1", QByteArray(80, '\0'));
    const QString text = write("Protokoll.txt", "");
    vb::VbFile a, b;
    a.OpenRandom(list, true, Share::LockReadWrite, 10);
    b.Open(text, OpenMode::Append);
    // Closes a and b without their being named, and takes their locks away with them.
    vb::CloseAllFiles();
    EXPECT_FALSE(a.IsOpen());
    EXPECT_FALSE(b.IsOpen());
    vb::VbFile c;
    c.OpenRandom(list, true, Share::LockReadWrite, 10);
    EXPECT_TRUE(c.IsOpen()) << "the lock went with the file";
    c.Close();
    vb::CloseAllFiles();  // nothing open: nothing to do
}

// ---- share locks ----

TEST_F(Files, RefusedOutputDoesNotTruncateAndCloseReleasesTheLock)
{
    const QString file = write("shared.txt", "keep me");
    vb::VbFile holder;
    // The holder's LockWrite must refuse the Output open before it empties the file.
    holder.Open(file, OpenMode::Input, Share::LockWrite);
    vb::VbFile writer;
    EXPECT_EQ(errorOf([&] { writer.Open(file, OpenMode::Output); }), 70);
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_EQ(read(file), QByteArray("keep me"));

    holder.Close();
    writer.Open(file, OpenMode::Output);
    EXPECT_EQ(read(file), QByteArray());
}

// Another process holds the file; this one tries a plain open.
TEST_F(Files, ShareModesAcrossProcesses)
{
    // The holder runs in a child process, so the locks are checked across processes. Each row
    // gives the holder's mode and share, this process's open mode, and the number that open must
    // give.
    const struct {
        const char* holderMode;
        const char* holderShare;
        OpenMode mode;
        int number;  // 0: allowed
    } cases[] = {
        {"input", "lockreadwrite", OpenMode::Input, 70},
        {"input", "lockreadwrite", OpenMode::Append, 70},
        {"input", "lockwrite", OpenMode::Input, 0},
        {"input", "lockwrite", OpenMode::Output, 70},
        {"input", "lockwrite", OpenMode::Append, 70},
        {"input", "default", OpenMode::Input, 0},
        {"output", "default", OpenMode::Input, 70},
        {"append", "shared", OpenMode::Output, 0},
        {"input", "lockread", OpenMode::Input, 70},
    };
    const QString file = write("held.txt", " 1 \r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.holderMode) + " " + c.holderShare + " vs mode " +
                     std::to_string(int(c.mode)));
        // Rewritten each pass, because an allowed Output open empties the file.
        write("held.txt", " 1 \r\n");
        QProcess holder;
        holder.start(LOCKHOLDER_PATH, {file, c.holderMode, c.holderShare});
        // If the holder's own open fails it prints "error N" instead, and the check on the next
        // line fails.
        ASSERT_TRUE(holder.waitForReadyRead(10000));
        ASSERT_EQ(holder.readAllStandardOutput(), QByteArray("ready\n"));

        EXPECT_EQ(errorOf([&] { vb::VbFile().Open(file, c.mode); }), c.number);
        // Only a refused Output has to leave the content; an allowed one empties it.
        if (c.mode == OpenMode::Output && c.number != 0) {
            EXPECT_EQ(read(file), QByteArray(" 1 \r\n")) << "a refused Output truncated";
        }

        // Closing the holder's stdin ends its wait, and once it exits its lock is gone, so the
        // same open must then succeed.
        holder.closeWriteChannel();
        ASSERT_TRUE(holder.waitForFinished(10000));
        EXPECT_EQ(holder.exitCode(), 0);
        EXPECT_EQ(errorOf([&] { vb::VbFile().Open(file, c.mode); }), 0);
    }
}

}  // namespace
