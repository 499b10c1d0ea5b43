#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <functional>
#include <variant>
#include <vector>

// The report as formatted text: paragraphs of runs that carry their character attributes, with
// the tab stops of each paragraph, and pictures among the runs. Text is only ever appended at the
// end, with the attributes in force at that moment, the way the report is written section by
// section. The on-screen view, the printout and the rich-text document are all made from it.

class QPainter;

namespace fyrel::report {

enum class ReportFont {
    Arial,
    Symbol, // one character at a time: its code is the Symbol font's glyph (0xB3 shows ≥)
};

// Symbol-font codes of the characters the report shows in that font.
inline constexpr char16_t kSymbolGreaterEqual = 0xB3;
inline constexpr char16_t kSymbolLessEqual = 0xA3;
inline constexpr char16_t kSymbolDelta = u'd';
inline constexpr char16_t kSymbolKappa = u'k';

struct CharFormat {
    bool bold = false;
    bool italic = false;
    int size = 9; // points
    ReportFont font = ReportFont::Arial;
    int offset = 0; // twips of vertical character offset; negative lowers a subscript

    bool operator==(const CharFormat&) const = default;
};

// Tab stops in twips from the left margin (567 twips to the centimetre), in order; a stop may
// hold a fraction of a twip as it was computed from centimetres.
using TabStops = std::vector<double>;

// A line break inside a paragraph: the lines of a table row whose cells continue below themselves
// stay one paragraph.
inline constexpr char16_t kLineBreak = 0x2028;

// The character a reader sees for `c`: a Symbol-font code becomes the Unicode character that the
// font shows for it.
QChar ShownCharacter(QChar c, ReportFont font);

struct TextRun {
    QString text; // "\t" is a tab, kLineBreak a line break; no paragraph ends
    CharFormat format;

    // The text as a reader sees it: a Symbol-font code becomes the Unicode character that the
    // font shows for it, so that no view, printout or document needs the Symbol font itself.
    QString Shown() const;
};

// Draws a figure into a rectangle of a painter, as vectors, at whatever size the rectangle has.
using FigureDrawing = std::function<void(QPainter& painter, const QRectF& target)>;

// A chart picture: an Enhanced Metafile for the rich-text document, the same figure as a drawing
// for the window and the printout, and the size the document shows it at.
struct Picture {
    QByteArray emf;
    FigureDrawing draw;
    int widthTwips = 0;
    int heightTwips = 0;
};

using Inline = std::variant<TextRun, Picture>;

// Every paragraph is printed whole on one page, unless it is taller than a page.
struct Paragraph {
    TabStops tabs;
    std::vector<Inline> items;
    // Printed on the page of the paragraph after it (a heading, a figure and its lines).
    bool keepWithNext = false;
    // A row of a table whose cells stand in columns of their own: where each cell starts, in twips
    // (0 for the text before the first tab, then one of the stops), so that a cell longer than its
    // column continues below itself rather than pushing the cells after it on. Empty: each tab goes
    // to the first stop beyond the text before it, so a label may reach over stops.
    std::vector<double> cellStarts;
};

class ReportDocument {
public:
    ReportDocument();
    // A document of these paragraphs (at least one), the last one open.
    explicit ReportDocument(std::vector<Paragraph> paragraphs);

    // Attributes for the text that follows.
    const CharFormat& Format() const { return format_; }
    // Arial at the base size, regular: the box's own font.
    void ResetFormat() { format_ = CharFormat(); }
    void SetBold(bool on) { format_.bold = on; }
    void SetItalic(bool on) { format_.italic = on; }
    void SetSize(int points) { format_.size = points; }
    void SetFont(ReportFont font) { format_.font = font; }
    void SetOffset(int twips) { format_.offset = twips; }

    // The stops become those of the paragraph at the end of the text; every later paragraph
    // inherits them until the next set.
    void ApplyTabs(const TabStops& stops);

    // The paragraph at the end, which the next text goes into, is printed on the page of the
    // paragraph that follows it.
    void KeepWithNext() { paragraphs_.back().keepWithNext = true; }
    // The paragraph at the end is a row whose cells start at `starts` (twips, one for each cell).
    void SetCellStarts(std::vector<double> starts) { paragraphs_.back().cellStarts = std::move(starts); }
    // The index of the paragraph at the end, which the next text goes into.
    std::size_t OpenParagraph() const { return paragraphs_.size() - 1; }
    // The paragraphs from `first` to the last one ended are printed on one page: each of them but
    // the last stays with the next.
    void KeepTogether(std::size_t first);
    // Whether paragraph `p` is printed on the page of the one after it: it is marked so, or it is
    // an empty line after such a paragraph, so that a run of headings with the empty lines between
    // them stays with the first line of text that follows.
    bool HeldWithNext(std::size_t p) const;

    // Appends a piece at the end. A line end (CR LF, or a CR or LF alone) closes the paragraph
    // and opens the next one.
    void Append(const QString& piece);
    void AppendPicture(Picture picture);

    // Every paragraph; the last one is the open paragraph at the end of the text (often empty).
    const std::vector<Paragraph>& Paragraphs() const { return paragraphs_; }
    bool IsEmpty() const;

    // The text alone, paragraphs joined by CR LF, a picture as nothing.
    QString PlainText() const;

private:
    void AppendRun(const QString& text);

    CharFormat format_;
    std::vector<Paragraph> paragraphs_;
};

} // namespace fyrel::report
