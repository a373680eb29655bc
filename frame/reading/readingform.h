#pragma once
// The main form every reading program builds on: the math frame's form with the reading
// option file, the draw without repetition through a used-items file, the item choice menu
// `Auswahl` beside the teacher menu, fixed window heights for F6, and the reading unload.
// A program places the frame's controls where its design has them: EndeKnopf is its exit
// button, Neues its next-task button, Richtig its solved mark.
#include "drawrecord.h"
#include "mathform.h"
#include "readingglobal.h"
#include "zufall.h"

#include <functional>

namespace frame {

// The marks of a right and a wrong answer in most reading programs, and their speaker button.
inline const QString SonneMarke = QStringLiteral("Sonne83.png");
inline const QString WolkeMarke = QStringLiteral("Regenwolke83.png");
inline const QString SpeakerPicture = QStringLiteral("Lautsprecher30.png");

FamilyConfig ReadingFamily();

// The reading start-up after the single-instance test, for any form (a program whose first
// form is no ReadingForm): data folder, the reading option file into G() and RG(), the
// background follows OptHGrund alone, minimise box, help file, picture set. False when the
// program has ended.
bool ReadingStartupSteps(vb::Form& form, const ProgramConfig& config,
                         const std::function<vb::Form*()>& makeBackground);

// The exit of a reading program's menu "ENDE": the protocol writer's summary first, then every
// open file closed, the form unloaded (its unload may start a launcher) and the program ended.
void Endee_Click(vb::Form& form);

struct ReadingConfig : ProgramConfig {
    ReadingConfig();
    int itemCount = 0;      // items of the draw
    int heightHidden = 0;   // outer window height with the teacher menus hidden, twips
    int heightShown = 0;    // ... and shown
};

class ReadingForm : public MathForm {
    Q_OBJECT
public:
    explicit ReadingForm(ReadingConfig config);

    const ReadingConfig& Reading() const { return reading_; }

    vb::Menu* Hallo;                        // the separator below "Hilfe"
    vb::CommandButton* Sprache = nullptr;   // the speech button, in programs that have one
    int ZufallWert = 0;                     // the item the last draw chose

    // The reading start-up; its last step is the program's NewTask.
    void Form_Load() override;
    void Form_KeyDown(int keyCode, int shift) override;
    void Form_Unload() override;

    // ---- steps of the start-up, for programs with a start-up of their own ----
    // Single instance, centre, data folder, reading option file, background or minimise
    // box, help file, picture set, item choice cleared, speech button, used-items file,
    // counters. False when the program has ended.
    bool ReadingStartupBegin();
    // Fixed mode from a last fixed-mode letter, with the item choice menu disabled; onLetter
    // sets the program up for the letter before the exit button is hidden.
    void ReadingStartupFixedMode(const std::function<void(QChar)>& onLetter = {});

    // The draw of this program's items.
    void ZufallReset();
    int ZufallNummer();
    // The next task's item: the one the teacher chose in the item menu, taken once and not
    // recorded as drawn; else the next of the draw.
    int NextItem();
    // The item menu's entry `index`: that item at once, the task on screen dropped uncounted.
    virtual void Wortauswahl_Click(int index);
    // The item menu: entries 1..count (into items[1..count]) captioned caption(i), each
    // answered by Wortauswahl_Click(i).
    void AddItemMenu(vb::Menu** items, int count, const std::function<QString(int)>& caption);

    // What a worksheet run of all items changes of the task besides the program's own scene:
    // the answer bookkeeping, the protocol's task and the draw; a failed run puts them back.
    struct TaskRecord {
        int aufgabeFalsch;
        bool answeredRight;
        QString aufgabe;
        int neueAufgabe;
        DrawRecord draw;
    };
    TaskRecord SaveTaskRecord();
    void RestoreTaskRecord(const TaskRecord& record);

    // The worksheet of all items: a new cycle of the draw, then every item once in its order,
    // each set up by NewTask and printed by `draw` in slot 1..perPage; a new page follows a
    // full one only while items remain. The last item stays on the form as the task.
    void PrintAllItems(int perPage, const std::function<void(int slot)>& draw);

protected:
    vb::Form* MakeHintergrund() override;
    // The program's own start-up steps: after the used-items file, before the counters and
    // the fixed mode (letter keys that follow the options, say).
    virtual void ProgramStartupSteps() {}

private:
    ReadingConfig reading_;
};

}  // namespace frame
