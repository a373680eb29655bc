#pragma once
// The start form of the counting programs: "Wie möchtest du die Bilder sehen?" - the
// pictures for as long as the child likes ("lang") or only for a moment ("kurz"). It has no
// close box; a click on one of its two buttons is the only way on.
#include "controls.h"
#include "form.h"

#include <array>

namespace frame {

class RuvorStart : public vb::Form {
    Q_OBJECT
public:
    // The button pictures by file name in the program folder.
    RuvorStart(const QString& langPicture, const QString& kurzPicture);

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    vb::Label* Label1;
    std::array<vb::CommandButton*, 3> Knopf{};   // 1 "lang", 2 "kurz"
    int StartZahl = 0;                           // the button clicked; 0 before any click

    void Knopf_Click(int index);

private:
    std::array<QString, 3> pictures_;
};

// The start form's usual button pictures, persons in buses.
inline const QString LangPicture = QStringLiteral("Lang.png");
inline const QString KurzPicture = QStringLiteral("Kurz.png");

// Shows the start form modally and returns its choice: 1 "lang", 2 "kurz"; 0 when the
// program ended meanwhile. A program that counts other things than persons in buses brings
// button pictures of its own.
int AskDisplayMode(const QString& langPicture = LangPicture, const QString& kurzPicture = KurzPicture);

}  // namespace frame
