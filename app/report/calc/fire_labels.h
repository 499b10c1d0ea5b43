#pragma once

#include "app/document/project_data.h"

#include <QString>

#include <array>

// The labels of the fire page that it derives from its inputs: the partial factors of the active
// fire-fighting measures with their subscripts, δq,1, δq,2 and the design fire load density. They
// are worked out from the document as the page works them out, with the user's decimal separator.

namespace fyrel::report {

struct FirePageLabels {
    // lblActive(i), i = 1 to 10: the factor δn,i as shown, "1" or the factor (items 1 to 5 and
    // 8 to 10 are used).
    std::array<QString, 11> lblActive;
    // lblActive(31), (33), (35), (37), (39): the subscripts of the factors of measures 1 to 7.
    std::array<QString, 5> subscripts;
    const QString& Subscript(int item) const { return subscripts.at(static_cast<std::size_t>((item - 31) / 2)); }
    QString lblGamma1; // δq,1; empty while the fire risk area is no number above 0
    QString lblGamma2; // δq,2
    QString lblqfd;    // q_f,d in MJ/m², "0.0"; empty while an input is no number
};

FirePageLabels DeriveFireLabels(const document::FirePage& fire, const document::ParametersPage& parameters,
                                const std::array<float, 12>& deltaFactors);

} // namespace fyrel::report
