/*
 * Holds the parts of Bahnsteig that need no window. Two static Build tables describe the builds.
 * DrawTask picks each next decomposition from the two bags. FigureStem and PaintFigure apply the
 * colouring rule for one place. CheckRow produces the print list's warnings for one chosen row.
 */
#include "tasks.h"

#include "app.h"

namespace bahnsteig {

const Build& Bahnsteig10()
{
    // Built once and returned by reference; Form1 keeps that reference for its whole life.
    static const Build b{
        .range = 10,
        .title = "KQ Bahnsteig 10",
        .protocolTitle = "Bahnsteig 10",
        .helpId = 7,
        .places = 10,
        .slotLeft = {840, 1560, 2280, 3000, 3720, 5040, 5760, 6480, 7200, 7920},
        .bandLeft = 840,
        .bandWidth = 7740,
        .edgeRight = 8640,
        .signLeft = 120,
        .poleLeft = 570,
        .markLeft = 6720,
        .whiteParts = true,
        .buttons = 9,
        .buttonWidth = 495,
        .buttonRowTop = {4560, 5160, 5760},
        .buttonLeft = {240, 840, 1440},
        .colourTop = 4920,
        .groundRight = 18.5,
        .totalDownEndsPainting = false,
    };
    return b;
}

const Build& Bahnsteig6()
{
    static const Build b{
        .range = 6,
        .title = "KQ Bahnsteig 6",
        .protocolTitle = "Bahnsteig 6",
        .helpId = 6,
        .places = 6,
        .slotLeft = {2280, 3000, 3720, 4440, 5160, 6480},
        .bandLeft = 2280,
        .bandWidth = 4860,
        .edgeRight = 8520,
        .signLeft = 480,
        .poleLeft = 930,
        .markLeft = 6480,
        .whiteParts = false,
        .buttons = 6,
        .buttonWidth = 615,
        .buttonRowTop = {5040, 5640, 0},
        .buttonLeft = {240, 960, 1680},
        .colourTop = 5040,
        .groundRight = 12.5,
        .totalDownEndsPainting = true,
    };
    return b;
}

Task DrawTask(const Task& previous, int menueZahl, frame::TaskBag& totals, frame::TaskBag& parts,
              const Build& build)
{
    Task t = previous;
    if (menueZahl == 0) {
        totals.PoolSize = build.totalsPool();
        // With the pool range - 2 and the +2, totals run 3..range: for range 10, a pool of 8 gives
        // totals 3..10.
        t.GesamtZahl = frame::PickTask(totals) + 2;
    } else if (menueZahl >= 3 && menueZahl <= build.range) {
        t.GesamtZahl = menueZahl;
    }
    if (t.GesamtZahl != previous.GesamtZahl)
        frame::ResetTaskBag(parts);
    // A pool of total - 1 keeps both parts at least 1: total 7 gives a first part of 1..6 and a
    // second of 6..1.
    parts.PoolSize = t.GesamtZahl - 1;
    t.LinksZahl = frame::PickTask(parts);
    // Two parts of 3 make a bag of two: a coin toss, which may repeat.
    if (t.GesamtZahl == 3)
        t.LinksZahl = static_cast<int>(vb::Rnd() * 2) + 1;
    t.RechtsZahl = t.GesamtZahl - t.LinksZahl;
    t.ZeigeSeite = previous.ZeigeSeite == LeftShown ? RightShown : LeftShown;
    return t;
}

QString TaskText(const Task& t)
{
    return QStringLiteral("%1 = %2 + %3").arg(t.GesamtZahl).arg(t.LinksZahl).arg(t.RechtsZahl);
}

QString FigureStem(int tag, bool figure)
{
    if (!figure)
        return QStringLiteral("Mleer");
    switch (tag) {
    case TagRed: return QStringLiteral("Mrot");
    case TagYellow: return QStringLiteral("Mgelb");
    default: return QStringLiteral("Mgrau");
    }
}

Paint PaintFigure(int tag, int mode, int& linksZahl, int& rechtsZahl)
{
    // Only a grey figure changes; once this branch makes it red, the yellow branch below cannot
    // fire too.
    if (tag == TagGrey && mode == Red && linksZahl > 0) {
        tag = TagRed;
        --linksZahl;
    }
    if (tag == TagGrey && mode == Yellow && rechtsZahl > 0) {
        tag = TagYellow;
        --rechtsZahl;
    }
    // Red with linksZahl 1 paints the figure, linksZahl drops to 0 and the mode ends.
    const bool usedUp = (mode == Yellow && rechtsZahl <= 0) || (mode == Red && linksZahl <= 0);
    return {tag, usedUp};
}

QStringList CheckRow(const ZerlegungsAufgabe& a)
{
    const QString mustBeEmpty =
        QStringLiteral("Achtung! Fehler in der Aufgabe: Ein Summand muss \"leer\" sein!");
    const QString mustStayEmpty =
        QStringLiteral("Achtung! Fehler in der Aufgabe: Ein Summand muss \"leer\" bleiben!");
    const QString tooLarge =
        QStringLiteral("Achtung! Fehler in der Aufgabe: Der Summand muss kleiner als die Summe sein!");
    QStringList warnings;
    // Both filled skips the two size checks below, since each needs the other summand empty.
    if (a.Summand1.isEmpty() && a.Summand2.isEmpty())
        warnings << mustBeEmpty;
    if (!a.Summand1.isEmpty() && !a.Summand2.isEmpty())
        warnings << mustStayEmpty;
    // An empty summand counts 0: "leer" in both is not less than a sum of 0 either.
    if (a.Summand1.isEmpty() && a.Summand2.toInt() >= a.Summe)
        warnings << tooLarge;
    if (a.Summand2.isEmpty() && a.Summand1.toInt() >= a.Summe)
        warnings << tooLarge;
    return warnings;
}

}  // namespace bahnsteig
