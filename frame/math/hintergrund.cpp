#include "hintergrund.h"

#include "app.h"
#include "options.h"
#include "ruvorglobal.h"

namespace frame {

Hintergrund::Hintergrund(const QString& optionFile, vb::Form* mainForm, const QString& name,
                         QPointer<vb::Form>* savedOwner)
    : vb::Form(name), optionFile_(optionFile), mainForm_(mainForm),
      savedOwner_(savedOwner ? savedOwner : &G().Form1Owner)
{
    SetCaption(QStringLiteral("Hintergrund"));
    SetBorder(vb::Border::None);
    SetShowInTaskbar(false);
    SetBackColor(Qt::black);
}

void Hintergrund::Form_Load()
{
    // OptTVis is read again, with the same defaults and retries as at start-up, so a short
    // file or a rewrite in progress can't end the program here.
    std::vector<int> defaults(4, 0);
    const auto values = FetchOptionValues(optionFile_, defaults);
    if (!values)
        return;
    G().OptTVis = values->at(3);
    CoverAndOwn();
}

void Hintergrund::CoverAndOwn()
{
    if (G().OptTVis != 0) {
        const QRect area = vb::WorkArea();
        Move(vb::Twips(area.left()), vb::Twips(area.top()));
        SetInnerSize(vb::Twips(area.width()), vb::Twips(area.height()));
    } else {
        Move(0, 0);
        SetInnerSize(vb::ScreenWidth(), vb::ScreenHeight());
    }
    if (mainForm_) {
        SetIcon(mainForm_->Icon());
        *savedOwner_ = mainForm_->Owner();
        mainForm_->SetOwner(this);
    }
}

void Hintergrund::Form_QueryUnload(int& cancel, int unloadMode)
{
    if (unloadMode != vb::FormCode)
        cancel = -1;
}

}  // namespace frame
