#include "doc/solver_input_edit.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace fyrel::doc {
namespace {

struct Token {
    std::size_t at = 0;
    std::size_t length = 0;
};

std::vector<Token> Tokens(std::string_view line)
{
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            ++i;
        }
        if (i > start) {
            tokens.push_back({start, i - start});
        }
    }
    return tokens;
}

bool IsNumber(std::string_view text, double& value)
{
    // from_chars takes no leading "+"; the engine's own numbers carry none.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// The shortest text that reads back as the value, "." decimals whatever the locale.
std::string Text(double value)
{
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// Replaces the field `name` in every row of its group by what `edit` makes of its value; the number
// of fields it changed.
int EditField(std::string& solverInput, std::string_view name, const std::function<std::string(double)>& edit)
{
    // Lines with their starts, so that an edit of one keeps every other byte.
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < solverInput.size(); ++i) {
        if (solverInput[i] == '\n') {
            starts.push_back(i + 1);
        }
    }
    auto line = [&](std::size_t n) {
        const std::size_t end = n + 1 < starts.size() ? starts[n + 1] : solverInput.size();
        return std::string_view(solverInput).substr(starts[n], end - starts[n]);
    };
    int changed = 0;
    for (std::size_t n = 0; n < starts.size(); ++n) {
        const std::vector<Token> header = Tokens(line(n));
        std::size_t column = header.size();
        for (std::size_t c = 0; c < header.size(); ++c) {
            if (line(n).substr(header[c].at, header[c].length) == name) {
                column = c;
            }
        }
        if (column == header.size()) {
            continue;
        }
        // The rows of numbers under the header, as wide as it.
        for (std::size_t row = n + 1; row < starts.size(); ++row) {
            const std::vector<Token> fields = Tokens(line(row));
            double value = 0.0;
            if (fields.size() != header.size() || !IsNumber(line(row).substr(fields[0].at, fields[0].length), value)
                || !IsNumber(line(row).substr(fields[column].at, fields[column].length), value)) {
                break;
            }
            const std::string text = edit(value);
            const std::size_t at = starts[row] + fields[column].at;
            solverInput.replace(at, fields[column].length, text);
            // The lines after this one moved by the change of its length.
            const std::ptrdiff_t moved = std::ptrdiff_t(text.size()) - std::ptrdiff_t(fields[column].length);
            for (std::size_t later = row + 1; later < starts.size(); ++later) {
                starts[later] = std::size_t(std::ptrdiff_t(starts[later]) + moved);
            }
            ++changed;
        }
    }
    return changed;
}

} // namespace

int SetField(std::string& solverInput, std::string_view name, double value)
{
    return EditField(solverInput, name, [value](double) { return Text(value); });
}

double FieldValue(std::string solverInput, std::string_view name)
{
    double first = std::numeric_limits<double>::quiet_NaN();
    EditField(solverInput, name, [&first](double value) {
        if (std::isnan(first)) {
            first = value;
        }
        return Text(value);
    });
    return first;
}

} // namespace fyrel::doc
