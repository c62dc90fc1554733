/*
 * Breaks, measures and draws lines of text with Qt, and keeps the results so that a redraw can
 * skip the layout work. breakLine lays out a text to one width and notes the pass it used; measure
 * looks there first and shapes the range itself only when it is not a line of that pass. draw
 * takes its glyph runs from a cache of its own. Fonts stay for the engine's life, while the caches
 * of lines and glyphs are emptied whole when full. These members are shared without a lock, so
 * calls must not overlap.
 */
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QString>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "kit/cg_context.h"
#include "kit/qt_color.h"
#include "kit/text_engine.h"

namespace kit {

namespace {

QString toQString(const std::u16string& text, int32_t offset, int32_t length) {
    return QString::fromUtf16(text.data() + offset, length);
}

bool isBlank(char16_t unit) {
    return QChar::isSpace(unit);
}

// A range of nothing but blanks comes down to 0. measure needs this so that its own result leaves
// trailing blanks out, as the remembered widths do.
int32_t withoutTrailingBlanks(const std::u16string& text, int32_t offset, int32_t length) {
    while (length > 0 && isBlank(text[static_cast<size_t>(offset + length - 1)])) --length;
    return length;
}

class QtTextEngine final : public TextEngine {
public:
    int32_t breakLine(const std::u16string& text, int32_t start, double width,
                      const TextStyle& style) override {
        const auto length = static_cast<int32_t>(text.size());
        // Returning start tells the caller that no line forms, as on an empty text or at its end.
        // Past this check start lies below the length, which endFrom relies on.
        if (start < 0 || start >= length) return start;
        const Font& font = fontFor(style);
        // Usually start begins a line of the pass from the text's start; otherwise the text is
        // laid out from start itself.
        const LinesEntry* entry = &linesFor(text, font, width, 0);
        // This second call may empty the cache and with it the first entry, so entry is replaced
        // and the old pointer not read again.
        if (!entry->second.begins(start)) entry = &linesFor(text, font, width, start);
        last_.entry = entry;
        return entry->second.endFrom(start);
    }

    LineMetrics measure(const std::u16string& text, int32_t offset, int32_t length,
                        const TextStyle& style) override {
        const Font& font = fontFor(style);
        LineMetrics metrics{0, font.metrics.ascent(), font.metrics.descent()};
        // Found when the range is exactly a line of the last pass; other ranges are shaped anew
        // below.
        if (const double* known = last_.widthOf(text, font, offset, length)) {
            metrics.width = *known;
        } else {
            const int32_t visible = withoutTrailingBlanks(text, offset, length);
            metrics.width = font.metrics.horizontalAdvance(toQString(text, offset, visible));
        }
        return metrics;
    }

    void draw(CGContextMBS& context, const std::u16string& text, int32_t offset, int32_t length,
              double x, double y, const TextStyle& style) override {
        const Glyphs& glyphs = glyphsFor(fontFor(style), toQString(text, offset, length));
        // The glyphs' bounds run down from the baseline; the context's y runs upward.
        const QRectF& bounds = glyphs.bounds;
        // With the baseline at y = 100 and bounds from -15 to 4, the rectangle starts at 100 - 4 =
        // 96 and is 19 high, so it ends at 115, 15 above the baseline.
        context.paint(QRectF(x + bounds.left(), y - bounds.bottom(), bounds.width(), bounds.height()),
                      [&](QPainter& painter) {
                          // Glyphs are drawn in y-down space to stay upright.
                          painter.translate(x, y);
                          painter.scale(1, -1);
                          painter.setPen(toQColor(style.color));
                          for (const QGlyphRun& run : glyphs.runs) painter.drawGlyphRun(QPointF(0, 0), run);
                      });
    }

private:
    // The application's default font at one pixel size and weight.
    struct Font {
        // The metrics are built from the member font, so font must stay declared before metrics.
        Font(int pixelSize, bool isBold)
            : pixels(pixelSize), bold(isBold), font(make(pixelSize, isBold)), metrics(font) {}
        // The application's font is read when an entry is first made; a later change of it does
        // not reach sizes already remembered.
        static QFont make(int pixelSize, bool isBold) {
            QFont font = QGuiApplication::font();
            font.setPixelSize(pixelSize);
            font.setBold(isBold);
            return font;
        }
        int pixels;
        bool bold;
        QFont font;
        QFontMetricsF metrics;
    };

    // The lines of a text laid out from one start to one width.
    struct Lines {
        std::vector<int32_t> starts;  // ends with the text's length
        std::vector<double> widths;   // each line's, trailing blanks left out

        // The last entry is the text's length, where no line begins, so the search stops before
        // it. linesFor puts that entry in even when there are no lines, so end() - 1 exists.
        bool begins(int32_t start) const {
            return std::binary_search(starts.begin(), starts.end() - 1, start);
        }
        // With starts {0, 6, 11}, the line from 6 ends at 11. A start at or past the length would
        // find nothing to dereference.
        int32_t endFrom(int32_t start) const {
            return *std::upper_bound(starts.begin(), starts.end(), start);
        }
    };

    // A line shaped once for every redraw that draws it again, its baseline at y = 0.
    struct Glyphs {
        QList<QGlyphRun> runs;
        QRectF bounds;  // y downward
    };

    // The colour is not in the key because draw sets it through the pen, so a text that fades
    // reuses one set of glyphs. The returned reference holds until a later call empties the cache.
    const Glyphs& glyphsFor(const Font& font, const QString& line) {
        constexpr size_t kRemembered = 256;
        auto key = std::make_tuple(font.pixels, font.bold, line);
        if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
        if (glyphs_.size() >= kRemembered) glyphs_.clear();
        QTextLayout layout(line, font.font);
        layout.beginLayout();
        QTextLine textLine = layout.createLine();
        if (textLine.isValid()) {
            // One line, unbroken, however long.
            textLine.setLineWidth(1e6);
            // Qt places a line by its top: with an ascent of 15 the top goes to -15, which brings
            // the baseline to 0.
            textLine.setPosition(QPointF(0, -textLine.ascent()));
        }
        layout.endLayout();
        Glyphs glyphs;
        glyphs.runs = layout.glyphRuns();
        // The runs' boxes are united because one line can consist of several runs, for instance
        // when a fallback font supplies some characters.
        for (const QGlyphRun& run : glyphs.runs) glyphs.bounds |= run.boundingRect();
        return glyphs_.emplace(std::move(key), std::move(glyphs)).first->second;
    }

    using LinesKey = std::tuple<int, bool, double, int32_t, std::u16string>;
    using LinesEntry = std::pair<const LinesKey, Lines>;

    // The lines that the last break came from, which the renderer measures next.
    struct LastBreak {
        // Points into lines_, whose map nodes stay in place when others are added. Only emptying
        // the map invalidates it, and linesFor resets it then.
        const LinesEntry* entry = nullptr;

        // Gives the width only for the same text and font and for exactly one whole line. With
        // starts {0, 6, 11}, offset 6 and length 5 give widths[1], while offset 6 and length 4
        // give nullptr.
        const double* widthOf(const std::u16string& text, const Font& font, int32_t offset,
                              int32_t length) const {
            if (!entry || std::get<0>(entry->first) != font.pixels ||
                std::get<1>(entry->first) != font.bold || std::get<4>(entry->first) != text) {
                return nullptr;
            }
            const std::vector<int32_t>& starts = entry->second.starts;
            const auto line = std::lower_bound(starts.begin(), starts.end(), offset);
            // The closing entry has no width of its own, so an offset that lands on it, with
            // nothing after it, counts as unknown.
            if (line == starts.end() || *line != offset || line + 1 == starts.end() ||
                *(line + 1) != offset + length) {
                return nullptr;
            }
            return &entry->second.widths[static_cast<size_t>(line - starts.begin())];
        }
    };

    // A redraw lays out the same text at the same sizes again, so passes are remembered.
    const LinesEntry& linesFor(const std::u16string& text, const Font& font, double width,
                               int32_t start) {
        constexpr size_t kRemembered = 1024;
        // The width is compared exactly, so even a slight change of it makes a new pass.
        LinesKey key{font.pixels, font.bold, width, start, text};
        if (auto found = lines_.find(key); found != lines_.end()) return *found;
        if (lines_.size() >= kRemembered) {
            lines_.clear();
            // Has to go together with the clear, or last_ would point at a destroyed entry.
            last_ = {};
        }
        LinesEntry& entry = *lines_.emplace(std::move(key), Lines{}).first;
        Lines& lines = entry.second;
        const auto length = static_cast<int32_t>(text.size());
        // Only the part from start is laid out, so Qt's positions count from there and start is
        // added back below.
        QTextLayout layout(toQString(text, start, length - start), font.font);
        QTextOption option;
        // Breaks between words where it can, and inside a word that is too long for the width.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // Setting the width is what decides where the line ends, so it must come before the
            // next createLine and before the line is read.
            line.setLineWidth(width);
            lines.starts.push_back(start + line.textStart());
            lines.widths.push_back(line.naturalTextWidth());
        }
        layout.endLayout();
        // Closes the last line: "hello world" broken after the blank gives starts {0, 6, 11} and
        // two widths.
        lines.starts.push_back(length);
        return entry;
    }

    const Font& fontFor(const TextStyle& style) {
        // Sizes are pixels: the renderer treats the engine's points as pixels, unscaled.
        const int pixels = std::max(1, static_cast<int>(std::lround(style.size)));
        const auto key = std::make_pair(pixels, style.bold);
        auto found = fonts_.find(key);
        // Built in place and not removed later, so references to a Font stay good as others are
        // added.
        if (found == fonts_.end()) found = fonts_.try_emplace(key, pixels, style.bold).first;
        return found->second;
    }

    std::map<std::pair<int, bool>, Font> fonts_;
    std::map<std::tuple<int, bool, QString>, Glyphs> glyphs_;
    std::map<LinesKey, Lines> lines_;
    LastBreak last_;
};

}  // namespace

std::unique_ptr<TextEngine> MakeQtTextEngine() {
    return std::make_unique<QtTextEngine>();
}

}  // namespace kit
