#pragma once
// What all forms of the launcher share: its state, its string table, its version and its
// pictures. The state lives as long as the process; a restart of the main form keeps it.
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

namespace vb {
class Form;
class SingleInstance;
}

namespace launcher {

struct LauncherState {
    QString DataRoot;              // application data + "KQ Software/Komplettbox"
    QString SchuelerName;          // the current pupil, "" when there is none
    int OptHGrund = 0;             // values of the reading family's option file
    int OptHGrund2 = 0;
    int OptTVis = 0;
    int OptVollbild = 0;
    int OptProtSave = 0;
    int OrigScreenWidth = 0;       // twips, noted at the first load; ints, so wide screens fit
    int OrigScreenHeight = 0;
    int ResChanged = 0;            // 11 while the display is switched
    QString OptionenAufrufer;      // name of the form that opened the options dialog
    int RangeChoice = 0;           // 1, 2, 3: the range the chooser picked; 0: none
    QString HelpFile;              // chosen at start-up

    // Kept for the whole process: a restart of the main form is no second instance.
    std::shared_ptr<vb::SingleInstance> Instance;
};

LauncherState& L();
// Tests: a fresh process state.
void ResetLauncherState();

// The launcher's messages.
QString NotFoundMessage();         // a program that can't be started
QString PlanerMessage();           // the task manager runs

// String table: program captions, targets and range groups. An unknown id raises 326.
QString LoadResString(int id);
// The executable of a target "Lese\Lettertor1.exe" below the installation folder:
// "Lese/Lettertor1". The family folder of the target is the part before its first "\".
QString TargetExecutable(const QString& target);
QString TargetFolder(const QString& target);

// Version information for the about box.
struct VersionInfo {
    QString ProductName;
    int Major = 0;
    int Minor = 0;
    int Revision = 0;
    QString LegalCopyright;
};
VersionInfo Version();
// "2.11.0070" for 2, 11, 70: minor with two digits, revision behind ".000", ".00" or ".0".
QString VersionText(int major, int minor, int revision);

// Makes a folder when it is missing.
void MakeFolder(const QString& path);

// The first loaded form of a name, or nullptr.
vb::Form* LoadedForm(const QString& name);

// A picture of the launcher from its folder; a missing or broken one raises the run-time
// error that names it, which ends the program.
QPixmap LauncherPicture(const QString& name);
// Every picture the launcher's forms can show: the start-up checks them all before its first
// form shows.
QStringList LauncherPictures();

// Starts the launcher: its main form, loaded and shown. The load may end the program at once;
// the form is then unloaded already, and nullptr when a nested loop of the load deleted it.
vb::Form* StartMainForm();

}  // namespace launcher
