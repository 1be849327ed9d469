#include "usageform.h"

#include "usagetexts.h"

#include "kernel/widgets/layout.h"
#include "kernel/zoom/windowzoom.h"

using namespace Qt::StringLiterals;

namespace usage {

// The labels of 「ケスタ」 and 「ヴォリン」, which end with what the learning record
// keeps, are taller than their windows, which grow to show them.
const UsageWindow yakutukaWindow{u"Formyakutuka"_s, u"「ピコル」の使い方"_s, 8175, 3960, 120, 120, 7935, 3735, yakutuka};
const UsageWindow tuutukaWindow{u"Formtuutuka"_s, u"「ナムリ」の使い方"_s, 7410, 4335, 240, 120, 7095, 3975, tuutuka};
const UsageWindow tasitukaWindow{u"Formtasituka"_s, u"「ルベッタ」の使い方"_s, 7710, 5805, 240, 240, 7215, 5415, tasituka};
const UsageWindow hikitukaWindow{u"Formhikituka"_s, u"「モルジェ」の使い方"_s, 8475, 5670, 120, 120, 8175, 5055, hikituka};
const UsageWindow yakuwantukaWindow{u"Formyakuwantuka"_s, u"「ケスタ」使い方"_s, 8355, 4830, 120, 240, 7815, 6315, yakuwantuka};
const UsageWindow tuuwantukaWindow{u"Formtuuwantuka"_s, u"「ヴォリン」の使い方"_s, 8355, 5190, 120, 120, 8055, 7515, tuuwantuka};

} // namespace usage

UsageForm::UsageForm(const UsageWindow &window)
{
    setObjectName(window.name);
    const kernel::Control layout[] = {
        {u"Label1"_s, kernel::Kind::Label, window.labelLeft, window.labelTop, window.labelWidth, window.labelHeight,
         window.text},
    };
    kernel::build(this, layout);
    // A label taller than its window has room from the start, as showWholeText would
    // give it, so that the window is fitted to its screen at its whole size.
    const int labelBottom = window.labelTop + window.labelHeight;
    const int height = labelBottom >= window.height ? labelBottom + window.labelLeft : window.height;
    kernel::setUpWindow(this, window.caption, window.width, height, kernel::Frame::Resizable);
    showWholeText(this, kernel::control<kernel::Label>(this, u"Label1"_s));
}

void showWholeText(QWidget *window, kernel::Label *label)
{
    label->setGrowsDown();
    const auto grow = [window, label](const kernel::Scale &) {
        const int needed = label->wholeTextHeight();
        if (needed > label->height())
            label->resize(label->width(), needed);
        if (label->geometry().bottom() >= window->height())
            window->resize(window->width(), label->geometry().bottom() + 1 + label->x());
    };
    grow(kernel::scaleOf(window));
    kernel::onZoom(label, grow);
}
