#pragma once
// The launcher's main form: greeting, family buttons, program buttons of the open family,
// the name button, the exit and the hidden teacher menu. Its load is the launcher's start-up.
#include "form.h"
#include "screen.h"
#include "widgets.h"

#include <array>
#include <memory>

namespace launcher {

class Hauptform : public vb::Form {
public:
    Hauptform();

    vb::Label* Hilfe;                          // the greeting
    std::array<BildKnopf*, 3> Paket{};         // reading family, word box, math family
    std::array<BildKnopf*, 9> Programm{};      // programs of the open family
    BildKnopf* Zurueck;
    BildKnopf* CB_Name;
    BildKnopf* Command8;                       // exit
    vb::Menu* dasmenu;
    vb::Menu* M_Hilfe_Paket;
    vb::Menu* M_Info;
    vb::Menu* M_Protokolle;
    vb::Menu* M_ProtokolleAnzeigen;
    vb::Menu* M_Namen;
    std::array<vb::Menu*, 2> WErstellen{};
    vb::Menu* M_Optionen;

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload() override;
    void Form_KeyDown(int keyCode, int shift) override;

    void Command8_Click();
    void CB_Name_Click();
    void Paket_Click(int index);
    void Programm_Click(int index);
    void Zurueck_Click();

    void M_Hilfe_Paket_Click();
    void M_Info_Click();
    void Proginfo();
    void M_ProtokolleAnzeigen_Click();
    void M_Namen_Click();
    void WErstellen_Click(int index);
    void M_Optionen_Click();

    // The arguments of a program start: "Q", and in names mode the data root and the name.
    static QStringList ExerciseArguments();

private:
    bool openOptionFiles();
    void showGreeting();
    // The range chooser for group n; false when nothing was chosen.
    bool chooseRange(int group);
    // Starts a target of the string table below the installation folder; raises on failure.
    void startTarget(const QString& target, const QStringList& args);

    std::unique_ptr<BlackBack> hg_;
};

}  // namespace launcher
