#pragma once

// What the kernel keeps of a dialog laid out by Qt's layouts: the dialog fits
// itself; the kernel tells it when, and says the step it shows.

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QEvent;
class QWidget;

namespace kernel {

class DialogZoom : public QObject
{
public:
    DialogZoom(QWidget *dialog, const std::function<int(int)> &fit);
    ~DialogZoom() override;

    static const std::vector<DialogZoom *> &all();

    void apply();
    int shownStep() const { return shown_; }
    bool showsLess() const;
    const QString &caption() const { return caption_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *dialog_;
    QString caption_;
    std::function<int(int)> fit_;
    int shown_ = 100;
};

} // namespace kernel
