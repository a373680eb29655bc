#pragma once
// The main form of Federkiel: a word picture, eleven letter keys with mouth pictures, the
// writing line the typed letters stand on edge to edge, the eraser, the sun and the cloud.
#include "readingform.h"
#include "wordtable.h"
#include "tasks.h"

#include <array>

namespace federkiel {

class Form1 : public frame::ReadingForm {
    Q_OBJECT
public:
    Form1();

    static frame::ReadingConfig Config();

    // ---- controls ----
    std::array<vb::CommandButton*, Keys> Worttaste{};  // letter keys A .. U
    vb::CommandButton* Löschen;                       // the eraser: takes a wrong letter away
    vb::PictureBox* Anzeige;                          // the word picture
    vb::PictureBox* Picture2;                         // the white writing line
    std::array<vb::Label*, Slots + 1> Schrift{};      // letters, sized to their caption
    std::array<vb::PictureBox*, Slots + 1> SchriftBild{};  // school-print a or l
    vb::PictureBox* Falsch;                           // the rain cloud; Richtig is the sun
    vb::CommandButton* Ende;                          // the frame's exit button
    vb::PictureBox* Zeichen_A;                        // the glyphs, never shown themselves
    vb::PictureBox* Zeichen_L;
    std::array<vb::Menu*, Words + 1> Wortauswahl{};   // 1..19 under Auswahl

    // ---- task ----
    int WortNummer = 0;
    QString WortName;     // stored form, then the spelled word
    QString DateiName;    // picture stem
    std::array<QString, Slots> Buchstabe{};  // Buchstabe1..6 at 0..5
    int AktNummer = 1;    // letter to type next, 1-based
    QString Aktuell;      // letter expected next; "" once the word is complete
    QString TransferCode; // what the last key typed
    bool fehler = false;  // a wrong letter waits for the eraser

    // ---- handlers ----
    void Worttaste_Click(int index);
    void Löschen_Click();
    void Ende_Click() { EndeKnopf_Click(); }
    void Sprache_Click() { frame::Sprache_Click(); }
    void Drucken_Click() override;

    void NewTask() override;

protected:
    void ProgramStartupSteps() override;

private:
    // What a failed print of all words puts back.
    struct Szene {
        int wortNummer;
        QString wortName, dateiName;
        std::array<QString, Slots> buchstabe;
        int aktNummer;
        QString aktuell;
        bool fehler;
        QPixmap bild;
        std::array<bool, Slots + 1> schrift, schriftBild;
        bool richtig, falsch;
        TaskRecord task;
    };
    Szene szene();
    void zurueck(const Szene& s);
    void placeNext(int slot, int left);
};

}  // namespace federkiel
