#include "app/report/calc/rtf_writer.h"

#include "app/report/calc/column_text.h"
#include "app/report/calc/fitted_columns.h"
#include "app/report/calc/report_text.h"

#include "platform/files/cp1252.h"
#include "platform/files/general_text.h"
#include "platform/files/whole_text_file.h"
#include "platform/services/twips.h"

#include <algorithm>
#include <cmath>

namespace fyrel::report {
namespace {

// A picture's hex digits are broken into lines of this many characters; readers ignore the
// line ends.
constexpr std::size_t kHexLineLength = 128;
constexpr int kTwipsPerHalfPoint = 10;
constexpr long kPaperWidth = kA4WidthTwips;
constexpr long kPaperHeight = kA4HeightTwips;

// One font: the characters the report shows in the Symbol font are written as the Unicode
// characters that font shows, which every reader draws from Arial (or its stand-in), where a
// Symbol-font code is lost on readers without that font.
const char* const kHeader = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033"
                            "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}";

std::string HexByte(unsigned value)
{
    static const char digits[] = "0123456789abcdef";
    return {digits[(value >> 4) & 0xF], digits[value & 0xF]};
}

long Himetric(int twips)
{
    return std::lround(static_cast<double>(twips) * platform::kHimetricPerInch / platform::kTwipsPerInch);
}

long WholeTwips(double twips)
{
    return std::lround(platform::RoundHalfEven(twips));
}

// A word processor sets a line of Arial at 1.15 times its size (its ascent, descent and gap), at
// 20 twips to the point.
constexpr double kLineTwipsPerPoint = 1.15 * 20.0;

double LineTwips(int points)
{
    return kLineTwipsPerPoint * points;
}

// The height of a paragraph as a word processor lays it out at `width` twips: each of its lines
// (a line break starts one) as high as its largest letters, and as many of them as its text
// needs at that width; a line with tabs was laid out for the width already and is one line.
double ParagraphTwips(const Paragraph& paragraph, double width)
{
    double height = 0.0;
    int points = kBaseFontSize;
    double text = 0.0;
    bool tabbed = false;
    const auto endLine = [&] {
        const double lines = tabbed ? 1.0 : std::max(1.0, std::ceil(text / width));
        height += lines * LineTwips(points);
        points = kBaseFontSize;
        text = 0.0;
        tabbed = false;
    };
    for (const Inline& item : paragraph.items) {
        const auto* run = std::get_if<TextRun>(&item);
        if (run == nullptr) {
            continue;
        }
        const QStringList pieces = run->Shown().split(QChar(kLineBreak));
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0) {
                endLine();
            }
            points = std::max(points, run->format.size);
            tabbed = tabbed || pieces[i].contains(QLatin1Char('\t'));
            text += TextWidthTwips(pieces[i], run->format.size, run->format.bold);
        }
    }
    endLine();
    return height;
}

class RtfComposer {
public:
    explicit RtfComposer(const PrintMargins& margins) : margins_(ToTwips(margins)) {}

    std::vector<std::string> Compose(const ReportDocument& document)
    {
        // Every paragraph is kept whole on its page: a row of a table is one paragraph.
        lines_.push_back(kHeader);
        // The page, then the base attributes, written out so that the first run changes only what
        // differs.
        lines_.push_back(
            "\\paperw" + std::to_string(kPaperWidth) + "\\paperh" + std::to_string(kPaperHeight) + "\\margl"
            + std::to_string(margins_.left) + "\\margr" + std::to_string(WholeTwips(margins_.right)) + "\\margt"
            + std::to_string(WholeTwips(margins_.top)) + "\\margb" + std::to_string(WholeTwips(margins_.bottom))
            + "\\viewkind4\\uc1\\f0\\fs" + std::to_string(state_.size * 2));
        const std::vector<Paragraph>& paragraphs = document.Paragraphs();
        // The empty lines at the end are left out: a word processor would put the last of them on
        // a page of its own when the text fills the page before.
        std::size_t count = paragraphs.size();
        while (count > 1 && paragraphs[count - 1].items.empty()) {
            --count;
        }
        Layout previous;
        for (std::size_t p = 0; p < count; ++p) {
            const Paragraph& paragraph = paragraphs[p];
            const Layout layout{paragraph.tabs, document.HeldWithNext(p)};
            if (p == 0 || !(layout == previous)) {
                previous = layout;
                line_ += "\\pard\\keep";
                if (layout.held) {
                    line_ += "\\keepn";
                }
                for (const double stop : paragraph.tabs) {
                    line_ += "\\tx" + std::to_string(WholeTwips(stop));
                }
                pendingDelimiter_ = true;
            }
            for (const Inline& item : paragraph.items) {
                if (const auto* run = std::get_if<TextRun>(&item)) {
                    WriteRun(*run);
                } else {
                    WritePicture(std::get<Picture>(item), HeldBelowTwips(document, p));
                }
            }
            if (p + 1 < count) {
                line_ += "\\par";
                EndLine();
            }
        }
        EndLine();
        lines_.push_back("}");
        return std::move(lines_);
    }

private:
    // What a paragraph's "\\pard" sets.
    struct Layout {
        TabStops tabs;
        bool held = false;

        bool operator==(const Layout&) const = default;
    };

    void EndLine()
    {
        if (!line_.empty()) {
            lines_.push_back(std::move(line_));
        }
        line_.clear();
        pendingDelimiter_ = false;
    }

    void Control(const std::string& word)
    {
        line_ += word;
        pendingDelimiter_ = true;
    }

    void SwitchFormat(const CharFormat& format)
    {
        if (format.size != state_.size) {
            Control("\\fs" + std::to_string(format.size * 2));
        }
        if (format.bold != state_.bold) {
            Control(format.bold ? "\\b" : "\\b0");
        }
        if (format.italic != state_.italic) {
            Control(format.italic ? "\\i" : "\\i0");
        }
        if (format.offset != state_.offset) {
            const long halfPoints = std::lround(static_cast<double>(std::abs(format.offset)) / kTwipsPerHalfPoint);
            Control((format.offset > 0 ? "\\up" : "\\dn") + std::to_string(format.offset == 0 ? 0 : halfPoints));
        }
        state_ = format;
    }

    // A control word ends at the first blank, which is then not part of the text.
    void Delimit()
    {
        if (pendingDelimiter_) {
            line_ += ' ';
            pendingDelimiter_ = false;
        }
    }

    void WriteRun(const TextRun& run)
    {
        SwitchFormat(run.format);
        for (const QChar c : run.Shown()) {
            const char16_t code = c.unicode();
            if (code == u'\t') {
                Control("\\tab");
                continue;
            }
            if (code == kLineBreak) {
                Control("\\line");
                continue;
            }
            Delimit();
            if (code == u'\\' || code == u'{' || code == u'}') {
                line_ += '\\';
                line_ += static_cast<char>(code);
            } else if (code >= 0x20 && code < 0x80) {
                line_ += static_cast<char>(code);
            } else if (const char byte = platform::UnicodeToCp1252(code); byte != '?') {
                line_ += "\\'" + HexByte(static_cast<unsigned char>(byte));
            } else {
                // Outside the code page: the Unicode value as a signed 16-bit number, with "?" for
                // readers that do not know it.
                line_ += "\\u" + std::to_string(static_cast<std::int16_t>(code)) + "?";
            }
        }
    }

    // The height a word processor gives the lines of the paragraphs that stand on the page of
    // paragraph `p` with it (each one after a paragraph held with the next, the first one not held
    // included), and the line that a picture of paragraph `p` stands on.
    double HeldBelowTwips(const ReportDocument& document, std::size_t p) const
    {
        const double width = TextWidth();
        const std::vector<Paragraph>& paragraphs = document.Paragraphs();
        double height = LineTwips(kBaseFontSize);
        for (std::size_t q = p; document.HeldWithNext(q) && q + 1 < paragraphs.size(); ++q) {
            height += ParagraphTwips(paragraphs[q + 1], width);
        }
        return height;
    }

    double TextWidth() const
    {
        return std::max(1.0, static_cast<double>(kPaperWidth) - margins_.left - margins_.right);
    }

    void WritePicture(const Picture& picture, double heldBelow)
    {
        // A metafile's own size is given in hundredths of a millimetre, the size shown in twips:
        // within the room the margins leave beside the lines held with it on its page (its value
        // line and caption), down to a twip.
        const double roomWidth = TextWidth();
        const double roomHeight = static_cast<double>(kPaperHeight) - margins_.top - margins_.bottom - heldBelow;
        const double scale = std::max(std::min({1.0, roomWidth / picture.widthTwips, roomHeight / picture.heightTwips}),
                                      1.0 / std::max(picture.widthTwips, picture.heightTwips));
        EndLine();
        lines_.push_back("{\\pict\\emfblip\\picw" + std::to_string(Himetric(picture.widthTwips)) + "\\pich"
                         + std::to_string(Himetric(picture.heightTwips)) + "\\picwgoal"
                         + std::to_string(std::lround(std::floor(picture.widthTwips * scale))) + "\\pichgoal"
                         + std::to_string(std::lround(std::floor(picture.heightTwips * scale))));
        std::string hex;
        for (const char byte : picture.emf) {
            hex += HexByte(static_cast<unsigned char>(byte));
            if (hex.size() == kHexLineLength) {
                lines_.push_back(std::move(hex));
                hex.clear();
            }
        }
        if (!hex.empty()) {
            lines_.push_back(std::move(hex));
        }
        lines_.push_back("}");
    }

    std::vector<std::string> lines_;
    std::string line_;
    bool pendingDelimiter_ = false;
    MarginTwips margins_;
    CharFormat state_;
};

} // namespace

std::vector<std::string> RtfLines(const ReportDocument& document, const PrintMargins& margins)
{
    // A word too wide for its column stays whole: a hard line break inside it would cut it at any
    // width a word processor shows the page at, and a search for it would fail.
    return RtfComposer(margins).Compose(FitToTextWidth(document, A4TextWidth(margins), LongWords::Whole));
}

int SaveRtf(const std::filesystem::path& path, const ReportDocument& document, const PrintMargins& margins)
{
    return platform::SaveTextFile(path, RtfLines(document, margins));
}

} // namespace fyrel::report
