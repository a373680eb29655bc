/*
 * Start-up steps shared by the exercise programs, each callable on its own. The instance claim
 * lives in a function-local static for the whole run, so a later form of the same run keeps it.
 * ReadFamilyOptions fills G().FamilyFolder, and ApplyWindowRules runs the background rules before
 * it sets the help file, picture set and block counters in G() and checks the pictures.
 * ReturnToLauncher and UnloadBackground belong to a form's unload.
 */
#include "startup.h"

#include "app.h"
#include "form.h"
#include "options.h"
#include "picture.h"
#include "ruvorglobal.h"
#include "singleinstance.h"
#include "vbfiles.h"

#include <QDir>

#include <memory>

namespace frame {

FamilyConfig MathFamily()
{
    // The package launcher gets "3" as its first argument (ReturnToLauncher); "VadorAdaro" is the
    // help file stem.
    return {QStringLiteral("Zahlgarten"), QStringLiteral("leitstand_m"), QStringLiteral("3"),
            QStringLiteral("VadorAdaro")};
}

QString FamilyPicture(const FamilyConfig& family) { return family.family + QStringLiteral(".png"); }

namespace {

struct Instance {
    QString key;
    std::unique_ptr<vb::SingleInstance> claim;
};

Instance& instance()
{
    static Instance held;
    return held;
}

}  // namespace

bool ClaimFirstInstance(vb::Form& window)
{
    Instance& held = instance();
    // A run that goes on with another form is still the first instance.
    if (!held.claim || held.key != vb::InstanceKey()) {
        // A missing claim, or a key that changed, makes a fresh claim; the assignment below drops
        // the old one.
        held.key = vb::InstanceKey();
        held.claim = std::make_unique<vb::SingleInstance>(held.key);
        if (held.claim->OtherRunning()) {
            window.SetCaption(QStringLiteral("-<[Zweite Instanz]>-"));
            held.claim->ActivateOther();
            // The claim is dropped so this process holds nothing; the key stays, and a later call
            // claims afresh because claim is null.
            held.claim.reset();
            return false;
        }
    }
    // Each call binds the claim to the calling form, so the window the claim holds is the form
    // that called last.
    held.claim->SetWindow(&window);
    return true;
}

// Assigning a fresh Instance destroys the claim and clears the key.
void ReleaseInstance() { instance() = Instance{}; }

std::optional<std::vector<int>> ReadFamilyOptions(const FamilyConfig& family,
                                                  const std::vector<int>& defaults)
{
    auto& g = G();
    g.FamilyFolder = BuildFamilyFolder(family.family, family.familyLauncher);
    CopyDefaultOptions(g.FamilyFolder);
    return FetchOptionValues(g.FamilyFolder + QStringLiteral("/options.ini"), defaults);
}

bool ApplyBackgroundRules(vb::Form& form, const std::function<vb::Form*()>& makeBackground,
                          bool minimiseBox, bool topmostOnBareQ)
{
    auto& g = G();
    if (g.OptHGrund == -1) {
        vb::Form* background = makeBackground();
        background->Show();
        // Showing the background can end the program; an ended run gets none of the form's rules.
        if (vb::Ending())
            return false;
    } else if (minimiseBox && !(StartedByLauncher() && g.OptHGrund2 == -1)) {
        form.SetMinButton(true);
    }
    if (topmostOnBareQ ? TopmostRuleBareQ() : TopmostRule())
        form.SetTopmost(true);
    return true;
}

bool ApplyWindowRules(vb::Form& form, const ProgramConfig& config,
                      const std::function<vb::Form*()>& makeBackground)
{
    if (!ApplyBackgroundRules(form, makeBackground, config.minimiseBox, config.topmostOnBareQ))
        return false;
    auto& g = G();
    // Example for the math family: OptHGrund -1 with OptTVis 0 gives "VadorAdaro_Top.html";
    // OptTVis -1 gives "VadorAdaro.html".
    const bool top = ((StartedByLauncher() && g.OptHGrund2 == -1) || g.OptHGrund == -1) && g.OptTVis == 0;
    g.HelpFile = ApplicationPath() + QLatin1Char('/') + config.family.helpBase +
                 (top ? QStringLiteral("_Top") : QString()) + QStringLiteral(".html");

    // A value other than 1 selects the high-colour set: a bad value must not lock the
    // programs out.
    g.BildEndung = g.OptFarbtiefe == 1 ? config.pictureSetLow : config.pictureSetHigh;
    g.AufgabenZahl = 0;
    g.FehlerZahl = 0;
    // Named now, before the child's first task, rather than when the picture is first shown;
    // each is decoded when it is first shown.
    if (g.FramePictureFailure)
        throw *g.FramePictureFailure;
    if (config.pictures)
        vb::CheckNamedPictures(config.pictures());
    g.PicturesChecked = true;
    return true;
}

void ReturnToLauncher(const FamilyConfig& family)
{
    const auto& g = G();
    // FixedMode nonzero is a supervised block; then nothing starts, nor with OptVollbild set.
    if (!StartedByLauncher() || g.FixedMode != 0 || g.OptVollbild != 0)
        return;
    QStringList suffix;
    if (!g.SchuelerName.isEmpty())
        suffix << QStringLiteral("/n=\"%1\"").arg(g.SchuelerName);
    const QString app = ApplicationPath();
    const QString own = app + QLatin1Char('/') + family.familyLauncher;
    if (vb::FileExists(own)) {
        // The family launcher gets only the name; the package launcher below gets the family
        // number first, e.g. {"3", "/n=\"Anna\""}.
        vb::StartProgram(own, suffix, app);
        return;
    }
    const QString parent = QDir::cleanPath(app + QStringLiteral("/.."));
    const QString package = parent + QStringLiteral("/leitstand_g");
    if (vb::FileExists(package)) {
        // The working folder is the parent while the package launcher starts and the program
        // folder again afterwards; with neither launcher present nothing starts.
        vb::ChDir(parent);
        vb::StartProgram(package, QStringList{family.packageArg} + suffix, parent);
        vb::ChDir(app);
    }
}

void UnloadBackground(vb::Form& form, const QString& name, vb::Form* owner)
{
    if (!IsFormLoaded(name))
        return;
    // The owner is set back before the background unloads, so the form no longer belongs to the
    // form that goes.
    form.SetOwner(owner);
    for (vb::Form* f : vb::Form::LoadedForms()) {
        // Every loaded form with that name is unloaded, not just the first.
        if (f->Name() == name)
            f->Unload(vb::FormCode);
    }
}

}  // namespace frame
