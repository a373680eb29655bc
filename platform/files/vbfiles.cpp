#include "vbfiles.h"

#include "vberror.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vb {

namespace {

// 0x80..0x9F of Windows-1252. The five unassigned bytes map to the C1 control of the same
// value, as Windows itself does, so every byte survives a round trip.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char toAnsi(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c)
            return char(0x80 + i);
    return '?';
}

QByteArray path8(const QString& path) { return QFile::encodeName(path); }

bool parentExists(const QString& path)
{
    return QFileInfo(QFileInfo(path).absolutePath()).isDir();
}

// errno of a failed open or create, as the run-time error the programs expect.
int openError(int err, const QString& path, bool mustExist)
{
    switch (err) {
    case ENOENT: return mustExist && parentExists(path) ? 53 : 76;
    case ENOTDIR: return 76;
    case EACCES: case EPERM: case EROFS: case ETXTBSY: return 70;
    case EMFILE: case ENFILE: return 67;
    default: return 75;  // EISDIR, ELOOP, ENAMETOOLONG and the rest
    }
}

// A file size limit (EFBIG) stops the writes as a full disk does, and is told as one.
[[noreturn]] void raiseWrite(int err)
{
    Raise(err == ENOSPC || err == EDQUOT || err == EFBIG ? 61 : err == EBADF ? 75 : 57);
}

// Writes the bytes whole or not at all: a write that fails part-way (a full disk) cuts the
// file back to its length before it, so no torn line is left for the next line to follow.
// The bytes go where the descriptor stands (its end when it appends), or to `at` when given.
// The caller holds the lock that keeps other writers off the file meanwhile; without it
// (`locked` false) nothing is cut, as another writer's line may follow the torn one.
void writeAll(int fd, const char* data, qsizetype size, off_t at = -1, bool locked = true)
{
    struct stat st;
    const off_t length = ::fstat(fd, &st) == 0 ? st.st_size : -1;
    const off_t start = at >= 0 ? at : ::lseek(fd, 0, SEEK_CUR);
    qsizetype done = 0;
    while (done < size) {
        const size_t rest = size_t(size - done);
        const ssize_t n = at >= 0 ? ::pwrite(fd, data + done, rest, at + done)
                                  : ::write(fd, data + done, rest);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int err = n < 0 ? errno : EIO;
            // Only what this write added is taken back, never another writer's bytes: an
            // append grew the file by at most its bytes, a write at a place past the end reached
            // no further than them (the gap before them included).
            if (locked && done > 0 && length >= 0 && ::fstat(fd, &st) == 0 && st.st_size > length &&
                (st.st_size - length <= done || (at >= 0 && st.st_size <= at + done)))
                ::ftruncate(fd, length);
            // A writer that is not appending goes on from where this write began.
            if (at < 0 && start >= 0 && !(::fcntl(fd, F_GETFL) & O_APPEND))
                ::lseek(fd, start, SEEK_SET);
            raiseWrite(err);
        }
        done += n;
    }
}

// A whole-file open-file-description lock: it belongs to this open, so two opens in one
// process conflict like two programs, and closing the descriptor releases it.
bool lockRange(int fd, short type, off_t start, off_t length)
{
    struct flock fl = {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = length;
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

bool lockWhole(int fd, short type) { return lockRange(fd, type, 0, 0); }

// A refused lock, as opposed to a file system that has none.
bool lockRefused() { return errno == EAGAIN || errno == EACCES; }

// The descriptor still is the file of that name in the folder (not renamed, deleted or
// replaced meanwhile).
bool sameFile(int fd, int dir, const char* name)
{
    struct stat a, b;
    return ::fstat(fd, &a) == 0 && ::fstatat(dir, name, &b, AT_SYMLINK_NOFOLLOW) == 0 &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

void sleepMs(int ms) { ::usleep(useconds_t(ms) * 1000); }

}  // namespace

QByteArray ToAnsi(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text.at(i);
        // A character outside the BMP is one '?', not two.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        out.append(toAnsi(c.unicode()));
    }
    return out;
}

QString FromAnsi(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        auto b = uchar(bytes[i]);
        out[i] = QChar(b >= 0x80 && b <= 0x9F ? kHigh[b - 0x80] : char16_t(b));
    }
    return out;
}

QByteArray AnsiLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += ToAnsi(line) + "\r\n";
    return bytes;
}

QString NumStr(long long value)
{
    // Positive numbers carry a blank where the sign would be; every number ends in a blank.
    return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value) + u' ';
}

QString GeneralDate(const QDateTime& when)
{
    if (!when.isValid())
        return {};
    const QDate d = when.date();
    const QTime t = when.time();
    auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QChar(u'0')); };
    return QStringLiteral("%1.%2.%3 %4:%5:%6")
        .arg(two(d.day()), two(d.month()), QStringLiteral("%1").arg(d.year(), 4, 10, QChar(u'0')),
             two(t.hour()), two(t.minute()), two(t.second()));
}

// ---- VbFile ----

namespace {

// The files open now, for `Close` without a file number.
std::vector<VbFile*>& openFiles()
{
    static std::vector<VbFile*> files;
    return files;
}

}  // namespace

VbFile::~VbFile() { Close(); }

void VbFile::Open(const QString& path, OpenMode mode, Share share)
{
    if (mode == OpenMode::Random)
        Raise(54);  // random access needs a record length: OpenRandom
    const bool writes = mode != OpenMode::Input;
    const bool reads = mode == OpenMode::Input || mode == OpenMode::Binary;
    openFd(path, mode, share, reads, writes, writes);
}

void VbFile::OpenRandom(const QString& path, bool write, Share share, int recordLength)
{
    if (recordLength < 1)
        Raise(59);
    openFd(path, OpenMode::Random, share, true, write, write);
    recordLength_ = recordLength;
}

void VbFile::openFd(const QString& path, OpenMode mode, Share share, bool reads, bool writes,
                    bool create)
{
    if (fd_ >= 0)
        Raise(55);

    short lock = F_UNLCK;
    switch (share) {
    case Share::Default: lock = writes ? F_WRLCK : F_RDLCK; break;
    case Share::LockWrite: lock = F_RDLCK; break;
    case Share::LockRead:
    case Share::LockReadWrite: lock = F_WRLCK; break;
    case Share::Shared: break;
    }
    // A read lock needs a descriptor open for reading, a write lock one open for writing.
    const bool needRead = reads || lock == F_RDLCK;
    const bool needWrite = writes || lock == F_WRLCK;
    int flags = O_CLOEXEC | (needRead && needWrite ? O_RDWR : needWrite ? O_WRONLY : O_RDONLY);
    if (create)
        flags |= O_CREAT;  // Output is truncated only once the lock is held
    if (mode == OpenMode::Append)
        flags |= O_APPEND;

    const QByteArray name = path8(path);
    int fd = ::open(name.constData(), flags, 0666);
    int err = errno;
    // Readers and Binary fall back to read-only on a write-protected file; the lock then
    // can only be a read lock, which still keeps writers out. A random-access writer needs
    // its write access.
    if (fd < 0 && (err == EACCES || err == EROFS) && reads && (flags & O_ACCMODE) == O_RDWR &&
        !(mode == OpenMode::Random && writes)) {
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0)
            lock = lock == F_UNLCK ? F_UNLCK : F_RDLCK;
    }
    if (fd < 0)
        Raise(openError(err, path, !create));

    auto fail = [fd](int number) {
        ::close(fd);
        Raise(number);
    };
    struct stat st;
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode))
        fail(75);
    if (lock != F_UNLCK && !lockWhole(fd, lock)) {
        // A file system without lock support is used unlocked rather than not at all.
        if (errno == EAGAIN || errno == EACCES)
            fail(70);
    }
    if (share == Share::Shared) {
        // A shared open denies nothing to others, but its own access is still refused by an
        // other program's deny: it probes the lock of its access and lets it go again.
        const short access = writes ? F_WRLCK : F_RDLCK;
        if (!lockWhole(fd, access) && (errno == EAGAIN || errno == EACCES))
            fail(70);
        lockWhole(fd, F_UNLCK);
    }
    if (mode == OpenMode::Output && ::ftruncate(fd, 0) != 0)
        fail(75);

    fd_ = fd;
    mode_ = mode;
    writable_ = writes;
    recordLength_ = 0;
    path_ = path;
    buf_.clear();
    pos_ = 0;
    eofSeen_ = false;
    openFiles().push_back(this);
}

void VbFile::Close()
{
    if (fd_ < 0)
        return;
    auto& files = openFiles();
    files.erase(std::remove(files.begin(), files.end(), this), files.end());
    ::close(fd_);  // releases the lock
    fd_ = -1;
    buf_.clear();
    pos_ = 0;
    eofSeen_ = false;
    path_.clear();
}

void VbFile::fill()
{
    if (fd_ < 0)
        Raise(52);
    if (mode_ != OpenMode::Input && mode_ != OpenMode::Binary)
        Raise(54);
    if (eofSeen_)
        return;
    if (pos_ > 0) {
        buf_.remove(0, pos_);
        pos_ = 0;
    }
    char chunk[16384];
    ssize_t n;
    do
        n = ::read(fd_, chunk, sizeof chunk);
    while (n < 0 && errno == EINTR);
    if (n < 0)
        Raise(57);
    if (n == 0)
        eofSeen_ = true;
    buf_.append(chunk, n);
}

// Eof is true only when no byte is left. Trailing empty lines are bytes: after the last value
// of a file that ends in extra line ends Eof is still false, and the next InputNumber skips
// them and raises 62. The option-file reader takes that 62 as a missing value.
bool VbFile::Eof()
{
    if (pos_ < buf_.size())
        return false;
    fill();
    return pos_ >= buf_.size();
}

long long VbFile::InputNumber()
{
    auto peek = [this]() -> int { return Eof() ? -1 : uchar(buf_[pos_]); };
    auto isSpace = [](int c) { return c == ' ' || c == '\t'; };

    int c;
    while ((c = peek()) == ' ' || c == '\t' || c == '\r' || c == '\n')
        ++pos_;
    if (c < 0)
        Raise(62);

    QByteArray token;
    while ((c = peek()) >= 0 && c != ',' && c != '\r' && c != '\n' && !isSpace(c)) {
        token.append(char(c));
        ++pos_;
    }
    // The value's delimiter: trailing blanks, then one comma or one line end.
    while (isSpace(c = peek()))
        ++pos_;
    if (c == ',' || c == '\n') {
        ++pos_;
    } else if (c == '\r') {
        ++pos_;
        if (peek() == '\n')
            ++pos_;
    }

    // Sign and leading digits; anything else (a garbled option file) reads as 0.
    qsizetype i = 0;
    const bool negative = !token.isEmpty() && token[0] == '-';
    if (!token.isEmpty() && (token[0] == '-' || token[0] == '+'))
        ++i;
    long long value = 0;
    for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
        const int digit = token[i] - '0';
        if (value > (LLONG_MAX - digit) / 10)
            return negative ? LLONG_MIN : LLONG_MAX;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

QString VbFile::LineInput()
{
    if (Eof())
        Raise(62);
    qsizetype end;
    while ((end = buf_.indexOf('\n', pos_)) < 0 && !eofSeen_)
        fill();
    QByteArray line;
    if (end < 0) {
        line = buf_.mid(pos_);
        pos_ = buf_.size();
    } else {
        line = buf_.mid(pos_, end - pos_);
        pos_ = end + 1;
    }
    if (line.endsWith('\r'))
        line.chop(1);
    return FromAnsi(line);
}

QByteArray VbFile::ReadAll()
{
    while (!eofSeen_)
        fill();
    QByteArray rest = buf_.mid(pos_);
    pos_ = buf_.size();
    return rest;
}

void VbFile::Print(const QString& text) { WriteBytes(ToAnsi(text)); }

void VbFile::PrintLine(const QString& text) { WriteBytes(ToAnsi(text) + "\r\n"); }

void VbFile::PrintLines(const QStringList& lines) { WriteBytes(AnsiLines(lines)); }

void VbFile::WriteBytes(const QByteArray& bytes)
{
    if (fd_ < 0)
        Raise(52);
    if (mode_ == OpenMode::Input)
        Raise(54);
    // In Binary the write goes where reading stopped, not behind the read-ahead.
    if (pos_ < buf_.size()) {
        ::lseek(fd_, -off_t(buf_.size() - pos_), SEEK_CUR);
        eofSeen_ = false;
    }
    buf_.clear();
    pos_ = 0;
    // Straight to the file: a crash afterwards loses nothing already written.
    writeAll(fd_, bytes.constData(), bytes.size());
}

long long VbFile::Lof() const
{
    if (fd_ < 0)
        Raise(52);
    struct stat st;
    if (::fstat(fd_, &st) != 0)
        Raise(75);
    return st.st_size;
}

QByteArray VbFile::GetRecord(long long n)
{
    if (fd_ < 0)
        Raise(52);
    if (mode_ != OpenMode::Random)
        Raise(54);
    if (n < 1 || n > LLONG_MAX / recordLength_)
        Raise(63);
    QByteArray record(recordLength_, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < record.size()) {
        const ssize_t r = ::pread(fd_, record.data() + got, size_t(record.size() - got),
                                  off_t((n - 1) * recordLength_ + got));
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            Raise(57);
        if (r == 0)
            break;
        got += r;
    }
    record.truncate(got);
    return record;
}

void VbFile::PutRecord(long long n, const QByteArray& bytes)
{
    if (fd_ < 0)
        Raise(52);
    if (mode_ != OpenMode::Random || !writable_)
        Raise(mode_ == OpenMode::Random ? 75 : 54);
    if (bytes.size() > recordLength_)
        Raise(59);
    if (n < 1 || n > LLONG_MAX / recordLength_)
        Raise(63);
    QByteArray record = bytes;
    record.append(QByteArray(recordLength_ - bytes.size(), '\0'));
    writeAll(fd_, record.constData(), record.size(), off_t((n - 1) * recordLength_));
}

void CloseAllFiles()
{
    // Close() takes each file out of the list.
    while (!openFiles().empty())
        openFiles().back()->Close();
}

// ---- file system statements ----

bool FileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

bool PathExists(const QString& path) { return !path.isEmpty() && QFileInfo::exists(path); }

void MkDir(const QString& path)
{
    if (::mkdir(path8(path).constData(), 0777) == 0)
        return;
    Raise(errno == ENOENT || errno == ENOTDIR ? 76 : 75);
}

void MakeFolder(const QString& path)
{
    if (::mkdir(path8(path).constData(), 0777) == 0)
        return;
    struct stat st;
    if (errno == EEXIST && ::stat(path8(path).constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return;
    Raise(errno == ENOENT || errno == ENOTDIR ? 76 : 75);
}

void Kill(const QString& path)
{
    if (::unlink(path8(path).constData()) == 0)
        return;
    switch (errno) {
    case ENOENT: Raise(parentExists(path) ? 53 : 76);
    case ENOTDIR: Raise(76);
    case EISDIR: Raise(53);  // Kill deletes files only
    default: Raise(75);
    }
}

void NameAs(const QString& from, const QString& to)
{
    const QByteArray src = path8(from), dst = path8(to);
    struct stat st;
    if (::lstat(dst.constData(), &st) == 0)
        Raise(58);
    if (::lstat(src.constData(), &st) != 0)
        Raise(errno == ENOENT && parentExists(from) ? 53 : 76);
    if (::renameat2(AT_FDCWD, src.constData(), AT_FDCWD, dst.constData(), RENAME_NOREPLACE) == 0)
        return;
    if (errno == EINVAL && ::rename(src.constData(), dst.constData()) == 0)
        return;  // no RENAME_NOREPLACE on this file system; the target was checked above
    switch (errno) {
    case EEXIST: Raise(58);
    case EXDEV:
        // A file moves to another file system as copy and delete.
        if (S_ISREG(st.st_mode)) {
            FileCopy(from, to);
            Kill(from);
            return;
        }
        Raise(75);
    case ENOENT: case ENOTDIR: Raise(76);
    default: Raise(75);
    }
}

void FileCopy(const QString& from, const QString& to)
{
    VbFile src;
    src.Open(from, OpenMode::Input);
    struct stat st;
    if (::stat(path8(from).constData(), &st) != 0)
        Raise(53);
    const QByteArray content = src.ReadAll();
    VbFile dst;
    dst.Open(to, OpenMode::Output);  // a copy onto itself is refused by the locks
    dst.WriteBytes(content);
    dst.Close();
    // The word-list refresh compares modification times.
    const struct timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
    if (::utimensat(AT_FDCWD, path8(to).constData(), times, 0) != 0)
        Raise(75);
}

long long FileLen(const QString& path)
{
    struct stat st;
    if (::stat(path8(path).constData(), &st) != 0)
        Raise(errno == ENOENT || errno == ENOTDIR ? 53 : 75);
    if (S_ISDIR(st.st_mode))
        Raise(53);
    return st.st_size;
}

namespace {

// Temporary files of a replace are named after their file: "options.ini.~k3x9q".
QByteArray tempPrefix(const QString& path) { return QFileInfo(path).fileName().toUtf8() + ".~"; }

// Removes the temporary files a killed replace of the same file left behind. A replace that
// still runs holds a lock on its temporary file, so only the dead ones go.
void removeStaleTemps(const QString& path)
{
    const QFileInfo info(path);
    const QByteArray folder = path8(info.absolutePath());
    const QByteArray prefix = tempPrefix(path);
    int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return;
    const QStringList names = QDir(info.absolutePath()).entryList(
        {QString::fromUtf8(prefix) + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : names) {
        const QByteArray name = path8(entry);
        int fd = ::openat(dir, name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && lockWhole(fd, F_WRLCK) &&
            sameFile(fd, dir, name.constData()))
            ::unlinkat(dir, name.constData(), 0);
        ::close(fd);
    }
    ::close(dir);
}

// A new temporary file beside `path`, locked while it lives.
int createTemp(const QString& path, QByteArray& temp)
{
    const QFileInfo info(path);
    const QByteArray folder = path8(info.absolutePath()) + '/' + tempPrefix(path);
    for (int attempt = 0;; ++attempt) {
        temp = folder + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // O_EXCL with a fresh name: a temp left behind by a crash never gets in the way, and
        // the new file gets the usual mode under the umask.
        int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno != EEXIST || attempt == 10)
                Raise(openError(errno, path, false));
            continue;
        }
        // Another replace sweeping stale temps may have taken it in the moment before the lock.
        const bool locked = lockWhole(fd, F_WRLCK);
        if ((locked || !lockRefused()) && sameFile(fd, AT_FDCWD, temp.constData()))
            return fd;
        ::close(fd);
        if (attempt == 10)
            Raise(75);
    }
}

}  // namespace

QDateTime FileDateTime(const QString& path)
{
    struct stat st;
    if (::stat(path8(path).constData(), &st) != 0)
        Raise(errno == ENOENT || errno == ENOTDIR ? 53 : 75);
    return QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 +
                                          st.st_mtim.tv_nsec / 1000000);
}

void ReplaceWithCopy(const QString& from, const QString& to)
{
    VbFile src;
    src.Open(from, OpenMode::Input);
    struct stat st;
    if (::stat(path8(from).constData(), &st) != 0)
        Raise(53);
    ReplaceFile(to, src.ReadAll());
    src.Close();
    // Dates tell copies apart (the word-list refresh compares them).
    const struct timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
    if (::utimensat(AT_FDCWD, path8(to).constData(), times, 0) != 0)
        Raise(75);
}

void ReplaceFile(const QString& path, const QByteArray& content)
{
    const QByteArray target = path8(path);
    removeStaleTemps(path);
    QByteArray temp;
    int fd = createTemp(path, temp);
    try {
        struct stat old;
        if (::stat(target.constData(), &old) == 0)
            ::fchmod(fd, old.st_mode & 07777);
        writeAll(fd, content.constData(), content.size());
        if (::fsync(fd) != 0)
            raiseWrite(errno);
        if (::rename(temp.constData(), target.constData()) != 0)
            Raise(openError(errno, path, false));
        // Closed only now: the lock keeps a sweep of another replace off the temporary file.
        const int closing = fd;
        fd = -1;
        if (::close(closing) != 0)
            raiseWrite(errno);
    } catch (...) {
        if (fd >= 0) {
            ::unlink(temp.constData());
            ::close(fd);
        }
        throw;
    }
    // Make the rename itself durable.
    const QByteArray dir = path8(QFileInfo(path).absolutePath());
    int dfd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

void ChangeFile(const QString& path, const std::function<QByteArray(const QByteArray&)>& change)
{
    const QByteArray name = path8(path);
    for (int attempt = 0;; ++attempt) {
        int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd < 0)
            Raise(errno == ELOOP ? 75 : openError(errno, path, false));
        auto fail = [fd](int number) {
            ::close(fd);
            Raise(number);
        };
        struct stat st;
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
            fail(75);
        if (!lockWhole(fd, F_WRLCK) && lockRefused())
            fail(70);
        // The lock holder before this one may have put a new file in its place.
        if (!sameFile(fd, AT_FDCWD, name.constData())) {
            ::close(fd);
            if (attempt >= 10)
                Raise(70);
            continue;
        }
        QByteArray old;
        char chunk[16384];
        for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) != 0;) {
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                fail(57);
            old.append(chunk, n);
        }
        try {
            const QByteArray content = change(old);
            if (content != old)
                ReplaceFile(path, content);
        } catch (...) {
            ::close(fd);
            throw;
        }
        ::close(fd);
        return;
    }
}

// ---- SharedAppendFile ----

namespace {

// The lock ranges of a shared append file lie far behind any content: a shared mark for
// every open, and the append lock. A whole-file write lock (a rename, or a program that
// denies writes) meets both.
constexpr off_t kOpenMark = off_t(1) << 62;
constexpr off_t kAppending = kOpenMark + 1;

}  // namespace

SharedAppendFile::~SharedAppendFile() { Close(); }

void SharedAppendFile::Close()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (dir_ >= 0)
        ::close(dir_);
    fd_ = dir_ = -1;
    end_ = -1;
}

void SharedAppendFile::Open(const QString& folder, const QString& name)
{
    Close();
    const QByteArray path = path8(folder);
    const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    dir_ = ::open(path.constData(), flags);
    if (dir_ < 0 && errno == ENOENT) {
        if (::mkdir(path.constData(), 0777) != 0 && errno != EEXIST)
            Raise(errno == ENOENT || errno == ENOTDIR ? 76 : openError(errno, folder, false));
        dir_ = ::open(path.constData(), flags);
    }
    if (dir_ < 0)
        Raise(errno == ENOTDIR || errno == ELOOP ? 75 : openError(errno, folder, false));
    name_ = path8(name);
    try {
        openFile();
    } catch (...) {
        Close();
        throw;
    }
}

void SharedAppendFile::openFile()
{
    // A rename by another program holds the old file for a moment; after it the name is a
    // new file. Either way the open is tried again.
    for (int attempt = 0;; ++attempt) {
        int fd = ::openat(dir_, name_.constData(),
                          O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd < 0)
            Raise(errno == ELOOP ? 75 : openError(errno, QString::fromUtf8(name_), false));
        struct stat st;
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            Raise(75);
        }
        const bool marked = lockRange(fd, F_RDLCK, kOpenMark, 1) || !lockRefused();
        // Like a shared open, it is still refused by a program that denies writes.
        bool writable = lockRange(fd, F_WRLCK, kAppending, 1) || !lockRefused();
        if (writable)
            lockRange(fd, F_UNLCK, kAppending, 1);
        if (marked && writable && sameFile(fd, dir_, name_.constData())) {
            fd_ = fd;
            end_ = -1;
            return;
        }
        ::close(fd);
        if (attempt >= 100)
            Raise(70);   // held against writers by a program of another kind
        sleepMs(10);
    }
}

long long SharedAppendFile::Size() const
{
    struct stat st;
    if (fd_ < 0)
        Raise(52);
    if (::fstat(fd_, &st) != 0)
        Raise(75);
    return st.st_size;
}

bool SharedAppendFile::Rotate(const QString& archive)
{
    if (fd_ < 0)
        Raise(52);
    // Only a file no other program has open may change its name.
    if (!lockWhole(fd_, F_WRLCK))
        return false;
    const QByteArray to = path8(archive);
    if (::renameat2(dir_, name_.constData(), dir_, to.constData(), RENAME_NOREPLACE) != 0) {
        const int err = errno;
        lockWhole(fd_, F_UNLCK);
        lockRange(fd_, F_RDLCK, kOpenMark, 1);
        Raise(err == EEXIST ? 58 : 75);
    }
    const int old = fd_;
    fd_ = -1;
    try {
        openFile();
    } catch (...) {
        ::close(old);
        throw;
    }
    ::close(old);   // lets the programs that wait for the old file find the new one
    return true;
}

void SharedAppendFile::Append(const std::function<QByteArray(bool othersBetween)>& text)
{
    if (fd_ < 0)
        Raise(52);
    // The lock is held only for the one write. Should something hold it for long (a reader
    // that locks the whole file), the write goes ahead: appends on one machine are whole anyway.
    bool locked = false;
    for (int waited = 0; !(locked = lockRange(fd_, F_WRLCK, kAppending, 1)) && lockRefused() &&
                         waited < 1000;
         waited += 5)
        sleepMs(5);
    const long long before = Size();
    const QByteArray bytes = text(end_ >= 0 && before != end_);
    try {
        writeAll(fd_, bytes.constData(), bytes.size(), -1, locked);
    } catch (...) {
        if (locked)
            lockRange(fd_, F_UNLCK, kAppending, 1);
        throw;
    }
    end_ = Size();
    if (locked)
        lockRange(fd_, F_UNLCK, kAppending, 1);
}

}  // namespace vb
