#include "app/report/calc/report_text.h"

namespace fyrel::report {

void ReportText::Bold(const QString& piece)
{
    document_.SetBold(true);
    document_.Append(piece);
    document_.SetBold(false);
}

void ReportText::Italic(const QString& piece)
{
    document_.SetItalic(true);
    document_.Append(piece);
    document_.SetItalic(false);
}

void ReportText::Symbol(char16_t code)
{
    document_.SetFont(ReportFont::Symbol);
    document_.Append(QString(QChar(code)));
    document_.SetFont(ReportFont::Arial);
}

void ReportText::Sub(const QString& piece)
{
    document_.SetOffset(kSubscriptOffset);
    document_.Append(piece);
    document_.SetOffset(0);
}

void ReportText::Title(const QString& piece)
{
    document_.SetSize(kBaseFontSize + kTitleSizeStep);
    document_.SetBold(true);
    document_.Append(piece);
    document_.SetSize(kBaseFontSize);
    document_.SetBold(false);
}

void ReportText::HeadingLine(const QString& line)
{
    document_.KeepWithNext();
    Bold(line);
}

void ReportText::TableHead(const QString& line)
{
    document_.KeepWithNext();
    Text(line);
}

void ReportText::Row(const QStringList& cells, std::vector<double> starts)
{
    if (starts.size() > static_cast<std::size_t>(cells.size())) {
        starts.resize(static_cast<std::size_t>(cells.size()));
    }
    document_.SetCellStarts(std::move(starts));
    document_.Append(cells.join(TAB) + CRLF);
}

std::vector<double> ColumnStarts(const TabStops& stops)
{
    std::vector<double> starts{0.0};
    starts.insert(starts.end(), stops.begin(), stops.end());
    return starts;
}

void ReportText::SubHeading(const QString& text)
{
    Text(CRLF);
    HeadingLine(TAB + text + CRLF);
}

void ReportText::SectionHeading(const QString& text)
{
    document_.KeepWithNext();
    document_.SetSize(kBaseFontSize + kHeadingSizeStep);
    document_.SetBold(true);
    document_.Append(text + CRLF);
    document_.SetSize(kBaseFontSize);
    document_.SetBold(false);
}

} // namespace fyrel::report
