#pragma once

#include "app/document/project_data.h"
#include "app/document/registry.h"

#include <QString>

// The user's own default parameters, kept in the settings under "Software\Fyrel\Parameters": the
// "&Default" button of the parameters page saves the values shown, and every start and every new
// analysis reads them over the program's defaults.
//
// Thirty text values, written and read in this order: "txtParameters(0)" to "txtParameters(11)"
// (9 and 10 are the fire page's heat of combustion and combustion efficiency), "cboParameters"
// (the air entrainment model's list index), "cboCombustion" (the fire page's combustion model),
// then the points of the three opening-law tables, each point's temperature or time before its
// percentage: "msgBernoulli1(1,1)", "msgBernoulli1(1,2)" ... "msgBernoulli3(2,2)". Numbers are
// stored with "." whatever the locale; the partial safety factor, the stoichiometric coefficient
// and "Extended Results" are not among them.

namespace fyrel::pages::parameters {

// The key of the user's defaults under the current user.
inline const QString kUserParametersKey = QStringLiteral("Software\\Fyrel\\Parameters");

// A registry object pointed at that key.
document::cRegistry UserParametersRegistry();

// The values names in the order of reading and writing.
QStringList UserParameterNames();

// Writes the thirty values. The first value that cannot be stored ends the writing with "There
// was an error writing in the System Registry" (title "Registry Error"); the values written before
// it stay. Returns whether every value was written.
bool SaveUserParameters(document::cRegistry& registry, const document::ParametersPage& parameters, int cboCombustion);

// Reads the values over the document's parameters and the fire page's combustion model. Nothing is
// read when the key does not exist (never saved, or a registry object pointed at no key): the
// result is then false. A number is taken as the page takes it typed, in the user's format ("0.8"
// becomes "0,8" under a decimal comma), through the page's own check: a value the page would
// refuse, one by itself or several by a rule that joins them (a time step beyond the end of the
// calculation, temperatures of an opening law that do not rise), keeps the value the document held,
// the program's default, and `refused` gets one line naming the value and what is used instead.
// A value never saved keeps the default; a list index its list has no entry for keeps the list's.
// combustionListCount: the entries the combustion list holds (three for a design fire).
bool LoadUserParameters(document::cRegistry& registry, document::ProjectData& project, int combustionListCount = 3,
                        QStringList* refused = nullptr);

// The message that tells the user, once at the start, which saved values were not taken.
QString RefusedDefaultsMessage(const QStringList& refused);

} // namespace fyrel::pages::parameters
