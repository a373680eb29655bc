#pragma once
// The protocol viewer: the pupils' protocol files of the protocol folder, one shown at a
// time, and deleted on the teacher's word.
#include "form.h"
#include "widgets.h"

namespace launcher {

class Man_Protokolle : public vb::Form {
public:
    Man_Protokolle();

    FileListBox* File1;
    TextView* Text1;
    vb::CommandButton* Command2;   // "ausgewähltes Protokoll löschen"
    vb::CommandButton* Command1;   // "Zurück"

    void Form_Load() override;
    void File1_Click();
    void Command2_Click();
    void Command1_Click();
};

}  // namespace launcher
