#pragma once
// The fixture of Klangkarten's form and print tests: a program folder from the stage, options
// and a command line, and the task read from the screen as a child sees it.
#include "form1.h"
#include "protokoll.h"
#include "readingglobal.h"
#include "readingprogramtest.h"
#include "ruvorglobal.h"
#include "vbfiles.h"

#include <QImage>

namespace klangkartentest {

using namespace klangkarten;
using frame::G;
using frame::RG;

// Sound codes as their files are named on disk.
inline const QStringList kSoundFiles = {"a", "e", "f", "i", "l", "m", "o", "p", "s", "sch", "u", "blank"};

class KlangkartenTest : public frametest::ReadingProgramTest {
protected:
    void SetUp() override { SetUpProgram(QStringLiteral("KQ Klangkarten lesen"), QStringLiteral(STAGE_LESE)); }

    static frame::ReadingOptions options(int protSave = 0, int proto = 0)
    {
        return {.OptFarbtiefe = 2, .OptProto = proto, .OptProtSave = protSave};
    }

    Form1* start(const QString& command, const frame::ReadingOptions& o = options())
    {
        return StartWithOptionFile<Form1>(frame::ReadingOptionBytes(o), command);
    }

    // ---- the task as a child sees it ----------------------------------------------------

    static QImage pixels(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

    // The stem of the file of `names` (with the picture set's extension) that `shown` is.
    QString stemShowing(const QPixmap& shown, const QStringList& names) const
    {
        const QImage image = pixels(shown);
        for (const QString& name : names)
            if (pixels(QPixmap(programDir + '/' + name + G().BildEndung)) == image)
                return name;
        return {};
    }

    static QStringList wordPictureStems()
    {
        QStringList stems;
        for (int w = 1; w <= Words; ++w)
            stems << WordPictureStem(w);
        return stems;
    }

    struct Scene {
        QStringList sounds;            // sound files shown, left to right
        QStringList buttons;           // word pictures on Bild5..Bild7
        int word = 0;                  // the word the sounds spell
        int rightButton = 0;           // the button showing that word's picture
    };

    Scene readScene(Form1* f) const
    {
        Scene s;
        for (int p = 1; p <= Sounds; ++p)
            s.sounds << stemShowing(f->Laut(p)->Picture(), kSoundFiles);
        for (int w = 1; w <= Words; ++w) {
            QStringList spelled;
            for (const QString& stem : SoundStems(w))
                spelled << stem.toLower();
            if (spelled == s.sounds)
                s.word = w;
        }
        for (int k = 1; k <= 3; ++k) {
            vb::CommandButton* b = f->Taste(k);
            s.buttons << stemShowing(b->icon().pixmap(b->iconSize()), wordPictureStems());
            if (s.word && s.buttons.last() == WordPictureStem(s.word)) {
                EXPECT_EQ(s.rightButton, 0) << "two buttons show the word";
                s.rightButton = k;
            }
        }
        return s;
    }

    void answerRight(Form1* f) { ClickOn(f->Taste(readScene(f).rightButton)); }
    void answerWrong(Form1* f) { ClickOn(f->Taste(readScene(f).rightButton % 3 + 1)); }
};

}  // namespace klangkartentest
