// Test main of the form tests: an offscreen application, so discovery at build time works
// without a display too.
#include "app.h"
#include "fixedlooks.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // No sound server, as on a machine without one: the tests play nothing aloud on a
    // developer's desktop, and its sound client leaves nothing in the user's home.
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        qputenv("PULSE_SERVER", "unix:/nonexistent/kq-tests-play-no-sound");
    // The pictures the checks measure are drawn in the packaged fonts at scale 1, whatever the
    // desktop's fonts and scaling (the programs and probes the tests start take the same).
    kq::UseFixedLooks();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    vb::ApplyLook();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
