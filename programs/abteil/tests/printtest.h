#pragma once
// The worksheets of the Abteil programs as a teacher prints them: F6, "Drucken", the
// print-quality dialog and the print list answered by scripts; the pages on the recording
// printer as lines of named pictures and texts in centimetres.
#include "abteiltest.h"
#include "druckauswahl.h"
#include "picture.h"
#include "printbackends.h"
#include "printcheck.h"
#include "printer.h"
#include "printrun.h"
#include "qualitaet.h"

namespace abteiltest {

using testkit::At;

// One slot of the print list as the teacher sets it: the seat boxes clicked, or only the
// slot's button.
struct Slot {
    int slot;
    std::vector<int> seats;
};

class PrintTest : public AbteilTest {
protected:
    void SetUp() override
    {
        AbteilTest::SetUp();
        const QString set = build().program.pictureSetHigh;
        QStringList names{build().busPicture};
        for (int k = 1; k <= 10; ++k)
            names << QStringLiteral("B%1").arg(k) << QStringLiteral("M%1").arg(k);
        for (const QString& n : names)
            pictures.Add(n, vb::LoadPictureFrom(programDir, n + QLatin1Char('.') + set));
        rec = vb::Printer().Recording();
        ASSERT_NE(rec, nullptr);
    }

    // A page as lines "picture x,y" and "'text' x,y", in cm; every text in the sheets' font.
    QStringList sheet(const vb::PrintPage& page) const
    {
        for (const vb::PrintOp& op : page.ops) {
            if (op.kind == vb::PrintOp::Kind::Text)
                EXPECT_TRUE(op.fontName == "Arial" && op.fontSize == 66 && op.fontBold) << op.text.toStdString();
        }
        return pictures.Lines(page);
    }

    // The pages of the one job printed, as halves with a bus drawn at x: "U" upper, "L" lower.
    QStringList halves(double x) const
    {
        QStringList pages;
        if (rec->jobs.size() != 1)
            return {"<" + QString::number(rec->jobs.size()) + " jobs>"};
        const QString bus = build().busPicture + QLatin1Char(' ');
        for (const vb::PrintPage& page : rec->jobs[0].pages) {
            QString h;
            for (const QString& item : sheet(page)) {
                if (item == bus + At(x, 2.5))
                    h += 'U';
                else if (item == bus + At(x, 15.0))
                    h += 'L';
            }
            pages << h;
        }
        return pages;
    }

    // The text of page n of a PDF, as poppler reads it.
    static frame::Qualitaet* dialog(vb::Form* f) { return static_cast<frame::Qualitaet*>(f); }
    static DruckAuswahl* printList(vb::Form* f) { return static_cast<DruckAuswahl*>(f); }

    // The teacher's ticks in an open print list.
    static void fill(DruckAuswahl* list, const std::vector<Slot>& chosen)
    {
        for (const Slot& s : chosen) {
            if (s.seats.empty())
                ClickOn(list->Check[s.slot]);
            for (int k : s.seats)
                ClickOn(list->CheckBus[s.slot][k]);
        }
    }

    void printChosen(Form1* f, const std::vector<Slot>& chosen)
    {
        teacherPrintsChosen(f, [chosen](vb::Form* d) {
            fill(printList(d), chosen);
            ClickOn(printList(d)->Command1);
        });
    }

    void printCurrent(Form1* f) { teacherPrints(f, [](frame::Qualitaet* d) { ClickOn(d->Command1); }); }

    // The seats show the pictures of their Tags.
    static void expectSeatsShown(Form1* f)
    {
        for (int k = 1; k <= MaxSeats; ++k) {
            if (!f->Bild[k])
                continue;
            const QString stem = QStringLiteral("%1%2").arg(f->Bild[k]->Tag == "6" ? "M" : "B").arg((k - 1) % 10 + 1);
            EXPECT_TRUE(shows(f, f->Bild[k], stem)) << "seat " << k;
        }
    }

    vb::RecordingBackend* rec = nullptr;
    testkit::PictureNames pictures;
};

}  // namespace abteiltest
