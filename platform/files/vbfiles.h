#pragma once
// Files as the programs know them: Windows-1252 text with CR LF, the numeric print form,
// `Input #` reading, and the open modes with share locks that other programs honour.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace vb {

// Windows-1252 at the file boundary; inside, text is QString.
QByteArray ToAnsi(const QString& text);
QString FromAnsi(const QByteArray& bytes);
// Lines as a text file holds them: each in Windows-1252 with CR LF.
QByteArray AnsiLines(const QStringList& lines);

// Numeric print form of a number: " 1 ", " 0 ", "-1 ".
QString NumStr(long long value);

// German general date, "dd.MM.yyyy hh:mm:ss", whatever the locale.
QString GeneralDate(const QDateTime& when);

enum class OpenMode { Input, Output, Append, Binary, Random };

// Share clause of an open. Default is the plain open without a lock clause.
// Emulated with open-file-description locks: a plain reader and a deny-write holder take a
// read lock, a plain writer and a deny-all holder a write lock; a refused lock is error 70.
// A shared open holds no lock, but is refused like a plain one while another denies its access.
enum class Share { Default, Shared, LockRead, LockWrite, LockReadWrite };

class VbFile {
public:
    VbFile() = default;
    ~VbFile();
    VbFile(const VbFile&) = delete;
    VbFile& operator=(const VbFile&) = delete;

    // Raises VbError: 53 file missing (Input), 76 folder missing, 70 locked or no permission,
    // 75 path or file access error (a folder given as a file), 55 already open.
    void Open(const QString& path, OpenMode mode, Share share = Share::Default);
    // Random access in records of `recordLength` bytes. Read access only: a missing file is
    // error 53; read and write: a missing file is created empty.
    void OpenRandom(const QString& path, bool write, Share share, int recordLength);
    bool IsOpen() const { return fd_ >= 0; }
    void Close();

    // Reading (Input, Binary): true when nothing but the end of the file is left.
    bool Eof();
    // `Input #` of one number: blanks and line ends skipped, the value ends at a blank, comma or
    // line end; the delimiter after it is consumed. Text that is no number reads as 0.
    // Raises 62 when the file is at its end.
    long long InputNumber();
    // `Line Input #`: the next line without its CR LF (or LF). Raises 62 at the end.
    QString LineInput();
    // Whole remaining content, raw bytes.
    QByteArray ReadAll();

    // Writing (Output, Append): text in Windows-1252, flushed to the file at once. Each call
    // is one write, whole or not at all: one that fails part-way (a full disk) cuts the file
    // back to its length before it and raises 57 or 61.
    void Print(const QString& text);           // no line end
    void PrintLine(const QString& text = {});  // text + CR LF
    void PrintLines(const QStringList& lines); // a block of lines: all of them or none
    void WriteBytes(const QByteArray& bytes);

    long long Lof() const;  // length of the open file in bytes

    // Random access, records counted from 1. `Get #`: the bytes of record n, fewer at the
    // end of the file (a record cut short) and none past it.
    QByteArray GetRecord(long long n);
    // `Put #`: record n, padded with zero bytes to the record length (59 when longer). A
    // record that fails to go past the end leaves the file at its old length.
    void PutRecord(long long n, const QByteArray& bytes);

private:
    void openFd(const QString& path, OpenMode mode, Share share, bool reads, bool writes,
                bool create);
    void fill();
    int fd_ = -1;
    OpenMode mode_ = OpenMode::Input;
    QByteArray buf_;
    qsizetype pos_ = 0;
    bool eofSeen_ = false;
    QString path_;
    bool writable_ = false;
    int recordLength_ = 0;
};

// `Close` without a file number: closes every file the program has open.
void CloseAllFiles();

// File system statements. Each raises VbError with the matching number on failure.
bool FileExists(const QString& path);    // a normal file (not a folder)
bool PathExists(const QString& path);    // a file or a folder
void MkDir(const QString& path);         // one level; 75 when it exists, 76 when the parent is missing
// One level, unless a folder stands there already, also one another program made a moment ago.
void MakeFolder(const QString& path);
void Kill(const QString& path);          // delete a file; 53 when missing
void NameAs(const QString& from, const QString& to);  // rename; 58 when the target exists
void FileCopy(const QString& from, const QString& to); // overwrites; keeps the source's modification time
long long FileLen(const QString& path);  // 53 when missing
QDateTime FileDateTime(const QString& path);  // last modified; 53 when missing

// Replaces a file whole: writes a temporary file beside it and renames it into place after a
// full write. A failed write raises VbError and leaves the old file as it was.
void ReplaceFile(const QString& path, const QByteArray& content);
// The same with a copy of another file, which keeps the source's modification time.
void ReplaceWithCopy(const QString& from, const QString& to);

// Changes a file that several programs rewrite (a list each adds to or deletes from): under a
// write lock on the file, `change` gets its content (empty for a new file) and gives the new
// one, which replaces the file as ReplaceFile does. A file another program replaced meanwhile
// is opened anew, so no change is lost. A symbolic link is not followed (75). Raises 70
// while another program holds the file.
void ChangeFile(const QString& path, const std::function<QByteArray(const QByteArray&)>& change);

// A text file that several programs append to at once, such as a pupil's protocol when two
// children practise under one name: each append is one write under a short lock, and every
// open holds a shared mark that tells the others it writes there. The file is never held
// against the others for a whole run.
class SharedAppendFile {
public:
    SharedAppendFile() = default;
    ~SharedAppendFile();
    SharedAppendFile(const SharedAppendFile&) = delete;
    SharedAppendFile& operator=(const SharedAppendFile&) = delete;

    // Opens `name` in `folder`, making the folder (one level) and the file when missing.
    // Neither is followed when it is a symbolic link: another user could plant one there.
    // Raises VbError: 75 for a link, a file where the folder belongs or anything but a plain
    // file where the file belongs; 70 when it can't be written or another program denies
    // writes to it; 76 when the folder's parent is missing.
    void Open(const QString& folder, const QString& name);
    bool IsOpen() const { return fd_ >= 0; }
    void Close();

    long long Size() const;

    // Renames the open file to `archive` in the same folder and starts a new empty file under
    // its name, but only while no other program has the file open: false, and nothing
    // renamed, when one has. Raises 58 when `archive` exists.
    bool Rotate(const QString& archive);

    // Appends the bytes `text` gives in one write. Its argument tells whether another
    // program appended since this one's last append, so the caller can say again what
    // follows. Raises 57 or 61 when the write fails, after cutting the file back to its
    // length before it under the append lock: the bytes are in the file whole or not at all.
    void Append(const std::function<QByteArray(bool othersBetween)>& text);

private:
    void openFile();
    int dir_ = -1;
    int fd_ = -1;
    QByteArray name_;
    long long end_ = -1;   // the file's end after this open's last append
};

}  // namespace vb
