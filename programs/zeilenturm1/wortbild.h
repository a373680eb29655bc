#pragma once
// Wortbild, text to picture: the letters of a word on four buttons under four question
// pictures; a click on a letter shows the sound picture of its sound above it. Nothing is
// judged.
#include "wordform.h"

#include <array>

namespace zeilenturm1 {

class Wortbild : public WordForm {
    Q_OBJECT
public:
    Wortbild();
    // The pictures only this form shows.
    static QStringList Pictures();

    // ---- controls, 1..4 one per sound position ----
    std::array<vb::PictureBox*, 5> Bild{};          // question, empty or sound picture
    std::array<vb::CommandButton*, 5> Bezeichnung{}; // the letters, or a school-print glyph
    vb::PictureBox* Zeichen_A;                       // school-print a, white see-through
    vb::PictureBox* Zeichen_L;                       // school-print l
    vb::PictureBox* Zeichen_Leer;                    // no picture: takes a glyph off

    void Bezeichnung_Click(int position);

    QPixmap PrintPicture(int position) const override;

protected:
    void ClearWord() override;
    void ShowWord() override;
    std::vector<QWidget*> RevealControls() const override;
};

}  // namespace zeilenturm1
