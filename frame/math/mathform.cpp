#include "mathform.h"

#include "app.h"
#include "cmdline.h"
#include "hintergrund.h"
#include "options.h"
#include "picture.h"
#include "protokoll.h"
#include "ruvorglobal.h"
#include "vberror.h"
#include "vbfiles.h"

#include <QDir>
#include <QFontMetrics>

namespace frame {

namespace {

const QString NeuesPicture = QStringLiteral("Neues.png");

}  // namespace

QString PictureFile(const QString& stem)
{
    // Some programs keep the extension with its dot (".nzh").
    const QString& ending = G().BildEndung;
    return ending.startsWith(QLatin1Char('.')) ? stem + ending : stem + QLatin1Char('.') + ending;
}

QStringList FramePictures(const FamilyConfig& family)
{
    return QStringList{FamilyPicture(family), EndePicture, NeuesPicture} + ProtokollPictures();
}

MathForm::MathForm(ProgramConfig config)
    : vb::Form(QStringLiteral("Form1")), config_(std::move(config))
{
    // The start-up checks the frame's pictures with the program's.
    config_.pictures = [own = config_.pictures, family = config_.family] {
        return FramePictures(family) + (own ? own() : QStringList());
    };
    G().MainForm = this;
    SetCaption(config_.caption);
    SetBorder(vb::Border::FixedSingle);
    SetMinButton(false);
    KeyPreview = true;
    SetIcon(FramePicture(FamilyPicture(config_.family)));

    QWidget* c = Client();
    EndeKnopf = new vb::CommandButton(c);
    vb::PlaceTwips(EndeKnopf, 7800, 4560, 1575, 615);
    EndeKnopf->SetPicture(FramePicture(EndePicture));
    EndeKnopf->setToolTip(QStringLiteral("Ende"));
    EndeKnopf->Click = [this] { EndeKnopf_Click(); };

    Neues = new vb::CommandButton(c);
    vb::PlaceTwips(Neues, 7800, 5280, 1575, 855);
    Neues->SetPicture(FramePicture(NeuesPicture));
    Neues->setToolTip(QStringLiteral("Neue Aufgabe"));
    Neues->Click = [this] { Neues_Click(); };

    Richtig = new vb::PictureBox(c);
    Richtig->hide();

    dasmenu = AddMenu(QStringLiteral("dasmenu"), QStringLiteral("Lehrermenü"));
    Hilfe = dasmenu->AddItem(QStringLiteral("Hilfe"), QStringLiteral("Hilfe"));
    Hilfe->SetShortcut(QKeySequence(Qt::Key_F1));
    bsdfuio = dasmenu->AddSeparator(QStringLiteral("bsdfuio"));
    Drucken = dasmenu->AddItem(QStringLiteral("Drucken"), QStringLiteral("Drucken"));
    M_Leer = dasmenu->AddSeparator(QStringLiteral("M_Leer"));
    M_Ende = dasmenu->AddItem(QStringLiteral("M_Ende"), QStringLiteral("Ende"));
    if (!config_.selectionMenu.isEmpty()) {
        Auswahl = AddMenu(QStringLiteral("Auswahl"), config_.selectionMenu);
        Auswahl->SetVisible(false);
    }
    WFehler = AddMenu(QStringLiteral("WFehler"), QStringLiteral("Weiter trotz Fehler"), true);
    M_Leer->SetVisible(false);
    M_Ende->SetVisible(false);
    if (!config_.printMenu) {
        bsdfuio->SetVisible(false);
        Drucken->SetVisible(false);
    }
    dasmenu->SetVisible(false);
    WFehler->SetVisible(false);
    Hilfe->Click = [this] { Hilfe_Click(); };
    Drucken->Click = [this] { Drucken_Click(); };
    M_Ende->Click = [this] { M_Ende_Click(); };
    WFehler->Click = [this] { WFehler_Click(); };
}

MathForm::~MathForm() = default;

const QPixmap& MathForm::Pic(const QString& stem)
{
    return PicFile(PictureFile(stem));
}

const QPixmap& MathForm::PicFile(const QString& name)
{
    auto it = pictures_.find(name);
    if (it == pictures_.end())
        it = pictures_.insert(name, vb::LoadNamedPicture(name));
    return *it;
}

void MathForm::BeginAnswer()
{
    G().AufgabeFalsch = 0;
    answeredRight_ = false;
}

bool MathForm::CountAnswer(bool right)
{
    if (right)
        answeredRight_ = true;
    else if (!answeredRight_)
        G().AufgabeFalsch = -1;
    Proto().Richtig = right ? -1 : 0;
    Proto().Count();
    return !vb::Ending();
}

bool MathForm::ShowJudgement(Judgement judgement, QWidget* wrongMark)
{
    const bool right = judgement == Judgement::Right;
    const bool wrong = judgement == Judgement::Wrong;
    Richtig->setVisible(right);
    wrongMark->setVisible(wrong);
    return !(right || wrong) || CountAnswer(right);
}

ProtokollClass& MathForm::Proto()
{
    if (!proto_)
        proto_ = std::make_unique<ProtokollClass>();
    return *proto_;
}

QString MathForm::OptionFile() const
{
    return G().FamilyFolder + QStringLiteral("/options.ini");
}

// ---- next task, continue despite error, teacher end ----------------------------------

void MathForm::Neues_Click()
{
    if (BeforeFirstTask()) {
        NewTask();
        return;
    }
    auto& g = G();
    const bool solved = !Richtig->isHidden();
    if (!solved && (g.FixedMode || g.OptFehlerWeiter != -1))
        return;
    // Skipped unsolved: judged as a wrong answer, so a task answered right first stays right
    // at the first try, as "Weiter trotz Fehler" judges it.
    if (!solved && !CountAnswer(false))
        return;
    if (g.AufgabeFalsch)
        ++g.FehlerZahl;
    ++g.AufgabenZahl;
    if (g.AufgabenZahl >= 10 && (g.OptProto == -1 || g.FixedMode)) {
        auto* form = new Protokoll;
        form->Load();
        if (vb::Ending())
            return;
        // Ten discs of each colour: the block's counts never go beyond them.
        form->GesamteA = 10;
        form->FalscheA = std::clamp(g.FehlerZahl, 0, 10);
        form->RichtigeA = 10 - form->FalscheA;
        form->ProtokollInit();
        if (g.FixedMode)
            form->Weiter->hide();
        form->ShowModal();
        if (vb::Ending())
            return;
    }
    NewTask();
}

void MathForm::WFehler_Click()
{
    // No task yet: nothing to count wrong, no protocol line for a task that doesn't exist.
    if (BeforeFirstTask()) {
        Neues_Click();
        return;
    }
    // An unsolved task is counted wrong, unless it was answered right first: the block then
    // agrees with the pupil protocol, which has the right answer.
    if (Richtig->isHidden() && !CountAnswer(false))
        return;
    Richtig->show();
    Neues_Click();
}

void MathForm::M_Ende_Click()
{
    Protokoll::ProtokollExit();
    EndeKnopf_Click();
}

// ---- teacher menu, help, exit, close guard, unload --------------------------------------

void MathForm::Form_KeyDown(int keyCode, int)
{
    if (keyCode != vb::KeyF6)
        return;
    if (dasmenu->Visible()) {
        SetHeight(Height() - config_.heightStep);
        dasmenu->SetVisible(false);
        WFehler->SetVisible(false);
    } else {
        SetHeight(Height() + config_.heightStep);
        dasmenu->SetVisible(true);
        WFehler->SetVisible(config_.continueMenu);
    }
}

void MathForm::Hilfe_Click()
{
    vb::ShowHelp(G().HelpFile, config_.helpId);
}

void MathForm::EndeKnopf_Click()
{
    Unload(vb::FormCode);
    vb::End();
}

void MathForm::Form_QueryUnload(int& cancel, int unloadMode)
{
    if (unloadMode != vb::FormCode && G().FixedMode == -1)
        cancel = -1;
}

void MathForm::Form_Unload()
{
    ReleaseCursor();
    EndProtocol();
    const auto& g = G();
    // A second instance only hands over to the first; it starts no launcher.
    if (!secondInstance_)
        ReturnToLauncher(config_.family);
    UnloadBackground(*this, QStringLiteral("Hintergrund"), g.Form1Owner);
    ReleaseInstance();
    vb::End();
}

// ---- start-up ---------------------------------------------------------------------------

bool MathForm::StartupBegin()
{
    if (!StartupInstance())
        return false;
    const auto values = StartupOptionFile(MathOptionDefaults());
    if (!values)
        return false;
    auto& g = G();
    const MathOptions o = ToMathOptions(*values);
    g.OptFarbtiefe = o.OptFarbtiefe;
    g.OptHGrund = o.OptHGrund;
    g.OptHGrund2 = o.OptHGrund2;
    g.OptTVis = o.OptTVis;
    g.OptVollbild = o.OptVollbild;
    g.OptProto = o.OptProto;
    g.OptFehlerWeiter = o.OptFehlerWeiter;
    g.OptProtSave = o.OptProtSave;
    return StartupWindow();
}

bool MathForm::StartupInstance()
{
    CentreOnScreen();
    if (!ClaimFirstInstance(*this)) {
        secondInstance_ = true;
        Unload(vb::FormCode);
        vb::End();
        return false;
    }
    return true;
}

std::optional<std::vector<int>> MathForm::StartupOptionFile(const std::vector<int>& defaults)
{
    return ReadFamilyOptions(config_.family, defaults);
}

vb::Form* MathForm::MakeHintergrund()
{
    return new Hintergrund(OptionFile(), this);
}

bool MathForm::StartupWindow()
{
    return ApplyWindowRules(*this, config_, [this] { return MakeHintergrund(); });
}

void MathForm::StartupFixedMode(const std::function<void(QChar)>& onLetter)
{
    auto& g = G();
    const QChar letter = FixedModeLetter(vb::Command(), config_.fixedLetters);
    if (letter.isNull()) {
        g.FixedMode = 0;
        return;
    }
    g.FixedMode = -1;
    if (onLetter)
        onLetter(letter);
    g.ErlaubteFehler = AllowedErrors(vb::Command());
    EndeKnopf->hide();
    M_Leer->SetVisible(true);
    M_Ende->SetVisible(true);
}

bool MathForm::StartupProtocol()
{
    auto& g = G();
    // A box earlier in the start-up may have ended the program.
    if (g.OptProtSave == 0) {
        g.SchuelerName.clear();
        return !vb::Ending();
    }
    const Pupil pupil = PupilOf(vb::Command());
    g.SchuelerName.clear();
    if (!pupil.Given()) {
        g.OptProtSave = 0;   // no pupil given: the protocol is off without a word
        return !vb::Ending();
    }
    // A folder or file that can't be used turns the protocol off, not the program.
    if (pupil.Usable()) {
        try {
            Proto().SetPath(pupil.root);
            Proto().UserName = pupil.name;
            Proto().NameChange();
            Proto().Programm = config_.protocolTitle;
            g.SchuelerName = pupil.name;
            // The file's retries pause, and a logout may come in a pause.
            return !vb::Ending();
        } catch (const vb::VbError&) {
            proto_.reset();
        }
    }
    g.OptProtSave = 0;
    vb::MsgBox(ProtocolOffMessage(pupil.ProtocolFile()));
    // A logout while the box was open has ended the program.
    return !vb::Ending();
}

void SetCaptionOnPicture(vb::CommandButton& button, const QString& text, const QFont& font)
{
    // The picture's own size: the icon keeps the whole picture whatever size it was shown at.
    const QSize own = button.icon().actualSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    const auto room = [&button] { return QSize(button.width() - 12, button.CaptionRect().top() - 4); };
    const auto fits = [&] {
        return QFontMetrics(button.font()).horizontalAdvance(text) <= button.width() - 10 &&
               2 * room().height() >= button.height();
    };
    button.SetCaption(text);
    button.setFont(font);
    for (QFont smaller = font; !text.isEmpty() && !fits() && smaller.pointSizeF() > 6;) {
        smaller.setPointSizeF(smaller.pointSizeF() - 0.75);
        button.setFont(smaller);
    }
    if (own.isEmpty())
        return;
    const QSize shown = own.scaled(room().expandedTo({1, 1}), Qt::KeepAspectRatio).boundedTo(own);
    button.setIconSize(text.isEmpty() ? own : shown);
}

}  // namespace frame
