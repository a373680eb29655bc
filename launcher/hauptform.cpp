/*
 * Builds the launcher's main window and runs its start-up in Form_Load. The start-up keeps to one
 * instance, refuses to run beside the task manager, checks every picture, makes the data folders,
 * copies missing option files and reads the reading family's values into the shared LauncherState,
 * then may switch the display, cover the desktop and ask for the pupil's name. A family button
 * fills the program buttons from the string table. A program button either starts its target
 * through startTarget, or first lets Leitstand2 pick a range, which comes back in L().RangeChoice.
 * Any failure in that path is caught as a vb::VbError and ends in reportNotFound.
 */
#include "hauptform.h"

#include "app.h"
#include "cmdline.h"
#include "form2.h"
#include "launcherstate.h"
#include "leitstand2.h"
#include "namen.h"
#include "options.h"
#include "picture.h"
#include "protokolle.h"
#include "ruvorglobal.h"
#include "singleinstance.h"
#include "vberror.h"
#include "vbfiles.h"

#include <QMenu>

namespace launcher {

namespace {

// Caption this form takes when another instance is already running, just before it activates that
// one and ends.
const QString kSecondInstance = QStringLiteral("-<[Zweite Instanz]>-");
// Appended to every greeting; the leading CR LF puts the prompt on a line of its own.
const QString kChoose = QStringLiteral("\r\nWähle ein Programm aus:");

// A start that failed anywhere, from the string table to the program file: the launcher is
// back in its own folder and says so.
void reportNotFound()
{
    // A failing ChDir is swallowed so the message below is still shown.
    try {
        vb::ChDir(frame::ApplicationPath());
    } catch (const vb::VbError&) {
    }
    vb::MsgBox(NotFoundMessage());
}

}  // namespace

Hauptform::Hauptform() : vb::Form(QStringLiteral("Hauptform"))
{
    // Names the F6 key, which Form_KeyDown uses to show or hide the teacher menu.
    SetCaption(QStringLiteral("KQ Lernprogramme Komplettbox ;   <F6> für Lehrermenü"));
    SetBorder(vb::Border::FixedSingle);
    SetMinButton(false);
    // The form sees key presses before the focused button does, so F6 reaches Form_KeyDown
    // wherever the focus is.
    KeyPreview = true;
    setFont(vb::ArialFont(8.25, true));
    // One pixel more than 5790: the third row of program buttons ends at 5535 twips, just
    // below what the frame allowance leaves of 5790.
    SetOuterSize(9015, 5805);
    // The controls below are placed in twips on the client area.
    QWidget* c = Client();

    Hilfe = new vb::Label(c);
    vb::PlaceTwips(Hilfe, 300, 120, 8415, 735);
    Hilfe->setFont(vb::ArialFont(14.25));

    const QString families[3] = {QStringLiteral("Wortgarten"), QStringLiteral("Sprachkoffer"),
                                 QStringLiteral("Zahlgarten")};
    // The three family buttons sit 2400 twips apart, at x = 1042, 3442 and 5842; i is captured by
    // value so each lambda reports its own index.
    for (int i = 0; i < 3; ++i) {
        Paket[i] = new BildKnopf(c, families[i]);
        Paket[i]->Index = i;
        vb::PlaceTwips(Paket[i], 1042 + 2400 * i, 1560, 2130, 1965);
        Paket[i]->Click = [this, i] { Paket_Click(i); };
    }
    for (int i = 0; i < 9; ++i) {
        Programm[i] = new BildKnopf(c);
        Programm[i]->Index = i;
        // A grid of four columns: button 5 is column 1, row 1, at x = 2400, y = 2520; button 8
        // starts row 2 at y = 4080.
        vb::PlaceTwips(Programm[i], 240 + 2160 * (i % 4), 960 + 1560 * (i / 4), 2055, 1455);
        Programm[i]->Click = [this, i] { Programm_Click(i); };
        // The program buttons stay hidden until a family is opened.
        Programm[i]->hide();
    }
    Zurueck = new BildKnopf(c, QStringLiteral("Zurück"));
    vb::PlaceTwips(Zurueck, 4560, 4320, 2055, 975);
    Zurueck->Click = [this] { Zurueck_Click(); };
    Zurueck->hide();

    CB_Name = new BildKnopf(c, QStringLiteral("Namen eingeben"));
    vb::PlaceTwips(CB_Name, 2400, 4200, 2055, 1215);
    CB_Name->Click = [this] { CB_Name_Click(); };
    CB_Name->hide();

    // The exit carries no caption: its picture says what it does.
    Command8 = new BildKnopf(c);
    vb::PlaceTwips(Command8, 6720, 4440, 2055, 735);
    Command8->setToolTip(QStringLiteral("Ende"));
    Command8->Click = [this] { Command8_Click(); };

    dasmenu = AddMenu(QStringLiteral("dasmenu"), QStringLiteral("Lehrermenü"));
    M_Hilfe_Paket = dasmenu->AddItem(QStringLiteral("M_Hilfe_Paket"), QStringLiteral("Hilfe zum Programmpaket"));
    M_Hilfe_Paket->SetShortcut(QKeySequence(Qt::Key_F1));
    dasmenu->AddSeparator(QStringLiteral("Strich1"));
    M_Info = dasmenu->AddItem(QStringLiteral("M_Info"), QStringLiteral("Infos über die Programme"));
    dasmenu->AddSeparator(QStringLiteral("Strich2"));
    M_Protokolle = new vb::Menu(this, dasmenu->Submenu(), QStringLiteral("M_Protokolle"),
                                QStringLiteral("Protokolle"), vb::Menu::Kind::Popup);
    M_ProtokolleAnzeigen = M_Protokolle->AddItem(QStringLiteral("M_ProtokolleAnzeigen"),
                                                 QStringLiteral("Protokolle anzeigen"));
    M_Namen = M_Protokolle->AddItem(QStringLiteral("M_Namen"), QStringLiteral("Namen anzeigen und löschen"));
    dasmenu->AddSeparator(QStringLiteral("Strich3"));
    // Both items carry the same name like a control array and both call WErstellen_Click, which
    // ignores the index.
    WErstellen[0] = dasmenu->AddItem(QStringLiteral("WErstellen"),
                                     QStringLiteral("Eigene Wörterlisten für \"Taktfinder\""));
    WErstellen[1] = dasmenu->AddItem(QStringLiteral("WErstellen"),
                                     QStringLiteral("und \"Mosaikbrett\" erstellen"));
    dasmenu->AddSeparator(QStringLiteral("Strich4"));
    M_Optionen = dasmenu->AddItem(QStringLiteral("M_Optionen"), QStringLiteral("Optionen"));
    dasmenu->SetVisible(false);

    M_Hilfe_Paket->Click = [this] { M_Hilfe_Paket_Click(); };
    M_Info->Click = [this] { M_Info_Click(); };
    M_ProtokolleAnzeigen->Click = [this] { M_ProtokolleAnzeigen_Click(); };
    M_Namen->Click = [this] { M_Namen_Click(); };
    WErstellen[0]->Click = [this] { WErstellen_Click(0); };
    WErstellen[1]->Click = [this] { WErstellen_Click(1); };
    M_Optionen->Click = [this] { M_Optionen_Click(); };
}

// ---- start-up --------------------------------------------------------------------------

void Hauptform::Form_Load()
{
    // The load reads and writes the process-wide state, so its values survive a restart of this
    // form.
    LauncherState& l = L();
    CentreOnScreen();

    // Noted once per process: a restart keeps the screen the launcher found.
    if (l.OrigScreenWidth == 0)
        l.OrigScreenWidth = vb::ScreenWidth();
    if (l.OrigScreenHeight == 0)
        l.OrigScreenHeight = vb::ScreenHeight();

    // Only the first load of the process makes the instance guard; a later load reuses the stored
    // one.
    if (!l.Instance) {
        auto instance = std::make_shared<vb::SingleInstance>(vb::InstanceKey());
        // With another instance running, this one brings that one forward, unloads and ends; the
        // return keeps the rest of the load from running.
        if (instance->OtherRunning()) {
            SetCaption(kSecondInstance);
            instance->ActivateOther();
            Unload(vb::FormCode);
            vb::End();
            return;
        }
        l.Instance = instance;
    }
    // Each load hands the guard the current form.
    l.Instance->SetWindow(this);

    // While that program runs, the launcher shows why and ends.
    if (ProcessRunning(QStringLiteral("Übungsplaner.exe"))) {
        vb::MsgBox(PlanerMessage());
        // A logout while the box was open has deleted this form already.
        if (!vb::Ending())
            Unload(vb::FormCode);
        vb::End();
        return;
    }

    // Every picture a child can meet here is named now if it is broken, before a folder is
    // made or a form shown: a button without its picture says nothing to a child who can't
    // read.
    vb::CheckNamedPictures(LauncherPictures(), frame::ApplicationPath());
    SetIcon(LauncherPicture(QStringLiteral("Leitstand.png")));
    for (BildKnopf* family : Paket)
        family->SetBild(LauncherPicture(family->Caption() + QStringLiteral(".png")));
    Zurueck->SetBild(LauncherPicture(QStringLiteral("Zurueck.png")));
    CB_Name->SetBild(LauncherPicture(QStringLiteral("Namen.png")));
    Command8->SetBild(LauncherPicture(QStringLiteral("Ausgang.png")));

    // The data folders are made level by level: the KQ Software folder, then Komplettbox, then one
    // folder per family. An existing folder is left as it is.
    QString root = frame::GetSpecialFolder(true) + QStringLiteral("/KQ Software");
    MakeFolder(root);
    root += QStringLiteral("/Komplettbox");
    MakeFolder(root);
    l.DataRoot = root;
    for (const char* family : {"/Wortgarten", "/Zahlgarten", "/Sprachkoffer"})
        MakeFolder(root + QLatin1String(family));

    // Without the reading family's option values the load stops here, and the form shows none of
    // the later set-up.
    if (!openOptionFiles())
        return;

    // -1 is the option for the full-screen display: it is switched to 640 x 480 pixels.
    if (l.OptVollbild == -1) {
        ChangeRes(640, 480);
        // A logout during its question has deleted this form.
        if (vb::Ending())
            return;
    }

    // A background behind the form. It covers the whole switched display when ResChanged is 11.
    // Without a switch it covers the original screen only when the taskbar is not to be seen;
    // otherwise it keeps the size EnableBlack gave it.
    if (l.OptHGrund2 == -1) {
        if (!hg_)
            hg_ = std::make_unique<BlackBack>();
        hg_->TaskVisible = l.OptTVis != 0 ? -1 : 0;
        hg_->owner = Name();
        hg_->EnableBlack();
        if (Hintergrund* back = hg_->Form()) {
            if (l.ResChanged == 11) {
                back->Move(0, 0);
                back->SetInnerSize(640 * vb::TwipsPerPixel, 480 * vb::TwipsPerPixel);
            } else if (l.OptTVis == 0) {
                back->Move(0, 0);
                back->SetInnerSize(l.OrigScreenWidth, l.OrigScreenHeight);
            }
        }
    } else {
        // Without the background the form may be minimised.
        SetMinButton(true);
    }

    l.HelpFile = frame::ApplicationPath() + QStringLiteral("/Hilfe.html");
    Hilfe->SetCaption(QStringLiteral("Hallo!") + kChoose);

    // Names mode: the pupil's name comes from the command line's /n= value.
    if (l.OptProtSave != 0) {
        // The name becomes a file name: only a plain file-name stem is taken, anything else
        // counts as no name and the pupil is asked.
        QString name = frame::QuotedValue(vb::Command(), QStringLiteral("/n=")).value_or(QString());
        if (!frame::IsPlainNameStem(name))
            name.clear();
        l.SchuelerName = name;
        // A name given on the command line gets its protocol at once.
        if (!name.isEmpty()) {
            PrepareNamesFile();
            CreatePupilProtocol(name);
        }
        showGreeting();
        CB_Name->show();
        // Without a name the name dialog opens straight away; a logout in it ends the load.
        if (l.SchuelerName.isEmpty()) {
            CB_Name_Click();
            if (vb::Ending())
                return;
        }
    }

    // A command line starting with 1, 2 or 3 opens that family directly: "2…" opens Paket[1], the
    // word box.
    const QString command = vb::Command();
    if (command.startsWith(QLatin1Char('1')))
        Paket_Click(0);
    else if (command.startsWith(QLatin1Char('2')))
        Paket_Click(1);
    else if (command.startsWith(QLatin1Char('3')))
        Paket_Click(2);
}

bool Hauptform::openOptionFiles()
{
    LauncherState& l = L();
    const QString app = frame::ApplicationPath();
    // Per family: its data file, its backup and the installed copy both are made from.
    const struct {
        const char* data;
        const char* backup;
        const char* install;
    } copies[] = {
        {"/Wortgarten/options.ini", "/Wortgarten/options.bak", "/Lese/options.ini"},
        {"/Zahlgarten/options.ini", "/Zahlgarten/options.bak", "/Ruvor/options.ini"},
        {"/Sprachkoffer/options4.ini", "/Sprachkoffer/options4.bak", "/Wörter/options4.ini"},
    };
    // Only the reading family's file is read here: a family that is not installed (no copy
    // to make) must not stop the launcher; its options dialog makes the file when it opens.
    for (const auto& c : copies) {
        const QString data = l.DataRoot + QString::fromUtf8(c.data);
        // An existing data file is never overwritten, and its backup is then left alone too.
        if (vb::FileExists(data))
            continue;
        const QString install = app + QString::fromUtf8(c.install);
        // The installed file is copied to both data and backup; a failing copy, such as a family
        // that isn't installed, is ignored.
        for (const QString& target : {data, l.DataRoot + QString::fromUtf8(c.backup)}) {
            try {
                vb::FileCopy(install, target);
            } catch (const vb::VbError&) {
            }
        }
    }
    // Values 3 to 6 keep what they were when the file is short; 10 becomes 0.
    const auto values = frame::FetchOptionValues(
        l.DataRoot + QStringLiteral("/Wortgarten/options.ini"),
        {0, 0, l.OptHGrund, l.OptHGrund2, l.OptTVis, l.OptVollbild, 0, 0, 0, 0});
    // An unreadable file makes the start-up stop.
    if (!values)
        return false;
    l.OptHGrund = values->at(2);
    l.OptHGrund2 = values->at(3);
    l.OptTVis = values->at(4);
    l.OptVollbild = values->at(5);
    l.OptProtSave = values->at(9);
    // The background switch in Form_Load therefore follows the value at index 2.
    l.OptHGrund2 = l.OptHGrund;
    return true;
}

void Hauptform::showGreeting()
{
    const QString& name = L().SchuelerName;
    // "UNBEKANNT" in any case is greeted like no name: "Hallo!"; "Anna" gives "Hallo Anna!"
    // followed by the prompt.
    const bool anonymous = name.isEmpty() || name.compare(QStringLiteral("UNBEKANNT"), Qt::CaseInsensitive) == 0;
    Hilfe->SetCaption((anonymous ? QStringLiteral("Hallo!") : QStringLiteral("Hallo %1!").arg(name)) + kChoose);
}

// ---- the form's own events ----------------------------------------------------------------

void Hauptform::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Any unload not started by this code, such as the window's close box, is cancelled; the exit
    // button is the way out.
    if (unloadMode != vb::FormCode)
        cancel = -1;
}

void Hauptform::Form_Unload()
{
    // The background goes first, then a switched display is put back.
    hg_.reset();
    if (L().ResChanged == 11)
        RestoreRes();
}

void Hauptform::Form_KeyDown(int keyCode, int)
{
    if (keyCode != vb::KeyF6)
        return;
    // The form's height changes by 270 twips with the menu bar, so the buttons keep their room.
    if (dasmenu->Visible()) {
        dasmenu->SetVisible(false);
        SetHeight(Height() - 270);
    } else {
        dasmenu->SetVisible(true);
        SetHeight(Height() + 270);
    }
}

void Hauptform::Command8_Click()
{
    Unload(vb::FormCode);
    vb::End();
}

void Hauptform::CB_Name_Click()
{
    (new Man_Namen)->ShowModal();
    // A logout during the modal dialog has deleted this form, so it must not be touched.
    if (vb::Ending())
        return;
    showGreeting();
}

// ---- families and programs ----------------------------------------------------------------

void Hauptform::Paket_Click(int index)
{
    // Family 0 reads ids 100, 101 and on. The do-while fills at least one button and stops at
    // "---" or after nine. Family 0 gets 8 buttons, since 108 is "---". Family 1 fills all nine,
    // so id 209 is never read.
    const int base = 100 * (index + 1);
    int i = 0;
    do {
        // The family buttons are hidden inside the loop, so a family with fewer than three
        // programs leaves some of them shown.
        if (i < 3)
            Paket[i]->hide();
        Programm[i]->SetCaption(LoadResString(base + i));
        Programm[i]->SetBild(LauncherPicture(QStringLiteral("Programm%1.png").arg(base + i)));
        // The target sits 1000 above the caption: 1100 for 100.
        Programm[i]->Tag = LoadResString(1000 + base + i);
        Programm[i]->show();
        ++i;
    } while (i < int(Programm.size()) && LoadResString(base + i) != QLatin1String("---"));
    Zurueck->show();
}

void Hauptform::Zurueck_Click()
{
    // All nine program buttons are hidden, not only those the family filled.
    for (int i = 0; i < int(Programm.size()); ++i) {
        Programm[i]->hide();
        if (i < 3)
            Paket[i]->show();
    }
    Zurueck->hide();
}

QStringList Hauptform::ExerciseArguments()
{
    const LauncherState& l = L();
    // Outside names mode a program gets only "Q".
    if (l.OptProtSave == 0)
        return {QStringLiteral("Q")};
    // Separate arguments with their quotes: the program joins them with blanks again, and a
    // data root with blanks stays one value.
    return {QStringLiteral("Q"), QStringLiteral("/p=\"%1\"").arg(l.DataRoot),
            QStringLiteral("/n=\"%1\"").arg(l.SchuelerName)};
}

void Hauptform::startTarget(const QString& target, const QStringList& args)
{
    const QString app = frame::ApplicationPath();
    QString workdir = app;
    // "Lese\Lettertor1.exe" runs in app/Lese; a target without a backslash runs in the
    // installation folder itself.
    if (const QString folder = TargetFolder(target); !folder.isEmpty()) {
        workdir = app + QLatin1Char('/') + folder;
        vb::ChDir(workdir);
    }
    const QString program = app + QLatin1Char('/') + TargetExecutable(target);
    // Error 53 is raised for a missing file or a failed start; the callers catch it and report it.
    if (!vb::FileExists(program) || !vb::StartProgram(program, args, workdir))
        vb::Raise(53);
    // Reached only after a start; on failure reportNotFound changes back instead.
    vb::ChDir(app);
}

void Hauptform::Programm_Click(int index)
{
    try {
        const QStringList args = ExerciseArguments();
        QString target = Programm[index]->Tag;
        // A target "-2000" names range group 2000, and the chooser decides the real target.
        if (target.startsWith(QLatin1Char('-'))) {
            const int group = target.mid(1).toInt();
            if (!chooseRange(group))
                return;
            // The chosen range's path sits at group - 1 + 2 * choice: choice 2 of group 2000 gives
            // 2003, "Ruvor\Abteil10.exe".
            target = LoadResString(group - 1 + 2 * L().RangeChoice);
        }
        startTarget(target, args);
    } catch (const vb::VbError&) {
        // Errors from the string table, the chooser and the start all end here.
        reportNotFound();
        return;
    }
    // With option 0 the launcher ends after each start; otherwise it stays open for the next one.
    if (L().OptVollbild == 0) {
        Unload(vb::FormCode);
        vb::End();
    }
}

bool Hauptform::chooseRange(int group)
{
    auto* chooser = new Leitstand2;
    // Its load checks the pictures and may end the program.
    chooser->Load();
    if (vb::Ending())
        return false;
    // The chooser starts at its frame width and grows by 2160 twips per range shown.
    chooser->SetWidth(495);
    int shown = 0;
    const QString first = LoadResString(group);
    if (first != QLatin1String("---")) {
        chooser->B1->SetCaption(first);
        chooser->B1->show();
        chooser->SetWidth(chooser->Width() + 2160);
        shown = 1;
    } else {
        chooser->B1->hide();
    }
    const QString second = LoadResString(group + 2);
    if (second != QLatin1String("---")) {
        chooser->B2->SetCaption(second);
        chooser->B2->show();
        // Each shown button takes the next free slot, so gaps close up. Group 2030 shows "Kegeln
        // 10" at 240 and "Kegeln 20" at 2400, with a width of 4815.
        chooser->B2->move(vb::Px(240 + 2160 * shown), chooser->B2->y());
        chooser->SetWidth(chooser->Width() + 2160);
        // The second caption without its last three characters: "Abteil 10" gives "Abteil".
        chooser->SetCaption(second.left(second.size() - 3));
        ++shown;
    } else {
        chooser->B2->hide();
        chooser->SetCaption(QStringLiteral("Lernprogramme Komplettbox"));
    }
    const QString third = LoadResString(group + 4);
    if (third != QLatin1String("---")) {
        chooser->B3->SetCaption(third);
        chooser->B3->show();
        chooser->B3->move(vb::Px(240 + 2160 * shown), chooser->B3->y());
        chooser->SetWidth(chooser->Width() + 2160);
        ++shown;
    } else {
        chooser->B3->hide();
    }
    // The back button moves under the last button shown.
    chooser->Command1->move(vb::Px(240 + 2160 * (shown - 1)), chooser->Command1->y());
    chooser->Move(Left() + (Width() - chooser->Width()) / 2, Top() + (Height() - chooser->Height()) / 2);

    // Reset first: closing with the back button leaves 0, which means nothing was chosen.
    L().RangeChoice = 0;
    Hide();
    chooser->ShowModal();
    // A logout while the chooser was open has deleted this form, so it is not shown again.
    if (vb::Ending())
        return false;
    Show();
    return L().RangeChoice >= 1;
}

// ---- teacher menu ---------------------------------------------------------------------------

void Hauptform::M_Hilfe_Paket_Click() { vb::ShowHelp(L().HelpFile, 99); }

void Hauptform::M_Info_Click() { Proginfo(); }

void Hauptform::Proginfo()
{
    const VersionInfo v = Version();
    // Version() gives 2, 11, 70, shown as "2.11.0070".
    vb::MsgBox(QStringLiteral("KQ Wortgarten Version ") + VersionText(v.Major, v.Minor, v.Revision) +
                   QStringLiteral("\r\n") + v.LegalCopyright,
               vb::vbOKOnly | vb::vbInformation, QStringLiteral("Info über ") + v.ProductName);
}

void Hauptform::M_ProtokolleAnzeigen_Click() { (new Man_Protokolle)->ShowModal(); }

void Hauptform::M_Namen_Click()
{
    (new Man_NamenAnzeigen)->ShowModal();
    if (vb::Ending())
        return;
    // The current pupil's name was deleted: rather than start programs with an empty name
    // under an old greeting, the pupil is asked again.
    if (L().OptProtSave != 0 && L().SchuelerName.isEmpty())
        CB_Name_Click();
}

void Hauptform::WErstellen_Click(int)
{
    try {
        // No arguments, not even the names-mode ones the exercise programs get.
        startTarget(QStringLiteral("Wörter\\Reihenwerk.exe"), {});
    } catch (const vb::VbError&) {
        // An installation without the word box: the launcher stays usable.
        reportNotFound();
    }
}

void Hauptform::M_Optionen_Click()
{
    Hide();
    // The main form is hidden and its name is recorded as the dialog's caller before the dialog
    // shows.
    L().OptionenAufrufer = Name();
    (new Form2)->Show();
}

}  // namespace launcher
