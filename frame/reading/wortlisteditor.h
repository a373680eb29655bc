#pragma once
// The word-list editor "Form3": the teacher types a word of up to four sounds, one a box, and
// "OK" appends it to the list at once. It holds the list alone while it is open. Zeilenturm1
// edits the user's working list with it, the network options editor the installation's.
#include "controls.h"
#include "form.h"
#include "wortliste.h"

#include <array>

namespace frame {

class WordListEditor : public vb::Form {
    Q_OBJECT
public:
    // The editor's modes (ListenModus): a new list from its first record, or words appended.
    enum Mode { NewList = 0, Append = 1 };

    // `closeAllOnBack`: "Zurück" closes every open file of the program, not only the list.
    WordListEditor(QString listPath, int listenModus, bool closeAllOnBack);

    // ---- controls ----
    vb::Label* Bezeichnung1;                 // "Wort:"
    vb::Label* Bezeichnung2;                 // hint on empty positions
    vb::Label* Bezeichnung3;                 // "Hilfe bitte unbedingt lesen!"
    std::array<vb::TextBox*, 5> Text{};      // 1..4: one sound a box
    vb::CommandButton* Befehl3;              // "Hilfe"
    vb::CommandButton* Befehl2;              // "Zurück"
    vb::CommandButton* Befehl1;              // "OK"
    vb::Frame* Rahmen1;                      // help on entering words
    vb::Label* Bezeichnung4;

    // The next record to write.
    int SatzNummer = 1;

    // ---- handlers ----
    void Form_Load() override;
    void Form_Unload() override;
    void Befehl1_Click();
    void Befehl2_Click();
    void Befehl3_Click();

    static constexpr int HeightShort = 3400;   // twips; the help frame lies below the window
    static constexpr int HeightLong = 6800;

private:
    QString listPath_;
    int listenModus_;
    bool closeAllOnBack_;
    WordListFile list_;
};

}  // namespace frame
