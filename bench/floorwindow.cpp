// The floor ポルカノ's start is measured against: an empty Qt window of the
// launcher's size, or with "label" the same window showing one line of Japanese
// text in the gothic the program uses, which every program whose user reads
// Japanese pays for.
#include <QApplication>
#include <QLabel>
#include <QWidget>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    if (QCoreApplication::arguments().contains(u"label"_s)) {
        QFont gothic(u"IPAPGothic"_s);
        gothic.setStyleHint(QFont::SansSerif);
        gothic.setPointSizeF(QApplication::font().pointSizeF());
        QApplication::setFont(gothic);
        new QLabel(u"ポルカノ"_s, &window);
    }
    window.resize(585, 431);
    window.show();
    return QApplication::exec();
}
