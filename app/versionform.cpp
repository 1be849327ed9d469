/*
 * Builds the version window from a two-control layout of icon and version label, placed in twips,
 * then grows the label and window to fit its whole text.
 */
#include "versionform.h"

#include "usageform.h"
#include "usagetexts.h"

#include "kernel/widgets/layout.h"

using namespace Qt::StringLiterals;
using kernel::Kind;

namespace {

const kernel::Control versionLayout[] = {
    {u"Picture1"_s, Kind::Picture, 240, 120, 540, 540, u":/polkano.svg"_s, 0, kernel::Sunken | kernel::AutoSize,
     u"ポルカノのアイコン"_s},
    {u"Label1"_s, Kind::Label, 120, 840, 4815, 2175, usage::version},
};

} // namespace

FormVersion::FormVersion()
{
    setObjectName(u"Formversion"_s);
    kernel::build(this, versionLayout);
    kernel::setUpWindow(this, u"Version"_s, 5940, 3165, kernel::Frame::Resizable);
    // Runs after setUpWindow, so the window already has its size before the label may enlarge it.
    showWholeText(this, kernel::control<kernel::Label>(this, u"Label1"_s));
}
