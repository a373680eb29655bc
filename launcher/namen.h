#pragma once
// Pupil names: the list "Namen.ini" in the protocol folder, the name entry where a pupil
// chooses or types a name, and the list where the teacher deletes names.
#include "controls.h"
#include "form.h"

#include <functional>
#include <optional>

namespace launcher {

// "Protokoll_2" below the data root, "Namen.ini" in it, a pupil's protocol file.
QString ProtocolFolder();
QString NamesFile();
QString PupilProtocol(const QString& name);
// Makes the protocol folder and copies the delivered names list when the user has none.
// Without a delivered copy the list starts empty.
void PrepareNamesFile();
// Creates the pupil's protocol file empty when it is missing.
void CreatePupilProtocol(const QString& name);
// The message when another launcher holds "Namen.ini" for longer than the retries wait, to
// read it or to change it.
QString NamesHeldMessage(bool change);
// The lines of "Namen.ini"; none when the file is missing; nullopt (after the message) when
// the list stays held.
std::optional<QStringList> ReadNames();
// Changes the list as it is on disk now, under its lock; false (after the message) when the
// list stays held.
bool ChangeNames(const std::function<void(QStringList&)>& change);

// The name entry: a key filter feeds the name field, the list offers the known names.
class Man_Namen : public vb::Form {
public:
    Man_Namen();

    vb::PictureBox* Picture1;
    vb::Label* Label2;
    vb::TextBox* Text1;
    vb::ListBox* List1;
    vb::CommandButton* OK;      // "Weiter"

    void Form_Load() override;
    void Form_KeyPress(int ascii) override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void List1_Click();
    void OK_Click();

private:
    void unmarkOtherName();
    bool unmarking_ = false;
};

// The teacher's list of all names, to delete some.
class Man_NamenAnzeigen : public vb::Form {
public:
    Man_NamenAnzeigen();

    vb::ListBox* List1;
    vb::CommandButton* Command1;   // "Name löschen"
    vb::CommandButton* OK;         // "Zurück"

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Command1_Click();
    void OK_Click();

private:
    void saveNames();
    QStringList deleted_;   // the names deleted here, to take out of the list on disk
};

}  // namespace launcher
