// The launcher started from a copy of its installation folder where one of its pictures is
// missing, filled with other bytes or cut short: it names the file before any form shows and
// ends, touching nothing of the user's data. A picture that breaks after the start is named
// when it is loaded, never shown empty.
#include "launchertest.h"

#include "leitstand2.h"
#include "namen.h"

#include <QDir>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

namespace {

using launcher::Hauptform;
using launchertest::LauncherTest;

using testkit::Damage;

struct Case {
    QString file;   // "" for the whole folder
    Damage damage;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.file.toStdString() << " " << testkit::DamageName(c.damage); }

// Every picture the launcher's forms can show.
QStringList launcherPictures()
{
    QStringList names = {"Leitstand.png", "Wortgarten.png", "Sprachkoffer.png", "Zahlgarten.png",
                         "Zurueck.png",   "Namen.png",      "Ausgang.png",      "Weiter.png",
                         "Bereich6.png",  "Bereich10.png",  "Bereich20.png"};
    for (const auto& [family, count] : {std::pair{100, 8}, std::pair{200, 9}, std::pair{300, 8}}) {
        for (int i = 0; i < count; ++i)
            names << QStringLiteral("Programm%1.png").arg(family + i);
    }
    return names;
}

std::vector<Case> cases()
{
    std::vector<Case> all{{{}, Damage::None}};
    for (const QString& name : launcherPictures()) {
        for (Damage d : {Damage::Missing, Damage::Garbage, Damage::CutShort, Damage::GarbledInside})
            all.push_back({name, d});
    }
    return all;
}

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); }

class launcher_pictures : public LauncherTest {
protected:
    void SetUp() override
    {
        LauncherTest::SetUp();
        // The staged installation's own pictures over the test's stand-ins.
        InstallProgramFolder(QStringLiteral(STAGE_DIR));
        installReading(namesMode());
    }
};

class launcher_pictures_start : public launcher_pictures, public ::testing::WithParamInterface<Case> {};

TEST_P(launcher_pictures_start, ABrokenPictureIsNamedBeforeAnyFormShows)
{
    const Case& c = GetParam();
    if (c.damage != Damage::None) {
        ASSERT_TRUE(QFileInfo::exists(programDir + '/' + c.file)) << "not staged: " << c.file.toStdString();
        testkit::DamageFile(programDir + '/' + c.file, c.damage);
    }
    // Names mode asks for the name first: with a broken picture no form may show, so an
    // answer is ready only for the whole folder.
    bool asked = false;
    if (c.damage == Damage::None) {
        AnswerModal([&](vb::Form* entry) {
            asked = true;
            entry->Unload(vb::FormCode);
        });
    }
    QPointer<vb::Form> f = start("3");
    ProcessEvents();
    if (c.damage == Damage::None) {
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_TRUE(asked) << "names mode asks for the name";
        ASSERT_TRUE(f && f->isVisible());
        return;
    }
    EXPECT_EQ(messages, QStringList{testkit::BrokenPictureMessage(c.file, c.damage)});
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(f.isNull() || !f->IsLoaded());
    EXPECT_EQ(QDir(dataHome).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList())
        << "nothing made in the data folder";
    EXPECT_TRUE(starts.empty());
}

std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    QString name = QString::fromLatin1(testkit::DamageName(info.param.damage)) + '_' + info.param.file;
    return name.replace(QRegularExpression("[^A-Za-z0-9]"), "_").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Staged, launcher_pictures_start, ::testing::ValuesIn(cases()), caseName);

// A picture that goes missing or breaks while the launcher runs is named where it is loaded.
struct Later {
    const char* file;
    Damage damage;
    void (*reach)(Hauptform*);   // the child's way to the form that shows it
};

void PrintTo(const Later& l, std::ostream* os) { *os << l.file; }

class launcher_pictures_later : public launcher_pictures, public ::testing::WithParamInterface<Later> {};

TEST_P(launcher_pictures_later, IsNamedWhenItIsLoadedAndTheLauncherEnds)
{
    const Later& l = GetParam();
    AnswerModal([](vb::Form* entry) {
        QTest::keyClicks(entry, "Ole");
        PressKey(entry, Qt::Key_Return);
    });
    QPointer<Hauptform> f = start();
    ASSERT_TRUE(f && f->isVisible());
    ASSERT_TRUE(messages.isEmpty());
    testkit::DamageFile(programDir + '/' + QString::fromLatin1(l.file), l.damage);
    l.reach(f);
    ProcessEvents();
    EXPECT_EQ(messages, QStringList{testkit::BrokenPictureMessage(QString::fromLatin1(l.file), l.damage)});
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(f.isNull() || !f->IsLoaded());
    EXPECT_TRUE(starts.empty());
}

INSTANTIATE_TEST_SUITE_P(Staged, launcher_pictures_later, ::testing::Values(
    Later{"Programm301.png", Damage::Missing, [](Hauptform* f) { click(f->Paket[2]); }},
    Later{"Programm105.png", Damage::CutShort, [](Hauptform* f) { click(f->Paket[0]); }},
    Later{"Bereich10.png", Damage::Garbage,
          [](Hauptform* f) {
              click(f->Paket[2]);
              click(f->Programm[5]);   // Bahnsteig opens the range chooser
          }},
    Later{"Weiter.png", Damage::Missing, [](Hauptform* f) { click(f->CB_Name); }}));

}  // namespace
