#pragma once

// The reading convention of the solver input file, one read at a time:
//
// - every read starts on the next line and takes its values in order;
// - values are separated by blanks, by a comma (with or without blanks around it) or by the end
//   of a line; a read that needs more values than its line holds goes on with the next lines, so
//   empty lines are passed over; whatever is left on the last line used is ignored;
// - two commas with nothing between them, or a comma opening the read, give a null value, which
//   leaves its item as it was; "r*v" stands for r times the value v, "r*" for r null values;
//   a slash ends the read, leaving the remaining items as they were;
// - an integer item takes integer text only ("-12", "+3"); a real item takes integer, decimal or
//   exponent text ("293", "0.8", ".5", "1.4E+07", "1.4D+07");
// - a read without items skips exactly one line, whatever it holds.
//
// A failed read leaves a message naming the item and the line in Error().

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace fyrel::engine {

// One value of a read: its name for messages and where the value goes.
struct ListItem {
    std::string name;
    std::variant<int*, double*> target;
};

class ListReader {
public:
    // Hands out the next line of the file; false at its end.
    using LineSource = std::function<bool(std::string& line)>;

    explicit ListReader(LineSource nextLine);

    // Skips one line. False at the end of the file.
    bool Skip();
    // Reads the items in order. False, with Error() set, when the file ends first or a value is
    // not of its item's type; items read before the failure keep their new values.
    bool Read(std::initializer_list<ListItem> items);

    const std::string& Error() const { return error_; }
    // Number of the last line taken from the file, counted from 1.
    int LineNumber() const { return lineNumber_; }

private:
    bool NextLine();
    bool Assign(const ListItem& item, std::string_view text);
    bool EndOfFile(std::string_view what);

    LineSource nextLine_;
    std::string line_;
    int lineNumber_ = 0;
    std::string error_;
};

// Integer text: optional sign and digits, within 32 bits.
bool ParseListInteger(std::string_view text, int& value);
// Integer, decimal or exponent text (exponent letter E or D, either case), finite.
bool ParseListReal(std::string_view text, double& value);
// The same, telling a number beyond double precision ("1e-400", "1e400") from a text that is none.
enum class RealReading { Read, NoNumber, TooSmall, TooLarge };
RealReading ReadListReal(std::string_view text, double& value);

} // namespace fyrel::engine
