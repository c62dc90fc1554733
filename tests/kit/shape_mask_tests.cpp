/*
 * Checks how a picture with smooth transparency becomes an opaque picture plus a region of shown
 * pixels. A pixel belongs to the region from alpha 128 up, and its premultiplied colour is scaled
 * back to full strength. The region is compared as a whole, so a missing or extra pixel fails.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "kit/shape_mask.h"

TEST(ShapeMask, KeepsHalfCoveredPixelsOpaqueInTheirOwnColourAndDropsTheRest) {
    struct Case {
        QRgb premultiplied;
        bool kept;
        QRgb shown;
    };
    // Alpha 128 and 127 sit on either side of the limit. Undoing the premultiplication turns red
    // 64 into 64 * 255 / 128 = 127.5 and green 32 into 63.75; the tolerance of 1 below accepts
    // either rounding.
    const Case cases[] = {
        {qRgba(10, 20, 30, 255), true, qRgb(10, 20, 30)},
        {qRgba(64, 32, 0, 128), true, qRgb(127, 63, 0)},
        {qRgba(63, 32, 0, 127), false, 0},
        {qRgba(0, 0, 0, 0), false, 0},
    };
    QImage picture(4, 1, QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x < 4; ++x) picture.setPixel(x, 0, cases[x].premultiplied);

    const kit::ShapedPicture shaped = kit::shapeFromAlpha(picture, picture.rect());
    for (int x = 0; x < 4; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(shaped.shape.contains(QPoint(x, 0)), cases[x].kept);
        // What lies outside the shape never shows, whatever it holds.
        if (!cases[x].kept) continue;
        const QRgb shown = shaped.opaque.pixel(x, 0);
        EXPECT_EQ(qAlpha(shown), 255);
        EXPECT_NEAR(qRed(shown), qRed(cases[x].shown), 1);
        EXPECT_NEAR(qGreen(shown), qGreen(cases[x].shown), 1);
        EXPECT_EQ(qBlue(shown), qBlue(cases[x].shown));
    }
}

TEST(ShapeMask, IsTheCoveredAreaExactly) {
    QImage picture(20, 10, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    EXPECT_TRUE(kit::shapeFromAlpha(picture, picture.rect()).shape.isEmpty());

    for (int y = 2; y < 6; ++y) {
        for (int x = 3; x < 9; ++x) picture.setPixel(x, y, qRgba(0, 0, 0, 255));
    }
    // This pixel shares a row with the block, so that row has two separate runs; the next one is
    // alone in its row.
    picture.setPixel(15, 2, qRgba(255, 255, 255, 255));
    picture.setPixel(15, 7, qRgba(255, 255, 255, 255));
    const QRegion expected = QRegion(3, 2, 6, 4) + QRegion(15, 2, 1, 1) + QRegion(15, 7, 1, 1);
    EXPECT_EQ(kit::shapeFromAlpha(picture, picture.rect()).shape, expected);
    // Only the part within is read.
    EXPECT_EQ(kit::shapeFromAlpha(picture, QRect(0, 0, 12, 10)).shape, QRegion(3, 2, 6, 4));

    // On a scaled screen too the shape counts the picture's own pixels, which are the screen's.
    picture.setDevicePixelRatio(1.5);
    EXPECT_EQ(kit::shapeFromAlpha(picture, picture.rect()).shape, expected);
}
