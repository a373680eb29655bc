#pragma once
// The results form after a block of 10 tasks: a green disc for each task right at the first
// try, a red one for each other task, the counts, and the buttons that close the block.
// In a supervised block it also appends the block's result to "Protokoll.txt".
#include "controls.h"
#include "form.h"

#include <array>

namespace frame {

class Protokoll : public vb::Form {
    Q_OBJECT
public:
    Protokoll();

    int GesamteA = 0;
    int FalscheA = 0;
    int RichtigeA = 0;

    // The abort block of a supervised block ended by the teacher; it needs no form.
    static void ProtokollExit();
    void ProtokollInit();

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    void Weiter_Click();
    void Wiederholen_Click();
    void Ende_Click();

    vb::CommandButton* Weiter;
    vb::CommandButton* Ende;
    vb::CommandButton* Wiederholen;
    vb::PictureBox* LangProtokoll;
    vb::Label* Anzeige;
    vb::Label* Label1;
    vb::Label* Label2;
    std::array<vb::PictureBox*, 11> ARichtig{};   // 1..10
    std::array<vb::PictureBox*, 11> AFalsch{};    // 1..10
    vb::Label* Richtig;
    vb::Label* Falsch;
};

// Appends lines to the block results file "Protokoll.txt" in the family folder, in one go.
void AppendBlockProtocol(const QStringList& lines);

// The frame's own pictures in the program folder; a missing or broken one raises the error
// that names it, also when the file went bad after the start-up checked it. Before that
// check (the main form's constructor) the picture stays empty and the check raises the
// error, before the first task.
QPixmap FramePicture(const QString& name);
// The exit picture of the frame's forms.
inline const QString EndePicture = QStringLiteral("Ende.png");
// The pictures the results form shows.
QStringList ProtokollPictures();

}  // namespace frame
