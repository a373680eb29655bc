#include "zufall.h"

#include "app.h"
#include "readingglobal.h"
#include "vbfiles.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace frame {

namespace {

constexpr int MaxDraws = 66;

std::vector<int> readUsed()
{
    auto& rg = RG();
    if (rg.ZufallDatei.isEmpty())
        return rg.ZufallSpeicher;
    vb::VbFile file;
    file.Open(rg.ZufallDatei, vb::OpenMode::Input);
    const QByteArray text = file.ReadAll();
    file.Close();
    std::vector<int> used;
    for (const QByteArray& token : text.simplified().split(' ')) {
        if (!token.isEmpty())
            used.push_back(token.toInt());
    }
    return used;
}

void writeUsed(int number, bool append)
{
    auto& rg = RG();
    if (rg.ZufallDatei.isEmpty()) {
        if (!append)
            rg.ZufallSpeicher.clear();
        rg.ZufallSpeicher.push_back(number);
        return;
    }
    vb::VbFile file;
    file.Open(rg.ZufallDatei, append ? vb::OpenMode::Append : vb::OpenMode::Output);
    file.PrintLine(vb::NumStr(number));
    file.Close();
}

// Int(Rnd * N) + 1 in single precision, as the draw was defined.
int drawOne(const std::function<double()>& rnd, int n)
{
    float x = static_cast<float>(rnd());
    // A double just below 1 can round up to 1.0f; the draw must stay below N + 1.
    x = std::clamp(x, 0.0f, std::nextafter(1.0f, 0.0f));
    return std::min(static_cast<int>(x * static_cast<float>(n)) + 1, n);
}

}  // namespace

void ZufallReset(int anzahl)
{
    auto& rg = RG();
    rg.ZufallAnzahl = anzahl;
    rg.ZufallSpeicher.clear();
    if (rg.ZufallDatei.isEmpty())
        return;
    vb::VbFile file;
    file.Open(rg.ZufallDatei, vb::OpenMode::Output);
    file.Close();
}

int ZufallNummer() { return ZufallNummer(vb::Rnd); }

int ZufallNummer(const std::function<double()>& rnd)
{
    const int n = RG().ZufallAnzahl;
    if (n <= 0)
        return 0;
    // The record belongs to this program alone: one read serves all draws of the call.
    const std::vector<int> used = readUsed();
    const auto isUsed = [&used](int k) { return std::find(used.begin(), used.end(), k) != used.end(); };
    int r = 0;
    for (int versuche = 0; versuche < MaxDraws; ++versuche) {
        r = drawOne(rnd, n);
        if (static_cast<int>(used.size()) >= n) {
            writeUsed(r, false);
            return r;
        }
        if (!isUsed(r)) {
            writeUsed(r, true);
            return r;
        }
    }
    // Recorded like any other result, so that printing "all items" prints each item once.
    for (int j = 1; j <= n; ++j) {
        if (!isUsed(j)) {
            writeUsed(j, true);
            return j;
        }
    }
    writeUsed(r, false);
    return r;
}

void DeleteFileIfExists(const QString& path)
{
    if (!path.isEmpty() && vb::FileExists(path))
        vb::Kill(path);
}

}  // namespace frame
