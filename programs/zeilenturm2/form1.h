#pragma once
// The main form of Zeilenturm2: a word picture and four buttons with the word's sound
// pictures in a shuffled order; the child clicks them in the order of the word and each right
// one moves into the next of four slots. A speaker button says the word.
#include "readingform.h"

#include <array>

namespace zeilenturm2 {

class Form1 : public frame::ReadingForm {
    Q_OBJECT
public:
    Form1();

    static frame::ReadingConfig Config();

    // ---- controls ----
    std::array<vb::CommandButton*, 5> Knopf{};   // sound buttons 1..4 (Bild2..Bild5)
    vb::PictureBox* Bild1;                       // word picture
    std::array<vb::PictureBox*, 5> Feld{};       // slots 1..4 (Bild6..Bild9)
    vb::Shape* Shape1;                           // frame around the slots
    vb::PictureBox* Falsch;                      // rain cloud; the sun is the frame's Richtig
    vb::CommandButton* Exitknopf;
    std::array<vb::Menu*, 21> Wortauswahl{};     // 1..20 under Auswahl

    // ---- task ----
    int WortNummer = 0;
    int Mischung = 0;
    int Worttyp = 0;
    int AktStelle = 1;                           // position expected next; 5 when all are filled
    std::array<int, 5> LautKnopf{};              // the button showing position 1..4
    std::array<QString, 5> Laut;                 // parts 1..4, " " for no sound
    std::array<QString, 5> KnopfBild;            // button picture file of position 1..4
    std::array<QString, 5> FeldBild;             // slot picture file of position 1..4
    std::array<bool, 5> Benutzt{};               // button 1..4 has given its sound away

    // ---- handlers ----
    void Bild2_Click() { Knopf_Click(1); }
    void Bild3_Click() { Knopf_Click(2); }
    void Bild4_Click() { Knopf_Click(3); }
    void Bild5_Click() { Knopf_Click(4); }
    void Knopf_Click(int b);
    void Drucken_Click() override;

    void NewTask() override;

private:
    struct Scene {
        int wortNummer, mischung, aktStelle;
        std::array<bool, 5> benutzt;
        bool richtig, falsch;
        TaskRecord task;
    };

    void showTask(int wortNummer, int mischung);
    void placeSound(int b, int p);
    bool complete() const;
    Scene scene();
    void putBack(const Scene& s);

};

}  // namespace zeilenturm2
