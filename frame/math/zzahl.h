#pragma once
// Whole numbers 1..n at random, none twice before every number has come once. The numbers
// given out in the current cycle are the history: a file of one number a line, or memory
// when there is no file. ZZahl owns a history file of its own; the reading programs' draw
// keeps its history in the reading globals and uses the same core.
// A history file that can't be read or written any more (a full disk, a file size limit, a
// temp folder cleaned up) is given up: the history goes on in memory, `file` is emptied, and
// the child's exercise goes on.
#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace frame {

// Empties the history: the file when `file` is set, else `memory`.
void ClearDrawHistory(QString& file, std::vector<int>& memory);

// The next number of 1..n. Up to 66 draws look for a number the history does not hold;
// after that the lowest free number is taken. Every result is added to the history; a full
// history is replaced by the new result alone, which starts the next cycle (it may equal
// the last number of the old one). 0 when n is not positive.
int DrawWithoutRepetition(QString& file, std::vector<int>& memory, int n,
                          const std::function<double()>& rnd);

// The history's bytes as the file holds them (one number a line), taken and put back whole.
QByteArray SaveDrawHistory(QString& file, std::vector<int>& memory);
void RestoreDrawHistory(QString& file, std::vector<int>& memory, const QByteArray& bytes);

// Deletes a file when the path is not empty and the file is there.
void DeleteFileIfExists(const QString& path);

class ZZahl {
public:
    // Makes the history file. When none can be made anywhere, says so once and keeps the
    // history in memory for the run.
    ZZahl();
    // Deletes the history file.
    ~ZZahl();
    ZZahl(const ZZahl&) = delete;
    ZZahl& operator=(const ZZahl&) = delete;

    int Anzahl = 0;   // the range 1..Anzahl; a new value starts over with an empty history

    int ZufallsZahl();
    int ZufallsZahl(const std::function<double()>& rnd);
    void ClearArray();

    // The history file; "" when the history is kept in memory.
    const QString& TempDatei() const { return tempDatei_; }
    // The numbers of the current cycle, in the order they came.
    std::vector<int> History();

private:
    int altAnzahl_ = 0;
    QString tempDatei_;
    std::vector<int> memory_;
};

}  // namespace frame
