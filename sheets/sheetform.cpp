/*
 * A dialog that lets a teacher set up a fraction sheet, then prints it, previews it or saves it as
 * PDF through the sheet painter. build creates every control with an object name, and later
 * methods find the controls again by that name, so names and lookups must stay in step. options()
 * turns the controls into a SheetOptions each time it is called, and every action reads it once
 * when it starts. The file-save, print and preview dialogs go through the functions in replaced,
 * and each of them falls back to the system dialog when its function is empty.
 */
#include "sheetform.h"

#include "kinds.h"

#include "kernel/zoom/dialogzoom.h"
#include "kernel/widgets/layout.h"
#include "kernel/message.h"
#include "kernel/messages.h"
#include "kernel/zoom/screenwatch.h"
#include "kernel/zoom/zoom.h"
#include "kernel/painting/printers.h"
#include "kernel/painting/zoomedstyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace sheets {

namespace {

// Set only by setDialogs. Each action checks its own member when it runs, so a replacement takes
// effect on the next click.
Dialogs replaced;

const QString caption = u"プリントを作る"_s;
const QString reviewCaption = u"まちがえた問題でプリントを作る"_s;

QString systemSaveFileName(QWidget *parent, const QString &suggested)
{
    return QFileDialog::getSaveFileName(parent, u"PDFに保存"_s, suggested, u"PDF (*.pdf)"_s);
}

// Kept in the same order as the level combo's items, because options() uses the combo's current
// index into this array.
const Level levels[] = {Level::Basic, Level::Standard, Level::Advanced};

// The answers' own PDF beside the problems': 約分の練習-55.pdf, 約分の練習-55-答え.pdf.
QString answersFileName(const QString &problemsFile)
{
    // completeBaseName drops only the last suffix, so "/x/約分の練習-55.pdf" gives "/x/約分の練習-55-答え.pdf"
    // in the same folder.
    const QFileInfo file(problemsFile);
    return file.dir().filePath(file.completeBaseName() + u"-答え.pdf"_s);
}

// The PDFs a save writes: the whole sheet in one, or the problems and the answers apart.
std::vector<std::pair<QString, Pages>> pdfFiles(const QString &file, bool apart)
{
    if (!apart)
        return {{file, Pages::Sheet}};
    return {{file, Pages::Problems}, {answersFileName(file), Pages::Answers}};
}

// The parent owns the control. The object name is the key that findChild uses in options(),
// showReview and the slots, so renaming it here breaks those lookups.
template <class Control>
Control *named(QWidget *parent, const QString &name, const QString &accessibleName)
{
    auto *control = new Control(parent);
    control->setObjectName(name);
    control->setAccessibleName(accessibleName);
    return control;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption)
{
    // Screen readers say the caption without its access key: "印刷…", not "印刷…(&P)".
    static const QRegularExpression accessKey(u"\\(&.\\)$"_s);
    auto *pushButton = named<QPushButton>(parent, name, QString(caption).remove(accessKey));
    pushButton->setText(caption);
    // Without this, a focused button can become the dialog's default, and Enter would start a
    // print or a save.
    pushButton->setAutoDefault(false);
    return pushButton;
}

} // namespace

void setDialogs(Dialogs dialogs)
{
    // All three hooks are replaced together, so a caller that sets only one restores the system
    // dialog for the other two.
    replaced = std::move(dialogs);
}

SheetForm::SheetForm() : SheetForm(SheetOptions{}) {}

// The review's problems and fillers are kept so that options() hands them back unchanged on every
// print or save.
SheetForm::SheetForm(const SheetOptions &review) : given_(review.given), fillers_(review.fillers)
{
    setObjectName(u"sheetForm"_s);
    setWindowTitle(given_.empty() ? caption : reviewCaption);
    build();
    if (!given_.empty())
        showReview(review);
    // Runs last, so the size fitted includes the review's explanation row and its hidden level
    // row.
    kernel::fitDialog(this, [this](int percent) { return fitZoom(percent); });
}

// Labels with access keys name their controls for the keyboard and screen readers.
void SheetForm::build()
{
    auto *form = new QFormLayout;
    auto *kind = named<QComboBox>(this, u"Combo1"_s, u"問題の種類"_s);
    for (const KindRow &each : kindRows())
        kind->addItem(each.name);
    auto *level = named<QComboBox>(this, u"Combo3"_s, u"レベル"_s);
    for (const Level each : levels)
        level->addItem(levelName(each));
    // Index 1 is Level::Standard.
    level->setCurrentIndex(1);
    auto *count = named<QComboBox>(this, u"Combo2"_s, u"問題の数"_s);
    // The count itself is stored as item data. options() reads it back with currentData, and
    // showReview finds it with findData.
    for (const int each : sheetCounts)
        count->addItem(QString::number(each), each);
    auto *mixed = named<QCheckBox>(this, u"Check1"_s, u"帯分数を入れる"_s);
    mixed->setText(u"帯分数を入れる(&M)"_s);
    auto *answers = named<QCheckBox>(this, u"Check2"_s, u"答えのページをつける"_s);
    answers->setText(u"答えのページをつける(&A)"_s);
    answers->setChecked(true);
    auto *apart = named<QCheckBox>(this, u"Check3"_s, u"答えは別のPDFにする"_s);
    apart->setText(u"答えは別のPDFにする(&D)"_s);
    auto *number = named<QSpinBox>(this, u"Text1"_s, u"プリント番号"_s);
    number->setRange(1, int(largestSheetNumber));
    number->setValue(int(newSheetNumber()));
    auto *renumber = button(this, u"Command4"_s, u"新しい番号(&N)"_s);
    auto *numberRow = new QHBoxLayout;
    numberRow->addWidget(number, 1);
    numberRow->addWidget(renumber);
    form->addRow(u"問題の種類(&K)"_s, kind);
    form->addRow(u"レベル(&L)"_s, level);
    form->addRow(u"問題の数(&C)"_s, count);
    form->addRow(QString(), mixed);
    form->addRow(QString(), answers);
    form->addRow(QString(), apart);
    form->addRow(u"プリント番号(&B)"_s, numberRow);
    // addRow sets a buddy by itself only when the field is a widget. With a layout as the field,
    // &B would otherwise not reach the spin box.
    qobject_cast<QLabel *>(form->labelForField(numberRow))->setBuddy(number);

    // Looking, printing and saving in two rows, so that the dialog stays narrow.
    auto *printing = new QDialogButtonBox(this);
    printing->addButton(button(this, u"Command3"_s, u"見本を見る…(&V)"_s), QDialogButtonBox::ActionRole);
    printing->addButton(button(this, u"Command1"_s, u"問題を印刷…(&P)"_s), QDialogButtonBox::ActionRole);
    printing->addButton(button(this, u"Command6"_s, u"答えを印刷…(&R)"_s), QDialogButtonBox::ActionRole);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(button(this, u"Command2"_s, u"PDFに保存…(&S)"_s), QDialogButtonBox::ActionRole);
    buttons->addButton(button(this, u"Command5"_s, u"閉じる"_s), QDialogButtonBox::RejectRole);
    auto *column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(printing);
    column->addWidget(buttons);
    // At some sizes a closing parenthesis inks a pixel past its advance, which is
    // all the room a label takes for its text.
    for (QLabel *label : findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        label->setContentsMargins(0, 0, 1, 0);

    connect(kind, &QComboBox::currentIndexChanged, this, &SheetForm::Combo1_Change);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(findChild<QPushButton *>(u"Command1"_s), &QPushButton::clicked, this, &SheetForm::Command1_Click);
    connect(findChild<QPushButton *>(u"Command2"_s), &QPushButton::clicked, this, &SheetForm::Command2_Click);
    connect(findChild<QPushButton *>(u"Command3"_s), &QPushButton::clicked, this, &SheetForm::Command3_Click);
    connect(findChild<QPushButton *>(u"Command6"_s), &QPushButton::clicked, this, &SheetForm::Command6_Click);
    connect(renumber, &QPushButton::clicked, this, &SheetForm::Command4_Click);
    // clicked fires only on the user's clicks, not on setChecked, so any change made in code must
    // be followed by a call to Check2_Click.
    connect(answers, &QCheckBox::clicked, this, &SheetForm::Check2_Click);
    // These two calls make the mixed and apart boxes' enabled states match the starting choices
    // before the user changes anything.
    Combo1_Change();
    Check2_Click();
}

// A review sheet keeps its kind; its new problems are drawn at the levels their
// kinds of mistake ask for, so the level is not asked. Its count is the review's.
void SheetForm::showReview(const SheetOptions &review)
{
    auto *kind = findChild<QComboBox *>(u"Combo1"_s);
    // This emits currentIndexChanged, so Combo1_Change enables or disables the mixed box for the
    // review's kind.
    kind->setCurrentText(kindName(review.kind));
    kind->setEnabled(false);
    auto *form = findChild<QFormLayout *>();
    // The row is hidden but the combo still exists, so options() still reads index 1 and returns
    // Standard as the level.
    form->setRowVisible(findChild<QComboBox *>(u"Combo3"_s), false);
    auto *count = findChild<QComboBox *>(u"Combo2"_s);
    count->setCurrentIndex(count->findData(review.count));
    findChild<QSpinBox *>(u"Text1"_s)->setValue(int(review.number));
    auto *about = named<QLabel>(this, u"Label1"_s, u"まちがえた問題のプリントの説明"_s);
    about->setText(u"学習の記録でまちがえた問題 %1問を、新しいものから先にならべます。\n"
                   u"問題の数にたりない分は、同じまちがいを練習する新しい問題です。"_s.arg(given_.size()));
    form->insertRow(0, about);
}

// At the zoom, or at the largest step below it at which the dialog fits its
// screen, frame included: the step it shows.
int SheetForm::fitZoom(int percent)
{
    const QSize area = kernel::Zoom::instance().availableArea(this);
    const QSize frame = kernel::frameOf(this);
    int shown = percent;
    // Steps are tried from the largest down and any step above percent is skipped. At 150, for
    // example, 150 is tried first and the next lower step only if it does not fit. When no step
    // fits, the smallest one stays. When percent is below every step, shown stays percent and no
    // font is set.
    for (auto step = std::rbegin(kernel::zoomSteps); step != std::rend(kernel::zoomSteps); ++step) {
        if (*step > percent)
            continue;
        shown = *step;
        // The 10.5 pt base is scaled by the step: at 150 % this gives 15.75 pt.
        setFont(kernel::gothic(10.5 * shown / 100));
        kernel::zoomStyle(this, shown / 100.0);
        // Laid out afresh: the rows' own layout would keep the size of the last font.
        layout()->invalidate();
        layout()->activate();
        // sizeHint leaves out the window frame, and the screen area has to hold both.
        const QSize needed = sizeHint() + frame;
        if (needed.width() <= area.width() && needed.height() <= area.height())
            break;
    }
    adjustSize();
    return shown;
}

SheetOptions SheetForm::options() const
{
    const auto *mixed = findChild<QCheckBox *>(u"Check1"_s);
    // The kind is looked up by the combo's index in kindRows(), which build used to fill the combo
    // in the same order.
    return {.kind = kindRows()[std::size_t(findChild<QComboBox *>(u"Combo1"_s)->currentIndex())].kind,
            .count = findChild<QComboBox *>(u"Combo2"_s)->currentData().toInt(),
            .mixed = mixed->isEnabled() && mixed->isChecked(),
            .answers = findChild<QCheckBox *>(u"Check2"_s)->isChecked(),
            .number = quint32(findChild<QSpinBox *>(u"Text1"_s)->value()),
            .level = levels[findChild<QComboBox *>(u"Combo3"_s)->currentIndex()],
            .given = given_,
            .fillers = fillers_};
}

// Mixed numbers only in sums and differences.
void SheetForm::Combo1_Change()
{
    findChild<QCheckBox *>(u"Check1"_s)->setEnabled(rowOf(options().kind).takesMixed);
}

// The answers go apart only when there are answers.
void SheetForm::Check2_Click()
{
    findChild<QCheckBox *>(u"Check3"_s)->setEnabled(findChild<QCheckBox *>(u"Check2"_s)->isChecked());
}

// 問題を印刷…: the pupils' copies, without the answers.
void SheetForm::Command1_Click()
{
    print(Pages::Problems);
}

// 答えを印刷…: the answer page alone.
void SheetForm::Command6_Click()
{
    print(Pages::Answers);
}

void SheetForm::print(Pages pages)
{
    // Read before the printer dialog opens, so the sheet is the one described when the button was
    // pressed.
    const SheetOptions sheet = options();
    const kernel::Printer printer =
        kernel::newPrinter(true, pages == Pages::Answers ? u"答え　"_s + title(sheet.kind) : title(sheet.kind));
    if (!printer) {
        (void)kernel::message(this, messages::noPrinting);
        return;
    }
    setUpPage(*printer);
    bool accepted = false;
    // Closed meanwhile (a screen reader's press, the program's end), the dialog does no more.
    const bool open = kernel::underDialog(this, [&] {
        accepted = replaced.print ? replaced.print(*printer, this) : kernel::printDialog(*printer, this);
    });
    // Painting happens only if the dialog is still open and the teacher accepted the printer
    // settings.
    if (open && accepted)
        paintSheet(*printer, sheet, pages);
}

void SheetForm::Command2_Click()
{
    const SheetOptions sheet = options();
    // For the title 約分の練習 and number 55 this suggests ~/約分の練習-55.pdf, and answersFileName then
    // adds -答え to that name.
    const QString suggested = QDir::home().filePath(u"%1-%2.pdf"_s.arg(title(sheet.kind)).arg(sheet.number));
    QString file;
    const bool open = kernel::underDialog(this, [&] {
        file = replaced.saveFileName ? replaced.saveFileName(this, suggested) : systemSaveFileName(this, suggested);
    });
    if (!open || file.isEmpty())
        return;
    // The apart box is read only when answer pages are wanted, because it can stay ticked while it
    // is disabled.
    const bool apart = sheet.answers && findChild<QCheckBox *>(u"Check3"_s)->isChecked();
    // Each writePdf draws the problems again from the same options. drawProblems gives the same
    // problems for the same options, so both files show the same sheet. The problems file is
    // written first, and if the answers file then fails, the problems file is kept.
    for (const auto &[name, pages] : pdfFiles(file, apart)) {
        QString reason;
        if (!writePdf(name, sheet, pages, &reason)) {
            (void)kernel::message(this, messages::sheetNotSaved.arg(QDir::toNativeSeparators(name), reason));
            return;
        }
    }
}

void SheetForm::Command3_Click()
{
    const SheetOptions sheet = options();
    const kernel::Printer printer = kernel::newPrinter(true);
    if (!printer) {
        (void)kernel::message(this, messages::noPrinting);
        return;
    }
    setUpPage(*printer);
    // sheet is captured by value, so the preview paints the options as they were when it opened.
    const auto paint = [sheet](QPrinter *pages) { paintSheet(*pages, sheet); };
    (void)kernel::underDialog(this, [&] {
        if (replaced.preview)
            replaced.preview(*printer, this, paint);
        else
            kernel::printPreview(*printer, this, u"プリントの見本"_s, paint);
    });
}

void SheetForm::Command4_Click()
{
    // Only the spin box changes. The number reaches the sheet when options() is next read.
    findChild<QSpinBox *>(u"Text1"_s)->setValue(int(newSheetNumber()));
}

} // namespace sheets
