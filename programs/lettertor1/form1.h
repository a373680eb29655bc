#pragma once
// The main form of Lettertor1: a letter card, three word pictures to choose from, the tick and
// the cross beside the chosen one, the speech button and the teacher's choice of a letter.
#include "readingform.h"

#include <array>

namespace lettertor1 {

class Form1 : public frame::ReadingForm {
    Q_OBJECT
public:
    Form1();

    static frame::ReadingConfig Config();

    // ---- controls ----
    vb::PictureBox* Bild1;                    // letter card
    vb::CommandButton* Bild2;                 // word pictures, top to bottom
    vb::CommandButton* Bild3;
    vb::CommandButton* Bild4;
    vb::PictureBox* Bild5;                    // cross
    vb::PictureBox* Bild6;                    // tick: the frame's solved mark
    vb::CommandButton* Bild7;                 // exit: the frame's exit button
    std::array<vb::Menu*, 12> Wortauswahl{};  // 1..11 under Auswahl

    // ---- task ----
    int WortNummer = 0;
    int RichtigePosition = 0;
    QString Wort1;
    QString Wort2;
    QString Wort3;

    // The button at position 1..3 and the picture it shows.
    vb::CommandButton* Knopf(int position) const;
    const QPixmap& KnopfBild(int position) const { return knopfBild_.at(position); }

    // ---- handlers ----
    void Bild2_Click() { Antwort(1); }
    void Bild3_Click() { Antwort(2); }
    void Bild4_Click() { Antwort(3); }
    void Sprache_Click();
    void Wortauswahl_Click(int index) override;
    void Drucken_Click() override;

    void NewTask() override;

private:
    // What a failed print puts back: the task on the screen and the draw's record.
    struct Szene {
        int wortNummer, richtigePosition;
        QString wort1, wort2, wort3;
        QPixmap karte;
        std::array<QPixmap, 4> knopfBild;
        bool kreuz, haken;
        int markeTop;
        TaskRecord task;
    };

    void Antwort(int position);
    QString wort(int position) const;
    Szene szene();
    void zurueck(const Szene& s);

    std::array<QPixmap, 4> knopfBild_;        // 1..3
};

}  // namespace lettertor1
