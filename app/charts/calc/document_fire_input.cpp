/*
 * Turns the project's stored values into the input DrawFireChart takes. The design fire's inputs
 * and the user table are both filled, whichever fire is selected. The table belongs to the caller,
 * and the result only points at it.
 */
#include "app/charts/calc/document_fire_input.h"

#include "app/run/calc/design_fire_input.h"

#include <algorithm>

namespace fyrel::charts {

FireChartInput FireChartInputOf(const document::ProjectData& project, const std::array<float, 12>& deltaFactors,
                                pages::fire::UserFireTable& table)
{
    const document::FirePage& page = project.fire;
    FireChartInput input;
    input.designFire = page.optFireCurve == 0;
    input.design = run::DesignFireInputOf(project, deltaFactors);

    // Empty cells are skipped below, so text from an earlier use of the table would otherwise stay
    // in them.
    table.Clear();
    // The stored count is held to the table's size. The loop also stops at the rows really stored,
    // while userPoints keeps the clamped count.
    const int points = std::clamp<int>(page.UserFirePoints, 0, pages::fire::kUserFireRows);
    for (int row = 1; row <= points && static_cast<std::size_t>(row) <= page.UserFireData.size(); ++row) {
        const document::UserFireRow& cells = page.UserFireData[static_cast<std::size_t>(row - 1)];
        for (int column = 1; column <= static_cast<int>(cells.size()); ++column) {
            const document::StoreCell& cell = cells[static_cast<std::size_t>(column - 1)];
            // The text the grid shows, which the table reads in the user's number format.
            if (!cell.IsEmpty())
                table.Cell(row, column) = cell.DisplayText().toStdString();
        }
    }
    input.userTable = &table;
    input.userPoints = points;

    const auto& rect = project.compartment.txtRectCompartment;
    using Compartment = document::CompartmentPage;
    // Only an empty text counts here, not a typed 0.
    input.floorAreaNil = project.compartment.Rectangular()
                         && (rect[Compartment::kRectDepth].isEmpty() || rect[Compartment::kRectLength].isEmpty());
    return input;
}

} // namespace fyrel::charts
