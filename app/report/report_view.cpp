#include "app/report/report_view.h"

#include <QImage>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>

namespace fyrel::report {
namespace {

const QString kArial = QStringLiteral("Arial");

QTextBlockFormat BlockFormat(const Paragraph& paragraph)
{
    QList<QTextOption::Tab> tabs;
    for (const double stop : paragraph.tabs) {
        tabs.append(QTextOption::Tab(stop * kPixelsPerTwip, QTextOption::LeftTab));
    }
    QTextBlockFormat format;
    format.setTabPositions(tabs);
    // A lowered run reaches below its line, which the layout does not count in the line's height:
    // the lines of its paragraph stand that much further apart, so that the next line clears it.
    int lowest = 0;
    for (const Inline& item : paragraph.items) {
        if (const auto* run = std::get_if<TextRun>(&item)) {
            lowest = std::min(lowest, run->format.offset);
        }
    }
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

void FillTextDocument(QTextDocument& view, const ReportDocument& report)
{
    view.clear();
    view.setDefaultFont(QFont(kArial, CharFormat().size));
    QTextCursor cursor(&view);
    int pictures = 0;
    const std::vector<Paragraph>& paragraphs = report.Paragraphs();
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        const Paragraph& paragraph = paragraphs[p];
        if (p == 0) {
            cursor.setBlockFormat(BlockFormat(paragraph));
        } else {
            cursor.insertBlock(BlockFormat(paragraph));
        }
        for (const Inline& item : paragraph.items) {
            if (const auto* run = std::get_if<TextRun>(&item)) {
                cursor.insertText(run->Shown(), CharacterFormat(run->format));
                continue;
            }
            const Picture& picture = std::get<Picture>(item);
            const QUrl name(QStringLiteral("figure:%1").arg(++pictures));
            view.addResource(QTextDocument::ImageResource, name, QImage::fromData(picture.png, "PNG"));
            QTextImageFormat image;
            image.setName(name.toString());
            image.setWidth(picture.widthTwips * kPixelsPerTwip);
            image.setHeight(picture.heightTwips * kPixelsPerTwip);
            cursor.insertImage(image);
        }
    }
}

} // namespace fyrel::report
