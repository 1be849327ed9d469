#pragma once

#include "classsummary.h"

#include <QWidget>

// クラスの記録: the class read from a folder of CSV files, per pupil and per kind
// of mistake, which the teacher can print as a table.
class ClassForm : public QWidget
{
    Q_OBJECT

public:
    explicit ClassForm(const QList<record::PupilTotals> &pupils);

private slots:
    void Command1_Click(); // 印刷…
    void Command2_Click(); // 閉じる

private:
    QList<record::PupilTotals> pupils_;
};
