// What the child and the teacher see: pictures from the launcher's folder, every control and
// caption inside its form, and the keyboard focus on a picture button. With
// KQ_SHOT_DIR set, each form is also saved there as a picture to look at.
#include "launchertest.h"

#include "form2.h"
#include "leitstand2.h"
#include "namen.h"
#include "protokolle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

using launcher::BildKnopf;
using launcher::Hauptform;
using launchertest::LauncherTest;

// Adds to the launcher fixture the helpers the look tests share: a plain picture written into the
// installation folder, a check that controls and captions fit their form, and an optional saved
// shot.
class launcher_looks : public LauncherTest {
protected:
    void picture(const QString& name, QSize size)
    {
        // A single-colour picture of the given size, so a test can tell by its size alone which
        // file a button took.
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::darkGreen);
        // ASSERT_TRUE in this void helper ends only the helper when the save fails; the calling
        // test goes on.
        ASSERT_TRUE(image.save(programDir + "/" + name, "PNG"));
    }

    // Every visible control lies inside the form, and every caption fits its control.
    static void checkFits(vb::Form* form, const char* what)
    {
        SCOPED_TRACE(what);
        // The client's own rectangle starts at 0,0, and each control is mapped into the same
        // coordinates below before the containment check.
        const QRect client = form->Client()->rect();
        for (QWidget* w : form->Client()->findChildren<QWidget*>()) {
            // Only controls visible within the form and known to vb::DataOf are checked; every
            // other child widget is passed over.
            if (!w->isVisibleTo(form) || !vb::DataOf(w))
                continue;
            const QString name = w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName();
            const QRect inForm(w->mapTo(form->Client(), QPoint(0, 0)), w->size());
            EXPECT_TRUE(client.contains(inForm)) << name.toStdString() << " outside the form";
            // Captions wrap only on the launcher's own buttons and check boxes.
            QString text;
            // Labels are measured with word wrap; the indicator is the width a control keeps for
            // its own decoration: 4 for a label, 8 for a push button, 20 for check boxes and other
            // buttons.
            bool wraps = true;
            int indicator = 4;
            if (auto* c = dynamic_cast<launcher::WrapCheckBox*>(w)) {
                // A WrapCheckBox is measured with the caption it shows, not its raw text.
                text = launcher::WrapCheckBox::ShownCaption(c->text());
                indicator = 20;
            } else if (auto* b = dynamic_cast<QAbstractButton*>(w)) {
                text = b->text();
                // Among plain buttons only a BildKnopf wraps, so any other button's caption must
                // fit on one line.
                wraps = dynamic_cast<BildKnopf*>(w) != nullptr;
                indicator = dynamic_cast<QPushButton*>(w) ? 8 : 20;
            } else if (auto* l = dynamic_cast<QLabel*>(w)) {
                text = l->text();
            }
            if (text.isEmpty())
                continue;
            // The height of 10000 leaves the height unbounded, so the rectangle tells how many
            // lines the caption needs; a 100-pixel push button, for example, offers 92 pixels of
            // width.
            const QRect needed = w->fontMetrics().boundingRect(
                QRect(0, 0, w->width() - indicator, 10000), wraps ? Qt::TextWordWrap : 0, text);
            EXPECT_LE(needed.width(), w->width() - indicator) << text.toStdString() << " too wide";
            EXPECT_LE(needed.height(), w->height()) << text.toStdString() << " does not fit";
        }
    }

    static void shoot(QWidget* w, const QString& name)
    {
        const QString dir = qEnvironmentVariable("KQ_SHOT_DIR");
        if (!dir.isEmpty())
            w->grab().save(dir + "/" + name + ".png");
    }
};

TEST_F(launcher_looks, PicturesComeFromTheLauncherFolder)
{
    // Each picture has its own size, so each size check below names the file its button loaded.
    picture("Zahlgarten.png", {110, 90});
    picture("Programm300.png", {71, 51});
    picture("Ausgang.png", {120, 40});
    Hauptform* f = start("3");
    EXPECT_EQ(f->Paket[2]->Bild().size(), QSize(110, 90));
    EXPECT_EQ(f->Programm[0]->Bild().size(), QSize(71, 51));
    EXPECT_EQ(f->Programm[1]->Caption(), "Nüsse 1");
    // No file is written here for this program, so its picture comes from those the fixture's
    // SetUp provides.
    EXPECT_FALSE(f->Programm[1]->Bild().isNull());
    EXPECT_EQ(f->Command8->Bild().size(), QSize(120, 40));
    EXPECT_EQ(f->Command8->Caption(), "");
    checkFits(f, "main form with pictures");
    shoot(f, "hauptform-bilder");
}

TEST_F(launcher_looks, EveryFormShowsAllItsControlsAndCaptions)
{
    Hauptform* f = start();
    checkFits(f, "families");
    shoot(f, "hauptform");
    // Each family is opened and left again with Zurueck, so the program view is checked once per
    // family.
    for (int family = 0; family < 3; ++family) {
        ClickOn(f->Paket[family]);
        checkFits(f, "programs");
        shoot(f, QStringLiteral("familie%1").arg(family));
        ClickOn(f->Zurueck);
    }
    PressKey(f, Qt::Key_F6);
    shoot(f, "lehrermenue");

    // Each script is registered before the call that opens its modal form, because that call
    // returns only after the form closes; here Paket[2] and Programm[6] open the range chooser.
    AnswerModal([&](vb::Form* chooser) {
        checkFits(chooser, "range chooser");
        shoot(chooser, "leitstand2");
        ClickOn(static_cast<launcher::Leitstand2*>(chooser)->Command1);
    });
    ClickOn(f->Paket[2]);
    ClickOn(f->Programm[6]);

    AnswerModal([&](vb::Form* names) {
        // Activated first so that the typed letters reach the name entry.
        names->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(names));
        QTest::keyClicks(names, "Anna");
        ClickOn(static_cast<launcher::Man_Namen*>(names)->Text1);   // the caret shows
        checkFits(names, "name entry");
        shoot(names, "man_namen");
        PressKey(names, Qt::Key_Return);
    });
    f->CB_Name_Click();
    AnswerModal([&](vb::Form* list) {
        checkFits(list, "names list");
        shoot(list, "man_namenanzeigen");
        PressKey(list, Qt::Key_Escape);
    });
    f->M_Namen_Click();
    AnswerModal([&](vb::Form* viewer) {
        auto* v = static_cast<launcher::Man_Protokolle*>(viewer);
        // The first protocol is chosen so that the viewer shows a file's contents in its check and
        // shot.
        v->File1->SetListIndex(0);
        checkFits(v, "protocol viewer");
        shoot(v, "man_protokolle");
        PressKey(v, Qt::Key_Escape);
    });
    f->M_ProtokolleAnzeigen_Click();

    teacher(f, f->M_Optionen);
    auto* dialog = loaded<launcher::Form2>("Form2");
    ASSERT_NE(dialog, nullptr);
    checkFits(dialog, "options dialog");
    shoot(dialog, "form2");
}

// The keyboard focus on a picture button shows as the suite's frame when Tab gave it, never
// after a click.
TEST_F(launcher_looks, TabShowsTheFocusFrameOnAPictureButtonAndAClickDoesNot)
{
    // The real pictures, so that the frame is looked for on the buttons as they are delivered.
    InstallProgramFolder(QStringLiteral(STAGE_DIR));   // the real pictures
    Hauptform* f = start();
    // The form must be active for Tab to move the keyboard focus.
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    // Pixels of the frame's colour along the button's edges, where the dashed line runs.
    const auto framePixels = [](BildKnopf* b) {
        const QImage shot = b->grab().toImage();
        // The frame colour is the palette's highlight darkened by the factor 130, and a pixel
        // counts only on an exact match.
        const QRgb frame = b->palette().color(QPalette::Highlight).darker(130).rgb();
        int n = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                // Only a band 8 pixels wide along each edge is searched.
                const bool edge = x < 8 || y < 8 || x >= shot.width() - 8 || y >= shot.height() - 8;
                n += edge && shot.pixel(x, y) == frame ? 1 : 0;
            }
        }
        return n;
    };
    const auto framed = [&] {
        QStringList out;
        for (BildKnopf* b : f->Client()->findChildren<BildKnopf*>()) {
            if (b->isVisible() && framePixels(b) > 0)
                out << b->Caption();
        }
        return out;
    };
    // Events are processed after each key so that the buttons are repainted before they are
    // grabbed.
    const auto type = [f](Qt::Key key) {
        TypeKey(f, key);
        ProcessEvents();
    };
    EXPECT_EQ(framed(), QStringList());

    type(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f->Paket[0]);
    // More than 40 matching pixels are required, so that a few pixels of that colour inside the
    // picture do not pass for a frame.
    EXPECT_GT(framePixels(f->Paket[0]), 40);
    EXPECT_EQ(framed(), QStringList{"Wortgarten"});
    shoot(f, "hauptform-tab");
    type(Qt::Key_Tab);
    EXPECT_EQ(framed(), QStringList{"Sprachkoffer"});

    // A click gives the keys back to the form: no frame in the program view.
    ClickOn(f->Paket[2]);
    EXPECT_EQ(framed(), QStringList());
    type(Qt::Key_Tab);
    EXPECT_EQ(framed(), QStringList{"Löwenzahn"});
    shoot(f, "programme-tab");
    ClickOn(f->Zurueck);
    // Back in the family view no button is framed, since the click took the frame away.
    EXPECT_EQ(framed(), QStringList());
}

}  // namespace
