#pragma once
// Files as the programs know them: Windows-1252 text with CR LF, the numeric print form,
// `Input #` reading, and the open modes with share locks that other programs honour.
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace vb {

// Windows-1252 at the file boundary; inside, text is QString.
QByteArray ToAnsi(const QString& text);
QString FromAnsi(const QByteArray& bytes);

// Numeric print form of a number: " 1 ", " 0 ", "-1 ".
QString NumStr(long long value);

// German general date, "dd.MM.yyyy hh:mm:ss", whatever the locale.
QString GeneralDate(const QDateTime& when);

enum class OpenMode { Input, Output, Append, Binary };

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

    // Writing (Output, Append): text in Windows-1252, flushed to the file at once.
    void Print(const QString& text);           // no line end
    void PrintLine(const QString& text = {});  // text + CR LF
    void WriteBytes(const QByteArray& bytes);

    long long Lof() const;  // length of the open file in bytes

private:
    void fill();
    int fd_ = -1;
    OpenMode mode_ = OpenMode::Input;
    QByteArray buf_;
    qsizetype pos_ = 0;
    bool eofSeen_ = false;
    QString path_;
};

// File system statements. Each raises VbError with the matching number on failure.
bool FileExists(const QString& path);    // a normal file (not a folder)
bool PathExists(const QString& path);    // a file or a folder
void MkDir(const QString& path);         // one level; 75 when it exists, 76 when the parent is missing
void Kill(const QString& path);          // delete a file; 53 when missing
void NameAs(const QString& from, const QString& to);  // rename; 58 when the target exists
void FileCopy(const QString& from, const QString& to); // overwrites; keeps the source's modification time
long long FileLen(const QString& path);  // 53 when missing

// Replaces a file whole: writes a temporary file beside it and renames it into place after a
// full write. A failed write raises VbError and leaves the old file as it was.
void ReplaceFile(const QString& path, const QByteArray& content);

}  // namespace vb
