#pragma once
// The result form at the end of a game: the final score between the pictures of the two
// sides and who won. "OK", Enter, Escape and the close box all close it.
#include "controls.h"
#include "form.h"

namespace kegeln {

class Game;
struct Build;

class Gewonnen : public vb::Form {
    Q_OBJECT
public:
    Gewonnen(const Game& game, const Build& build);

    // ---- controls ----
    vb::Label* Bezeichnung1;        // "Spielende..."
    vb::Label* Rotepunkte;
    vb::Label* Bezeichnung2;        // ":"
    vb::Label* Gelbepunkte;
    vb::PictureBox* links;          // the left (red) side, stretched
    vb::PictureBox* rechts;         // the right (yellow) side, stretched
    vb::Label* titel;               // who won
    vb::CommandButton* Befehl1;     // "OK"
    vb::PictureBox* rot;            // hidden: the pictures of the players
    vb::PictureBox* gelb;
    vb::PictureBox* Pc;

    void Form_Load() override;
    // F1: the main form's help topic.
    void Form_KeyDown(int keyCode, int shift) override;
    void Befehl1_Click();

private:
    // Shows `picture` in `image` with the width its aspect gives at the image's height.
    static void showSide(vb::PictureBox* image, vb::PictureBox* picture, bool computer);

    const Game& game_;
    int helpId_;
};

}  // namespace kegeln
