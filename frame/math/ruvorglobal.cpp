/*
 * Holds the single RuvorGlobals object behind G() and small helpers the frame's forms share:
 * folders, the launcher test, the topmost rule and the program's end.
 */
#include "ruvorglobal.h"

#include "app.h"
#include "form.h"

#include <QDir>

namespace frame {

RuvorGlobals& G()
{
    // Created on the first call. ResetGlobals assigns a fresh default object into it rather than
    // replacing it, so references obtained from G() stay valid.
    static RuvorGlobals globals;
    return globals;
}

void ResetGlobals() { G() = RuvorGlobals{}; }

QString ApplicationPath() { return vb::ProgramFolder(); }

QString GetSpecialFolder(bool create)
{
    const QString folder = vb::AppDataFolder(create);
    return folder.isEmpty() ? QDir::homePath() : folder;
}

bool IsWindows6OrLater() { return true; }

bool IsFormLoaded(const QString& name) { return vb::Form::IsFormLoaded(name); }

bool StartedByLauncher() { return vb::Command().startsWith(QLatin1Char('Q')); }

bool TopmostRule()
{
    const auto& g = G();
    return StartedByLauncher() && g.OptHGrund2 == -1 && g.OptHGrund == 0 && g.OptTVis == 0;
}

bool TopmostRuleBareQ()
{
    return vb::Command() == QLatin1String("Q") && TopmostRule();
}

void EndProgram(vb::Form& holder)
{
    holder.Unload();
    if (G().MainForm)
        G().MainForm->Unload();
    vb::End();
}

}  // namespace frame
