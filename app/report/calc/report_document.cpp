#include "app/report/calc/report_document.h"

namespace fyrel::report {
namespace {

char16_t SymbolFontCharacter(char16_t code)
{
    switch (code) {
    case kSymbolGreaterEqual: return u'\u2265';
    case kSymbolLessEqual: return u'\u2264';
    case kSymbolDelta: return u'\u03B4';
    case kSymbolKappa: return u'\u03BA';
    default: return code;
    }
}

} // namespace

QChar ShownCharacter(QChar c, ReportFont font)
{
    return font == ReportFont::Symbol ? QChar(SymbolFontCharacter(c.unicode())) : c;
}

QString TextRun::Shown() const
{
    if (format.font != ReportFont::Symbol) {
        return text;
    }
    QString shown = text;
    for (QChar& c : shown) {
        c = ShownCharacter(c, format.font);
    }
    return shown;
}

ReportDocument::ReportDocument() : paragraphs_(1) {}

ReportDocument::ReportDocument(std::vector<Paragraph> paragraphs) : paragraphs_(std::move(paragraphs))
{
    if (paragraphs_.empty()) {
        paragraphs_.emplace_back();
    }
}

void ReportDocument::ApplyTabs(const TabStops& stops)
{
    paragraphs_.back().tabs = stops;
}

void ReportDocument::Append(const QString& piece)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < piece.size(); ++i) {
        const QChar c = piece.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) {
            continue;
        }
        AppendRun(piece.mid(start, i - start));
        // CR LF is one line end.
        if (c == QLatin1Char('\r') && i + 1 < piece.size() && piece.at(i + 1) == QLatin1Char('\n')) {
            ++i;
        }
        Paragraph next;
        next.tabs = paragraphs_.back().tabs;
        paragraphs_.push_back(std::move(next));
        start = i + 1;
    }
    AppendRun(piece.mid(start));
}

void ReportDocument::AppendRun(const QString& text)
{
    if (text.isEmpty()) {
        return;
    }
    std::vector<Inline>& items = paragraphs_.back().items;
    if (!items.empty()) {
        if (auto* last = std::get_if<TextRun>(&items.back()); last != nullptr && last->format == format_) {
            last->text += text;
            return;
        }
    }
    items.emplace_back(TextRun{text, format_});
}

void ReportDocument::AppendPicture(Picture picture)
{
    paragraphs_.back().items.emplace_back(std::move(picture));
}

bool ReportDocument::IsEmpty() const
{
    return paragraphs_.size() == 1 && paragraphs_.front().items.empty();
}

QString ReportDocument::PlainText() const
{
    QString text;
    for (std::size_t p = 0; p < paragraphs_.size(); ++p) {
        if (p > 0) {
            text += QStringLiteral("\r\n");
        }
        for (const Inline& item : paragraphs_[p].items) {
            if (const auto* run = std::get_if<TextRun>(&item)) {
                text += run->text;
            }
        }
    }
    return text;
}

bool ReportDocument::HeldWithNext(std::size_t p) const
{
    for (std::size_t i = p + 1; i-- > 0;) {
        if (paragraphs_[i].keepWithNext) {
            return true;
        }
        if (!paragraphs_[i].items.empty()) {
            return false;
        }
    }
    return false;
}

void ReportDocument::KeepTogether(std::size_t first)
{
    for (std::size_t p = first; p + 2 < paragraphs_.size(); ++p) {
        paragraphs_[p].keepWithNext = true;
    }
}

} // namespace fyrel::report
