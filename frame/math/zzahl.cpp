#include "zzahl.h"

#include "app.h"
#include "tempfile.h"
#include "vberror.h"
#include "vbfiles.h"

#include <algorithm>
#include <cmath>

namespace frame {

namespace {

constexpr int MaxDraws = 66;

std::vector<int> numbers(const QByteArray& text)
{
    std::vector<int> out;
    for (const QByteArray& token : text.simplified().split(' ')) {
        if (!token.isEmpty())
            out.push_back(token.toInt());
    }
    return out;
}

QByteArray readFile(const QString& file)
{
    vb::VbFile f;
    f.Open(file, vb::OpenMode::Input);
    const QByteArray text = f.ReadAll();
    f.Close();
    return text;
}

// The file is given up: the history from here on is `history`, in memory.
void toMemory(QString& file, std::vector<int>& memory, std::vector<int> history)
{
    memory = std::move(history);
    try {
        DeleteFileIfExists(file);
    } catch (const vb::VbError&) {
        // Left in the temp folder; the end of the program tries again.
    }
    file.clear();
}

std::vector<int> readHistory(QString& file, std::vector<int>& memory)
{
    if (file.isEmpty())
        return memory;
    try {
        return numbers(readFile(file));
    } catch (const vb::VbError&) {
        toMemory(file, memory, {});
        return memory;
    }
}

// Adds the number to the history `used` (or starts a new one with it) in the file, or in
// memory when there is none or it fails.
void record(QString& file, std::vector<int>& memory, const std::vector<int>& used, int number,
            bool append)
{
    if (file.isEmpty()) {
        if (!append)
            memory.clear();
        memory.push_back(number);
        return;
    }
    try {
        vb::VbFile f;
        f.Open(file, append ? vb::OpenMode::Append : vb::OpenMode::Output);
        f.PrintLine(vb::NumStr(number));
        f.Close();
    } catch (const vb::VbError&) {
        std::vector<int> history = append ? used : std::vector<int>{};
        history.push_back(number);
        toMemory(file, memory, std::move(history));
    }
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

void ClearDrawHistory(QString& file, std::vector<int>& memory)
{
    memory.clear();
    if (file.isEmpty())
        return;
    try {
        vb::VbFile f;
        f.Open(file, vb::OpenMode::Output);
        f.Close();
    } catch (const vb::VbError&) {
        toMemory(file, memory, {});
    }
}

int DrawWithoutRepetition(QString& file, std::vector<int>& memory, int n,
                          const std::function<double()>& rnd)
{
    if (n <= 0)
        return 0;
    // The history belongs to this program alone: one read serves all draws of the call.
    const std::vector<int> used = readHistory(file, memory);
    const auto isUsed = [&used](int k) { return std::find(used.begin(), used.end(), k) != used.end(); };
    int r = 0;
    for (int versuche = 0; versuche < MaxDraws; ++versuche) {
        r = drawOne(rnd, n);
        if (static_cast<int>(used.size()) >= n) {
            record(file, memory, used, r, false);
            return r;
        }
        if (!isUsed(r)) {
            record(file, memory, used, r, true);
            return r;
        }
    }
    // Recorded like any other result, so that the cycle still gives each number once.
    for (int j = 1; j <= n; ++j) {
        if (!isUsed(j)) {
            record(file, memory, used, j, true);
            return j;
        }
    }
    record(file, memory, used, r, false);
    return r;
}

QByteArray SaveDrawHistory(QString& file, std::vector<int>& memory)
{
    if (!file.isEmpty()) {
        try {
            return readFile(file);
        } catch (const vb::VbError&) {
            toMemory(file, memory, {});
            return {};
        }
    }
    QByteArray bytes;
    for (int number : memory)
        bytes += vb::ToAnsi(vb::NumStr(number)) + "\r\n";
    return bytes;
}

void RestoreDrawHistory(QString& file, std::vector<int>& memory, const QByteArray& bytes)
{
    if (file.isEmpty()) {
        memory = numbers(bytes);
        return;
    }
    try {
        vb::VbFile f;
        f.Open(file, vb::OpenMode::Output);
        f.WriteBytes(bytes);
        f.Close();
    } catch (const vb::VbError&) {
        toMemory(file, memory, numbers(bytes));
    }
}

void DeleteFileIfExists(const QString& path)
{
    if (!path.isEmpty() && vb::FileExists(path))
        vb::Kill(path);
}

// ---- ZZahl ------------------------------------------------------------------------------

ZZahl::ZZahl() : tempDatei_(vb::MakeTempFile(QStringLiteral("KQS")))
{
    // Said once: the draw goes on in memory, so the program stays usable.
    if (tempDatei_.isEmpty())
        vb::MsgBox(QStringLiteral("Fehler beim Erstellen der temporären Datei!"));
}

ZZahl::~ZZahl()
{
    try {
        DeleteFileIfExists(tempDatei_);
    } catch (...) {
        // A file that can't be removed stays in the temp folder; the end goes on.
    }
}

int ZZahl::ZufallsZahl() { return ZufallsZahl(vb::Rnd); }

int ZZahl::ZufallsZahl(const std::function<double()>& rnd)
{
    if (altAnzahl_ != Anzahl) {
        ClearArray();
        altAnzahl_ = Anzahl;
    }
    return DrawWithoutRepetition(tempDatei_, memory_, Anzahl, rnd);
}

void ZZahl::ClearArray() { ClearDrawHistory(tempDatei_, memory_); }

std::vector<int> ZZahl::History()
{
    return readHistory(tempDatei_, memory_);
}

}  // namespace frame
