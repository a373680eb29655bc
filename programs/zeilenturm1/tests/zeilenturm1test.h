#pragma once
// The Zeilenturm1 fixture: the staged program folder, an empty data folder, the command line
// and option file of a start, word lists written as a teacher would type them, and the
// pictures on the screen read back as a child sees them.
#include "bildwort.h"
#include "form1.h"
#include "readingglobal.h"
#include "readingprogramtest.h"
#include "ruvorglobal.h"
#include "tasks.h"
#include "vbfiles.h"
#include "wortbild.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace zeilenturm1test {

using namespace zeilenturm1;

// A word as typed into the editor's four boxes, blank between them: "Sch a f .".
inline frame::Word Typed(const QString& typed)
{
    const QStringList sounds = typed.split(u' ');
    frame::Word w;
    for (int p = 0; p < 4; ++p)
        w[p] = {frame::StoredSoundText(sounds.value(p)), frame::SoundCodeOf(sounds.value(p), p + 1)};
    return w;
}

inline QByteArray ListBytes(const QStringList& words)
{
    QByteArray bytes;
    for (const QString& w : words)
        bytes += frame::WordRecords(Typed(w));
    return bytes;
}

// A picture as it is compared: the same pixels whatever format it was loaded in.
inline QImage Pixels(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

inline QPixmap ButtonPicture(const QPushButton* b) { return b->icon().pixmap(b->iconSize()); }

class Zeilenturm1Test : public frametest::ReadingProgramTest {
protected:
    void SetUp() override
    {
        SetUpProgram(QStringLiteral("KQ Zeilenturm 1"), QStringLiteral(STAGE_LESE));
        workingList = familyFolder + QStringLiteral("/wortlst.kq1");
    }

    void ResetProgramGlobals() override
    {
        ReadingProgramTest::ResetProgramGlobals();
        ResetState();
    }

    static frame::ReadingOptions Options(int nurGross = 0, int protSave = 0)
    {
        return {.OptFarbtiefe = 2, .OptNurGross = nurGross, .OptProtSave = protSave};
    }

    // Starts the program as its main does; nullptr when the chooser is gone after the start
    // (a supervised block, a second instance).
    Form1* Start(const QString& command, const frame::ReadingOptions& o = Options())
    {
        Form1* f = StartWithOptionFile<Form1>(frame::ReadingOptionBytes(o), command);
        return f && f->IsLoaded() ? f : nullptr;
    }

    // The loaded form of a kind, or nullptr.
    template <class F>
    static F* Shown()
    {
        for (vb::Form* f : vb::Form::LoadedForms()) {
            if (auto* found = dynamic_cast<F*>(f); found && found->IsLoaded())
                return found;
        }
        return nullptr;
    }

    // The chooser's exercise button, clicked; the exercise that came up.
    template <class F>
    F* Choose(Form1* chooser)
    {
        ClickOn(std::is_same_v<F, Bildwort> ? chooser->Bild1 : chooser->Bild2);
        ProcessEvents();
        return Shown<F>();
    }

    void UseList(const QStringList& words) { WriteFile(workingList, ListBytes(words)); }

    // The stem of the sound or question picture a picture shows; "" for none of them.
    QString StemOf(const QPixmap& shown) const
    {
        const QImage image = Pixels(shown);
        QStringList stems = {QStringLiteral("notknow")};
        for (int code = 0; code <= frame::SoundHighest; ++code)
            stems << SoundPictureStem(code);
        for (const QString& stem : stems) {
            if (Pixels(QPixmap(programDir + QLatin1Char('/') + stem + frame::G().BildEndung)) == image)
                return stem;
        }
        return {};
    }

    QStringList PicturesOf(Bildwort* f) const
    {
        QStringList stems;
        for (int p = 1; p <= 4; ++p)
            stems << StemOf(ButtonPicture(f->Bild[p]));
        return stems;
    }
    QStringList PicturesOf(Wortbild* f) const
    {
        QStringList stems;
        for (int p = 1; p <= 4; ++p)
            stems << StemOf(f->Bild[p]->Picture());
        return stems;
    }

    // The used-items files of the draw now in the temporary folder.
    QStringList UsedItemsFiles() const
    {
        return QDir(tempDir).entryList({QStringLiteral("KQS*.tmp")}, QDir::Files);
    }

    QString workingList;
};

}  // namespace zeilenturm1test
