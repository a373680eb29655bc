#pragma once
// The main form of Zeichenkunde: the sound picture of a letter, four big letter buttons of
// which one carries that letter, the sun or the rain cloud, and the two mode menus. The mode
// is which next-task button shows: Neues1 capitals, Neues2 lower case.
#include "letters.h"
#include "readingform.h"

#include <array>

namespace zeichenkunde {

class Form1 : public frame::ReadingForm {
    Q_OBJECT
public:
    Form1();

    static frame::ReadingConfig Config();

    // ---- controls ----
    vb::CommandButton* Bezeichnung1;
    vb::CommandButton* Bezeichnung2;
    vb::CommandButton* Bezeichnung3;
    vb::CommandButton* Bezeichnung4;
    vb::PictureBox* Bild1;                    // the sound picture
    vb::PictureBox* Bild2;                    // sun: the frame's solved mark
    vb::PictureBox* Bild3;                    // rain cloud
    vb::CommandButton* Bild4;                 // the frame's exit button
    vb::CommandButton* Neues1;                // the frame's next-task button: capital mode
    vb::CommandButton* Neues2;                // lower-case mode
    vb::Menu* grbstb;                         // "Großbuchstaben"
    vb::Menu* klbchstb;                       // "Kleinbuchstaben"
    std::array<vb::Menu*, Letters + 1> Wortauswahl{};   // 1..11 under Auswahl

    // ---- task ----
    int ZeichenNummer = 0;
    int RichtigePosition = 0;
    Mode Modus() const { return Neues2->isHidden() ? Mode::Gross : Mode::Klein; }
    // The task's right letter as the table writes it ("a" and "l" too, though their buttons
    // show glyphs).
    QString RichtigerBuchstabe() const { return Letter(ZeichenNummer, Modus()); }

    // Letter button 1..4.
    vb::CommandButton* Bezeichnung(int number) const;

    // ---- handlers ----
    void Form_Load() override;
    void Bezeichnung_Click(int number);
    void grbstb_Click();
    void klbchstb_Click();
    void EndeKnopf_Click() override;
    void Drucken_Click() override;

    void NewTaskGross() { setUpTask(Mode::Gross); }
    void NewTaskKlein() { setUpTask(Mode::Klein); }
    // The task set-up of the current mode.
    void NewTask() override;

private:
    // What a failed print puts back: the task on the screen, its marks and the draw.
    struct Scene {
        int zeichenNummer, richtigePosition;
        bool sun, cloud;
        TaskRecord task;
    };

    void setUpTask(Mode mode);
    void showTask(int number, int position);
    void clearButtonPictures();
    Scene scene();
    void putBack(const Scene& s);

    QPixmap glyphA_, glyphL_;                 // school print, loaded at the first lower-case task
};

}  // namespace zeichenkunde
