#pragma once
// What Zeilenturm1's two exercise forms share: the word list held open while the form is
// shown, the words drawn without repetition, the next-word button with the end of a
// supervised block after ten words, the way back to the chooser, the exit, the teacher menu
// (F6, help, worksheets, "Ende") and the unload with the return to a launcher. Bildwort
// shows a word's sound pictures and reveals its letters, Wortbild the other way round.
#include "controls.h"
#include "form.h"
#include "tasks.h"
#include "wortliste.h"

#include <QPixmap>

#include <vector>

namespace zeilenturm1 {

class WordForm : public vb::Form {
    Q_OBJECT
public:
    // `background`: name of the form's black background; `owner`: where it keeps the owner
    // the form had before.
    WordForm(const QString& name, const QString& caption, const QString& background,
             QPointer<vb::Form>* owner);
    // The pictures both forms show, in the chosen picture set.
    static QStringList Pictures();

    // ---- controls both forms have ----
    vb::CommandButton* Command1;    // "Hauptmenü": back to the chooser
    vb::CommandButton* Befehl1;     // next word
    vb::CommandButton* Exitknopf;   // end
    vb::Menu* dasmenu;              // "Lehrermenü", shown by F6
    vb::Menu* Hilfe;
    vb::Menu* Hallo;
    vb::Menu* drucken;
    vb::Menu* M_Leer;
    vb::Menu* M_Ende;               // supervised block only

    // ---- handlers ----
    void Form_Load() override;
    void Form_KeyDown(int keyCode, int shift) override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload() override;
    void Befehl1_Click();
    void Command1_Click();
    void Exitknopf_Click();
    void M_Ende_Click();
    void Hilfe_Click();
    void drucken_Click();           // worksheets.cpp

    // The picture a worksheet prints at position 1..4 for the word on screen.
    virtual QPixmap PrintPicture(int position) const = 0;

    static constexpr int HelpId = 5;
    static constexpr int HeightHidden = 5565;   // twips, teacher menu hidden
    static constexpr int HeightShown = 5850;

protected:
    // Empties what the last word showed; the form as it is before a word comes.
    virtual void ClearWord() = 0;
    // Shows word Z().Laut, just read from the list.
    virtual void ShowWord() = 0;
    // The controls that reveal a word's positions.
    virtual std::vector<QWidget*> RevealControls() const = 0;

    // A picture of the run's picture set by its stem ("notknow", a sound picture's stem).
    static QPixmap PictureOf(const QString& stem);

private:
    // What a failed worksheet run of all words puts back on the screen.
    struct Scene {
        int word, weiterZaehler;
        bool nextShown, exitShown;
    };

    void nextWord();
    void readAndShow(int word);
    void withoutWords(const QString& message);
    void listHeld();
    void printWord(const PrintRow& row);
    void printAll();
    Scene scene() const;
    void putBack(const Scene& s);

    QString background_;
    QPointer<vb::Form>* owner_;
    bool returnOnUnload_ = false;   // ReturnOnUnload: this unload ends the program's work
    frame::WordListFile list_;
};

}  // namespace zeilenturm1
