#pragma once
// The fire-data charts drawn from the document as it stands: the fire page's committed values, for
// when the chart page or the report draws charts 1 and 2 while the fire page holds no pending edit.

#include "app/charts/calc/fire_data_chart.h"
#include "app/document/project_data.h"
#include "app/pages/fire/calc/user_fire_table.h"

#include <array>

namespace fyrel::charts {

// The design fire's inputs read as the fire page reads them (`deltaFactors`: the twelve factors of
// the definition data's "Delta" section), the committed user fire table copied into `table` (which
// must outlive the result), and the floor-area warning of a rectangular compartment whose length
// or depth is empty.
FireChartInput FireChartInputOf(const document::ProjectData& project, const std::array<float, 12>& deltaFactors,
                                pages::fire::UserFireTable& table);

} // namespace fyrel::charts
