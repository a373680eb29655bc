// One row of the asset table: a file of the stage and how it is made.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;

namespace assets {

// Paints a picture into a transparent image of the given size (antialiasing on).
using DrawFn = void (*)(QPainter &, QSize);

enum class Make { Drawing, Emoji, Text, Copy, Speech, Bytes };

// The bytes of a data file made in code (a file of records, say).
using BytesFn = QByteArray (*)();

// The programs choose between a high-colour and a low-colour picture by extension.
// A row with a set writes "<stem>.<high>" and "<stem>.<low>" from one drawing.
struct PictureSet {
  const char *high = nullptr;
  const char *low = nullptr;
  bool both() const { return high != nullptr; }
};

inline constexpr PictureSet Single{};
inline constexpr PictureSet Set1{"b1h", "b1l"};
inline constexpr PictureSet Set2{"b2h", "b2l"};
// The Nuss programs' pair.
inline constexpr PictureSet SetNuss{"nzh", "nzl"};
// The dice game's pair.
inline constexpr PictureSet SetKx{"kxh", "kxl"};
// Kraut's pair.
inline constexpr PictureSet SetKraut{"krh", "krl"};
// The reading programs' pair.
inline constexpr PictureSet SetHbm{"hbm", "bml"};
// Bahnsteig's pair.
inline constexpr PictureSet SetBs{"bsh", "bsl"};

enum class Tone { Full, Low };

struct Output {
  QString path; // relative to the stage
  Tone tone;
};

struct Asset {
  QString path; // relative to the stage; the stem when the row has a picture set
  Make make = Make::Copy;
  QSize size;               // pixels; pictures only
  DrawFn draw = nullptr;    // Make::Drawing
  // The emoji, the text, the words spoken, or the source (relative to assets/) of a copy.
  QString content;
  QColor ink = Qt::black;   // Make::Text
  PictureSet set = Single;
  // Drawn first at the full size; the picture itself keeps `inset` pixels clear all round.
  DrawFn backdrop = nullptr;
  int inset = 0;
  BytesFn bytes = nullptr;  // Make::Bytes

  bool isPicture() const {
    return make != Make::Copy && make != Make::Speech && make != Make::Bytes;
  }
  std::vector<Output> outputs() const;
};

// Row makers: one line per file in the table.
Asset drawn(const QString &path, int w, int h, DrawFn fn, PictureSet set = Single);
Asset emoji(const QString &path, int w, int h, const QString &glyph, PictureSet set = Single);
Asset text(const QString &path, int w, int h, const QString &words, QColor ink = Qt::black,
           PictureSet set = Single);
Asset copied(const QString &path, const QString &source);
// A data file whose bytes a function makes.
Asset written(const QString &path, BytesFn fn);
// A WAV file of espeak-ng's German voice reading `words` (a spelling espeak reads right).
Asset spoken(const QString &path, const QString &words);
// The same picture row, laid on a backdrop.
Asset onBackdrop(Asset row, DrawFn backdrop, int inset);

// Every file of the suite (table.cpp).
const std::vector<Asset> &assetTable();

} // namespace assets
