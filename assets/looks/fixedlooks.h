#pragma once
// How text and pictures come out, fixed before the application starts: the packaged fonts with
// the packaged rules that name them (fonts.conf beside this header: Arial is Liberation Sans),
// and no scaling of Qt's, whatever the desktop of whoever builds or tests sets. The asset
// generator draws so, and the tests measure so.
#include <QByteArray>

namespace kq {

inline void UseFixedLooks()
{
    qputenv("FONTCONFIG_FILE", QByteArray(KQ_FONTS_CONF));
    for (const char* name : {"FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "QT_SCALE_FACTOR",
                             "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
                             "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_SCALE_FACTOR_ROUNDING_POLICY",
                             "QT_USE_PHYSICAL_DPI", "QT_FONT_DPI", "QT_QPA_PLATFORMTHEME",
                             "QT_STYLE_OVERRIDE"})
        qunsetenv(name);
}

}  // namespace kq
