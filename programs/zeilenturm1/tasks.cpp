/*
 * Holds Zeilenturm1's shared run state and the window-free rules that the forms and worksheets
 * call.
 */
#include "tasks.h"

namespace zeilenturm1 {

State& Z()
{
    // The state is created on the first call; ResetState assigns a fresh State to this same
    // object.
    static State state;
    return state;
}

void ResetState() { Z() = State{}; }

QChar FixedExercise(const QString& command)
{
    // An empty command ends with neither letter, so the result is a null QChar.
    if (command.endsWith(QLatin1Char('A')) || command.endsWith(QLatin1Char('B')))
        return command.back();
    return {};
}

bool CountNextWord(State& s, bool fixedMode)
{
    ++s.WeiterZaehler;
    // This is true only on exactly the ninth press in fixed mode; the tenth and later presses give
    // false.
    return s.WeiterZaehler == 9 && fixedMode;
}

QString SoundPictureStem(int code)
{
    static const char* const stems[] = {"blank", "a", "e", "f", "i", "l",
                                        "m",     "o", "p", "s", "sch", "u"};
    if (code < frame::SoundEmpty || code > frame::SoundHighest)
        return {};
    return QString::fromLatin1(stems[code]);
}

namespace {

constexpr float kPictureX[4] = {2.6f, 6.6f, 10.6f, 14.6f};
constexpr float kOneLetterX[4] = {3.7f, 7.7f, 11.7f, 15.7f};

}  // namespace

float PictureX(int position) { return kPictureX[position - 1]; }

float LetterX(int position, const QString& text)
{
    // At position 3, "Sch" goes at 10.6 cm and "a" at 11.7 cm.
    return text.size() == 3 ? kPictureX[position - 1] : kOneLetterX[position - 1];
}

bool PrintsLetter(int position, const QString& text)
{
    return position <= 2 || text != QLatin1String(".");
}

}  // namespace zeilenturm1
