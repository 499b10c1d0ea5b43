#pragma once

#include "app/document/system_data.h"
#include "app/document/value_bounds.h"

#include <QString>
#include <QStringList>

#include <vector>

// The two material tables of the definition data file as the material database editor edits
// them: the wall materials (name, unit mass, conductivity, specific heat, relative emissivity of
// the hot and of the cold surface), offered by the layers page, and the insulations of steel
// protection (name, specific heat, conductivity, unit mass), offered by the steel profile page.
// A table lives in one list section of names ("Material1 = Brick") and one section per property
// keyed by the name ("Brick = 1800"), the numbers with "." whatever the locale.

namespace fyrel::pages::parameters {

enum class MaterialTableKind { Wall, Steel };

// One value column of a table: its two heading lines and the section that holds it.
struct MaterialColumn {
    QString heading;
    QString unit;
    QString section;
    document::ValueRange values; // what a layer or a protection built of it can compute with
};

struct MaterialTableLayout {
    // The window caption while the table is edited ("Add Wall Material").
    QString caption;
    // The list section and the key of its entries ("Material" & k).
    QString listSection;
    QString listKey;
    std::vector<MaterialColumn> columns;
    // Width of a value column, twips.
    int valueWidthTwips = 0;
    // The question and title of "Delete Row".
    QString deleteQuestion;
    QString deleteTitle;
};

const MaterialTableLayout& LayoutOf(MaterialTableKind kind);

// One material as the editor shows it: the name and one text per value column, numbers in the
// user's format.
struct MaterialRow {
    QString name;
    QStringList values;

    bool operator==(const MaterialRow&) const = default;
};

// The table from the file: the names in list order, each value read as the leading number of its
// entry (an absent or non-numeric entry reads 0) and shown in the user's format.
std::vector<MaterialRow> ReadMaterialTable(const document::SystemDataFile& file, MaterialTableKind kind);

// Whether a table may be written: every material has a name and a valid number (digits, signs
// and the locale's decimal separator) in every value column, within the column's range. A name must also be one the
// file can key its properties by: on one line (no line break or other control character), no "=", no leading "[", and
// no other material of the same name (names match without regard to case or surrounding blanks), since a second
// material of one name would silently get the first one's values. A name must hold only characters of the file's code
// page (CP1252): it is written as typed.
bool CheckMaterials(MaterialTableKind kind, const std::vector<MaterialRow>& rows);
// The same, keeping the first rule broken in `check`.
void CheckMaterials(MaterialTableKind kind, const std::vector<MaterialRow>& rows, document::FieldCheck& check);

// Rewrites the table's sections, the list first and then every property section, each holding one
// entry per row in table order; every other section of the file stays byte for byte. Stops at the
// first section that cannot be written (the reason in *problem).
bool WriteMaterialTable(const document::SystemDataFile& file, MaterialTableKind kind,
                        const std::vector<MaterialRow>& rows, QString* problem = nullptr);

// Orders the rows by name: names that read as numbers first, by value, then the other names in
// alphabetical order without regard to case; rows of equal names keep their order. Descending
// reverses the order.
void SortMaterialRows(std::vector<MaterialRow>& rows, bool ascending);

} // namespace fyrel::pages::parameters
