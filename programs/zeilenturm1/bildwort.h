#pragma once
// Bildwort, picture to text: the sound pictures of a word on four buttons; a click on one
// shows the letters of its sound in the field below it. Nothing is judged.
#include "wordform.h"

#include <array>

namespace zeilenturm1 {

class Bildwort : public WordForm {
    Q_OBJECT
public:
    Bildwort();
    // The pictures only this form shows.
    static QStringList Pictures();

    // ---- controls, 1..4 one per sound position ----
    std::array<vb::CommandButton*, 5> Bild{};       // sound pictures
    std::array<vb::Label*, 5> Bezeichnung{};        // the letters once revealed
    std::array<vb::PictureBox*, 5> Buchstabe{};     // school-print a or l over a field

    void Bild_Click(int position);

    QPixmap PrintPicture(int position) const override;

protected:
    void ClearWord() override;
    void ShowWord() override;
    std::vector<QWidget*> RevealControls() const override;

private:
    std::array<QPixmap, 5> bildPicture_;            // what each button shows
};

}  // namespace zeilenturm1
