#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/color.h"
#include "kit/cg_rect.h"

class QImage;
class QPainter;
class QRect;
class QRectF;

namespace kit {

// A drawing surface the size of its overlay: origin at the bottom-left corner, y upward, one unit a
// pixel. Its picture is premultiplied ARGB, fully transparent where cleared.
class CGContextMBS {
public:
    using Handle_t = std::uintptr_t;

    struct PathElement {
        enum class Kind { Move, Line, Quad, Fill, Stroke };
        Kind kind;
        double x = 0, y = 0;    // end point
        double cx = 0, cy = 0;  // control point of a quadratic segment
        friend bool operator==(const PathElement&, const PathElement&) = default;
    };

    // onFlush, when given, is called at each Flush with the picture and the part of it, in its
    // own pixels, outside which every pixel is fully transparent.
    using FlushHandler = std::function<void(const QImage& picture, const QRect& painted)>;
    CGContextMBS(int32_t width, int32_t height, double devicePixelRatio = 1.0,
                 FlushHandler onFlush = {});
    ~CGContextMBS();
    CGContextMBS(const CGContextMBS&) = delete;
    CGContextMBS& operator=(const CGContextMBS&) = delete;

    void ClearRect(const CGRectMBS& rect);
    void Flush();
    // An opaque reference that the text layout resolves back to this context while it lives.
    Handle_t Handle() const;
    // The live context of a handle, or nullptr.
    static CGContextMBS* FromHandle(Handle_t handle);

    void BeginPath();
    void MoveToPoint(double x, double y);
    void AddLineToPoint(double x, double y);
    void AddQuadCurveToPoint(double cpx, double cpy, double x, double y);
    void FillPath();
    void StrokePath();
    void SetFillColor(framework::Color color);
    void SetStrokeColor(framework::Color color);
    void SetLineWidth(double width);

    // The path that the last FillPath or StrokePath painted, ending with that element.
    const std::vector<PathElement>& LastPaintedPath() const;

    int32_t Width() const;
    int32_t Height() const;
    const QImage& image() const;
    // Paints into the picture in the context's own coordinates, anywhere, or within area.
    void paint(const std::function<void(QPainter&)>& painter);
    void paint(const QRectF& area, const std::function<void(QPainter&)>& painter);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kit
