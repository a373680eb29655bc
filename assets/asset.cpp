/*
 * Builds the rows of the asset table. Each row maker fills the path, the Make kind and only the
 * fields that kind reads, and leaves the rest at the struct's defaults. outputs() then turns a
 * finished row into the file or files it writes.
 */
#include "asset.h"

namespace assets {

std::vector<Output> Asset::outputs() const {
  if (!set.both())
    return {{path, Tone::Full}};
  // For a stem "bus" with Set1, this gives "bus.b1h" at full tone and "bus.b1l" at low tone, both
  // painted from the one row.
  return {{path + '.' + QLatin1String(set.high), Tone::Full},
          {path + '.' + QLatin1String(set.low), Tone::Low}};
}

Asset drawn(const QString &path, int w, int h, DrawFn fn, PictureSet set) {
  Asset a;
  a.path = path;
  a.make = Make::Drawing;
  a.size = QSize(w, h);
  a.draw = fn;
  a.set = set;
  return a;
}

Asset emoji(const QString &path, int w, int h, const QString &glyph, PictureSet set) {
  Asset a;
  a.path = path;
  a.make = Make::Emoji;
  a.size = QSize(w, h);
  a.content = glyph;
  a.set = set;
  return a;
}

Asset text(const QString &path, int w, int h, const QString &words, QColor ink, PictureSet set) {
  Asset a;
  a.path = path;
  a.make = Make::Text;
  a.size = QSize(w, h);
  a.content = words;
  a.ink = ink;
  a.set = set;
  return a;
}

Asset copied(const QString &path, const QString &source) {
  Asset a;
  a.path = path;
  a.make = Make::Copy;
  a.content = source;
  return a;
}

Asset written(const QString &path, BytesFn fn) {
  Asset a;
  a.path = path;
  a.make = Make::Bytes;
  a.bytes = fn;
  return a;
}

Asset spoken(const QString &path, const QString &words) {
  Asset a;
  a.path = path;
  a.make = Make::Speech;
  a.content = words;
  return a;
}

// The row comes in by value, and the changed copy goes back, so the caller's table entry is left
// as it was.
Asset onBackdrop(Asset row, DrawFn backdrop, int inset) {
  row.backdrop = backdrop;
  row.inset = inset;
  return row;
}

} // namespace assets
