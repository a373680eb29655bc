#pragma once
// The main form of Bahnsteig10 and Bahnsteig6: children waiting at a bus stop, their total,
// one part shown and the other to enter with number buttons or keys, and two colour buttons
// to paint the children red and yellow while counting. A right click on the total fixes it.
#include "mathform.h"
#include "taskbag.h"
#include "tasks.h"

#include <array>

namespace bahnsteig {

class Form1 : public frame::MathForm {
    Q_OBJECT
public:
    explicit Form1(const Build& build = Bahnsteig10());

    static frame::ProgramConfig Config(const Build& build);
    const Build& TheBuild() const { return build_; }

    // ---- controls ----
    vb::Label* Gesamt;                                   // the total
    vb::Label* Links;                                    // first part
    vb::Label* Bezeichnung1;                             // "+"
    vb::Label* Rechts;                                   // second part
    vb::Shape* Shape1;                                   // red frame of the first part
    vb::Shape* Shape2;                                   // yellow frame of the second part
    vb::Label* Label1;                                   // grey band behind the figures
    vb::Line* Linie1;                                    // edge of the platform
    std::array<vb::PictureBox*, MaxPlaces + 1> Bild{};    // 1..places: the figure places
    vb::PictureBox* Bild15;                              // the stop sign
    vb::PictureBox* Bild16;                              // its pole
    vb::PictureBox* Falsch;
    std::array<vb::CommandButton*, Buttons> Befehl1{};   // 0..range-2: digits 1..range-1
    vb::OptionButton* Bild11;                            // paint red
    vb::OptionButton* Bild12;                            // paint yellow
    vb::Menu* MMenu;                                     // the total's popup menu
    std::array<vb::Menu*, MaxPlaces + 1> m{};             // m3..m<range>
    vb::Menu* Hallo;                                     // separator
    vb::Menu* Zufall;

    // ---- task ----
    int GesamtZahl() const { return task_.GesamtZahl; }
    int LinksZahl = 0;       // red figures still to paint
    int RechtsZahl = 0;      // yellow figures still to paint
    int ZeigeSeite() const { return task_.ZeigeSeite; }
    const Task& TheTask() const { return task_; }
    int MenueZahl = 0;       // 0 random totals, else the total fixed in the menu
    int MalModus = NoColour;
    frame::TaskBag TotalsBag;
    frame::TaskBag PartsBag;
    // The print list's four chosen decompositions, for the life of the program.
    DruckAufgabenTable DruckAufgaben;

    // ---- handlers ----
    void Form_Load() override;
    void Form_KeyPress(int ascii) override;
    void Form_Click() override;
    void Gesamt_MouseDown(int button);
    void m_Click(int total);
    void Zufall_Click();
    void Befehl1_Click(int index);
    void Bild_Click(int k);
    void Bild11_Click();
    void Bild12_Click();

    void NewTask() override;
    void CheckAnswer();
    void SetPaintMode(int mode);
    // The end of the program gives the pointer back.
    void ReleaseCursor() override;

    // ---- worksheets ----
    // Teacher menu "Drucken": the print-quality dialog with the print list, then the current
    // task or the chosen decompositions on A4 portrait; the figures show their colours again.
    void Drucken_Click() override;
    void PrintCurrentTask();
    void PrintChosenTasks();
    // Every place shows the figure of its Tag again, up to the total.
    void RestoreFigures();

private:
    void buildControls();
    void loadPictures();
    // The digit goes into the part that is not shown, then it is judged.
    void enter(int digit);
    // One stop scene of a worksheet, `y0` cm down the page; `left` "" leaves the box there.
    void printScene(int total, const QString& sum, const QString& left, const QString& right, double y0);

    const Build& build_;
    Task task_;
    QPixmap redPointer_;
    QPixmap yellowPointer_;
};

}  // namespace bahnsteig
