#pragma once
// Where the printer object's jobs end up: the system's default printer, or an A4 PDF. The
// pages are drawn only when the job is complete, so a job thrown away never reaches paper.
#include "printer.h"

#include <QPrinterInfo>
#include <QString>

#include <functional>

class QPagedPaintDevice;

namespace vb {

// Unprintable edge of our PDF pages: positions count from the printable area, as on a
// printer, and 0.5 cm centres the 2..18 cm wide worksheets on A4.
constexpr double PdfMarginCm = 0.5;

// Draws the job's pages onto a paged device (a PDF writer or a printer) at the device's
// resolution: centimetres from the device's printable area, text with its top-left corner
// at its position, pictures flattened onto white, monochrome jobs in grey. Raises 482 when
// the device can't be painted on.
void RenderJob(const PrintJob& job, QPagedPaintDevice& device);

// Writes each job as an A4 PDF to one given file (tests, the print benchmark). The file
// appears only whole: a failure leaves the earlier file, or none.
class PdfFileBackend : public PrintBackend {
public:
    explicit PdfFileBackend(QString path) : path_(std::move(path)) {}
    void Deliver(const PrintJob& job) override;
    const QString& Path() const { return path_; }

private:
    QString path_;
};

// Without a printer: each job becomes a new A4 PDF in the worksheet folder, named after the
// job and the time ("Der KQ Rechenzug 20 07.03.2025 14.05.09.pdf"), then opened with the
// desktop's viewer so the teacher can print it from there.
class DocumentsPdfBackend : public PrintBackend {
public:
    explicit DocumentsPdfBackend(QString folder = DefaultWorksheetFolder());
    void Deliver(const PrintJob& job) override;
    const QString& Folder() const { return folder_; }
    const QString& LastFile() const { return lastFile_; }

    // The user's documents folder + "Arbeitsblätter" (the home folder when there is none).
    static QString DefaultWorksheetFolder();

private:
    QString folder_;
    QString lastFile_;
};

// The system's printer. Quality and colour mode go to the driver as resolution and colour
// mode; the paper is the printer's default paper.
class SystemPrinterBackend : public PrintBackend {
public:
    explicit SystemPrinterBackend(QPrinterInfo info) : info_(std::move(info)) {}
    int PaperSize() const override;
    int InitialColorMode() const override;
    void Deliver(const PrintJob& job) override;

private:
    QPrinterInfo info_;
};

// The system's default printer when there is one, else the worksheet PDFs.
std::unique_ptr<PrintBackend> DefaultPrintBackend();

// Windows paper code of a paper size (9 A4, 1 Letter, ...); 256 for any other.
int PaperCode(const QPageSize& size);

// Opens a finished document with the desktop's viewer. Tests record instead.
void OpenDocument(const QString& path);
using OpenDocumentHook = std::function<void(const QString& path)>;
void SetOpenDocumentHook(OpenDocumentHook hook);

}  // namespace vb
