/*
 * Builds the record window from a table of named controls and fills it from the record. It shows a
 * list of the latest days, a bar chart of right answers per game, and one label per kind of
 * mistake beside a second bar chart. Every reading first waits for the shared Store's queued
 * writes, and the name box filters it. An empty name means everyone.
 */
#include "recordform.h"

#include "charts.h"
#include "classform.h"
#include "classsummary.h"
#include "clock.h"
#include "dialogs.h"
#include "exporting.h"
#include "folder.h"
#include "progress.h"
#include "store.h"

#include "kernel/widgets/layout.h"
#include "kernel/message.h"
#include "kernel/messages.h"
#include "kernel/widgets/surface.h"

#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using kernel::Kind;

namespace {

// The kinds of mistake, one label a row beside its bar.
constexpr int kindRows = 11;
// Labels and mistake bars share kindTop and kindHeight, so label i sits at kindTop + i * 270
// beside bar i. Eleven rows make the chart 2970 high, ending at 7830, above the buttons at 8160.
constexpr int kindTop = 4860;
constexpr int kindHeight = 270;
constexpr record::Area gameChart{4680, 1560, 7080, 2280};
constexpr record::Area kindChart{8400, kindTop, 3360, kindRows * kindHeight};
// The latest days the list shows.
constexpr int listedDays = 14;

// Built once on first use; the eleven Label7(i) rows are appended to the fixed controls and later
// found by those names.
const std::vector<kernel::Control> &controls()
{
    static const std::vector<kernel::Control> table = [] {
        std::vector<kernel::Control> rows{
            {u"Label1"_s, Kind::Label, 240, 300, 735, 375, u"名前"_s, 12},
            {u"Text1"_s, Kind::Entry, 1080, 180, 3000, 615, {}, 12, kernel::Plain,
             u"記録を見る人の名前（空のときは全員）"_s},
            {u"Command1"_s, Kind::Button, 4320, 180, 1695, 615, u"表示する"_s, 12},
            {u"Label2"_s, Kind::Label, 240, 1080, 4200, 375, u"日ごとのゲーム"_s, 12},
            {u"Label3"_s, Kind::Label, 240, 1560, 4200, 6360, {}, 10.5, kernel::Plain, u"日ごとのゲームの数と正解"_s},
            {u"Label4"_s, Kind::Label, 4680, 1080, 7080, 375, u"ゲームごとの正解の数（新しい30ゲーム）"_s, 12},
            {u"Label5"_s, Kind::Label, 4680, 3960, 7080, 375, {}, 9.75, kernel::Plain, u"いちばん多い正解の数"_s},
            {u"Label6"_s, Kind::Label, 4680, 4440, 7080, 375, u"まちがいの種類"_s, 12},
            {u"Command2"_s, Kind::Button, 240, 8160, 2600, 615, u"記録を書き出す…"_s, 12},
            {u"Command3"_s, Kind::Button, 2960, 8160, 2900, 615, u"クラスの記録を読む…"_s, 12},
            {u"Command4"_s, Kind::Button, 5980, 8160, 3980, 615, u"まちがえた問題でプリントを作る"_s, 12},
            {u"Command5"_s, Kind::Button, 10100, 8160, 1660, 615, u"閉じる"_s, 12},
        };
        for (int i = 0; i < kindRows; ++i)
            rows.push_back({u"Label7(%1)"_s.arg(i), Kind::Label, 4680, kindTop + i * kindHeight, 3600, kindHeight, {},
                            9, kernel::Plain, u"まちがいの種類と回数"_s});
        return rows;
    }();
    return table;
}

QString dayLine(const record::DayTotals &day)
{
    return u"%1　ゲーム %2　正解 %3問／答え %4回"_s.arg(QLocale(QLocale::Japanese).toString(day.day, u"M月d日"_s))
        .arg(day.games)
        .arg(day.right)
        .arg(day.answers);
}

QString daysText(const QList<record::DayTotals> &days)
{
    if (days.isEmpty())
        return messages::recordEmpty;
    QStringList lines;
    // Days come latest first, so the newest 14 are kept; with 20 days it shows 14 lines and a last
    // one counting the 6 left out.
    for (const record::DayTotals &day : days.mid(0, listedDays))
        lines << dayLine(day);
    if (days.size() > listedDays)
        lines << u"（ほかに %1日）"_s.arg(days.size() - listedDays);
    return lines.join(u'\n');
}

} // namespace

RecordForm::RecordForm(ReviewSheet showReviewSheet) : showReviewSheet_(std::move(showReviewSheet))
{
    setObjectName(u"recordForm"_s);
    surface_ = new kernel::DrawingSurface(this);
    kernel::build(this, controls());
    kernel::setFocusOrder(this,
                          {u"Text1"_s, u"Command1"_s, u"Command2"_s, u"Command3"_s, u"Command4"_s, u"Command5"_s});
    kernel::setUpWindow(this, u"学習の記録"_s, 12000, 9000, kernel::Frame::Resizable);
    Text1 = kernel::control<QLineEdit>(this, u"Text1"_s);
    Label3 = kernel::control<kernel::Label>(this, u"Label3"_s);
    Label5 = kernel::control<kernel::Label>(this, u"Label5"_s);
    kernel::connectButtons(this, {{u"Command1"_s, &RecordForm::Command1_Click},
                                  {u"Command2"_s, &RecordForm::Command2_Click},
                                  {u"Command3"_s, &RecordForm::Command3_Click},
                                  {u"Command4"_s, &RecordForm::Command4_Click},
                                  {u"Command5"_s, &RecordForm::Command5_Click}});
    // Return in the name box presses 表示する.
    kernel::setReturnButton(Text1, kernel::control<QPushButton>(this, u"Command1"_s));
    showProgress();
    Text1->setFocus();
}

// 表示する: the games of the name typed, or of everyone.
void RecordForm::Command1_Click()
{
    showProgress();
}

// 記録を書き出す…
void RecordForm::Command2_Click()
{
    QString file;
    // Closed meanwhile (a screen reader's press, the program's end), the window does no more.
    const bool open = kernel::underDialog(
        this, [&] { file = record::saveFileName(this, QDir::home().filePath(u"polkano-record.csv"_s)); });
    if (!open || file.isEmpty())
        return;
    // Answers still queued for the writer thread are written first, so the export holds them.
    record::Store::shared().waitForWrites();
    const record::Exported exported = record::exportRecord(record::recordFile(), file);
    (void)kernel::message(this, exported.ok ? messages::recordSaved.arg(file)
                                            : messages::recordNotSaved.arg(file, exported.reason));
}

// クラスの記録を読む…: a folder of the pupils' CSV files, shown in a window of its own.
void RecordForm::Command3_Click()
{
    QString folder;
    const bool open = kernel::underDialog(this, [&] { folder = record::folder(this); });
    if (!open || folder.isEmpty())
        return;
    const auto read = record::readClass(folder);
    // readClass gives either a refusal naming the file and line it could not take, or the pupils'
    // totals.
    if (const auto *refusal = std::get_if<record::Refusal>(&read)) {
        (void)kernel::message(this, messages::classRefused.arg(refusal->file).arg(refusal->line));
        return;
    }
    const auto &pupils = std::get<QList<record::PupilTotals>>(read);
    if (pupils.isEmpty()) {
        (void)kernel::message(this, messages::classEmpty);
        return;
    }
    // Only one class window is kept: one still open is closed, and as each deletes itself on
    // close, the QPointer is null once the user has closed it.
    if (classForm_)
        classForm_->close();
    classForm_ = new ClassForm(pupils);
    classForm_->setAttribute(Qt::WA_DeleteOnClose);
    classForm_->show();
}

// まちがえた問題でプリントを作る: the sheet dialog with the wrong problems of the name
// typed, or of everyone.
void RecordForm::Command4_Click()
{
    // The sheet is built from the record, so queued answers are written before it is asked for.
    record::Store::shared().waitForWrites();
    const QString name = Text1->text().trimmed();
    // A null window means the record holds no wrong problem for that name.
    if (!showReviewSheet_(name))
        (void)kernel::message(this, name.isEmpty() ? messages::reviewNoMistakes
                                                   : messages::reviewNoMistakesOf.arg(name));
}

// 閉じる
void RecordForm::Command5_Click()
{
    close();
}

void RecordForm::showProgress()
{
    record::Store::shared().waitForWrites();
    const std::optional<record::Progress> progress = record::readProgress(record::recordFile(), Text1->text().trimmed());
    // Erased before either outcome, so bars from an earlier reading never stay beside the
    // unreadable notice.
    surface_->erase();
    if (!progress) {
        Label3->setCaption(messages::recordUnreadable);
        return;
    }
    Label3->setCaption(daysText(record::daysOf(progress->games)));
    // These are the last chartedGames games, or all of them when there are fewer. Label5 names the
    // highest right count among them and stays empty with no games.
    const auto latest = progress->games.mid(std::max<qsizetype>(0, progress->games.size() - record::chartedGames));
    const int most = latest.isEmpty() ? 0 : std::ranges::max(latest, {}, &record::GameTotals::right).right;
    Label5->setCaption(latest.isEmpty() ? QString() : u"いちばん高い棒　正解 %1問"_s.arg(most));
    surface_->draw(record::rightAnswerBars(progress->games, gameChart), u"ゲームごとの正解の数の棒グラフ"_s);

    QList<int> counts;
    for (const record::Mistake kind : record::allMistakes()) {
        // QMap::value gives 0 for a kind never made, so such kinds get no row, and the rows shown
        // are packed from Label7(0) in allMistakes order.
        if (progress->mistakes.value(kind) == 0)
            continue;
        kernel::control<kernel::Label>(this, u"Label7(%1)"_s.arg(counts.size()))
            ->setCaption(record::mistakeTimes(kind, progress->mistakes.value(kind)));
        // counts runs parallel to the labels, so bar i draws the count in label i.
        counts.append(progress->mistakes.value(kind));
    }
    // The rest of the rows are cleared, so a narrower name keeps no captions from an earlier
    // reading.
    for (qsizetype i = counts.size(); i < kindRows; ++i)
        kernel::control<kernel::Label>(this, u"Label7(%1)"_s.arg(i))->setCaption({});
    surface_->draw(record::countBars(counts, kindChart, kindHeight), u"まちがいの種類ごとの回数の棒グラフ"_s);
}
