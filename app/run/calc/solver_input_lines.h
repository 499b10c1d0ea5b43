#pragma once

#include "app/document/store_cell.h"
#include "app/document/value_bounds.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// The lines of the solver input as they are written, and the checks that keep every value
// readable by the engine. The engine reads each value line as numbers separated by blanks, so a
// field must hold a number, must leave a blank before it (the first field of a line excepted),
// and an integer field must hold digits only. A value that the engine would misread, or that lies
// outside the range the model can run with, refuses the whole file: the first refusal is kept,
// with the page and the field it came from, and everything written after it is discarded.

namespace fyrel::run {

using document::ValueRange;
namespace range = document::range;

// Where a value comes from, as the user finds it: "Parameters page, Initial Temperature".
struct FieldSource {
    QString where;
    ValueRange range = range::kAny;
};

class SolverInputLines {
public:
    // The text that opens every refusal.
    static QString RefusalPrefix() { return QStringLiteral("Solver input not written. "); }

    bool Refused() const { return !refusal_.isEmpty(); }
    // The message of the first refusal, empty while none.
    const QString& Refusal() const { return refusal_; }
    // Keeps the first refusal: "<where>: <reason>.".
    void Refuse(const QString& where, const QString& reason);
    // Keeps the first refusal of a page's own check, with the page's name before it.
    void RefuseChecked(const QString& page, const document::FieldCheck& check);

    // Reading of the inputs. Each checks the value with the pages' own check (a number of the one
    // grammar, within single precision, in the source's range) and refuses it otherwise, in the
    // page's words; a refused value reads as 0.
    // A text typed in the user's locale, as single precision (as the pages read it).
    float Number(const QString& typed, const FieldSource& source);
    // The same in double precision.
    double DoubleNumber(const QString& typed, const FieldSource& source);
    // An element of the stores: a typed text or a number held as such.
    float CellNumber(const document::StoreCell& cell, const FieldSource& source);
    double CellDouble(const document::StoreCell& cell, const FieldSource& source);
    // The element's file text ("." as the decimal point), after the same check: what tells two
    // materials apart.
    QString CellText(const document::StoreCell& cell, const FieldSource& source);
    // A whole number, which the engine reads as an integer.
    int CellWhole(const document::StoreCell& cell, const FieldSource& source);
    // A value the pages hold as a number (a wall length).
    float Single(float value, const FieldSource& source);

    // The number read from a typed text or a stored element, written in single precision in the
    // shortest form that fits the field: never the text as it was typed, whose digits may
    // outrun the field.
    void PutNumber(const QString& typed, const FieldSource& source, int width);
    void PutCell(const document::StoreCell& cell, const FieldSource& source, int width);

    // Writing.
    // A fixed line, exactly as given.
    void Header(const QString& text);
    // Starts a value line; the fields follow with Put.
    void Begin();
    void PutInteger(int value, int width);
    // The general text of a single- or double-precision value (7 or 15 significant digits), with
    // fewer digits where the field cannot hold them all.
    void PutSingle(float value, int width, const QString& where);
    void PutDouble(double value, int width, const QString& where);
    // Ends the value line begun last.
    void End();

    // The lines of the file in code page 1252. None after a refusal.
    std::vector<std::string> Lines() const;

private:
    // A field right-aligned in `width` characters; `where` names its source should it not fit.
    void Put(const QString& text, int width, const QString& where);
    // The value of a typed text when the pages' check lets it stand; 0 after refusing it.
    double Checked(const QString& typed, const FieldSource& source);
    bool Fits(const QString& text, int width) const;
    template <typename Real>
    void PutGeneral(Real value, int width, const QString& where);

    QStringList lines_;
    QString line_;
    QString refusal_;
};

} // namespace fyrel::run
