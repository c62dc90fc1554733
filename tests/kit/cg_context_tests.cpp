/*
 * Paints small pictures and reads single pixels back to fix the context's rules: y runs up from
 * the bottom left, image rows run down from the top, and the image is larger than the context by
 * the pixel ratio. Path calls collect elements until a fill or stroke paints them and empties the
 * path. Flush passes the image and its painted area to a callback, and handles find a context for
 * as long as it lives.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>
#include <vector>

#include "framework/color.h"
#include "kit/cg_context.h"

using kit::CGContextMBS;
using Kind = CGContextMBS::PathElement::Kind;

namespace {

// Takes a row counted from the top. At a pixel ratio of 1, context y lies in row height - 1 - y,
// so y 0 of a context 10 high is row 9.
QRgb pixelAt(const CGContextMBS& context, int x, int yFromTop) {
    return context.image().pixel(x, yFromTop);
}

}  // namespace

TEST(CGContext, StartsTransparentAtItsSizeTimesThePixelRatio) {
    CGContextMBS context(30, 20, 2.0);
    EXPECT_EQ(context.Width(), 30);
    EXPECT_EQ(context.Height(), 20);
    EXPECT_EQ(context.image().size(), QSize(60, 40));
    EXPECT_EQ(context.image().format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(context.image().pixel(59, 39), 0u);
}

TEST(CGContext, OriginIsTheBottomLeftCornerWithYUp) {
    CGContextMBS context(10, 10);
    context.paint([](QPainter& painter) {
        painter.fillRect(QRectF(0, 0, 1, 1), Qt::red);
        painter.fillRect(QRectF(9, 9, 1, 1), Qt::blue);
    });
    EXPECT_EQ(pixelAt(context, 0, 9), qRgb(255, 0, 0));
    EXPECT_EQ(pixelAt(context, 9, 0), qRgb(0, 0, 255));
    EXPECT_EQ(qAlpha(pixelAt(context, 0, 0)), 0);
}

TEST(CGContext, ClearRectMakesOnlyThatRectFullyTransparent) {
    CGContextMBS context(10, 10);
    context.paint([](QPainter& painter) { painter.fillRect(QRectF(0, 0, 10, 10), Qt::green); });
    // Bottom-left quarter, in context coordinates.
    context.ClearRect(kit::CGMakeRectMBS(0, 0, 5, 5));
    // The cleared square is columns 0 to 4 and rows 5 to 9. The first two probes are its opposite
    // corners, the next two the nearest pixels right of it and above it, so a rect one pixel off
    // is noticed.
    EXPECT_EQ(pixelAt(context, 0, 9), 0u);
    EXPECT_EQ(pixelAt(context, 4, 5), 0u);
    EXPECT_EQ(pixelAt(context, 5, 9), qRgb(0, 255, 0));
    EXPECT_EQ(pixelAt(context, 0, 4), qRgb(0, 255, 0));
}

TEST(CGContext, FillPathPaintsTheRecordedPathAndStartsANewOne) {
    CGContextMBS context(20, 20);
    context.SetFillColor(framework::RGB(0, 0, 255, 0));
    context.BeginPath();
    context.MoveToPoint(2, 2);
    context.AddLineToPoint(18, 2);
    context.AddQuadCurveToPoint(18, 18, 2, 18);
    context.FillPath();

    // The curve call takes the control point before the end point, but the recorded element holds
    // the end first: end (2, 18), then control (18, 18). The paint operation itself closes the
    // list.
    const std::vector<CGContextMBS::PathElement> expected = {
        {Kind::Move, 2, 2}, {Kind::Line, 18, 2}, {Kind::Quad, 2, 18, 18, 18}, {Kind::Fill}};
    EXPECT_EQ(context.LastPaintedPath(), expected);
    EXPECT_EQ(pixelAt(context, 12, 15), qRgb(0, 0, 255));  // inside, near the bottom edge
    EXPECT_EQ(qAlpha(pixelAt(context, 1, 10)), 0);         // left of the path

    // The next path starts empty; stroking uses the stroke colour, opaque black by default.
    // A one-unit line along y = 10.5 covers exactly the row between 10 and 11.
    context.MoveToPoint(0, 10.5);
    // There is no BeginPath here, so elements left over from the fill would show up in the
    // recorded stroke.
    context.AddLineToPoint(20, 10.5);
    context.StrokePath();
    const std::vector<CGContextMBS::PathElement> stroked = {
        {Kind::Move, 0, 10.5}, {Kind::Line, 20, 10.5}, {Kind::Stroke}};
    EXPECT_EQ(context.LastPaintedPath(), stroked);
    // Height 20 puts y 10 to 11 in row 9 and y 11 to 12 in row 8. Column 1 is left of the filled
    // shape, so that fill cannot colour either probe.
    EXPECT_EQ(pixelAt(context, 1, 9), qRgb(0, 0, 0));
    EXPECT_EQ(qAlpha(pixelAt(context, 1, 8)), 0);
}

TEST(CGContext, ColourAlphaCountsTransparency) {
    CGContextMBS context(4, 4);
    // An alpha of 255 means fully transparent here, the reverse of QColor, so a fill over the
    // whole context leaves no ink.
    context.SetFillColor(framework::RGB(255, 0, 0, 255));
    context.MoveToPoint(0, 0);
    context.AddLineToPoint(4, 0);
    context.AddLineToPoint(4, 4);
    context.AddLineToPoint(0, 4);
    context.FillPath();
    EXPECT_EQ(qAlpha(pixelAt(context, 2, 2)), 0);
}

TEST(CGContext, FlushHandsThePictureOverWithWhereItWasPainted) {
    std::vector<QRect> painted;
    CGContextMBS context(20, 10, 2.0, [&](const QImage& picture, const QRect& area) {
        EXPECT_EQ(picture.size(), QSize(40, 20));
        painted.push_back(area);
    });
    context.Flush();
    context.SetFillColor(framework::RGB(0, 0, 255, 0));
    context.BeginPath();
    context.MoveToPoint(2, 1);
    context.AddLineToPoint(6, 1);
    context.AddLineToPoint(6, 3);
    context.FillPath();
    context.Flush();
    // Every pixel outside the area is fully transparent, also after a clear of the whole.
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            if (!painted[1].contains(x, y)) {
                EXPECT_EQ(qAlpha(context.image().pixel(x, y)), 0);
            }
        }
    }
    // The triangle spans x 2 to 6 and y 1 to 3. At ratio 2 and measured from the top that is x 4
    // to 12 and y 14 to 18, or 8 by 4 pixels. The area may be somewhat larger, but has to stay
    // below 12 by 8.
    EXPECT_TRUE(painted[1].contains(QRect(4, 14, 8, 4)));
    EXPECT_LT(painted[1].width() * painted[1].height(), 12 * 8);
    context.ClearRect(kit::CGMakeRectMBS(0, 0, 20, 10));
    EXPECT_EQ(qAlpha(context.image().pixel(6, 16)), 0);
    context.Flush();
    // Clearing the whole context empties the area again, just as before the first painting.
    EXPECT_TRUE(painted[2].isEmpty());
    EXPECT_TRUE(painted[0].isEmpty());
}

TEST(CGContext, HandleResolvesOnlyWhileTheContextLives) {
    auto context = std::make_unique<CGContextMBS>(4, 4);
    const CGContextMBS::Handle_t handle = context->Handle();
    EXPECT_EQ(CGContextMBS::FromHandle(handle), context.get());
    context.reset();
    EXPECT_EQ(CGContextMBS::FromHandle(handle), nullptr);

    // A new context, perhaps at the same address, does not answer to the old handle.
    CGContextMBS next(4, 4);
    EXPECT_NE(next.Handle(), handle);
    EXPECT_EQ(CGContextMBS::FromHandle(handle), nullptr);
    EXPECT_EQ(CGContextMBS::FromHandle(0), nullptr);
}
