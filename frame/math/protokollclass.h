#pragma once
// The per-pupil protocol: one text file per pupil in "Protokoll_2" below the data root, one
// line for the first result of every task, blocks with a header and a summary. Every line
// is on disk as soon as it is written.
#include "vbfiles.h"

#include <QString>

namespace frame {

class ProtokollClass {
public:
    ProtokollClass();
    ~ProtokollClass();   // writes the last block's summary and closes the file

    QString UserName;
    QString Programm;
    QString Aufgabe;
    int Richtig = -1;        // only -1 counts as right
    int NeueAufgabe = 0;

    void SetPath(const QString& pfad);
    void NameChange();
    void Count();

    // The pupil file of the current name.
    QString FilePath() const;

    static constexpr long long RotateSize = 25001;

private:
    void writeSummary();
    void taskLine();

    QString altProgramm_;
    QString altAufgabe_;
    QString basisPfad_;
    int blockAnzahl_ = 0;
    int blockRichtig_ = 0;
    vb::VbFile file_;
};

}  // namespace frame
