#pragma once
// The main form of Zeilenturm3: a word picture and four letter buttons with the word's parts
// in a shuffled order; the child clicks them in the order of the word and the word grows on a
// grey strip, a and l as school-print glyphs. A speaker button says the word.
#include "readingform.h"
#include "tasks.h"

#include <array>

namespace zeilenturm3 {

class Form1 : public frame::ReadingForm {
    Q_OBJECT
public:
    Form1();

    static frame::ReadingConfig Config();

    // ---- controls ----
    std::array<vb::CommandButton*, 5> Bezeichnung{};   // letter buttons 1..4; Tag: the part until placed
    vb::PictureBox* Bild1;                             // word picture
    vb::Shape* Shape1;                                 // the grey strip of the built word
    std::array<vb::Label*, Places + 1> Buch{};         // letter k of the built word, or a glyph's width
    std::array<vb::PictureBox*, Places + 1> BuchBild{};  // the glyph of an a or l at place k
    vb::PictureBox* Falsch;                            // rain cloud; the sun is the frame's Richtig
    vb::CommandButton* Exitknopf;
    std::array<vb::Menu*, 21> Wortauswahl{};           // 1..20 under Auswahl

    // ---- task ----
    int WortNummer = 0;
    int Mischung = 0;
    int Worttyp = 0;
    int AktStelle = 1;                // position expected next; 5 when four parts are placed
    std::array<int, 5> LautKnopf{};   // the button showing position 1..4
    std::array<QString, 5> Laut;      // parts 1..4, " " for none; capitals with capitals only
    QString Bezeichnung5;             // the built word: the parts placed so far

    // ---- handlers ----
    void Bezeichnung1_Click() { Bezeichnung_Click(1); }
    void Bezeichnung2_Click() { Bezeichnung_Click(2); }
    void Bezeichnung3_Click() { Bezeichnung_Click(3); }
    void Bezeichnung4_Click() { Bezeichnung_Click(4); }
    void Bezeichnung_Click(int b);
    void Drucken_Click() override;

    void NewTask() override;
    // Lays the built word out on the strip.
    void GrafikAusgabe();

private:
    struct Scene {
        int wortNummer, mischung, aktStelle;
        QString built;
        std::array<bool, 5> placed;
        bool richtig, falsch;
        TaskRecord task;
    };

    void showTask(int wortNummer, int mischung);
    void emptyButton(int b);
    bool complete() const;
    Scene scene();
    void putBack(const Scene& s);

    QPixmap glyphA_, glyphL_;   // the letter buttons' a and l
};

}  // namespace zeilenturm3
