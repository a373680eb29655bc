#pragma once
// What a reading program keeps beside the frame state of frame::G(): the reading option
// values the math family has not, the teacher's item choice, the draw and the items a page.
#include <QByteArray>
#include <QString>

#include <vector>

namespace frame {

struct ReadingGlobals {
    int OptSprache = 0;
    int OptNurGross = 0;
    int WortWahl = 0;                  // item the teacher chose; 0: the draw decides
    QString ZufallDatei;               // used-items file; "" when none could be made
    int ZufallAnzahl = 0;              // items of the draw
    std::vector<int> ZufallSpeicher;   // the cycle, when there is no used-items file
    int ProSeite = 0;                  // items a printed page
    QString AktWort;                   // the word on screen; the stem of its sound file
};

ReadingGlobals& RG();
void ResetReadingGlobals();

// The reading option file: ten values.
struct ReadingOptions {
    int OptFarbtiefe = 2, OptSprache = 0, OptHGrund = 0, OptHGrund2 = 0, OptTVis = 0,
        OptVollbild = 0, OptNurGross = 0, OptProto = 0, OptFehlerWeiter = 0, OptProtSave = 0;
};
std::vector<int> ReadingOptionDefaults();
// A picture set other than 1 or 2 reads as 2: a bad value must not leave the pictures
// without a set.
ReadingOptions ToReadingOptions(const std::vector<int>& values);
// The file as the options dialog writes it: numeric print form, CR LF.
QByteArray ReadingOptionBytes(const ReadingOptions& o);

}  // namespace frame
