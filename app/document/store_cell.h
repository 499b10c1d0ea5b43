#pragma once

#include <QString>

#include <cstdint>
#include <variant>

namespace fyrel::document {

// One element of the form-level stores (boundary layers and openings, horizontal openings, the
// user fire table). The pages store what their grids hold: a text as typed, a number converted
// from it, or a small code; the project file reader stores numbers. An element never written and
// one written as the empty text are the same: empty, no value. Readers treat a number and a text
// that shows the same number alike, since both reach a file through their displayed text.
class StoreCell {
public:
    StoreCell() = default;
    static StoreCell Text(QString text) { return StoreCell(Value(std::move(text))); }
    static StoreCell Double(double value) { return StoreCell(Value(value)); }
    static StoreCell Single(float value) { return StoreCell(Value(value)); }
    static StoreCell Integer(std::int16_t value) { return StoreCell(Value(value)); }

    bool IsEmpty() const;
    bool IsNumber() const
    {
        return !std::holds_alternative<std::monostate>(value_) && !std::holds_alternative<QString>(value_);
    }

    // The text a grid shows for the element: a number in the general form of the user's locale,
    // a text as it is, nothing for an empty element.
    QString DisplayText() const;
    // The same with "." as the decimal point whatever the locale: the line a project file holds.
    QString FileText() const;

    // Empty and the empty text are equal; otherwise kind and value must both agree.
    friend bool operator==(const StoreCell& a, const StoreCell& b);

private:
    using Value = std::variant<std::monostate, QString, double, float, std::int16_t>;
    explicit StoreCell(Value value) : value_(std::move(value)) {}
    Value value_;
};

} // namespace fyrel::document
