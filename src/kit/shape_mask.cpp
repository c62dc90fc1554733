#include "kit/shape_mask.h"

#include <algorithm>
#include <vector>

namespace kit {

namespace {

constexpr int kCoveredAlpha = 128;

struct Run {
    int left;
    int right;  // exclusive
    friend bool operator==(const Run&, const Run&) = default;
};

}  // namespace

ShapedPicture shapeFromAlpha(const QImage& picture, const QRect& within, QImage reuse) {
    ShapedPicture result;
    const int width = picture.width();
    const int height = picture.height();
    const QRect area = within.intersected(picture.rect());
    // Written pixel by pixel rather than through convertToFormat, which would hand so large a
    // picture to Qt's thread pool at every flush of a fade. Without an alpha channel it is also
    // copied to the screen on Qt's fast path; the shape hides what lies outside it.
    if (reuse.size() == picture.size() && reuse.format() == QImage::Format_RGB32) {
        result.opaque = std::move(reuse);
    } else {
        result.opaque = QImage(width, height, QImage::Format_RGB32);
    }
    result.opaque.setDevicePixelRatio(picture.devicePixelRatio());

    // Runs of covered pixels, one band of rows for each run of identical rows, as setRects wants.
    std::vector<QRect> rects;
    std::vector<Run> band;
    size_t bandBegin = 0;
    std::vector<Run> row;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        auto* pixels = reinterpret_cast<QRgb*>(result.opaque.scanLine(y));
        row.clear();
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qAlpha(source[x]) >= kCoveredAlpha) {
                pixels[x] = qUnpremultiply(source[x]) | 0xff000000u;
                if (!row.empty() && row.back().right == x) {
                    ++row.back().right;
                } else {
                    row.push_back({x, x + 1});
                }
            } else {
                pixels[x] = 0xff000000u;
            }
        }
        if (!row.empty() && row == band) {
            for (size_t i = bandBegin; i < rects.size(); ++i) rects[i].setBottom(y);
            continue;
        }
        band = row;
        bandBegin = rects.size();
        for (const Run& run : row) rects.emplace_back(run.left, y, run.right - run.left, 1);
    }
    result.shape.setRects(rects.data(), static_cast<int>(rects.size()));
    return result;
}

}  // namespace kit
