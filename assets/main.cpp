// assetgen <stagedir>: writes every picture, word sound, help and data file of the suite into the stage.
#include "fixedlooks.h"
#include "generator.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[]) {
  // Runs during the build, where there may be no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  kq::UseFixedLooks();
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: assetgen <stagedir>\n");
    return 2;
  }
  const assets::Result result = assets::generate(assets::assetTable(), args.at(1));
  for (const QString &error : result.errors)
    std::fprintf(stderr, "assetgen: %s\n", qPrintable(error));
  return result.ok() ? 0 : 1;
}
