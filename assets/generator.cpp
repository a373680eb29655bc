#include "generator.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QProcess>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>

#include <png.h>

#include <algorithm>
#include <cmath>

namespace assets {

namespace {

const QString kEmojiFamily = QStringLiteral("Noto Color Emoji");
const QString kTextFamily = QStringLiteral("Arial");
// Data and help sources are compiled in under this prefix (see CMakeLists.txt).
const QString kSourceRoot = QStringLiteral(":/assetsrc/");
const QString kSpeechProgram = QStringLiteral("espeak-ng");
// Fixed voice, speed and pitch: the same words give the same files. A little slower than
// espeak's 175 words a minute, for children; UTF-8 input whatever the build's locale;
// no sentence pause after the word.
const QStringList kSpeechVoice = {
    QStringLiteral("-v"), QStringLiteral("de"), QStringLiteral("-b"), QStringLiteral("1"),
    QStringLiteral("-s"), QStringLiteral("130"), QStringLiteral("-p"), QStringLiteral("50"),
    QStringLiteral("-a"), QStringLiteral("100"), QStringLiteral("-z")};

QImage blank(QSize s) {
  QImage img(s, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

void prepare(QPainter &p) {
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                   QPainter::SmoothPixmapTransform);
}

QRect opaqueBounds(const QImage &img) {
  int left = img.width(), top = img.height(), right = -1, bottom = -1;
  for (int y = 0; y < img.height(); ++y) {
    const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      if (qAlpha(line[x]) == 0)
        continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

bool isJoiner(char32_t c) {
  return c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F);
}

// The emoji cut to its opaque box, at the font's own bitmap size; null and *error when the
// font or one of its glyphs is missing.
QImage emojiGlyph(const QString &glyph, QString *error) {
  static QHash<QString, QImage> cache;
  if (const auto it = cache.constFind(glyph); it != cache.cend())
    return *it;
  QFont font(kEmojiFamily);
  // 109 px is the font's own bitmap size: the glyph is scaled once, at the end.
  font.setPixelSize(109);
  if (QFontInfo(font).family() != kEmojiFamily) {
    *error = QStringLiteral("font \"%1\" is not installed").arg(kEmojiFamily);
    return {};
  }
  // Qt would quietly draw a missing emoji from another font, in black and white.
  const QFontMetrics metrics(font);
  for (char32_t c : glyph.toStdU32String()) {
    if (!isJoiner(c) && !metrics.inFontUcs4(c)) {
      *error = QStringLiteral("\"%1\" has no glyph U+%2")
                   .arg(kEmojiFamily)
                   .arg(uint(c), 4, 16, QLatin1Char('0'));
      return {};
    }
  }
  QImage big = blank(QSize(256, 256));
  {
    QPainter p(&big);
    prepare(p);
    p.setFont(font);
    p.drawText(big.rect(), Qt::AlignCenter, glyph);
  }
  const QRect box = opaqueBounds(big);
  if (box.isEmpty()) {
    *error = QStringLiteral("the emoji came out empty");
    return {};
  }
  return cache[glyph] = big.copy(box);
}

QImage renderEmoji(const Asset &row, QSize size, QString *error) {
  const QImage glyph = emojiGlyph(row.content, error);
  if (glyph.isNull())
    return {};
  const QImage scaled = glyph.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QImage out = blank(size);
  QPainter p(&out);
  p.drawImage((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2, scaled);
  return out;
}

// What went wrong inside the drawing being rendered; a DrawFn has no other way to say it.
QString drawingFault;

QImage renderText(const Asset &row, QSize size) {
  QFont font(kTextFamily);
  font.setBold(true);
  // The largest size whose line fits with a small margin all round.
  const int maxW = size.width() * 9 / 10, maxH = size.height() * 9 / 10;
  int px = std::max(1, maxH);
  for (; px > 1; --px) {
    font.setPixelSize(px);
    const QFontMetrics m(font);
    if (m.height() <= maxH && m.horizontalAdvance(row.content) <= maxW)
      break;
  }
  font.setPixelSize(px);
  QImage out = blank(size);
  QPainter p(&out);
  prepare(p);
  p.setFont(font);
  p.setPen(row.ink);
  p.drawText(out.rect(), Qt::AlignCenter, row.content);
  return out;
}

QString outputError(const QString &path, const QString &why) {
  return QStringLiteral("%1: %2").arg(path, why);
}

bool writeFile(const QString &target, const QByteArray &bytes, QString *error) {
  if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
    *error = QStringLiteral("cannot make its folder");
    return false;
  }
  // Written whole or not at all: a program started from the stage never sees half a file.
  QSaveFile file(target);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    *error = file.errorString();
    return false;
  }
  return true;
}

void appendPngData(png_structp writer, png_bytep data, png_size_t length) {
  static_cast<QByteArray *>(png_get_io_ptr(writer))->append(reinterpret_cast<const char *>(data),
                                                            qsizetype(length));
}

// Programs decode every picture at start-up. Rows stored unfiltered decode in about half the
// time of the adaptive filters Qt's writer picks, and our flat drawings pack as small.
QByteArray truecolourPng(const QImage &argb) {
  const QImage rgba = argb.convertToFormat(QImage::Format_RGBA8888);
  QByteArray bytes;
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = writer ? png_create_info_struct(writer) : nullptr;
  if (!info || setjmp(png_jmpbuf(writer))) {
    png_destroy_write_struct(&writer, &info);
    return {};
  }
  png_set_write_fn(writer, &bytes, appendPngData, nullptr);
  png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(writer, 9);
  png_set_IHDR(writer, info, png_uint_32(rgba.width()), png_uint_32(rgba.height()), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
               PNG_FILTER_TYPE_BASE);
  png_set_pHYs(writer, info, png_uint_32(rgba.dotsPerMeterX()), png_uint_32(rgba.dotsPerMeterY()),
               PNG_RESOLUTION_METER);
  png_write_info(writer, info);
  for (int y = 0; y < rgba.height(); ++y)
    png_write_row(writer, rgba.constScanLine(y));
  png_write_end(writer, info);
  png_destroy_write_struct(&writer, &info);
  return bytes;
}

QByteArray png(const QImage &img) {
  if (img.format() == QImage::Format_ARGB32)
    return truecolourPng(img);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  img.save(&buffer, "PNG");
  return bytes;
}

// Qt's own reduction maps onto a fixed colour cube and dithers: flat drawings turn
// grainy and gradients band. A palette cut from the picture's own colours (median
// cut over RGBA) keeps them clean.
QList<QRgb> paletteOf(const QImage &argb) {
  struct Entry {
    QRgb colour;
    qint64 count;
  };
  QHash<QRgb, qint64> histogram;
  bool transparent = false;
  for (int y = 0; y < argb.height(); ++y) {
    const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
      if (qAlpha(line[x]) == 0)
        transparent = true;
      else
        ++histogram[line[x]];
    }
  }
  QList<QRgb> table;
  if (transparent)
    table << qRgba(0, 0, 0, 0);
  const int budget = 256 - int(table.size());
  std::vector<Entry> entries;
  for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
    entries.push_back({it.key(), it.value()});
  // The hash's order changes from run to run; sorted, the same drawing gives the same bytes.
  std::sort(entries.begin(), entries.end(),
            [](const Entry &a, const Entry &b) { return a.colour < b.colour; });
  if (int(entries.size()) <= budget) {
    for (const Entry &e : entries)
      table << e.colour;
    return table;
  }

  using Channel = int (*)(QRgb);
  const Channel channels[] = {qRed, qGreen, qBlue, qAlpha};
  struct Box {
    size_t begin, end;
    qint64 count;
    int channel, range;
  };
  auto measure = [&](size_t begin, size_t end) {
    Box box{begin, end, 0, 0, -1};
    for (int c = 0; c < 4; ++c) {
      int lo = 255, hi = 0;
      for (size_t i = begin; i < end; ++i) {
        lo = std::min(lo, channels[c](entries[i].colour));
        hi = std::max(hi, channels[c](entries[i].colour));
      }
      if (hi - lo > box.range) {
        box.range = hi - lo;
        box.channel = c;
      }
    }
    for (size_t i = begin; i < end; ++i)
      box.count += entries[i].count;
    return box;
  };

  std::vector<Box> boxes{measure(0, entries.size())};
  while (int(boxes.size()) < budget) {
    // Split the box where a wide spread of colours covers the most pixels.
    auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box &a, const Box &b) {
      return double(a.range) * std::sqrt(double(a.count)) < double(b.range) * std::sqrt(double(b.count));
    });
    if (widest->range == 0)
      break;
    const Box box = *widest;
    const Channel key = channels[box.channel];
    std::sort(entries.begin() + box.begin, entries.begin() + box.end,
              [key](const Entry &a, const Entry &b) { return key(a.colour) < key(b.colour); });
    size_t cut = box.begin + 1;
    for (qint64 seen = entries[box.begin].count; cut < box.end - 1 && seen * 2 < box.count; ++cut)
      seen += entries[cut].count;
    *widest = measure(box.begin, cut);
    boxes.push_back(measure(cut, box.end));
  }
  for (const Box &box : boxes) {
    double sum[4] = {};
    for (size_t i = box.begin; i < box.end; ++i)
      for (int c = 0; c < 4; ++c)
        sum[c] += double(channels[c](entries[i].colour)) * double(entries[i].count);
    auto mean = [&](int c) { return qBound(0, int(std::lround(sum[c] / double(box.count))), 255); };
    table << qRgba(mean(0), mean(1), mean(2), mean(3));
  }
  return table;
}

} // namespace

QStringList tableProblems(const std::vector<Asset> &rows) {
  QStringList problems;
  QSet<QString> seen;
  for (const Asset &row : rows) {
    const QString name = row.path.isEmpty() ? QStringLiteral("(row without a name)") : row.path;
    if (row.path.isEmpty() || QDir::isAbsolutePath(row.path) ||
        row.path.split('/').contains(QStringLiteral("..")))
      problems << outputError(name, QStringLiteral("the name must be a path inside the stage"));
    if (row.isPicture() && (row.size.width() <= 0 || row.size.height() <= 0))
      problems << outputError(name, QStringLiteral("a picture needs a size"));
    if (row.make == Make::Drawing && !row.draw)
      problems << outputError(name, QStringLiteral("no drawing function"));
    if (row.make == Make::Bytes ? !row.bytes
                                : row.make != Make::Drawing && row.content.isEmpty())
      problems << outputError(name, QStringLiteral("nothing to make it from"));
    if (!row.isPicture() && row.set.both())
      problems << outputError(name, QStringLiteral("only pictures come in two sets"));
    if (row.isPicture() && row.inset > 0 &&
        (2 * row.inset >= row.size.width() || 2 * row.inset >= row.size.height()))
      problems << outputError(name, QStringLiteral("the inset leaves no room for the picture"));
    for (const Output &out : row.outputs()) {
      if (seen.contains(out.path))
        problems << outputError(out.path, QStringLiteral("named twice"));
      seen.insert(out.path);
    }
  }
  return problems;
}

namespace {

QImage renderContent(const Asset &row, QSize size, QString *error) {
  switch (row.make) {
  case Make::Drawing: {
    drawingFault.clear();
    QImage out = blank(size);
    {
      QPainter p(&out);
      prepare(p);
      row.draw(p, size);
    }
    if (!drawingFault.isEmpty()) {
      *error = drawingFault;
      return {};
    }
    return out;
  }
  case Make::Emoji:
    return renderEmoji(row, size, error);
  case Make::Text:
    return renderText(row, size);
  case Make::Copy:
  case Make::Speech:
  case Make::Bytes:
    break;
  }
  *error = QStringLiteral("not a picture");
  return {};
}

} // namespace

void emojiIn(QPainter &p, const QRectF &box, const QString &glyph) {
  QString error;
  const QImage img = emojiGlyph(glyph, &error);
  if (img.isNull()) {
    if (drawingFault.isEmpty())
      drawingFault = error;
    return;
  }
  QSizeF fit = img.size();
  fit.scale(box.size(), Qt::KeepAspectRatio);
  const QRectF at(box.center() - QPointF(fit.width(), fit.height()) / 2, fit);
  // Scaled down once to about the pixels it covers, as the painter's own scaling of a large
  // bitmap is grainy; the painter then only mirrors or turns it.
  const QTransform t = p.worldTransform();
  if (t.type() > QTransform::TxScale || t.m11() < 0 || t.m22() < 0) {
    const double k = std::sqrt(std::abs(t.determinant()));
    const QSize pixels = (at.size() * k).toSize().expandedTo(QSize(1, 1));
    p.drawImage(at, img.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return;
  }
  const QRectF device = t.mapRect(at);
  p.save();
  p.resetTransform();
  p.drawImage(device.topLeft(), img.scaled(device.size().toSize().expandedTo(QSize(1, 1)),
                                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  p.restore();
}

QImage renderPicture(const Asset &row, QString *error) {
  const QMargins inset(row.inset, row.inset, row.inset, row.inset);
  const QImage content = renderContent(row, row.size.shrunkBy(inset), error);
  if (!row.backdrop || content.isNull())
    return content;
  QImage out = blank(row.size);
  QPainter p(&out);
  prepare(p);
  // A backdrop drawn in its own design box scales the painter: the content goes on unscaled.
  p.save();
  row.backdrop(p, row.size);
  p.restore();
  p.drawImage(row.inset, row.inset, content);
  return out;
}

QByteArray speak(const QString &words, QString *error) {
  // espeak-ng fills in the WAV header's sizes at the end, which it can't do on a pipe.
  QTemporaryDir dir;
  if (!dir.isValid()) {
    *error = QStringLiteral("no temporary folder for espeak-ng");
    return {};
  }
  const QString wav = dir.filePath(QStringLiteral("word.wav"));
  QProcess espeak;
  espeak.setProgram(kSpeechProgram);
  // espeak-ng cuts the sound file's path at 199 bytes and writes to what is left of it, outside
  // the folder: a name of its own in the folder it works in.
  espeak.setWorkingDirectory(dir.path());
  // Its sound library leaves files in the home even when it only writes a file: the build
  // leaves the user's home alone.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), dir.path());
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral(".config")));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
  espeak.setProcessEnvironment(env);
  QStringList args = kSpeechVoice;
  args << QStringLiteral("-w") << QStringLiteral("word.wav") << QStringLiteral("--") << words;
  espeak.setArguments(args);
  espeak.start();
  if (!espeak.waitForStarted()) {
    *error = QStringLiteral("%1 could not be started (%2); scripts/setup.sh installs it")
                 .arg(kSpeechProgram, espeak.errorString());
    return {};
  }
  if (!espeak.waitForFinished(60000) || espeak.exitStatus() != QProcess::NormalExit ||
      espeak.exitCode() != 0) {
    espeak.kill();
    const QString said = QString::fromLocal8Bit(espeak.readAllStandardError()).trimmed();
    *error = QStringLiteral("%1 failed: %2").arg(kSpeechProgram, said);
    return {};
  }
  QFile file(wav);
  const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  if (bytes.size() <= 44 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
    *error = QStringLiteral("%1 wrote no sound").arg(kSpeechProgram);
    return {};
  }
  return bytes;
}

QImage lowColour(const QImage &full) {
  const QImage argb = full.convertToFormat(QImage::Format_ARGB32);
  return argb.convertToFormat(QImage::Format_Indexed8, paletteOf(argb), Qt::ThresholdDither);
}

Result generate(const std::vector<Asset> &rows, const QString &stageDir) {
  Result result;
  result.errors = tableProblems(rows);
  if (!result.ok())
    return result;

  const QDir stage(stageDir);
  for (const Asset &row : rows) {
    QByteArray full, low;
    QString why;
    if (row.isPicture()) {
      const QImage img = renderPicture(row, &why);
      if (img.isNull()) {
        result.errors << outputError(row.path, why);
        continue;
      }
      full = png(img.convertToFormat(QImage::Format_ARGB32));
      if (row.set.both())
        low = png(lowColour(img));
    } else if (row.make == Make::Speech) {
      full = speak(row.content, &why);
      if (full.isEmpty()) {
        result.errors << outputError(row.path, why);
        continue;
      }
    } else if (row.make == Make::Bytes) {
      full = row.bytes();
    } else {
      QFile source(kSourceRoot + row.content);
      if (!source.open(QIODevice::ReadOnly)) {
        result.errors << outputError(row.path, QStringLiteral("source %1 is missing").arg(row.content));
        continue;
      }
      full = source.readAll();
    }
    for (const Output &out : row.outputs()) {
      const QByteArray &bytes = out.tone == Tone::Low ? low : full;
      if (writeFile(stage.filePath(out.path), bytes, &why))
        result.written << out.path;
      else
        result.errors << outputError(out.path, why);
    }
  }
  return result;
}

} // namespace assets
