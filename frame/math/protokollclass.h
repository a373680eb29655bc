#pragma once
// The per-pupil protocol: one text file per pupil in "Protokoll_2" below the data root, one
// line for the first result of every task, blocks with a header and a summary. Every line
// is on disk as soon as it is written, and two programs may write for one pupil at once.
#include "vbfiles.h"

#include <QString>
#include <QStringList>

namespace frame {

// The message when the pupil protocol can't be written; the program then runs without it.
QString ProtocolOffMessage(const QString& path);

class ProtokollClass {
public:
    ProtokollClass();
    ~ProtokollClass();   // Finish()

    // Writes the last block's summary and closes the file; nothing is written after it. The
    // writer itself stays: a write whose box the end of the program closed returns into it.
    void Finish();

    QString UserName;
    QString Programm;
    QString Aufgabe;
    int Richtig = -1;        // only -1 counts as right
    int NeueAufgabe = 0;

    void SetPath(const QString& pfad);
    void NameChange();
    void Count();

    // The protocol folder and the pupil file of the current name.
    QString Folder() const;
    QString FilePath() const;

    static constexpr long long RotateSize = 25001;

private:
    QStringList header() const;
    QString summary() const;
    QString taskLine() const;
    // Lines of the current block (continuesBlock) or a new one, in one append. A failed
    // write turns the protocol off with a message.
    void append(const QStringList& lines, bool continuesBlock);
    void appendLines(const QStringList& lines, bool continuesBlock);
    // The summary of a block of more than one line.
    void endBlock();

    QString altProgramm_;
    QString altAufgabe_;
    QString basisPfad_;
    QString blockProgramm_;
    QString blockBegonnen_;   // the date of the block's first line
    int blockAnzahl_ = 0;
    int blockRichtig_ = 0;
    bool ending_ = false;
    vb::SharedAppendFile file_;
};

}  // namespace frame
