#pragma once
// The start-up steps and the way back to a launcher that every exercise program takes, as
// free steps any form can call: the math form takes them in order, and a program whose forms
// are no MathForm (Zeilenturm1's chooser and exercises) takes the ones it needs.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace vb {
class Form;
}

namespace frame {

// What tells one family's programs from another's.
struct FamilyConfig {
    QString family;               // data folder of the family
    QString familyLauncher;       // the family's own launcher in the program folder
    QString packageArg;           // family number the package launcher opens
    QString helpBase;             // help file stem in the program folder
};

FamilyConfig MathFamily();
// The family's picture, the forms' icon, named as its data folder ("Zahlgarten.png").
QString FamilyPicture(const FamilyConfig& family);

struct ProgramConfig {
    FamilyConfig family = MathFamily();
    QString caption;              // main form caption
    QString protocolTitle;        // program title in the pupil protocol
    int helpId = 0;
    int heightStep = 270;         // window growth when the teacher menu shows
    QString fixedLetters = QStringLiteral("A");
    QString pictureSetLow = QStringLiteral("b2l");
    QString pictureSetHigh = QStringLiteral("b2h");
    // Caption of a menu between the teacher menu and "Weiter trotz Fehler" (the reading
    // programs' choice of a single item); empty: no such menu.
    QString selectionMenu;
    // The game differs from the exercises here: no minimise box ever, topmost only when the
    // whole command text is "Q", no "Drucken" and no "Weiter trotz Fehler".
    bool minimiseBox = true;
    bool topmostOnBareQ = false;
    bool printMenu = true;
    bool continueMenu = true;
    // Every picture the program can show on screen, by the file names it loads them with once
    // the picture set is chosen: the start-up checks them all before the first task.
    std::function<QStringList()> pictures;
};

// One instance of a program per user, held for the whole run whichever of its forms is
// shown. False when another instance runs: this form's caption says it is the second one,
// and the first is asked to come forward. A later form of the same run stays the first.
bool ClaimFirstInstance(vb::Form& window);
// At the end of the run: a later start is a first instance again.
void ReleaseInstance();

// The family's data folder, its option file copied from the program folder when missing,
// then read with the waits of a held file. nullopt when the program has ended.
std::optional<std::vector<int>> ReadFamilyOptions(const FamilyConfig& family,
                                                  const std::vector<int>& defaults);

// The black background behind the form when OptHGrund is on; otherwise the minimise box
// (where the program has one), unless a launcher started the program with OptHGrund2 on;
// topmost by the topmost rule (or the game's stricter one). False when the program has ended.
bool ApplyBackgroundRules(vb::Form& form, const std::function<vb::Form*()>& makeBackground,
                          bool minimiseBox = true, bool topmostOnBareQ = false);
// The background rules, then the help file, the picture set and the block counters; then the
// program's pictures are checked: a missing or damaged one raises the error that names it.
bool ApplyWindowRules(vb::Form& form, const ProgramConfig& config,
                      const std::function<vb::Form*()>& makeBackground);

// The end of a program a launcher started, outside a supervised block and unless the options
// keep the launcher open (OptVollbild): the family's launcher from the program folder, else the
// package launcher one folder up with the family number, then the pupil's name.
void ReturnToLauncher(const FamilyConfig& family);

// The unload of a form with a black background `name`: the form gets back the owner it had
// before and the background goes.
void UnloadBackground(vb::Form& form, const QString& name, vb::Form* owner);

}  // namespace frame
