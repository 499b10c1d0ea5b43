#include "app/report/calc/fitted_columns.h"

#include "app/report/calc/column_text.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace fyrel::report {
namespace {

// Beyond its last stop a tab goes on to the next multiple of this (the rich-text default).
constexpr double kDefaultTabTwips = 720.0;

// A paragraph as cells: cells[0] is the text before the first tab.
struct Row {
    std::vector<Runs> cells;
    std::vector<double> starts; // where each cell starts, twips
    std::vector<double> widths; // twips
    std::vector<double> words;  // the widest word of each cell, twips
    bool asTyped = true;        // each tab of the text reaches its cell's start, within the stops
    bool heading = false;       // held with the row after it: a table's heading line
};

std::optional<Row> RowOf(const Paragraph& paragraph)
{
    Row row;
    row.cells.emplace_back();
    bool tabbed = false;
    for (const Inline& item : paragraph.items) {
        const auto* run = std::get_if<TextRun>(&item);
        if (run == nullptr) {
            return std::nullopt; // a figure's paragraph
        }
        const QStringList pieces = run->text.split(QLatin1Char('\t'));
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0) {
                tabbed = true;
                row.cells.emplace_back();
            }
            if (!pieces[i].isEmpty()) {
                row.cells.back().push_back(TextRun{pieces[i], run->format});
            }
        }
    }
    // A paragraph without stops of its own is no table.
    if (!tabbed || paragraph.tabs.empty()) {
        return std::nullopt;
    }
    row.heading = paragraph.keepWithNext;
    const bool columned = paragraph.cellStarts.size() == row.cells.size();
    // Each tab goes on to the first stop beyond the text before it.
    double x = 0.0;
    for (std::size_t k = 0; k < row.cells.size(); ++k) {
        if (k > 0) {
            const auto stop = std::upper_bound(paragraph.tabs.begin(), paragraph.tabs.end(), x);
            if (stop != paragraph.tabs.end()) {
                x = *stop;
            } else {
                x = (std::floor(x / kDefaultTabTwips) + 1.0) * kDefaultTabTwips;
                row.asTyped = false;
            }
        }
        const double start = columned ? paragraph.cellStarts[k] : x;
        row.asTyped = row.asTyped && std::abs(start - x) < 0.5;
        row.starts.push_back(start);
        row.widths.push_back(RunsWidthTwips(row.cells[k]));
        row.words.push_back(LongestWordTwips(row.cells[k]));
        x = start + row.widths.back();
    }
    return row;
}

double Blank()
{
    return CharWidthTwips(QLatin1Char(' '), CharFormat().size, false);
}

// The columns of a table, between the starts of its rows' cells: where each starts as written and
// where it starts laid out for the width.
struct Columns {
    std::vector<double> written;
    std::vector<double> fitted;

    double Fitted(double start) const
    {
        const auto at = std::lower_bound(written.begin(), written.end(), start - 0.5);
        return fitted[static_cast<std::size_t>(at - written.begin())];
    }
};

// Takes `excess` twips off `widths`, each giving up to `give[j]`, in proportion to what it can give;
// returns what is left to take.
double TakeOff(std::vector<double>& widths, const std::vector<double>& give, double excess)
{
    double total = 0.0;
    for (const double g : give) {
        total += g;
    }
    if (total <= 0.0 || excess <= 0.0) {
        return excess;
    }
    const double share = std::min(1.0, excess / total);
    for (std::size_t j = 0; j < widths.size(); ++j) {
        widths[j] -= give[j] * share;
    }
    return excess - total * share;
}

// The table's columns narrowed to the width where its rows reach beyond it: first the room beyond
// the text each column holds, then the room a column's texts need in one line down to their
// widest word, then down to the widest word of its values (a heading's word is cut first), and
// only then, in proportion, more. The last column asks
// for its texts up to a column's usual width; a longer text wraps within it.
Columns FitColumns(const std::vector<const Row*>& rows, double width)
{
    Columns columns;
    for (const Row* row : rows) {
        columns.written.insert(columns.written.end(), row->starts.begin(), row->starts.end());
    }
    std::sort(columns.written.begin(), columns.written.end());
    columns.written.erase(std::unique(columns.written.begin(), columns.written.end(),
                                      [](double a, double b) { return std::abs(a - b) < 0.5; }),
                          columns.written.end());
    const std::size_t m = columns.written.size();
    std::vector<double> natural(m, 0.0); // the columns' widths as written; the last one's its texts'
    for (std::size_t j = 0; j + 1 < m; ++j) {
        natural[j] = columns.written[j + 1] - columns.written[j];
    }
    std::vector<double> oneLine(m, 0.0); // what the texts of one column need in one line
    std::vector<double> word(m, 0.0);    // what their widest words need
    std::vector<double> value(m, 0.0);   // what the widest words of the rows below the headings need
    const auto column = [&](double start) {
        return static_cast<std::size_t>(std::lower_bound(columns.written.begin(), columns.written.end(), start - 0.5)
                                        - columns.written.begin());
    };
    for (const Row* row : rows) {
        for (std::size_t k = 0; k < row->cells.size(); ++k) {
            const std::size_t j = column(row->starts[k]);
            const bool last = k + 1 == row->cells.size();
            // A cell that reaches over columns wraps within them as they come.
            if (row->widths[k] <= 0.0 || (last ? j + 1 != m : column(row->starts[k + 1]) != j + 1)) {
                continue;
            }
            const double room = last ? kLastColumnRoom : natural[j];
            oneLine[j] = std::max(oneLine[j], std::min(row->widths[k] + Blank(), room));
            word[j] = std::max(word[j], std::min(row->words[k] + Blank(), room));
            if (!row->heading) {
                value[j] = std::max(value[j], std::min(row->words[k] + Blank(), room));
            }
            if (last) {
                natural[j] = oneLine[j];
            }
        }
    }
    std::vector<double> widths = natural;
    double excess = -width;
    for (const double w : natural) {
        excess += w;
    }
    // Every column keeps a blank's width, so that each tab still has a stop of its own to reach.
    const auto giving = [&](const std::vector<double>& downTo) {
        std::vector<double> give(m);
        for (std::size_t j = 0; j < m; ++j) {
            give[j] = std::max(0.0, widths[j] - std::max(downTo[j], Blank()));
        }
        return give;
    };
    excess = TakeOff(widths, giving(oneLine), excess);
    excess = TakeOff(widths, giving(word), excess);
    excess = TakeOff(widths, giving(value), excess);
    TakeOff(widths, giving(std::vector<double>(m, 0.0)), excess);
    double x = 0.0;
    for (const double w : widths) {
        columns.fitted.push_back(x);
        x += w;
    }
    return columns;
}

bool FitsAsItIs(const Row& row, double width)
{
    return row.asTyped && row.starts.back() + row.widths.back() <= width - Blank();
}

void AppendRuns(std::vector<Inline>& items, const Runs& runs)
{
    for (const TextRun& run : runs) {
        auto* last = items.empty() ? nullptr : std::get_if<TextRun>(&items.back());
        if (last != nullptr && last->format == run.format) {
            last->text += run.text;
        } else {
            items.emplace_back(run);
        }
    }
}

// The row with its cells in the columns laid out for the width, each broken into lines within its
// column.
Paragraph Refit(const Paragraph& paragraph, const Row& row, const Columns& columns, double width)
{
    const std::size_t n = row.cells.size();
    std::vector<double> starts(n);
    for (std::size_t k = 0; k < n; ++k) {
        starts[k] = columns.Fitted(row.starts[k]);
    }
    std::vector<std::vector<Runs>> pieces;
    std::size_t lines = 1;
    for (std::size_t k = 0; k < n; ++k) {
        const double end = k + 1 < n ? starts[k + 1] : width;
        pieces.push_back(ColumnLines(row.cells[k], end - starts[k]));
        lines = std::max(lines, pieces.back().size());
    }
    Paragraph fitted;
    fitted.keepWithNext = paragraph.keepWithNext;
    fitted.tabs.assign(starts.begin() + 1, starts.end());
    const Runs tab{TextRun{QStringLiteral("\t"), CharFormat()}};
    for (std::size_t r = 0; r < lines; ++r) {
        if (r > 0) {
            AppendRuns(fitted.items, {TextRun{QString(QChar(kLineBreak)), CharFormat()}});
        }
        // The first line carries every cell, so that its tabs stand as the paragraph's did; the
        // lines below only the cells that go on, one tab for each column they pass.
        std::size_t reached = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const bool shown = r < pieces[k].size() && (r == 0 || !pieces[k][r].empty());
            if (!shown) {
                continue;
            }
            for (; reached < k; ++reached) {
                AppendRuns(fitted.items, tab);
            }
            AppendRuns(fitted.items, pieces[k][r]);
        }
    }
    return fitted;
}

} // namespace

ReportDocument FitToTextWidth(const ReportDocument& report, double widthTwips)
{
    std::vector<Paragraph> paragraphs = report.Paragraphs();
    std::vector<std::optional<Row>> rows;
    rows.reserve(paragraphs.size());
    for (const Paragraph& paragraph : paragraphs) {
        rows.push_back(RowOf(paragraph));
    }
    for (std::size_t first = 0; first < paragraphs.size();) {
        if (!rows[first]) {
            ++first;
            continue;
        }
        // The table: the rows that follow one another with the same stops.
        std::size_t end = first;
        std::vector<const Row*> table;
        while (end < paragraphs.size() && rows[end] && paragraphs[end].tabs == paragraphs[first].tabs) {
            table.push_back(&*rows[end]);
            ++end;
        }
        const Columns columns = FitColumns(table, widthTwips);
        bool narrowed = false;
        for (std::size_t j = 0; j < columns.written.size(); ++j) {
            narrowed = narrowed || std::abs(columns.fitted[j] - columns.written[j]) >= 0.5;
        }
        for (std::size_t p = first; p < end; ++p) {
            if (narrowed || !FitsAsItIs(*rows[p], widthTwips)) {
                paragraphs[p] = Refit(paragraphs[p], *rows[p], columns, widthTwips);
            }
        }
        first = end;
    }
    return ReportDocument(std::move(paragraphs));
}

} // namespace fyrel::report
