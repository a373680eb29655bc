#pragma once
// The option files of the three families as their writers see them: the values by their
// names, the bytes of each file, and the writers' lock that keeps a second options dialog
// (on this or another computer) out while one is open. The network options editor uses the
// same code on the installation copies.
#include "vbfiles.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace launcher {

// Every value of the three files. Booleans are -1/0, except the four check-box states
// OptEigeneBilder, OptAnlautKritzelbuch, OptAnlautTippkasten and OptProtSave (1/0).
struct OptionValues {
    int OptFarbtiefe = 1;
    int OptSprache = 0;
    int OptHGrund = 0;
    int OptHGrund2 = 0;
    int OptTVis = 0;
    int OptVollbild = 0;
    int OptNurGross = 0;
    int OptProto = 0;
    int OptFehlerWeiter = 0;
    int OptEigeneBilder = 0;
    int OptAnlautKritzelbuch = 0;
    int OptAnlautTippkasten = 0;
    int OptProtSave = 0;
};

// "options.ini" of the reading (10 values) and the math family (8), "options4.ini" of the
// word box (11), each value " n " or "-n " with CR LF.
QByteArray ReadingOptionBytes(const OptionValues& v);
QByteArray MathOptionFileBytes(const OptionValues& v);
QByteArray WordBoxOptionBytes(const OptionValues& v);

// The three files of one place, in the order reading, math, word box.
struct OptionFileSet {
    QString reading;
    QString math;
    QString wordBox;

    // The per-user copies below the data root.
    static OptionFileSet PerUser(const QString& dataRoot);
    // The delivery copies in the installation folder.
    static OptionFileSet Installation(const QString& installRoot);
};

// The message when another dialog holds the files or the drive is read-only.
QString OptionLockMessage();

class OptionLock {
public:
    // The append test with full sharing on all three files (a missing file is made empty),
    // then the hold: the three files open for reading with writes denied to others.
    // A file in use is tried again after pauses of 500, 1000 and 1500 ms. False when the
    // test stays refused because a file is in use or not writable, or when the program ended
    // in a pause; any other failure raises its error.
    bool Take(const OptionFileSet& files);
    // The values the dialog shows: the word box's first ten, then the reading file's ten in
    // place of the shared ones; a value missing at the end of a file reads as 0 (reading
    // OptFarbtiefe as 1). The math file is held, not read.
    OptionValues ReadHeld();
    void Release();
    // Lets the files go and replaces the reading, math and word-box file in this order. Each
    // is written whole before it takes the old one's place, so a failed write (raised) leaves
    // that file as it was.
    void Write(const OptionValues& v);

private:
    OptionFileSet files_;
    std::array<vb::VbFile, 3> held_;
};

}  // namespace launcher
