#include "brushgeometry.h"
#include "busgeometry.h"
#include "fixedlooks.h"
#include "krautgeometry.h"
#include "generator.h"
#include "painting.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

using namespace assets;

void ensureApp() {
  static int argc = 1;
  static char name[] = "assetgen_tests";
  static char *argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  if (!QGuiApplication::instance()) {
    kq::UseFixedLooks();
    new QGuiApplication(argc, argv); // lives to the end of the run
  }
}

// Loads by content, as the programs do: the extension says nothing about the format.
QImage load(const QString &path, QByteArray *format = nullptr) {
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  if (format)
    *format = reader.format();
  return reader.read();
}

int colourCount(const QImage &img) {
  const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
  QSet<QRgb> colours;
  for (int y = 0; y < argb.height(); ++y)
    for (int x = 0; x < argb.width(); ++x)
      colours.insert(argb.pixel(x, y));
  return int(colours.size());
}

QRect opaqueBounds(const QImage &img) {
  QRect box;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qAlpha(img.pixel(x, y)) > 0)
        box |= QRect(x, y, 1, 1);
  return box;
}

QByteArray readAll(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The suite's table, generated once into a temporary stage.
class SuiteStage : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    ensureApp();
    dir_ = std::make_unique<QTemporaryDir>();
    result_ = std::make_unique<Result>(generate(assetTable(), dir_->path()));
  }
  static void TearDownTestSuite() {
    result_.reset();
    dir_.reset();
  }
  static QString file(const QString &rel) { return dir_->filePath(rel); }

  static std::unique_ptr<QTemporaryDir> dir_;
  static std::unique_ptr<Result> result_;
};
std::unique_ptr<QTemporaryDir> SuiteStage::dir_;
std::unique_ptr<Result> SuiteStage::result_;

TEST_F(SuiteStage, WritesEveryFileOfTheTableAtItsSize) {
  ASSERT_TRUE(result_->ok()) << result_->errors.join('\n').toStdString();
  for (const Asset &row : assetTable()) {
    for (const Output &out : row.outputs()) {
      SCOPED_TRACE(out.path.toStdString());
      ASSERT_TRUE(QFile::exists(file(out.path)));
      if (!row.isPicture())
        continue;
      QByteArray format;
      const QImage img = load(file(out.path), &format);
      EXPECT_EQ(format, "png");
      EXPECT_EQ(img.size(), row.size);
      EXPECT_GT(opaqueBounds(img).width(), 0) << "blank picture";
    }
  }
}

TEST_F(SuiteStage, NamesInTheTableAreUnique) {
  EXPECT_TRUE(tableProblems(assetTable()).isEmpty())
      << tableProblems(assetTable()).join('\n').toStdString();
}

TEST_F(SuiteStage, MathOptionFileIsByteExact) {
  EXPECT_EQ(readAll(file("Ruvor/options.ini")),
            QByteArray(" 2 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n 0 \r\n 0 \r\n"));
}

TEST_F(SuiteStage, ReadingOptionFileIsByteExact) {
  // High colour, speech on, results form on, everything else off; OptHGrund2 equals OptHGrund.
  EXPECT_EQ(readAll(file("Lese/options.ini")),
            QByteArray(" 2 \r\n-1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n 0 \r\n 0 \r\n"));
}

TEST_F(SuiteStage, WordBoxOptionFileIsByteExactAndAgreesWithTheReadingFile) {
  // Results form on like the reading file's, everything else off.
  EXPECT_EQ(readAll(file("Wörter/options4.ini")),
            QByteArray(" 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n-1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n"));
}

// A help file is one UTF-8 page with an anchor per help id; a family's second file, when
// given, is the same page.
void expectHelp(const QString &help, const QString &top, std::initializer_list<const char *> ids) {
  const QByteArray bytes = readAll(help);
  if (!top.isEmpty())
    EXPECT_EQ(readAll(top), bytes);

  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8(bytes);
  EXPECT_FALSE(utf8.hasError());
  EXPECT_TRUE(text.contains(QStringLiteral("<meta charset=\"utf-8\">"), Qt::CaseInsensitive));
  EXPECT_TRUE(text.contains(QStringLiteral("Lehrermenü")));
  for (const char *id : ids)
    EXPECT_TRUE(text.contains(QStringLiteral("id=\"%1\"").arg(QLatin1String(id)))) << id;
}

TEST_F(SuiteStage, MathHelpHasASectionPerHelpId) {
  expectHelp(file("Ruvor/VadorAdaro.html"), file("Ruvor/VadorAdaro_Top.html"),
             {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "15"});
}

TEST_F(SuiteStage, ReadingHelpHasASectionPerHelpId) {
  // Lettertor 1, Lettertor 2, Zeichenkunde, Klangkarten, Zeilenturm 1..3, Federkiel; printing.
  expectHelp(file("Lese/LeseHilfe.html"), file("Lese/LeseHilfe_Top.html"),
             {"1", "2", "3", "4", "5", "6", "7", "8", "120"});
}

TEST_F(SuiteStage, LauncherHelpHasItsMenuAndOptionsSectionsAndTheNamesListIsEmpty) {
  // 99: the package help of the teacher menu; 110: the options dialog's help button.
  expectHelp(file("Hilfe.html"), QString(), {"99", "110"});
  const QFileInfo names(file("Protokoll_2/Namen.ini"));
  EXPECT_TRUE(names.isFile());
  EXPECT_EQ(names.size(), 0);
}

// The names Lettertor1 loads, spelt as the program spells them.
const char *const kLetterCards[] = {"Aa", "Ea", "Fa", "Ia", "La", "Ma",
                                    "Oa", "Pa", "Sa", "Scha", "Ua"};
const char *const kWords[] = {"Affe",  "Esel",  "Fisch", "Insel", "Lampe",  "Maus",
                              "Opa",   "Palme", "Segel", "Schale", "Uhr",   "Ampel",
                              "Elefant", "Fuß", "Igel",  "Lupe",  "Mofa",   "Ofen",
                              "Pilz",  "See",   "Schere", "U-Boot"};

TEST_F(SuiteStage, LettertorPicturesCarryTheNamesTheProgramLoads) {
  for (const char *stem : kLetterCards) {
    SCOPED_TRACE(stem);
    const QString base = QStringLiteral("Lese/") + QLatin1String(stem);
    const QImage high = load(file(base + ".hbm"));
    const QImage low = load(file(base + ".bml"));
    EXPECT_EQ(high.size(), QSize(127, 127));
    EXPECT_EQ(low.size(), QSize(127, 127));
    EXPECT_EQ(high.depth(), 32);
    EXPECT_LE(colourCount(low), 256);
  }
  for (int n = 1; n <= 11; ++n) {
    for (const char *kind : {"Bild", "pict"}) {
      const QString name = QStringLiteral("Lese/%1%2a.bmm").arg(QLatin1String(kind)).arg(n);
      SCOPED_TRACE(name.toStdString());
      const QImage img = load(file(name));
      ASSERT_EQ(img.size(), QSize(104, 104));
      // The white tile shows at the edge; the picture sits inside it.
      EXPECT_EQ(img.pixel(52, 2), qRgb(255, 255, 255));
      EXPECT_GT(colourCount(img.copy(12, 12, 80, 80)), 8);
    }
  }
}

// The letters' ink on a card: darker than the border and the paper.
bool cardInk(const QImage &card, int x, int y) { return qGray(card.pixel(x, y)) < 70; }

// The boxes of the letters on a line of a card between rows top and bottom, split where a
// column holds no ink.
std::vector<QRect> cardLetters(const QImage &card, int top, int bottom) {
  std::vector<QRect> letters;
  QRect letter;
  for (int x = 10; x < card.width() - 10; ++x) {
    QRect column;
    for (int y = top; y <= bottom; ++y)
      if (cardInk(card, x, y))
        column |= QRect(x, y, 1, 1);
    if (!column.isNull()) {
      letter |= column;
    } else if (!letter.isNull()) {
      letters.push_back(letter);
      letter = QRect();
    }
  }
  if (!letter.isNull())
    letters.push_back(letter);
  return letters;
}

// Every card's letters in one size, and the small a and l as children write them: an l with
// a foot, which does not read as the capital I of the card beside it, and a one-storey a.
TEST_F(SuiteStage, LetterCardsWriteOneSizeAndTheSmallAAndLInSchoolPrint) {
  for (const char *ext : {".hbm", ".bml"}) {
    SCOPED_TRACE(ext);
    QHash<QString, QImage> cards;
    QHash<QString, QRect> capital, small;
    for (const char *stem : kLetterCards) {
      SCOPED_TRACE(stem);
      const QImage card = load(file(QStringLiteral("Lese/") + QLatin1String(stem) + QLatin1String(ext)))
                              .convertToFormat(QImage::Format_RGB32);
      ASSERT_EQ(card.size(), QSize(127, 127));
      cards[stem] = card;
      std::vector<QRect> line = cardLetters(card, 10, 116);
      if (QLatin1String(stem) == QLatin1String("Scha")) {
        // "Sch" over "sch": the rows split where no ink is; the first letter of each line.
        int gap = 63;
        while (gap > 10 && !cardLetters(card, gap, gap).empty())
          --gap;
        const std::vector<QRect> lower = cardLetters(card, gap, 116);
        line = {cardLetters(card, 10, gap).front(), lower.front()};
        EXPECT_EQ(lower.size(), 3u);
      }
      ASSERT_EQ(line.size(), 2u) << "capital and small letter side by side";
      capital[stem] = line[0];
      small[stem] = line[1];
    }
    const auto byHeight = [](const QRect &a, const QRect &b) { return a.height() < b.height(); };
    const auto [lowest, highest] = std::minmax_element(capital.cbegin(), capital.cend(), byHeight);
    // Round letters reach a pixel over the line and under the baseline.
    EXPECT_LE(highest->height() - lowest->height(), 2)
        << qPrintable(highest.key()) << " over " << qPrintable(lowest.key());
    EXPECT_GE(small["La"].width(), 2 * capital["Ia"].width()) << "the l has no foot";

    // A column through the a's bowl meets the ink twice; the font's a has a third stroke.
    const QImage &a = cards["Aa"];
    const int x = small["Aa"].left() + small["Aa"].width() * 2 / 5;
    int strokes = 0;
    for (int y = 10; y < 117; ++y)
      strokes += cardInk(a, x, y) && !cardInk(a, x, y - 1);
    EXPECT_EQ(strokes, 2) << "not a one-storey a";
  }
}

// The forms put the seat pictures where busgeometry.h says: each bus must have its window
// glass there and its frame between the windows, and each seat picture must cover its window.
TEST_F(SuiteStage, BusesHaveAWindowWhereEverySeatSits) {
  const QRgb glass = qRgb(0xd8, 0xf1, 0xff);
  struct Bus {
    const char *set;
    const char *stem;
    kq::BusGeometry g;
  };
  for (const auto &[set, stem, g] : {Bus{"b1", "bus", kq::LargeBus}, Bus{"b1", "bus6", kq::SixSeatBus},
                                     Bus{"b2", "bus", kq::SmallBus}}) {
    for (const char *tone : {"h", "l"}) {
      const QString ext = QLatin1String(set) + QLatin1String(tone);
      SCOPED_TRACE((QLatin1String(stem) + "." + ext).toStdString());
      const QImage bus = load(file(QStringLiteral("Ruvor/%1.").arg(stem) + ext)).convertToFormat(QImage::Format_RGB32);
      ASSERT_EQ(bus.size(), QSize(g.width, g.height));
      for (int seat = 1; seat <= 10; ++seat) {
        if ((seat - 1) % 5 >= g.columns)
          continue;
        const QRect r(g.SeatLeftOf(seat), g.SeatTopOf(seat), g.seatWidth, g.seatHeight);
        EXPECT_EQ(bus.pixel(r.topLeft() + QPoint(1, 1)), glass) << seat;
        EXPECT_EQ(bus.pixel(r.bottomRight() - QPoint(1, 1)), glass) << seat;
        EXPECT_NE(bus.pixel(r.left() - 2, r.center().y()), glass) << seat;
        for (const char *kind : {"B", "M"}) {
          const QImage pic = load(file(QStringLiteral("Ruvor/%1%2.").arg(kind).arg(seat) + ext));
          EXPECT_EQ(pic.size(), r.size()) << kind << seat;
          EXPECT_EQ(qAlpha(pic.pixel(0, 0)), 255) << kind << seat;
        }
      }
    }
  }
}

// Bahnsteig points with the brushes' tip (brushgeometry.h): painted in its colour there, and
// no solid pixel nearer the bottom-left corner, where the bristles end.
TEST_F(SuiteStage, BrushPointersHaveTheirTipAtTheHotSpot) {
  for (const char *name : {"Ruvor/PinselRot.ico", "Ruvor/PinselGelb.ico"}) {
    SCOPED_TRACE(name);
    const QImage img = load(file(name)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(img.size(), QSize(kq::BrushPointerSize, kq::BrushPointerSize));
    const QColor tip = img.pixelColor(kq::BrushTipX, kq::BrushTipY);
    EXPECT_GT(tip.alpha(), 128);
    EXPECT_GT(tip.red(), 150);
    EXPECT_LT(tip.blue(), 100);
    const auto corner = [&](int x, int y) { return x + (img.height() - 1 - y); };
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (qAlpha(img.pixel(x, y)) > 128)
          EXPECT_GE(corner(x, y), corner(kq::BrushTipX, kq::BrushTipY)) << x << "," << y;
  }
}

// Kraut's dandelions stand on their own piece of the meadow: drawn over it at their places,
// on the screen or on paper, no edge shows; and where one has gone into the vase the meadow
// shows grass.
TEST_F(SuiteStage, DandelionsCarryTheMeadowBehindThem) {
  for (const char *set : {"krh", "krl"}) {
    const QImage meadow = load(file(QStringLiteral("Ruvor/Wiese.") + set)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(meadow.size(), QSize(kq::MeadowWidth, kq::MeadowHeight));
    for (int k = 1; k <= kq::Dandelions; ++k) {
      SCOPED_TRACE(QStringLiteral("Kr%1.%2").arg(k).arg(set).toStdString());
      const kq::FlowerPlace &f = kq::DandelionPlace[k - 1];
      const QImage flower = load(file(QStringLiteral("Ruvor/Kr%1.%2").arg(k).arg(set))).convertToFormat(QImage::Format_ARGB32);
      ASSERT_EQ(flower.size(), QSize(f.width, f.height));
      EXPECT_EQ(opaqueBounds(flower), flower.rect());
      for (const QPoint corner : {QPoint(0, 0), QPoint(f.width - 1, 0)}) {
        const QRgb a = flower.pixel(corner), b = meadow.pixel(corner + QPoint(f.left, f.top));
        EXPECT_LE(std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)), 12);
      }
      // A yellow head: the middle of the top half is yellow.
      const QRgb head = flower.pixel(f.width / 2, 12);
      EXPECT_GT(qRed(head), 200);
      EXPECT_GT(qGreen(head), 150);
      EXPECT_LT(qBlue(head), 100);
    }
  }
}

// The worksheets' persons of the one-bus scenes stand 1.5 cm apart on paper: each print
// picture fits that (56 px), is black on white, and the three tell apart by their ink.
TEST_F(SuiteStage, OneBusPrintPicturesAreNarrowAndBlackOnWhite) {
  int ink[3] = {};
  int n = 0;
  for (const char *name : {"Mleer.drk", "Mrot.drk", "Mminus.drk"}) {
    SCOPED_TRACE(name);
    const QImage img = load(file(QStringLiteral("Ruvor/") + name)).convertToFormat(QImage::Format_ARGB32);
    EXPECT_LE(img.width(), 56);
    EXPECT_EQ(img.pixel(0, 0), qRgb(255, 255, 255));
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QRgb p = img.pixel(x, y);
        EXPECT_EQ(qAlpha(p), 255);
        ASSERT_LE(std::abs(qRed(p) - qGreen(p)) + std::abs(qGreen(p) - qBlue(p)), 6) << x << "," << y;
        ink[n] += qGray(p) < 128;
      }
    ++n;
  }
  // An empty place has least ink, a crossed-out person most.
  EXPECT_LT(ink[0], ink[1]);
  EXPECT_LT(ink[1], ink[2]);
}

TEST_F(SuiteStage, ResultsFacesAreGreenAndRed) {
  auto mean = [](const QImage &img) {
    long r = 0, g = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        r += qRed(img.pixel(x, y)) * qAlpha(img.pixel(x, y));
        g += qGreen(img.pixel(x, y)) * qAlpha(img.pixel(x, y));
      }
    return std::pair{r, g};
  };
  const auto [gr, gg] = mean(load(file("Lese/ScheibeGruen.png")));
  const auto [rr, rg] = mean(load(file("Lese/ScheibeRot.png")));
  EXPECT_GT(gg, gr);
  EXPECT_GT(rr, rg);
}

// The game's sides: red pictures mostly red, yellow ones as green as they are red.
TEST_F(SuiteStage, KegelnSidesWearTheirColours) {
  auto share = [](const QImage &img) {
    double r = 0, g = 0, b = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QRgb c = img.pixel(x, y);
        r += qRed(c) * qAlpha(c);
        g += qGreen(c) * qAlpha(c);
        b += qBlue(c) * qAlpha(c);
      }
    return std::tuple{r, g, b};
  };
  for (const char *red : {"Ruvor/KegelnRot.png", "Ruvor/KegelnPcRot.png", "Ruvor/KegelnPlus.png"}) {
    const auto [r, g, b] = share(load(file(red)));
    EXPECT_GT(r, 1.5 * g) << red;
  }
  for (const char *yellow : {"Ruvor/KegelnGelb.png", "Ruvor/KegelnPcGelb.png", "Ruvor/KegelnMinus.png"}) {
    const auto [r, g, b] = share(load(file(yellow)));
    EXPECT_GT(g, 0.7 * r) << yellow;
    EXPECT_GT(g, 1.3 * b) << yellow;
  }
}

// Length in seconds of a PCM WAV file, or -1 when it is not one.
double waveSeconds(const QByteArray &wav) {
  if (wav.size() < 44 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
    return -1;
  auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
  double byteRate = 0;
  for (qsizetype at = 12; at + 8 <= wav.size(); at += 8 + u32(at + 4) + (u32(at + 4) & 1)) {
    const QByteArray id = wav.mid(at, 4);
    if (id == "fmt ")
      byteRate = u32(at + 8 + 8);
    else if (id == "data")
      return byteRate > 0 ? std::min<qsizetype>(u32(at + 4), wav.size() - at - 8) / byteRate : -1;
  }
  return -1;
}

// The twenty words built from their sounds, in menu order: picture "bild<n>" and a sound each.
const char *const kBuiltWords[] = {"Schaf", "Oma",   "Opa",    "Maus",  "Lupe", "Schule", "Fisch",
                                   "Affe",  "Schiff", "Film",  "Mama",  "Papa", "Sofa",   "Mofa",
                                   "Schale", "Schal", "Esel",  "Schi",  "Ali",  "Uli"};

TEST_F(SuiteStage, BuiltWordsHavePicturesInBothSetsAndSounds) {
  for (int n = 1; n <= 20; ++n) {
    SCOPED_TRACE(kBuiltWords[n - 1]);
    for (const char *ext : {".hbm", ".bml"}) {
      const QImage img = load(file(QStringLiteral("Lese/bild%1%2").arg(n).arg(QLatin1String(ext))));
      ASSERT_EQ(img.size(), QSize(100, 100));
      EXPECT_GT(colourCount(img.copy(12, 12, 76, 76)), 8);
    }
    const QString sound = QStringLiteral("Lese/") + QString::fromUtf8(kBuiltWords[n - 1]) + ".wav";
    const double seconds = waveSeconds(readAll(file(sound)));
    EXPECT_GT(seconds, 0.2);
    EXPECT_LT(seconds, 1.2);
  }
  EXPECT_EQ(load(file("Lese/Lautsprecher30.png")).size(), QSize(30, 30));
}

TEST_F(SuiteStage, EveryWordHasASpokenWaveFile) {
  for (const char *word : kWords) {
    const QString name = QStringLiteral("Lese/") + QString::fromUtf8(word) + QStringLiteral(".wav");
    SCOPED_TRACE(name.toStdString());
    // A single word, not silence and not a sentence about a hyphen.
    const double seconds = waveSeconds(readAll(file(name)));
    EXPECT_GT(seconds, 0.2);
    EXPECT_LT(seconds, 1.2);
  }
}

// A drawing with more than 256 colours, so the low-colour set has something to reduce.
void drawRainbow(QPainter &p, QSize s) {
  QLinearGradient g(0, 0, s.width(), s.height());
  g.setColorAt(0, Qt::red);
  g.setColorAt(0.5, Qt::green);
  g.setColorAt(1, Qt::blue);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(QRect(QPoint(0, 0), s));
}

class FixtureStage : public ::testing::Test {
protected:
  void SetUp() override { ensureApp(); }
  QTemporaryDir dir_;
};

TEST_F(FixtureStage, PictureSetsWriteAFullAndALowColourFileOfOneDrawing) {
  const std::vector<Asset> rows = {
      drawn("Ruvor/Regenbogen", 60, 40, drawRainbow, Set2),
      emoji("Lese/Apfel", 48, 48, QStringLiteral("🍎"), Set2),
  };
  const Result result = generate(rows, dir_.path());
  ASSERT_TRUE(result.ok()) << result.errors.join('\n').toStdString();
  EXPECT_EQ(result.written.size(), 4);

  for (const Asset &row : rows) {
    SCOPED_TRACE(row.path.toStdString());
    const QImage full = load(dir_.filePath(row.path + ".b2h"));
    const QImage low = load(dir_.filePath(row.path + ".b2l"));
    ASSERT_EQ(full.size(), row.size);
    ASSERT_EQ(low.size(), row.size);
    EXPECT_TRUE(full.hasAlphaChannel());
    EXPECT_LE(colourCount(low), 256);
    // Same picture: transparent where the full one is, and close in colour elsewhere
    // (a fixed colour cube with dithering is off by 35..55 here; grainy to a child).
    double diff = 0;
    int opaque = 0;
    for (int y = 0; y < full.height(); ++y)
      for (int x = 0; x < full.width(); ++x) {
        const QRgb a = full.pixel(x, y), b = low.pixel(x, y);
        if (qAlpha(a) == 0)
          EXPECT_LT(qAlpha(b), 128) << x << "," << y;
        if (qAlpha(a) < 255)
          continue;
        diff += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                std::abs(qBlue(a) - qBlue(b));
        ++opaque;
      }
    ASSERT_GT(opaque, 0);
    EXPECT_LT(diff / opaque, 12.0);
  }
  EXPECT_GT(colourCount(load(dir_.filePath("Ruvor/Regenbogen.b2h"))), 256);
}

// Drawings that put an emoji into the whole picture, through differently set painters.
void busInPicture(QPainter &p, QSize s) {
  emojiIn(p, QRectF(0, 0, s.width(), s.height()), QStringLiteral("🚌"));
}
void busInScaledPicture(QPainter &p, QSize s) {
  p.scale(2, 2);
  emojiIn(p, QRectF(0, 0, s.width() / 2.0, s.height() / 2.0), QStringLiteral("🚌"));
}
void busInMirroredPicture(QPainter &p, QSize s) {
  p.translate(s.width(), 0);
  p.scale(-1, 1);
  emojiIn(p, QRectF(0, 0, s.width(), s.height()), QStringLiteral("🚌"));
}

TEST_F(FixtureStage, EmojiAndTextAreCentredAndFillTheirSize) {
  struct Case {
    Asset row;
    bool touchesBothSidesOfOneAxis;
  };
  const Case cases[] = {
      {emoji("wide.png", 80, 40, QStringLiteral("🚌")), true},
      {emoji("tall.png", 30, 70, QStringLiteral("🌻")), true},
      {emoji("zwj.png", 40, 40, QStringLiteral("👩‍🏫")), true},
      {text("card.png", 40, 50, QStringLiteral("A"), Qt::blue), false},
      {drawn("drawing.png", 40, 80, busInPicture), true},
      {drawn("scaled.png", 40, 80, busInScaledPicture), true},
      {drawn("mirrored.png", 40, 80, busInMirroredPicture), true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.row.path.toStdString());
    QString error;
    const QImage img = renderPicture(c.row, &error);
    ASSERT_FALSE(img.isNull()) << error.toStdString();
    ASSERT_EQ(img.size(), c.row.size);
    const QRect box = opaqueBounds(img);
    ASSERT_FALSE(box.isEmpty());
    EXPECT_NEAR(box.center().x() + 0.5, img.width() / 2.0, 2.0);
    EXPECT_NEAR(box.center().y() + 0.5, img.height() / 2.0, 3.0);
    if (c.touchesBothSidesOfOneAxis)
      EXPECT_TRUE(box.width() >= img.width() - 1 || box.height() >= img.height() - 1);
    else
      EXPECT_GT(box.height(), img.height() / 2);
  }
}

TEST_F(FixtureStage, TableFaultsAreRefusedBeforeAnythingIsWritten) {
  struct Case {
    const char *what;
    std::vector<Asset> rows;
    const char *named;
  };
  const Case cases[] = {
      {"same name twice",
       {copied("Ruvor/options.ini", "data/Ruvor/options.ini"),
        copied("Ruvor/options.ini", "data/Ruvor/options.ini")},
       "Ruvor/options.ini"},
      {"set stem colliding with a single file",
       {drawn("Ruvor/bus", 10, 10, drawRainbow, Set2), drawn("Ruvor/bus.b2l", 10, 10, drawRainbow)},
       "Ruvor/bus.b2l"},
      {"name leaving the stage", {copied("../options.ini", "data/Ruvor/options.ini")}, "../options.ini"},
      {"picture without a size", {drawn("Ruvor/x.png", 0, 10, drawRainbow)}, "Ruvor/x.png"},
      {"drawing without a function", {drawn("Ruvor/y.png", 10, 10, nullptr)}, "Ruvor/y.png"},
      {"inset wider than the picture",
       {onBackdrop(drawn("Lese/z.png", 20, 40, drawRainbow), drawRainbow, 10)}, "Lese/z.png"},
      {"sound in two sets", {[] {
          Asset a = spoken("Lese/Affe", QStringLiteral("Affe"));
          a.set = SetHbm;
          return a;
        }()}, "Lese/Affe"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const Result result = generate(c.rows, dir_.path());
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.errors.join('\n').contains(QLatin1String(c.named)));
    EXPECT_TRUE(result.written.isEmpty());
  }
  EXPECT_TRUE(QDir(dir_.path()).isEmpty());
}

// Private use: no emoji there.
void missingEmojiInPicture(QPainter &p, QSize s) {
  drawRainbow(p, s);
  emojiIn(p, QRectF(0, 0, s.width(), s.height()), QString(QChar(0xE000)));
}

TEST_F(FixtureStage, AFailedRowIsReportedAndTheOthersStillWritten) {
  const std::vector<Asset> rows = {
      copied("Ruvor/fehlt.ini", "data/nicht-da.ini"),
      emoji("Lese/leer.png", 20, 20, QString(QChar(0xE000))),
      drawn("Lese/halb.png", 20, 20, missingEmojiInPicture),
      drawn("Ruvor/gut.png", 10, 10, drawRainbow),
  };
  const Result result = generate(rows, dir_.path());
  EXPECT_FALSE(result.ok());
  const QString errors = result.errors.join('\n');
  EXPECT_TRUE(errors.contains(QLatin1String("Ruvor/fehlt.ini"))) << errors.toStdString();
  EXPECT_TRUE(errors.contains(QLatin1String("Lese/leer.png"))) << errors.toStdString();
  // A drawing with a missing emoji is not written with a hole in it.
  EXPECT_TRUE(errors.contains(QLatin1String("Lese/halb.png: \"Noto Color Emoji\" has no glyph U+e000")))
      << errors.toStdString();
  EXPECT_EQ(result.written, QStringList{"Ruvor/gut.png"});
  EXPECT_FALSE(QFile::exists(dir_.filePath("Ruvor/fehlt.ini")));
}

void fillYellow(QPainter &p, QSize s) { p.fillRect(QRect(QPoint(0, 0), s), Qt::yellow); }
// A backdrop designed in a box of its own scales the painter.
void fillYellowDesigned(QPainter &p, QSize s) {
  designBox(p, s, 40, 40);
  p.fillRect(QRectF(0, 0, 40, 40), Qt::yellow);
}

TEST_F(FixtureStage, ABackdropShowsAroundThePictureInItsInset) {
  for (const Asset &row : {onBackdrop(emoji("e.png", 60, 60, QStringLiteral("🐟")), fillYellow, 8),
                           onBackdrop(drawn("d.png", 60, 60, drawRainbow), fillYellow, 8),
                           onBackdrop(drawn("s.png", 60, 60, drawRainbow), fillYellowDesigned, 8)}) {
    SCOPED_TRACE(row.path.toStdString());
    QString error;
    const QImage img = renderPicture(row, &error).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(img.size(), QSize(60, 60)) << error.toStdString();
    QRect content;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 60; ++x)
        if (img.pixel(x, y) != QColor(Qt::yellow).rgb())
          content |= QRect(x, y, 1, 1);
    // The picture fills the inner 44x44 along one axis at least, and never the margin.
    EXPECT_TRUE(QRect(8, 8, 44, 44).contains(content))
        << content.x() << "," << content.y() << " " << content.width() << "x" << content.height();
    EXPECT_GE(std::max(content.width(), content.height()), 42);
  }
}

TEST_F(FixtureStage, SpokenWordsAreTheSameBytesEveryTimeAndDifferPerWord) {
  QString error;
  const QByteArray esel = speak(QStringLiteral("Esel"), &error);
  ASSERT_FALSE(esel.isEmpty()) << error.toStdString();
  EXPECT_EQ(speak(QStringLiteral("Esel"), &error), esel);
  EXPECT_NE(speak(QStringLiteral("Igel"), &error), esel);
}

TEST_F(FixtureStage, WithoutEspeakTheSoundRowFailsAndSaysWhy) {
  const QByteArray path = qgetenv("PATH");
  QTemporaryDir empty;
  qputenv("PATH", empty.path().toLocal8Bit());
  const Result result = generate({spoken("Lese/Fuß.wav", QStringLiteral("Fuß")),
                                  drawn("Lese/gut.png", 10, 10, drawRainbow)},
                                 dir_.path());
  qputenv("PATH", path);
  EXPECT_FALSE(result.ok());
  const QString errors = result.errors.join('\n');
  EXPECT_TRUE(errors.contains(QStringLiteral("Lese/Fuß.wav"))) << errors.toStdString();
  EXPECT_TRUE(errors.contains(QLatin1String("espeak-ng"))) << errors.toStdString();
  EXPECT_EQ(result.written, QStringList{"Lese/gut.png"});
}

} // namespace
