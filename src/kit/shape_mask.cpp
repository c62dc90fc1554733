#include "kit/shape_mask.h"

#include <QTransform>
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

ShapedPicture shapeFromAlpha(const QImage& picture) {
    ShapedPicture result;
    result.opaque = picture.convertToFormat(QImage::Format_ARGB32);
    const int width = result.opaque.width();
    const int height = result.opaque.height();

    // Runs of covered pixels, one band of rows for each run of identical rows, as setRects wants.
    std::vector<QRect> rects;
    std::vector<Run> band;
    size_t bandBegin = 0;
    std::vector<Run> row;
    for (int y = 0; y < height; ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(result.opaque.scanLine(y));
        row.clear();
        for (int x = 0; x < width; ++x) {
            if (qAlpha(pixels[x]) >= kCoveredAlpha) {
                pixels[x] |= 0xff000000u;
                if (!row.empty() && row.back().right == x) {
                    ++row.back().right;
                } else {
                    row.push_back({x, x + 1});
                }
            } else {
                pixels[x] = 0;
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

    const double ratio = picture.devicePixelRatio();
    if (ratio != 1.0) result.shape = QTransform::fromScale(1 / ratio, 1 / ratio).map(result.shape);
    return result;
}

}  // namespace kit
