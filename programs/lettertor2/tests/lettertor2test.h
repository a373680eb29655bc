#pragma once
// The fixture of Lettertor2's form and worksheet tests: a program folder with the staged
// pictures, a start with options and a command line, and the task read from the screen as a
// child sees it: the word picture, the six cards and the row that spells the word's beginning.
#include "form1.h"
#include "readingglobal.h"
#include "readingprogramtest.h"
#include "ruvorglobal.h"
#include "tasks.h"

#include <QFileInfo>
#include <QImage>

#include <array>

namespace lettertor2test {

using frame::G;
using frame::RG;
using lettertor2::Form1;

// The letter cards of the stage, by stem.
inline const QStringList kCardStems = {"Aa", "Ea", "Fa", "Ia", "La", "Ma", "Oa", "Pa", "Sa", "Scha", "Ua"};

// A picture as it is compared: the same pixels whatever format it was loaded in.
inline QImage pixels(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

// The card a button holds, at the card's own size.
inline QPixmap cardOn(const vb::CommandButton* b) { return b->icon().pixmap(QSize(500, 500)); }

class Lettertor2Test : public frametest::ReadingProgramTest {
protected:
    void SetUp() override { SetUpProgram(QStringLiteral("KQ Lettertor 2"), QStringLiteral(STAGE_LESE)); }

    static frame::ReadingOptions options(int protSave = 0, int proto = 0, int farbtiefe = 2)
    {
        return {.OptFarbtiefe = farbtiefe, .OptProto = proto, .OptProtSave = protSave};
    }

    Form1* start(const QString& command, const frame::ReadingOptions& o = options())
    {
        return StartWithOptionFile<Form1>(frame::ReadingOptionBytes(o), command);
    }

    // ---- the task as a child sees it ----------------------------------------------------

    // The file of the program folder that holds these pixels, among the candidates; "".
    QString fileShowing(const QPixmap& shown, const QStringList& candidates) const
    {
        const QImage image = pixels(shown);
        for (const QString& name : candidates)
            if (pixels(QPixmap(programDir + QLatin1Char('/') + name)) == image)
                return name;
        return {};
    }

    QString cardFile(const QPixmap& shown, const QString& endung) const
    {
        QStringList files;
        for (const QString& stem : kCardStems)
            files << stem + endung;
        return fileShowing(shown, files);
    }

    struct Scene {
        int word = 0;                 // 1..19: the word picture shown
        std::array<QString, 7> card;  // card file on Bild1..Bild6
        int rightRow = 0;             // the row whose two cards begin the word
        int rightRows = 0;            // how many rows do
    };

    // A row begins the word when its cards' letters ("Sch" + "a" is "Sch") spell its start.
    static bool spellsBeginning(const QString& word, const QString& first, const QString& second)
    {
        const auto letters = [](const QString& file) { return file.section('.', 0, 0).chopped(1).toUpper(); };
        return word.toUpper().startsWith(letters(first) + letters(second));
    }

    Scene readScene(Form1* f) const
    {
        Scene s;
        QStringList pictures;
        for (int n = 1; n <= lettertor2::Words; ++n)
            pictures << lettertor2::WordPicture(n);
        s.word = pictures.indexOf(fileShowing(f->Anzeige->Picture(), pictures)) + 1;
        for (int n = 1; n <= 6; ++n)
            s.card[n] = cardFile(cardOn(f->Karte(n)), G().BildEndung);
        for (int row = 1; row <= 3; ++row) {
            if (s.word > 0 && spellsBeginning(lettertor2::Word(s.word), s.card[2 * row - 1], s.card[2 * row])) {
                s.rightRow = row;
                ++s.rightRows;
            }
        }
        return s;
    }

    // A card of the right row or of a wrong one clicked, as a child would.
    void answerRight(Form1* f, bool initialCard = false)
    {
        ClickOn(f->Karte(2 * readScene(f).rightRow - (initialCard ? 1 : 0)));
    }
    void answerWrong(Form1* f)
    {
        const int row = readScene(f).rightRow % 3 + 1;
        ClickOn(f->Karte(2 * row));
    }

    // The teacher picks a word until the draw of the right row gives `row`.
    void chooseWithRightRow(Form1* f, int word, int row)
    {
        chooseItemUntil(f->Wortauswahl[word], [f, row] { return f->RichtigeReihe == row; }, QStringLiteral("row %1").arg(row));
    }
};

}  // namespace lettertor2test
