#pragma once
// The main form of Klangkarten: a row of four sound pictures, three word pictures to choose
// from, the tick or the cross at the lower left and the teacher's choice of a word.
#include "readingform.h"
#include "tasks.h"

#include <array>

namespace klangkarten {

class Form1 : public frame::ReadingForm {
    Q_OBJECT
public:
    Form1();

    static frame::ReadingConfig Config();

    // ---- controls ----
    vb::PictureBox* Bild1;                         // sound pictures, first sound left
    vb::PictureBox* Bild2;
    vb::PictureBox* Bild3;
    vb::PictureBox* Bild4;
    vb::CommandButton* Bild5;                      // word pictures: answer buttons 1..3
    vb::CommandButton* Bild6;
    vb::CommandButton* Bild7;
    vb::PictureBox* Bild8;                         // tick: the frame's solved mark
    vb::PictureBox* Bild9;                         // cross
    vb::CommandButton* Bild10;                     // exit: the frame's exit button
    std::array<vb::Menu*, Words + 1> Wortauswahl{};   // 1..20 under Auswahl

    // ---- task ----
    int WortNummer = 0;
    int Anordnung = 0;
    int RichtigeTaste = 0;
    QString WortText;

    // The sound-picture box 1..4 and the answer button 1..3.
    vb::PictureBox* Laut(int position) const;
    vb::CommandButton* Taste(int button) const;
    // The picture answer button 1..3 shows.
    const QPixmap& TastenBild(int button) const { return tastenBild_.at(button); }

    // ---- handlers ----
    void Bild5_Click() { answer(1); }
    void Bild6_Click() { answer(2); }
    void Bild7_Click() { answer(3); }
    void EndeKnopf_Click() override;
    void Drucken_Click() override;

    void NewTask() override;

private:
    // What a failed print of all words puts back: the task on the screen and the draw.
    struct Scene {
        int wortNummer, anordnung;
        QString wortText;
        std::array<QPixmap, Sounds + 1> laut;
        std::array<QPixmap, 4> tasten;
        bool tick, cross;
        TaskRecord task;
    };

    void answer(int button);
    void showButtons(const std::array<QPixmap, 4>& pictures);
    Scene scene();
    void restore(const Scene& s);

    std::array<QPixmap, 4> tastenBild_;            // 1..3
};

}  // namespace klangkarten
