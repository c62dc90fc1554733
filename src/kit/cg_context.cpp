#include "kit/cg_context.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "kit/qt_color.h"

namespace kit {

namespace {

// Live contexts by handle. Handles are serial numbers, never reused, so a handle that outlives
// its context cannot reach whatever is later made at the same address.
std::unordered_map<CGContextMBS::Handle_t, CGContextMBS*>& registry() {
    static std::unordered_map<CGContextMBS::Handle_t, CGContextMBS*> contexts;
    return contexts;
}

CGContextMBS::Handle_t nextHandle() {
    static CGContextMBS::Handle_t last = 0x10000;
    return ++last;
}

}  // namespace

struct CGContextMBS::Impl {
    int32_t width;
    int32_t height;
    QImage image;
    FlushHandler onFlush;
    Handle_t handle = nextHandle();
    // What has been painted since the picture was last cleared whole, in the picture's pixels.
    QRect painted;
    // One painter serves every paint between a clear and a flush; it ends before the picture is
    // cleared or handed over.
    std::unique_ptr<QPainter> openPainter;

    QPainterPath path;
    std::vector<PathElement> elements;
    std::vector<PathElement> lastPainted;
    QColor fill = Qt::black;
    QColor stroke = Qt::black;
    double lineWidth = 1;

    void paintPath(PathElement::Kind kind) {
        const double margin = kind == PathElement::Kind::Stroke ? lineWidth / 2 : 0;
        withPainter(path.boundingRect().adjusted(-margin, -margin, margin, margin),
                    [&](QPainter& painter) {
            if (kind == PathElement::Kind::Fill) {
                painter.fillPath(path, fill);
            } else {
                painter.strokePath(path, QPen(stroke, lineWidth));
            }
        });
        elements.push_back(PathElement{kind});
        lastPainted = std::move(elements);
        elements.clear();
        path = QPainterPath();
    }

    // A painter in context coordinates, for painting within area; an empty picture has nothing
    // to paint on.
    void withPainter(const QRectF& area, const std::function<void(QPainter&)>& paint) {
        if (image.isNull()) return;
        // Smoothed edges reach a pixel beyond the area.
        const double ratio = image.devicePixelRatio();
        const QRectF flipped(area.left(), height - area.bottom(), area.width(), area.height());
        painted |= QRectF(flipped.topLeft() * ratio, flipped.size() * ratio)
                       .toAlignedRect()
                       .adjusted(-1, -1, 1, 1)
                       .intersected(image.rect());
        if (!openPainter) {
            openPainter = std::make_unique<QPainter>(&image);
            openPainter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        }
        openPainter->save();
        openPainter->translate(0, height);
        openPainter->scale(1, -1);
        paint(*openPainter);
        openPainter->restore();
    }

    void endPainting() { openPainter.reset(); }
};

CGContextMBS::CGContextMBS(int32_t width, int32_t height, double devicePixelRatio,
                           FlushHandler onFlush)
    : impl_(std::make_unique<Impl>()) {
    impl_->width = std::max(width, 0);
    impl_->height = std::max(height, 0);
    impl_->image = QImage(static_cast<int>(std::lround(impl_->width * devicePixelRatio)),
                          static_cast<int>(std::lround(impl_->height * devicePixelRatio)),
                          QImage::Format_ARGB32_Premultiplied);
    impl_->image.setDevicePixelRatio(devicePixelRatio);
    impl_->image.fill(Qt::transparent);
    impl_->onFlush = std::move(onFlush);
    registry()[impl_->handle] = this;
}

CGContextMBS::~CGContextMBS() {
    registry().erase(impl_->handle);
}

void CGContextMBS::ClearRect(const CGRectMBS& rect) {
    const QRectF area = QRectF(rect.left, rect.top, rect.width, rect.height).normalized();
    if (area.contains(QRectF(0, 0, impl_->width, impl_->height))) {
        // Every redraw clears the whole picture; only what was painted since needs it. Qt's
        // painter would share so large a fill out to its thread pool, which costs more than it.
        impl_->endPainting();
        QImage& image = impl_->image;
        const QRect& painted = impl_->painted;
        for (int y = painted.top(); y <= painted.bottom(); ++y) {
            std::memset(image.scanLine(y) + painted.left() * 4, 0, static_cast<size_t>(painted.width()) * 4);
        }
        impl_->painted = QRect();
        return;
    }
    impl_->withPainter(area, [&](QPainter& painter) {
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(area, Qt::transparent);
    });
}

void CGContextMBS::Flush() {
    impl_->endPainting();
    if (impl_->onFlush) impl_->onFlush(impl_->image, impl_->painted);
}

CGContextMBS::Handle_t CGContextMBS::Handle() const {
    return impl_->handle;
}

CGContextMBS* CGContextMBS::FromHandle(Handle_t handle) {
    const auto found = registry().find(handle);
    return found == registry().end() ? nullptr : found->second;
}

void CGContextMBS::BeginPath() {
    impl_->path = QPainterPath();
    impl_->elements.clear();
}

void CGContextMBS::MoveToPoint(double x, double y) {
    impl_->path.moveTo(x, y);
    impl_->elements.push_back({PathElement::Kind::Move, x, y});
}

void CGContextMBS::AddLineToPoint(double x, double y) {
    impl_->path.lineTo(x, y);
    impl_->elements.push_back({PathElement::Kind::Line, x, y});
}

void CGContextMBS::AddQuadCurveToPoint(double cpx, double cpy, double x, double y) {
    impl_->path.quadTo(cpx, cpy, x, y);
    impl_->elements.push_back({PathElement::Kind::Quad, x, y, cpx, cpy});
}

void CGContextMBS::FillPath() {
    impl_->paintPath(PathElement::Kind::Fill);
}

void CGContextMBS::StrokePath() {
    impl_->paintPath(PathElement::Kind::Stroke);
}

void CGContextMBS::SetFillColor(framework::Color color) {
    impl_->fill = toQColor(color);
}

void CGContextMBS::SetStrokeColor(framework::Color color) {
    impl_->stroke = toQColor(color);
}

void CGContextMBS::SetLineWidth(double width) {
    impl_->lineWidth = width;
}

const std::vector<CGContextMBS::PathElement>& CGContextMBS::LastPaintedPath() const {
    return impl_->lastPainted;
}

int32_t CGContextMBS::Width() const {
    return impl_->width;
}

int32_t CGContextMBS::Height() const {
    return impl_->height;
}

const QImage& CGContextMBS::image() const {
    return impl_->image;
}

void CGContextMBS::paint(const std::function<void(QPainter&)>& painter) {
    impl_->withPainter(QRectF(0, 0, impl_->width, impl_->height), painter);
}

void CGContextMBS::paint(const QRectF& area, const std::function<void(QPainter&)>& painter) {
    impl_->withPainter(area, painter);
}

}  // namespace kit
