#include "tasks.h"

namespace nuss1 {

namespace {

constexpr Task Tasks[TaskCount] = {
    {"Apfel1", 1},  {"Apfel2", 2},  {"Apfel3", 3},  {"Apfel4", 4},  {"Apfel5", 5},  {"Apfel6", 6},
    {"Erdb1", 1},   {"Erdb2", 2},   {"Erdb3", 3},   {"Erdb4", 4},   {"Erdb5", 5},   {"Erdb6", 6},
    {"Zitrus1", 1}, {"Zitrus2", 2}, {"Zitrus3", 3}, {"Zitrus4", 4}, {"Zitrus5", 5}, {"Zitrus6", 6},
    {"Banane2", 2}, {"Banane3", 3}, {"Banane4", 4}, {"Banane5", 5},
};

// The sheet of all pictures: the key is the stem's first three letters, in its case. The
// apple files are spelt with a small letter, which the picture lookup forgives.
struct Kind {
    const char* key;
    const char* fileStem;
    int first;
    int last;
};

constexpr Kind Kinds[] = {
    {"Apf", "apfel", 1, 6},
    {"Erd", "Erdb", 1, 6},
    {"Zit", "Zitrus", 1, 6},
    {"Ban", "Banane", 2, 5},
};

const Kind* kindOf(const QString& stem)
{
    for (const Kind& k : Kinds) {
        if (stem.left(3) == QLatin1String(k.key))
            return &k;
    }
    return nullptr;
}

}  // namespace

const Task& TaskAt(int number)
{
    return Tasks[number - 1];
}

QString TaskText(const QString& stem)
{
    if (stem.isEmpty())
        return {};
    const QString count = stem.right(1);
    if (stem.left(4) == QLatin1String("Erdb"))
        return count + QStringLiteral(" Erdbeeren");
    return count + QLatin1Char(' ') + stem.chopped(1);
}

std::vector<SheetRow> KindRows(const QString& stem)
{
    std::vector<SheetRow> rows;
    if (const Kind* k = kindOf(stem)) {
        for (int n = k->first; n <= k->last; ++n)
            rows.push_back({QLatin1String(k->fileStem) + QString::number(n) + QStringLiteral(".nzh"), n});
    }
    return rows;
}

bool KindLacksOneAndSix(const QString& stem)
{
    const Kind* k = kindOf(stem);
    return k && k->first > 1;
}

}  // namespace nuss1
