#include "app/report/calc/fitted_columns.h"

#include "app/report/calc/column_text.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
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
    // The cell that names the values after it: the first with text of a line that is not a row of
    // a table (a table's row holds values only); none: the row's size.
    std::size_t label = 0;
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
    row.label = row.cells.size();
    for (std::size_t k = 0; !columned && k < row.cells.size() && row.label == row.cells.size(); ++k) {
        row.label = row.widths[k] > 0.0 ? k : row.label;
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
// the text each column holds, then the room a column's texts need in one line down to their widest
// word, then down to the widest word of the rows below the headings (a heading's word is cut
// first), then down to the widest word of the values (a label's word is cut before a value's), and
// only then, in proportion, more. The last column asks for its texts up to a column's usual width,
// and at least for its widest word; a longer text wraps within it. A cell that reaches over
// columns asks for its widest word in the first of them.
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
    std::vector<double> named(m, 0.0);   // what the widest words of the rows below the headings need
    std::vector<double> value(m, 0.0);   // what the widest words of the values among them need
    const auto column = [&](double start) {
        return static_cast<std::size_t>(std::lower_bound(columns.written.begin(), columns.written.end(), start - 0.5)
                                        - columns.written.begin());
    };
    const auto raise = [](double& need, double by) { need = std::max(need, by); };
    for (const Row* row : rows) {
        for (std::size_t k = 0; k < row->cells.size(); ++k) {
            if (row->widths[k] <= 0.0) {
                continue;
            }
            const std::size_t j = column(row->starts[k]);
            const bool lastColumn = j + 1 == m;
            const bool spans = k + 1 == row->cells.size() ? !lastColumn : column(row->starts[k + 1]) != j + 1;
            // The last column grows to hold a word; the others hold what they were written with.
            const double room = lastColumn ? std::numeric_limits<double>::infinity() : natural[j];
            const double whole = std::min(row->words[k] + Blank(), room);
            raise(word[j], whole);
            if (!row->heading) {
                raise(named[j], whole);
                if (k != row->label) {
                    raise(value[j], whole);
                }
            }
            // A cell that reaches over columns wraps within them as they come, and keeps its words
            // whole in the first of them.
            raise(oneLine[j], spans ? whole : std::min(row->widths[k] + Blank(), lastColumn ? kLastColumnRoom : room));
        }
    }
    if (m > 0) {
        // The last column asks for its widest word where the other columns leave it that room
        // with their values whole; a word wider than that is cut, and it asks for no more than
        // the others leave with their labels whole too.
        double values = 0.0;
        double labels = 0.0;
        for (std::size_t j = 0; j + 1 < m; ++j) {
            values += std::max(value[j], Blank());
            labels += std::max(named[j], Blank());
        }
        const double most =
            word[m - 1] <= width - values ? std::numeric_limits<double>::infinity() : std::max(width - labels, Blank());
        for (std::vector<double>* need : {&oneLine, &word, &named, &value}) {
            (*need)[m - 1] = std::min((*need)[m - 1], most);
        }
        natural[m - 1] = std::max(oneLine[m - 1], word[m - 1]);
        oneLine[m - 1] = natural[m - 1];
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
    for (const std::vector<double>* downTo : {&oneLine, &word, &named, &value}) {
        excess = TakeOff(widths, giving(*downTo), excess);
    }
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
Paragraph Refit(const Paragraph& paragraph, const Row& row, const Columns& columns, double width, LongWords longWords)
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
        pieces.push_back(ColumnLines(row.cells[k], end - starts[k], longWords));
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

ReportDocument FitToTextWidth(const ReportDocument& report, double widthTwips, LongWords longWords)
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
                paragraphs[p] = Refit(paragraphs[p], *rows[p], columns, widthTwips, longWords);
            }
        }
        first = end;
    }
    return ReportDocument(std::move(paragraphs));
}

} // namespace fyrel::report
