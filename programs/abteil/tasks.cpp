#include "tasks.h"

namespace abteil {

std::array<int, 4> CodeRows(int code)
{
    const int r = code - 1;
    const int a = r % 6;
    const int b = (r / 6) % 6;
    if (r / 36 == 0)
        return {a, b, 0, 0};
    return {5, 5, a, b};
}

bool CodeAccepted(int code)
{
    if (code < 1 || code > Codes)
        return false;
    const auto rows = CodeRows(code);
    return rows[0] + rows[1] + rows[2] + rows[3] >= 6;
}

QString Belegung(int code)
{
    QString text;
    int sum = 0;
    for (const int x : CodeRows(code)) {
        text += QString(x, QLatin1Char('1')) + QString(5 - x, QLatin1Char('0'));
        sum += x;
    }
    return text + QLatin1Char(' ') + QString::number(sum);
}

SeatTask TaskOf(const QString& belegung)
{
    SeatTask t;
    for (int k = 1; k <= MaxSeats && k <= belegung.size(); ++k)
        t.seat[k] = belegung[k - 1] == QLatin1Char('1');
    t.persons = belegung.mid(21, 2).trimmed().toInt();
    return t;
}

CodeDraw::CodeDraw() { Ziehung.Anzahl = Codes; }

SeatTask CodeDraw::Next()
{
    // Every refused code is stored, so two cycles always hold an accepted one; the bound
    // only guards against a draw that gives no valid code at all.
    for (int tries = 0; tries < 2 * Codes; ++tries) {
        const int code = Ziehung.ZufallsZahl();
        if (CodeAccepted(code)) {
            LastBelegung = Belegung(code);
            return TaskOf(LastBelegung);
        }
    }
    LastBelegung = Belegung(Codes);
    return TaskOf(LastBelegung);
}

}  // namespace abteil
