#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fyrel::engine {

// A fatal model error found by a routine of the derivative function: the lines it leaves for the
// run log, each as written (a problem line begins with a blank and "Problem"). The run driver
// writes them into ".OUT", closes the run's files and ends the run with a non-zero status; no
// routine ends the process or throws.
struct ModelStop {
    bool fatal = false;
    std::vector<std::string> lines;
};

// Builds the free-format lines of a diagnostic: one blank, the text, then each value after a blank.
class StopLine {
public:
    explicit StopLine(std::string_view text);
    StopLine& operator<<(int value);
    StopLine& operator<<(double value);
    // A real in a fixed field of `width` columns with `decimals` decimals, asterisks when too wide.
    StopLine& Fixed(double value, int width, int decimals);
    StopLine& Text(std::string_view text);
    std::string Line() const { return line_; }

private:
    std::string line_;
};

// A fatal stop made of the given lines.
ModelStop FatalStop(std::vector<std::string> lines);

} // namespace fyrel::engine
