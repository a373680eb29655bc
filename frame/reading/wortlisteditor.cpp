/*
 * Builds the "Form3" word-list editor in twips and runs its buttons against one WordListFile held
 * in Edit access. Form_Load opens the list and sets SatzNummer, the next record to write: record 1
 * for a new list, or the record after the last whole word when appending. OK turns the four boxes
 * into sound codes, rejects an invalid sound or a full list, writes the word and moves SatzNummer
 * on by one word. Zurück closes the list, or all files, and unloads the form. Hilfe switches
 * between the two window heights to show or hide the help frame.
 */
#include "wortlisteditor.h"

#include "app.h"

namespace frame {

namespace {

constexpr int ClientWidth = 5430;
// Index 0 is unused so the boxes can be numbered 1..4; their left edges are 1320 twips apart.
constexpr int TextLeft[5] = {0, 120, 1440, 2760, 4080};

const QString kEmptyMark = QStringLiteral("\".\"");

QString invalidSoundMessage()
{
    return QStringLiteral("Sie haben einen ungültigen Laut in ihrem Wort verwendet. (Siehe Hilfe)");
}

}  // namespace

WordListEditor::WordListEditor(QString listPath, int listenModus, bool closeAllOnBack)
    : vb::Form(QStringLiteral("Form3")), listPath_(std::move(listPath)),
      listenModus_(listenModus), closeAllOnBack_(closeAllOnBack)
{
    SetCaption(QStringLiteral("Wortliste"));
    SetBorder(vb::Border::FixedSingle);
    SetOuterSize(ClientWidth, HeightShort);
    QWidget* c = Client();

    Bezeichnung1 = new vb::Label(c, QStringLiteral("Wort:"));
    vb::PlaceTwips(Bezeichnung1, 120, 120, 1695, 495);
    Bezeichnung1->setFont(vb::ArialFont(24, true));
    Bezeichnung1->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0)"));

    Bezeichnung2 = new vb::Label(
        c, QStringLiteral("Hinweis: Wenn das Wort nur aus 1, 2 oder 3 Lauten bestehen soll, in die "
                          "leeren Kästchen bitte %1 eintragen.")
               .arg(kEmptyMark));
    vb::PlaceTwips(Bezeichnung2, 2040, 120, 3255, 615);
    Bezeichnung2->setFont(vb::ArialFont(8.25, true));

    Bezeichnung3 = new vb::Label(c, QStringLiteral("Hilfe bitte unbedingt lesen!"));
    vb::PlaceTwips(Bezeichnung3, 120, 840, 5175, 375);
    Bezeichnung3->setFont(vb::ArialFont(12, true));
    Bezeichnung3->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128)"));

    for (int p = 1; p <= 4; ++p) {
        Text[p] = new vb::TextBox(c);
        vb::PlaceTwips(Text[p], TextLeft[p], 1320, 1215, 735);
        // Three characters are enough for "Sch", the longest sound the format accepts.
        Text[p]->setMaxLength(3);
        Text[p]->setFont(vb::ArialFont(24, true));
    }

    Befehl3 = new vb::CommandButton(c, QStringLiteral("Hilfe"));
    vb::PlaceTwips(Befehl3, 120, 2160, 975, 615);
    Befehl3->Click = [this] { Befehl3_Click(); };

    Befehl2 = new vb::CommandButton(c, QStringLiteral("Zurück"));
    vb::PlaceTwips(Befehl2, 1200, 2160, 1815, 615);
    Befehl2->setToolTip(QStringLiteral("Schließt das Fenster"));
    Befehl2->Click = [this] { Befehl2_Click(); };
    // Escape acts like "Zurück".
    SetCancelButton(Befehl2);

    Befehl1 = new vb::CommandButton(c, QStringLiteral("OK"));
    vb::PlaceTwips(Befehl1, 3120, 2160, 2175, 615);
    Befehl1->setToolTip(QStringLiteral("Speichert das gerade angegebene Wort"));
    Befehl1->Click = [this] { Befehl1_Click(); };
    // Enter acts like "OK", so a teacher can type a word and press Enter.
    SetDefaultButton(Befehl1);

    Rahmen1 = new vb::Frame(c, QStringLiteral("Hilfe zur Wörtereingabe:"));
    vb::PlaceTwips(Rahmen1, 120, 3120, 5175, 3135);
    Rahmen1->setFont(vb::ArialFont(9.75, true));
    Bezeichnung4 = new vb::Label(
        Rahmen1,
        QStringLiteral(
            "Die Wörter dürfen maximal 4 Laute lang sein, wobei in jedes weiße Kästchen oben ein "
            "Laut eingetragen wird. Wenn die Wörter kürzer sind muss in die leeren Kästchen ein "
            "%1 eingetragen werden. Da sich einige Laute nur schwer voneinander unterscheiden "
            "lassen, enthält das Programm nur solche, die eindeutig zu unterscheiden sind. Dies "
            "sind im einzelnen: A, E, F, I, L, M, O, P, S, SCH, U. Deshalb lassen sich nur Wörter "
            "mit diesen Lauten bilden; andere werden ignoriert.")
            .arg(kEmptyMark));
    vb::PlaceTwips(Bezeichnung4, 120, 240, 4935, 2775);
    Bezeichnung4->setFont(vb::ArialFont(9.75, true));
    // The help frame starts hidden and lies below the short window; Befehl3 shows it by making the
    // window taller.
    Rahmen1->hide();
}

void WordListEditor::Form_Load()
{
    SetHeight(HeightShort);
    CentreOnScreen();
    // The record is reset on every load, so a new list is written from record 1.
    SatzNummer = 1;
    // If the list stays held, the boxes, Hilfe and OK are disabled, while Zurück still works.
    if (!list_.Open(listPath_, WordListFile::Access::Edit)) {
        if (vb::Ending())
            return;
        vb::MsgBox(WordListEditLockedMessage());
        if (vb::Ending())
            return;
        for (int p = 1; p <= 4; ++p)
            Text[p]->setEnabled(false);
        Befehl3->setEnabled(false);
        Befehl1->setEnabled(false);
        return;
    }
    // A new list starts at its first record; words are appended behind the last whole one.
    if (listenModus_ == Append)
        SatzNummer = list_.Count() * RecordsPerWord + 1;
}

void WordListEditor::Form_Unload()
{
    // Every way out closes the list, so the exercises of this program can open it again.
    list_.Close();
}

void WordListEditor::Befehl1_Click()
{
    // Nothing happens while no list is open or while the first box is empty.
    if (!list_.IsOpen() || Text[1]->text().isEmpty())
        return;
    Word word;
    bool valid = true;
    // All four positions are checked before anything is written. A "." in box 1 is invalid because
    // the empty mark counts only at positions 2..4.
    for (int p = 1; p <= 4; ++p) {
        const QString typed = Text[p]->text();
        word[p - 1] = {StoredSoundText(typed), SoundCodeOf(typed, p)};
        valid = valid && word[p - 1].code != SoundInvalid;
    }
    if (!valid) {
        vb::MsgBox(invalidSoundMessage());
        return;
    }
    // The word number comes from the record: SatzNummer 25 gives (25 - 1) / 8 + 1 = 4.
    const int k = (SatzNummer - 1) / RecordsPerWord + 1;
    if (k > MaxWordListWords) {
        vb::MsgBox(WordListFullMessage());
        return;
    }
    list_.Write(k, word);
    // The next OK writes the following word, and the cleared boxes with focus in box 1 are ready
    // for it.
    SatzNummer += RecordsPerWord;
    for (int p = 1; p <= 4; ++p)
        Text[p]->clear();
    Text[1]->setFocus();
}

void WordListEditor::Befehl2_Click()
{
    if (closeAllOnBack_)
        vb::CloseAllFiles();
    else
        list_.Close();
    Unload(vb::FormCode);
}

void WordListEditor::Befehl3_Click()
{
    // The window is whole pixels high: 3400 twips read back as 3390.
    const bool opening = Height() < (HeightShort + HeightLong) / 2;
    SetHeight(opening ? HeightLong : HeightShort);
    Rahmen1->setVisible(opening);
    CentreOnScreen();
}

}  // namespace frame
