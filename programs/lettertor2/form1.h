#pragma once
// The main form of Lettertor2: a word picture, three rows of two letter cards that all begin
// with the word's initial card, the sun or the rain cloud beside the row clicked, and the
// teacher's choice of a word.
#include "readingform.h"

#include <array>

namespace lettertor2 {

class Form1 : public frame::ReadingForm {
    Q_OBJECT
public:
    Form1();

    static frame::ReadingConfig Config();

    // ---- controls ----
    vb::CommandButton* Bild1;                 // row 1: initial card, second-letter card
    vb::CommandButton* Bild2;
    vb::CommandButton* Bild3;                 // row 2
    vb::CommandButton* Bild4;
    vb::CommandButton* Bild5;                 // row 3
    vb::CommandButton* Bild6;
    vb::PictureBox* Anzeige;                  // word picture
    vb::PictureBox* Bild8;                    // rain cloud
    vb::PictureBox* Bild9;                    // sun: the frame's solved mark
    vb::CommandButton* Exitknopf;             // the frame's exit button
    std::array<vb::Menu*, 20> Wortauswahl{};  // 1..19 under Auswahl

    // ---- task ----
    int WortNummer = 0;
    QString Code;
    int RichtigeReihe = 0;                    // the row whose second card is the right one

    // Card button 1..6 (Bild1..Bild6) and the card it shows, at the card's own size.
    vb::CommandButton* Karte(int number) const;
    const QPixmap& KartenBild(int number) const { return kartenBild_.at(number); }

    // ---- handlers ----
    void Bild1_Click() { Antwort(1); }
    void Bild2_Click() { Antwort(1); }
    void Bild3_Click() { Antwort(2); }
    void Bild4_Click() { Antwort(2); }
    void Bild5_Click() { Antwort(3); }
    void Bild6_Click() { Antwort(3); }
    void Drucken_Click() override;

    void NewTask() override;

private:
    // What a failed print puts back: the task on the screen, its marks and the draw.
    struct Scene {
        int wortNummer, richtigeReihe;
        bool cloud, sun;
        int markTop;
        TaskRecord task;
    };

    void Antwort(int row);
    void showTask(int word, int rightRow);
    void showCard(int number, const QPixmap& card);
    Scene scene();
    void putBack(const Scene& s);

    std::array<QPixmap, 7> kartenBild_;       // 1..6
};

}  // namespace lettertor2
