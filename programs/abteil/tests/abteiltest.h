#pragma once
// The Abteil programs as the form and print tests start them: one row of the build table,
// the stage's program folder, an option file, a command line, the display chosen in the start
// form, and a temp folder of its own for Abteil20's history file.
#include "form1.h"
#include "mathprogramtest.h"
#include "options.h"
#include "ruvorglobal.h"
#include "ruvorstart.h"
#include "tasks.h"
#include "vbfiles.h"

#include <QPointer>

#include <algorithm>
#include <initializer_list>
#include <span>
#include <vector>

namespace abteiltest {

using frame::G;
using namespace abteil;

constexpr int Long = 1;
constexpr int Flash = 2;

// The files the program opens, with the size a stand-in gets while the stage lacks them.
inline std::vector<std::pair<QString, QSize>> programPictures()
{
    std::vector<std::pair<QString, QSize>> files;
    for (const char* set : {"b2l", "b2h"}) {
        files.push_back({QStringLiteral("bus.%1").arg(set), {302, 170}});
        for (int k = 1; k <= 10; ++k) {
            files.push_back({QStringLiteral("B%1.%2").arg(k).arg(set), {44, 38}});
            files.push_back({QStringLiteral("M%1.%2").arg(k).arg(set), {44, 38}});
        }
    }
    for (const char* set : {"b1l", "b1h"}) {
        files.push_back({QStringLiteral("bus.%1").arg(set), {402, 211}});
        files.push_back({QStringLiteral("bus6.%1").arg(set), {275, 211}});
        for (int k = 1; k <= 10; ++k) {
            files.push_back({QStringLiteral("B%1.%2").arg(k).arg(set), {60, 52}});
            files.push_back({QStringLiteral("M%1.%2").arg(k).arg(set), {60, 52}});
        }
    }
    files.push_back({"RichtigMarke.png", {110, 110}});
    files.push_back({"FalschMarke.png", {110, 110}});
    files.push_back({"Neues.png", {97, 49}});
    files.push_back({"Lang.png", {132, 60}});
    files.push_back({"Kurz.png", {132, 60}});
    for (const char* name : {"Langsam.png", "Mittel.png", "Schnell.png"})
        files.push_back({name, {41, 41}});
    return files;
}

class AbteilTest : public frametest::MathProgramTest {
protected:
    // The row of the build table the test starts.
    virtual const AbteilBuild& build() const { return Abteil20(); }

    void SetUp() override { SetUpProgram(build().title, QStringLiteral(STAGE_RUVOR), programPictures()); }

    static frame::MathOptions options(int protSave = 0, int proto = 0, int fehlerWeiter = 0)
    {
        return {.OptFarbtiefe = 2, .OptProto = proto, .OptFehlerWeiter = fehlerWeiter, .OptProtSave = protSave};
    }

    // Starts the program; the child picks the display in the start form.
    Form1* start(const QString& command, int display, const frame::MathOptions& o = options())
    {
        AnswerModal([this, display](vb::Form* form) {
            auto* s = static_cast<frame::RuvorStart*>(form);
            startForm = s;
            EXPECT_EQ(s->Knopf[1]->Caption(), "lang");
            EXPECT_EQ(s->Knopf[2]->Caption(), "kurz");
            ClickOn(s->Knopf[display]);
        });
        return StartWithOptionFile<Form1>(frame::MathOptionBytes(o), command, build());
    }

    static CodeDraw& draw(Form1* f) { return dynamic_cast<CodeDraw&>(f->Tasks()); }

    // Leaves only `free` open in the current cycle of the draw, so the next task is drawn
    // from them.
    static void leaveOpen(Form1* f, std::initializer_list<int> free)
    {
        QByteArray history;
        for (int code = 1; code <= Codes; ++code) {
            if (std::find(free.begin(), free.end(), code) == free.end())
                history += vb::ToAnsi(vb::NumStr(code) + QStringLiteral("\r\n"));
        }
        WriteFile(draw(f).Ziehung.TempDatei(), history);
    }

    // The next task, by a right answer and the arrow.
    static void nextTask(Form1* f)
    {
        if (f->Richtig->isHidden())
            answerRight(f);
        ClickOn(f->Neues);
    }

    static void answerRight(Form1* f) { ClickOn(f->Knopf[f->PersonenZahl]); }
    static void answerWrong(Form1* f)
    {
        const int highest = static_cast<int>(f->Build().answers.size());
        ClickOn(f->Knopf[f->PersonenZahl == highest ? highest - 1 : f->PersonenZahl + 1]);
    }

    // The seats show the task of `belegung`: picture and Tag of every seat.
    static void expectScene(Form1* f, const QString& belegung)
    {
        const SeatTask t = TaskOf(belegung);
        for (int k = 1; k <= MaxSeats; ++k) {
            const int m = (k - 1) % 10 + 1;
            EXPECT_EQ(f->Bild[k]->Tag, t.seat[k] ? "6" : "0") << "seat " << k;
            EXPECT_TRUE(shows(f, f->Bild[k], QStringLiteral("%1%2").arg(t.seat[k] ? "M" : "B").arg(m))) << "seat " << k;
        }
        EXPECT_EQ(f->PersonenZahl, t.persons);
    }

    // The seats taken, as an occupancy text.
    static QString sceneOf(Form1* f)
    {
        QString text;
        for (int k = 1; k <= MaxSeats; ++k)
            text += f->Bild[k]->Tag == "6" ? QLatin1Char('1') : QLatin1Char('0');
        return text + QLatin1Char(' ') + QString::number(f->PersonenZahl);
    }

    static bool busesShown(Form1* f) { return !f->Bus->isHidden() && !f->Bus2->isHidden(); }
    static bool busesHidden(Form1* f) { return f->Bus->isHidden() && f->Bus2->isHidden(); }

    static PatternDraw& patternDraw(Form1* f) { return dynamic_cast<PatternDraw&>(f->Tasks()); }

    // Abteil10 and Abteil6: leaves only the table rows `free` open in the current cycle, so
    // the next task is one of them.
    static void leaveRowsOpen(Form1* f, std::initializer_list<int> free)
    {
        PatternDraw& d = patternDraw(f);
        for (int n = 1; n <= d.Bag.PoolSize; ++n)
            d.Bag.Used[n] = std::find(free.begin(), free.end(), n) == free.end();
        d.Bag.TaskNumber = 0;
    }

    // The next task is table row `row`.
    static void nextRow(Form1* f, int row)
    {
        leaveRowsOpen(f, {row});
        nextTask(f);
    }

    // The seats of the bus as a seat pattern, read from their Tags.
    static QString patternOf(Form1* f)
    {
        QString text;
        for (int k = 1; k <= 10; ++k)
            text += f->Bild[k] && f->Bild[k]->Tag == "6" ? QLatin1Char('1') : QLatin1Char('0');
        return text + QLatin1Char(' ') + (f->PersonenZahl == 10 ? QStringLiteral("x") : QString::number(f->PersonenZahl));
    }

    // Every seat of the build shows the pattern, picture and Tag; the others don't exist.
    static void expectPattern(Form1* f, const QString& pattern)
    {
        for (int k = 1; k <= 10; ++k) {
            if (!f->Bild[k])
                continue;
            const bool taken = pattern[k - 1] == '1';
            EXPECT_EQ(f->Bild[k]->Tag, taken ? "6" : "0") << "seat " << k;
            EXPECT_TRUE(shows(f, f->Bild[k], QStringLiteral("%1%2").arg(taken ? "M" : "B").arg(k))) << "seat " << k;
        }
        EXPECT_EQ(patternOf(f), pattern);
    }

    QPointer<frame::RuvorStart> startForm;
};

// ---- Abteil10 and Abteil6 ----

// What tells the two builds apart.
struct OneBus {
    const char* name;
    const AbteilBuild& (*row)();
    const char* caption;
    const char* programm;   // in the pupil protocol
    const char* bus;        // stem of the bus picture
    int helpId;
    std::vector<int> seats;
    int buttons;
    std::span<const SeatPattern> (*table)();
};

inline void PrintTo(const OneBus& b, std::ostream* os) { *os << b.name; }

inline const OneBus kAbteil10{"Abteil10", Abteil10, "KQ Abteil 10 - Anzahlen bestimmen ;   <F6> für Lehrermenü",
                              "Abteil 10", "bus", 5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, Abteil10Patterns};
inline const OneBus kAbteil6{"Abteil6", Abteil6, "KQ Abteil 6 - Anzahlen bestimmen ;   <F6> für Lehrermenü",
                             "Abteil 6", "bus6", 4, {1, 2, 3, 6, 7, 8}, 6, Abteil6Patterns};

}  // namespace abteiltest
