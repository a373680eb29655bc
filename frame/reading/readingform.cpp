/*
 * Holds the reading family's config, the ReadingForm start-up, the draw, the item menu, worksheet
 * printing and the reading unload. Form_Load runs ReadingStartupBegin, the fixed-mode step and
 * StartupProtocol in that order, and stops when a step reports the program ended. It then starts a
 * new draw cycle and the first task. The draw's history lives in RG(): a used-items file made in
 * ReadingStartupBegin and deleted in Form_Unload. NextItem takes the teacher's menu choice in
 * RG().WortWahl ahead of the draw.
 */
#include "readingform.h"

#include "app.h"
#include "printer.h"
#include "protokoll.h"
#include "readingdialogs.h"
#include "ruvorglobal.h"
#include "tempfile.h"
#include "vbfiles.h"

namespace frame {

FamilyConfig ReadingFamily()
{
    return {QStringLiteral("Wortgarten"), QStringLiteral("leitstand_l"), QStringLiteral("1"),
            QStringLiteral("LeseHilfe")};
}

ReadingConfig::ReadingConfig()
{
    family = ReadingFamily();
    pictureSetLow = QStringLiteral(".bml");
    pictureSetHigh = QStringLiteral(".hbm");
    selectionMenu = QStringLiteral("Auswahl einzelner Wörter");
}

ReadingForm::ReadingForm(ReadingConfig config) : MathForm(config), reading_(std::move(config))
{
    Hallo = bsdfuio;
}

vb::Form* ReadingForm::MakeHintergrund() { return new ReadingHintergrund(this); }

void ReadingForm::Form_Load()
{
    if (!ReadingStartupBegin())
        return;
    ReadingStartupFixedMode();
    if (!StartupProtocol())
        return;
    ZufallReset();
    NewTask();
}

bool ReadingStartupSteps(vb::Form& form, const ProgramConfig& config,
                         const std::function<vb::Form*()>& makeBackground)
{
    // When the option file gives no values, nothing goes into the globals and the start-up stops.
    const auto values = ReadFamilyOptions(config.family, ReadingOptionDefaults());
    if (!values)
        return false;
    auto& g = G();
    auto& rg = RG();
    const ReadingOptions o = ToReadingOptions(*values);
    g.OptFarbtiefe = o.OptFarbtiefe;
    rg.OptSprache = o.OptSprache;
    g.OptHGrund = o.OptHGrund;
    g.OptTVis = o.OptTVis;
    g.OptVollbild = o.OptVollbild;
    rg.OptNurGross = o.OptNurGross;
    g.OptProto = o.OptProto;
    g.OptFehlerWeiter = o.OptFehlerWeiter;
    g.OptProtSave = o.OptProtSave;
    // Reading programs follow the background alone: never topmost, "_Top" help only with
    // the background over the task bar.
    g.OptHGrund2 = g.OptHGrund;
    return ApplyWindowRules(form, config, makeBackground);
}

void Endee_Click(vb::Form& form)
{
    // Only a MathForm has a protocol to end; other forms go straight on to closing their files.
    if (auto* main = qobject_cast<MathForm*>(&form))
        main->EndProtocol();
    vb::CloseAllFiles();
    form.Unload(vb::FormCode);
    vb::End();
}

bool ReadingForm::ReadingStartupBegin()
{
    // The window keeps one height per menu state; the design client area fits in either.
    if (reading_.heightHidden > 0)
        SetHeight(reading_.heightHidden);
    if (!StartupInstance())
        return false;
    if (!ReadingStartupSteps(*this, Config(), [this] { return MakeHintergrund(); }))
        return false;
    auto& rg = RG();
    // Any earlier item choice is cleared, so the first task is drawn.
    rg.WortWahl = 0;
    if (Sprache)
        Sprache->setVisible(rg.OptSprache != 0);
    // Each start makes its own used-items file. Memory is emptied because it holds the history
    // whenever no file could be made.
    rg.ZufallDatei = vb::MakeTempFile();
    rg.ZufallSpeicher.clear();
    ProgramStartupSteps();
    return true;
}

namespace {

// The two characters before the mode letter: blanks, a sign, then digits only; no digit
// gives 0. Unlike the math programs' reading, ".9" is no number here.
int allowedErrors(const QString& command)
{
    // Takes the two characters before the last one. "12F" gives 12, " 3F" gives 3, "-2F" gives -2,
    // and "x7F" gives 0 because the scan stops at x.
    const QString text = command.left(command.size() - 1).right(2);
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    int value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = value * 10 + (text[i].unicode() - u'0');
    return negative ? -value : value;
}

}  // namespace

void ReadingForm::ReadingStartupFixedMode(const std::function<void(QChar)>& onLetter)
{
    StartupFixedMode([this, &onLetter](QChar letter) {
        if (Auswahl)
            Auswahl->SetEnabled(false);
        if (onLetter)
            onLetter(letter);
    });
    if (G().FixedMode)
        G().ErlaubteFehler = allowedErrors(vb::Command());
}

void ReadingForm::ZufallReset() { frame::ZufallReset(reading_.itemCount); }

int ReadingForm::ZufallNummer()
{
    ZufallWert = frame::ZufallNummer();
    return ZufallWert;
}

int ReadingForm::NextItem()
{
    auto& rg = RG();
    // The choice is cleared before it is used, so it serves one task and the next task is drawn
    // again.
    const int chosen = rg.WortWahl;
    rg.WortWahl = 0;
    return chosen != 0 ? chosen : ZufallNummer();
}

void ReadingForm::Wortauswahl_Click(int index)
{
    RG().WortWahl = index;
    NewTask();
}

void ReadingForm::AddItemMenu(vb::Menu** items, int count, const std::function<QString(int)>& caption)
{
    for (int i = 1; i <= count; ++i) {
        items[i] = Auswahl->AddItem(QStringLiteral("Wortauswahl"), caption(i));
        items[i]->Click = [this, i] { Wortauswahl_Click(i); };
    }
}

ReadingForm::TaskRecord ReadingForm::SaveTaskRecord()
{
    // The draw is saved with the rest, because the run calls NewTask for every item and so moves
    // the draw on.
    return {G().AufgabeFalsch, AnsweredRight(), Proto().Aufgabe, Proto().NeueAufgabe, SaveDraw()};
}

void ReadingForm::RestoreTaskRecord(const TaskRecord& record)
{
    G().AufgabeFalsch = record.aufgabeFalsch;
    SetAnsweredRight(record.answeredRight);
    Proto().Aufgabe = record.aufgabe;
    Proto().NeueAufgabe = record.neueAufgabe;
    RestoreDraw(record.draw);
}

void ReadingForm::PrintAllItems(int perPage, const std::function<void(int slot)>& draw)
{
    ZufallReset();
    const int anzahl = RG().ZufallAnzahl;
    int slot = 1;
    for (int i = 1; i <= anzahl; ++i) {
        NewTask();
        draw(slot);
        // With perPage 4 and 10 items, the slots go 1–4, 1–4, 1–2. New pages follow items 4 and 8,
        // and none follows item 10.
        if (slot < perPage) {
            ++slot;
        } else {
            slot = 1;
            if (i < anzahl)
                vb::Printer().NewPage();
        }
    }
}

void ReadingForm::Form_KeyDown(int keyCode, int)
{
    if (keyCode == vb::KeyF6) {
        // F6 toggles the teacher menu and the item menu together, then sets the height for the new
        // state; a height of 0 leaves the size alone.
        const bool show = !dasmenu->Visible();
        dasmenu->SetVisible(show);
        if (Auswahl)
            Auswahl->SetVisible(show);
        const int height = show ? reading_.heightShown : reading_.heightHidden;
        if (height > 0)
            SetHeight(height);
    }
    // Runs for every key, so WFehler is shown exactly while the teacher menu is.
    WFehler->SetVisible(dasmenu->Visible());
}

void ReadingForm::Form_Unload()
{
    // The used-items file goes even when the return to a launcher fails.
    try {
        MathForm::Form_Unload();
    } catch (...) {
        // The file is deleted on both paths, and the exception is rethrown so the caller still
        // sees it.
        DeleteFileIfExists(RG().ZufallDatei);
        throw;
    }
    DeleteFileIfExists(RG().ZufallDatei);
}

}  // namespace frame
