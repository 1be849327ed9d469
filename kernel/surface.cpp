#include "surface.h"

#include "layout.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace kernel {

namespace {

constexpr double twipsPerPixel = 15.0;
// The most pictures that the spoken description names one by one.
constexpr std::size_t describedAtMost = 6;
const QColor fillColour(0, 0, 255);
const QColor penColour(0, 0, 0);

// Every primitive is upright, so clipping by hand keeps far-off coordinates (a box
// hanging thousands of strips below its square) away from the raster engine.
void horizontalLine(QPainter &painter, double x1, double x2, double y, const QRectF &visible)
{
    if (y < visible.top() - 1 || y > visible.bottom() + 1)
        return;
    const double left = std::max(std::min(x1, x2), visible.left() - 1);
    const double right = std::min(std::max(x1, x2), visible.right() + 1);
    if (left > right)
        return;
    painter.drawLine(QPointF(left, y), QPointF(right, y));
}

void verticalLine(QPainter &painter, double x, double y1, double y2, const QRectF &visible)
{
    if (x < visible.left() - 1 || x > visible.right() + 1)
        return;
    const double top = std::max(std::min(y1, y2), visible.top() - 1);
    const double bottom = std::min(std::max(y1, y2), visible.bottom() + 1);
    if (top > bottom)
        return;
    painter.drawLine(QPointF(x, top), QPointF(x, bottom));
}

void paint(QPainter &painter, const tiles::Box &box, const QRectF &visible)
{
    const QRectF rect = QRectF(QPointF(box.x1, box.y1) / twipsPerPixel,
                               QPointF(box.x2, box.y2) / twipsPerPixel).normalized();
    const QRectF filled = rect.intersected(visible.adjusted(-1, -1, 1, 1));
    if (!filled.isEmpty())
        painter.fillRect(filled, fillColour);
    horizontalLine(painter, rect.left(), rect.right(), rect.top(), visible);
    horizontalLine(painter, rect.left(), rect.right(), rect.bottom(), visible);
    verticalLine(painter, rect.left(), rect.top(), rect.bottom(), visible);
    verticalLine(painter, rect.right(), rect.top(), rect.bottom(), visible);
}

void paint(QPainter &painter, const tiles::Line &line, const QRectF &visible)
{
    const QPointF from = QPointF(line.x1, line.y1) / twipsPerPixel;
    const QPointF to = QPointF(line.x2, line.y2) / twipsPerPixel;
    if (from.y() == to.y())
        horizontalLine(painter, from.x(), to.x(), from.y(), visible);
    else if (from.x() == to.x())
        verticalLine(painter, from.x(), from.y(), to.y(), visible);
    else
        painter.drawLine(from, to);
}

void paint(QPainter &painter, const tiles::StripLines &strips, const QRectF &visible)
{
    if (strips.count < 1)
        return;
    const double left = strips.x / twipsPerPixel;
    const double right = (strips.x + strips.width) / twipsPerPixel;
    const double top = strips.y / twipsPerPixel;
    const double spacing = strips.spacing / twipsPerPixel;
    if (spacing <= 0) {
        horizontalLine(painter, left, right, top, visible);
        return;
    }
    const double last = static_cast<double>(strips.count - 1);
    const double first = std::max(0.0, std::ceil((visible.top() - 1 - top) / spacing));
    const double final = std::min(last, std::floor((visible.bottom() + 1 - top) / spacing));
    if (first > final)
        return;
    if (spacing < 1) {
        // Lines closer than the pen is wide cover every row between them.
        const QRectF covered(QPointF(left, top + first * spacing), QPointF(right + 1, top + final * spacing + 1));
        painter.fillRect(covered.intersected(visible.adjusted(-1, -1, 1, 1)), penColour);
        return;
    }
    for (double i = first; i <= final; ++i)
        horizontalLine(painter, left, right, top + i * spacing, visible);
}

} // namespace

QString tileDescription(qint64 bunbo, qint64 bunsi)
{
    // 個 reads right after any number, where つ stops at 9.
    if (bunbo < 1)
        return u"等分できないので、かかれないタイル図"_s;
    if (bunsi < 0)
        return u"%1等分して青いところがなく、下に%2個分の青がはみ出したタイル図"_s.arg(bunbo).arg(-bunsi);
    if (bunsi == 0)
        return u"%1等分して青いところがないタイル図"_s.arg(bunbo);
    if (bunsi == bunbo)
        return u"%1等分して%1個すべてが青いタイル図"_s.arg(bunbo);
    if (bunsi > bunbo)
        return u"%1等分して%2個分が青く、上に%3個分の青がはみ出したタイル図"_s.arg(bunbo).arg(bunsi).arg(bunsi - bunbo);
    return u"%1等分して%2個が青いタイル図"_s.arg(bunbo).arg(bunsi);
}

void paintPrimitives(QPainter &painter, const tiles::Primitive *first, const tiles::Primitive *last,
                     const QRectF &visible)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(penColour, 1));
    for (const tiles::Primitive *primitive = first; primitive != last; ++primitive)
        std::visit([&](const auto &shape) { paint(painter, shape, visible); }, *primitive);
}

DrawingSurface::DrawingSurface(QWidget *window)
    : QWidget(window)
{
    setObjectName(u"surface"_s);
    showAsImage(this);
    setAccessibleName(u"タイル図"_s);
    updateDescription();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(window->size());
    lower();
    window->installEventFilter(this);
}

bool DrawingSurface::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        resize(parentWidget()->size());
    return false;
}

void DrawingSurface::draw(const tiles::Primitives &primitives, const QString &description)
{
    if (primitives.empty())
        return;
    // Each picture is told once, however often it was drawn.
    ++drawings_;
    const auto known = std::find_if(described_.begin(), described_.end(),
                                    [&](const Described &picture) { return picture.description == description; });
    if (known != described_.end())
        known->lastDrawn = drawings_;
    else
        described_.push_back({description, drawings_});
    updateDescription();
    drawn_.insert(drawn_.end(), primitives.begin(), primitives.end());
    update();
}

void DrawingSurface::tail(const tiles::Inputs &inputs)
{
    draw(tiles::tail(inputs), tileDescription(inputs.bunbo, inputs.bunsi));
}

void DrawingSurface::tail2(const tiles::Inputs &inputs)
{
    draw(tiles::tail2(inputs), u"%1まいの正方形"_s.arg(inputs.maisuu));
}

void DrawingSurface::erase()
{
    drawn_.clear();
    described_.clear();
    drawings_ = 0;
    cachedCount_ = 0;
    cache_ = QImage();
    updateDescription();
    update();
}

// Qt tells a running screen reader of every change of the description. However
// long the pupil works, it stays a sentence or two: the newest pictures, and how
// many other kinds were drawn before them.
void DrawingSurface::updateDescription()
{
    if (described_.empty()) {
        setAccessibleDescription(u"何もかかれていません"_s);
        return;
    }
    // The pictures drawn last are named, in the order they first appeared.
    std::size_t newest = 0;
    if (described_.size() > describedAtMost) {
        std::vector<std::size_t> drawn;
        for (const Described &picture : described_)
            drawn.push_back(picture.lastDrawn);
        std::nth_element(drawn.begin(), drawn.begin() + describedAtMost - 1, drawn.end(), std::greater<>());
        newest = drawn[describedAtMost - 1];
    }
    QStringList named;
    for (const Described &picture : described_)
        if (picture.lastDrawn >= newest)
            named.append(picture.description);
    QString text = named.join(u"、"_s);
    if (described_.size() > describedAtMost)
        text += u"。ほかに、前にかいた図が%1種類あります"_s.arg(described_.size() - describedAtMost);
    setAccessibleDescription(text);
}

void DrawingSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QColor background = palette().color(backgroundRole());
    if (drawn_.empty()) {
        // Nothing to keep: an empty surface holds no picture in memory.
        cache_ = QImage();
        cachedCount_ = 0;
        painter.fillRect(event->rect(), background);
        return;
    }

    const qreal ratio = devicePixelRatioF();
    const QSize needed = (QSizeF(size()) * ratio).toSize();
    if (cache_.isNull() || cache_.devicePixelRatio() != ratio) {
        cache_ = QImage(needed, QImage::Format_RGB32);
        cache_.setDevicePixelRatio(ratio);
        cache_.fill(background);
        cachedCount_ = 0;
    } else if (cache_.width() < needed.width() || cache_.height() < needed.height()) {
        growCache(needed, background);
    }
    if (cachedCount_ < drawn_.size()) {
        QPainter onCache(&cache_);
        paintPrimitives(onCache, drawn_.data() + cachedCount_, drawn_.data() + drawn_.size(),
                        QRectF(QPointF(0, 0), cache_.deviceIndependentSize()));
        cachedCount_ = drawn_.size();
    }
    painter.drawImage(event->rect(), cache_, QRectF(QPointF(event->rect().topLeft()) * ratio,
                                                     QSizeF(event->rect().size()) * ratio));
}

void DrawingSurface::growCache(const QSize &needed, const QColor &background)
{
    // A larger window keeps what is painted and paints only the new edges, so the
    // cost does not grow with everything drawn before. The cache never shrinks.
    QImage larger(needed.expandedTo(cache_.size()), QImage::Format_RGB32);
    larger.setDevicePixelRatio(cache_.devicePixelRatio());
    larger.fill(background);
    QPainter onLarger(&larger);
    onLarger.drawImage(QPointF(0, 0), cache_);
    const QSizeF old = cache_.deviceIndependentSize();
    const QSizeF now = larger.deviceIndependentSize();
    const QRectF newEdges[] = {QRectF(old.width(), 0, now.width() - old.width(), now.height()),
                               QRectF(0, old.height(), old.width(), now.height() - old.height())};
    for (const QRectF &edge : newEdges) {
        if (edge.isEmpty())
            continue;
        onLarger.setClipRect(edge);
        paintPrimitives(onLarger, drawn_.data(), drawn_.data() + cachedCount_, edge);
    }
    onLarger.end();
    cache_ = larger;
}

} // namespace kernel
