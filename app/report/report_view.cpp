#include "app/report/report_view.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>

#include <algorithm>
#include <utility>
#include <vector>

namespace fyrel::report {
namespace {

const QString kArial = QStringLiteral("Arial");

// A figure in the text: an object of its own type that carries its drawing and its size in
// logical pixels.
constexpr int kFigureObject = QTextFormat::UserObject + 1;
constexpr int kFigureDrawing = QTextFormat::UserProperty + 1;
constexpr int kFigureWidth = QTextFormat::UserProperty + 2;
constexpr int kFigureHeight = QTextFormat::UserProperty + 3;

// Draws the figures of a text document at the size the layout gives them, as vectors on a vector
// device such as the printer.
class FigureObjects final : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    using QObject::QObject;

    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override
    {
        return {format.doubleProperty(kFigureWidth), format.doubleProperty(kFigureHeight)};
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format) override
    {
        const auto draw = format.property(kFigureDrawing).value<FigureDrawing>();
        if (!draw)
            return;
        painter->save();
        draw(*painter, rect);
        painter->restore();
    }
};

// The twips by which the lowest run of a paragraph is lowered, 0 when none is.
int LowestOffset(const Paragraph& paragraph)
{
    int lowest = 0;
    for (const Inline& item : paragraph.items) {
        if (const auto* run = std::get_if<TextRun>(&item)) {
            lowest = std::min(lowest, run->format.offset);
        }
    }
    return lowest;
}

// `lowest`: the offset in twips of the lowest run among the lines that the paragraph stands with.
QTextBlockFormat BlockFormat(const Paragraph& paragraph, int lowest, bool held)
{
    QList<QTextOption::Tab> tabs;
    for (const double stop : paragraph.tabs) {
        tabs.append(QTextOption::Tab(stop * kPixelsPerTwip, QTextOption::LeftTab));
    }
    QTextBlockFormat format;
    format.setTabPositions(tabs);
    if (held) {
        format.setProperty(kKeepWithNextProperty, true);
    }
    // A lowered run reaches below its line, which the layout does not count in the line's height:
    // the lines stand that much further apart, so that the next line clears it.
    if (lowest < 0) {
        format.setLineHeight(-lowest * kPixelsPerTwip, QTextBlockFormat::LineDistanceHeight);
    }
    return format;
}

QTextCharFormat CharacterFormat(const CharFormat& f)
{
    QTextCharFormat format;
    format.setFontFamilies({kArial});
    format.setFontPointSize(f.size);
    format.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(f.italic);
    // The offset in twips as a share of the font size (20 twips to the point), upwards positive.
    format.setBaselineOffset(100.0 * f.offset / (20.0 * f.size));
    return format;
}

} // namespace

void DrawFigures(QTextDocument& document)
{
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    if (layout->handlerForObject(kFigureObject) == nullptr) {
        layout->registerHandler(kFigureObject, new FigureObjects(&document));
        // Figures laid out before the handler came have no size yet.
        document.markContentsDirty(0, document.characterCount());
    }
}

namespace {

// The height of the blocks that follow `block` on its page: each one after a block held with the
// next, the first one not held included; laid out at the document's text width.
double HeldBelow(const QTextDocument& document, QTextBlock block)
{
    double height = 0.0;
    while (block.blockFormat().boolProperty(kKeepWithNextProperty) && block.next().isValid()) {
        block = block.next();
        height += document.documentLayout()->blockBoundingRect(block).height();
    }
    return height;
}

} // namespace

void FitToPage(QTextDocument& document, const QSizeF& room)
{
    // Each figure is one character of its own format; formats change after the walk, which they
    // would disturb.
    struct Figure {
        int position;
        QTextCharFormat format;
        double below; // the room its own line and the lines held with it take beside it
    };
    std::vector<Figure> figures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.objectType() != kFigureObject) {
                continue;
            }
            const double own =
                document.documentLayout()->blockBoundingRect(block).height() - format.doubleProperty(kFigureHeight);
            for (int i = 0; i < fragment.length(); ++i) {
                figures.push_back({fragment.position() + i, format, std::max(own, 0.0) + HeldBelow(document, block)});
            }
        }
    }
    for (auto& [position, format, below] : figures) {
        const double width = format.doubleProperty(kFigureWidth);
        const double height = format.doubleProperty(kFigureHeight);
        // A figure stands on the page of its value line and caption: where the page cannot hold
        // all of them, the figure is drawn smaller (a pixel to spare for the sums of the layout),
        // down to a pixel.
        const double high = std::max(room.height() - below - 1.0, std::min(height, 1.0));
        const double scale = std::min({1.0, room.width() / width, high / height});
        if (scale >= 1.0) {
            continue;
        }
        format.setProperty(kFigureWidth, width * scale);
        format.setProperty(kFigureHeight, height * scale);
        QTextCursor cursor(&document);
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
}

void FillTextDocument(QTextDocument& view, const ReportDocument& report)
{
    view.clear();
    view.setDefaultFont(QFont(kArial, CharFormat().size));
    // The font's own widths, as the report measures its columns with, at any resolution.
    view.setUseDesignMetrics(true);
    DrawFigures(view);
    QTextCursor cursor(&view);
    const std::vector<Paragraph>& paragraphs = report.Paragraphs();
    // Lines that follow one another without an empty line between them (the rows of a table, a
    // list of factors) stand evenly apart: all as far as the one with the lowest run needs.
    std::vector<int> lowest(paragraphs.size(), 0);
    for (std::size_t first = 0; first < paragraphs.size();) {
        std::size_t end = first;
        int deepest = 0;
        while (end < paragraphs.size() && !paragraphs[end].items.empty()) {
            deepest = std::min(deepest, LowestOffset(paragraphs[end]));
            ++end;
        }
        std::fill(lowest.begin() + static_cast<std::ptrdiff_t>(first),
                  lowest.begin() + static_cast<std::ptrdiff_t>(end), deepest);
        first = end + 1;
    }
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        const Paragraph& paragraph = paragraphs[p];
        if (p == 0) {
            cursor.setBlockFormat(BlockFormat(paragraph, lowest[p], report.HeldWithNext(p)));
        } else {
            cursor.insertBlock(BlockFormat(paragraph, lowest[p], report.HeldWithNext(p)));
        }
        for (const Inline& item : paragraph.items) {
            if (const auto* run = std::get_if<TextRun>(&item)) {
                cursor.insertText(run->Shown(), CharacterFormat(run->format));
                continue;
            }
            const Picture& picture = std::get<Picture>(item);
            QTextCharFormat figure;
            figure.setObjectType(kFigureObject);
            figure.setProperty(kFigureDrawing, QVariant::fromValue(picture.draw));
            figure.setProperty(kFigureWidth, picture.widthTwips * kPixelsPerTwip);
            figure.setProperty(kFigureHeight, picture.heightTwips * kPixelsPerTwip);
            cursor.insertText(QString(QChar::ObjectReplacementCharacter), figure);
        }
    }
}

} // namespace fyrel::report

#include "report_view.moc"
