#pragma once
// A minimal reading program on the frame, with the values of the first reading program:
// 22 items, help id 1, 5940 / 6225 twips. Its task is the drawn item, unless the teacher
// chose one.
#include "readingform.h"
#include "ruvorglobal.h"

#include <vector>

namespace readingshell {

class ReadingShell : public frame::ReadingForm {
public:
    ReadingShell() : frame::ReadingForm(Config())
    {
        SetInnerSize(8655, 5370);
        Sprache = new vb::CommandButton(Client(), QStringLiteral("Sprache"));
        vb::PlaceTwips(Sprache, 7800, 120, 735, 615);
    }

    static frame::ReadingConfig Config()
    {
        frame::ReadingConfig c;
        c.caption = QStringLiteral("KQ Lesetest ;   <F6> für Lehrermenü");
        c.protocolTitle = QStringLiteral("Lesetest");
        c.helpId = 1;
        c.itemCount = 22;
        c.heightHidden = 5940;
        c.heightShown = 6225;
        return c;
    }

    void NewTask() override
    {
        auto& rg = frame::RG();
        int item = rg.WortWahl;
        if (item != 0)
            rg.WortWahl = 0;
        else
            item = ZufallNummer();
        items.push_back(item);
        Richtig->hide();
        frame::G().AufgabeFalsch = 0;
        if (HasProto()) {
            Proto().Aufgabe = QStringLiteral("Wort %1").arg(item);
            Proto().NeueAufgabe = -1;
        }
    }

    void answerRight()
    {
        Richtig->show();
        Proto().Richtig = -1;
        Proto().Count();
    }

    std::vector<int> items;   // the task of every NewTask, in order
};

}  // namespace readingshell
