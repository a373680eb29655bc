#pragma once
// The main form every math program builds on: the start-up steps they share, the next-task
// button with the results form after 10 tasks, "Weiter trotz Fehler", the teacher menu (F6),
// help, exit, the close guard of a supervised block and the return to a launcher.
#include "controls.h"
#include "form.h"
#include "judgement.h"
#include "protokollclass.h"
#include "startup.h"

#include <QHash>
#include <QPixmap>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace frame {

// Pictures many programs show: the marks of a right and a wrong answer, the hand over what can
// be picked up, the button that says a scene is done, the buttons that choose adding or
// subtracting.
inline const QString RichtigMarke = QStringLiteral("RichtigMarke.png");
inline const QString FalschMarke = QStringLiteral("FalschMarke.png");
inline const QString HandPicture = QStringLiteral("Hand.png");
inline const QString FertigPicture = QStringLiteral("Fertig.png");
inline const QString PlusPicture = QStringLiteral("Plus.png");
inline const QString MinusPicture = QStringLiteral("Minus.png");

// The pictures the frame's own forms show in a program of `family`: the icon, the exit and
// next-task buttons and the results form's.
QStringList FramePictures(const FamilyConfig& family);

class MathForm : public vb::Form {
    Q_OBJECT
public:
    explicit MathForm(ProgramConfig config);
    ~MathForm() override;

    const ProgramConfig& Config() const { return config_; }

    // ---- controls the frame handlers use ----
    vb::CommandButton* Neues;
    vb::CommandButton* EndeKnopf;
    vb::PictureBox* Richtig;      // the solved mark; visible = the task is solved
    vb::Menu* dasmenu;
    vb::Menu* Hilfe;
    vb::Menu* bsdfuio;
    vb::Menu* Drucken;
    vb::Menu* M_Leer;
    vb::Menu* M_Ende;
    vb::Menu* Auswahl = nullptr;  // only with ProgramConfig::selectionMenu
    vb::Menu* WFehler;

    // The pupil protocol writer, made on first use, finished at the unload and gone with the
    // form: a logout may unload the form while a write of the writer waits in a box or a pause.
    ProtokollClass& Proto();
    bool HasProto() const { return proto_ != nullptr; }
    // Ends the writer now: its summary is written before the program closes its files.
    void EndProtocol()
    {
        if (proto_)
            proto_->Finish();
    }

    // ---- handlers ----
    void Neues_Click();
    void WFehler_Click();
    void M_Ende_Click();
    void Hilfe_Click();
    virtual void EndeKnopf_Click();
    void Form_KeyDown(int keyCode, int shift) override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload() override;

    // ---- the program's own parts ----
    virtual void NewTask() = 0;
    // A program whose first task waits for the first click on "Neues" (the flash display):
    // true while there is no task yet. Then "Neues" and "Weiter trotz Fehler" only set up
    // the first task; nothing is judged, counted or written.
    virtual bool BeforeFirstTask() const { return false; }
    virtual void Drucken_Click() {}
    // Frees the mouse from a drag in progress.
    virtual void ReleaseCursor() {}

    // ---- start-up steps every math program takes ----
    // Centre, single instance, data folder, option file, background or minimise box,
    // topmost, help file, picture set, counters. False when the program has ended.
    bool StartupBegin();
    // The same steps in three parts, for a family that reads another option file:
    // centre and single instance (false when this is a second instance, which has ended);
    // data folder and option values (nullopt when the program has ended);
    // background or minimise box, topmost, help file, picture set, counters.
    bool StartupInstance();
    std::optional<std::vector<int>> StartupOptionFile(const std::vector<int>& defaults);
    bool StartupWindow();
    // Fixed mode from the last character of the command text; onLetter sets the program up
    // for the letter, before the exit button is hidden and "Ende" shown.
    void StartupFixedMode(const std::function<void(QChar)>& onLetter);
    // Pupil name and data root from the command text; sets up the protocol writer. False when
    // the program has ended meanwhile.
    [[nodiscard]] bool StartupProtocol();

    QString OptionFile() const;

    // ---- pictures ----
    // The scene picture: the stem, a dot and the chosen picture set's extension (whose dot some
    // programs keep), loaded once; a missing or broken file is the run-time error that names it.
    const QPixmap& Pic(const QString& stem);
    // A picture by its exact file name from the current folder, loaded once.
    const QPixmap& PicFile(const QString& name);

    // ---- right and wrong answers ----
    // A new task: not yet answered right, not wrong at the first try.
    void BeginAnswer();
    // Judges the task in the pupil protocol. A wrong answer after the right one no longer
    // makes the task wrong at the first try, so the block count agrees with the protocol.
    // False when the program ended meanwhile: the protocol's box waits, and a logout may come.
    [[nodiscard]] bool CountAnswer(bool right);
    bool AnsweredRight() const { return answeredRight_; }
    // For a scene that is saved and put back.
    void SetAnsweredRight(bool right) { answeredRight_ = right; }
    // Shows the solved mark or the program's wrong mark and counts the answer; an empty or
    // unfinished answer shows neither and counts nothing. False when the program ended
    // meanwhile, as CountAnswer.
    [[nodiscard]] bool ShowJudgement(Judgement judgement, QWidget* wrongMark);

protected:
    // The black background the start-up shows when OptHGrund is on.
    virtual vb::Form* MakeHintergrund();

private:
    ProgramConfig config_;
    std::unique_ptr<ProtokollClass> proto_;
    bool secondInstance_ = false;
    QHash<QString, QPixmap> pictures_;
    bool answeredRight_ = false;
};

// The file of a scene picture: the stem, a dot and the chosen picture set's extension (whose
// dot some programs keep), as MathForm::Pic loads it.
QString PictureFile(const QString& stem);

// A caption under the picture of a picture button (the next-task arrow while a worksheet
// prints and after): the caption takes the largest size up to `font` that fits across the face
// and leaves the picture at least half of it (the font the design gives the button; without
// one, the forms' font); the picture shrinks into the room above the caption. "" shows the
// picture alone again.
void SetCaptionOnPicture(vb::CommandButton& button, const QString& text, const QFont& font = QFont());

}  // namespace frame
