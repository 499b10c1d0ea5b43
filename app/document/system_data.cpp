/*
 * Loads the program's catalogues from the profile file into a SystemData and passes requests for
 * single sections and values on to that file. The list loaders go through ReadList, which loads
 * the file anew, strips the keys and reports what is missing; LoadNames then keeps the texts,
 * while LoadNumbers parses them into fixed slots. The list loaders change a caller's problem text
 * only on failure, and its pointer may be null.
 */
#include "app/document/system_data.h"

#include "app/document/locale_numbers.h"

namespace fyrel::document {
namespace {

const QString kFileName = QStringLiteral("Fyrel.sys");

void SetProblem(QString* problem, const QString& text)
{
    if (problem != nullptr) {
        *problem = text;
    }
}

// A list entry contributes the text after its first "=", or all of it when it has none.
QString EntryValue(const QString& entry)
{
    // The split is at the first "=", so "a=b=c" gives "b=c"; spaces around the sign are kept.
    const qsizetype equals = entry.indexOf(QLatin1Char('='));
    return equals < 0 ? entry : entry.mid(equals + 1);
}

} // namespace

QString SystemDataFile::SystemDataPath(const QString& programFolder)
{
    // A folder that already ends in "/" gets no second one.
    return programFolder.endsWith(QLatin1Char('/')) ? programFolder + kFileName
                                                    : programFolder + QLatin1Char('/') + kFileName;
}

bool SystemDataFile::ReadList(const QString& section, QStringList& values, QString* problem) const
{
    QString error;
    const std::optional<platform::ProfileDocument> document = file_.Load(&error);
    if (!document) {
        SetProblem(problem, QStringLiteral("%1: %2").arg(file_.Path(), error));
        return false;
    }
    const QStringList entries = document->Section(section);
    if (entries.isEmpty()) {
        SetProblem(problem, QStringLiteral("%1: section [%2] is missing or empty").arg(file_.Path(), section));
        return false;
    }
    // Values are appended, so a caller that wants this section alone must pass an empty list.
    for (const QString& entry : entries) {
        values.append(EntryValue(entry));
    }
    return true;
}

template <std::size_t N>
bool SystemDataFile::LoadNumbers(const QString& section, std::array<float, N>& numbers, QString* problem) const
{
    QStringList values;
    if (!ReadList(section, values, problem)) {
        return false;
    }
    // The slots are fixed: entries beyond them are not read.
    for (qsizetype i = 0; i < values.size() && i < static_cast<qsizetype>(N); ++i) {
        // With 4 entries for 6 slots, the last two keep what they held. A failed read has returned
        // earlier, before any slot changes.
        numbers[static_cast<std::size_t>(i)] = document::ParseNumber(values[i]);
    }
    return true;
}

bool SystemDataFile::LoadNames(const QString& section, QStringList& names, QString* problem) const
{
    // Cleared first because ReadList appends: loading again does not double the names, but a
    // failed load leaves the list empty.
    names.clear();
    return ReadList(section, names, problem);
}

bool SystemDataFile::LoadSystemData(SystemData& data, QString* problem) const
{
    // The chain stops at the first failure. Lists loaded before it stay filled, so a false result
    // can leave `data` partly updated.
    return LoadDeltaFactors(data, problem) && LoadHeatTransfer(data, problem) && LoadOccupancies(data, problem)
           && LoadInsulations(data, problem) && LoadMaterials(data, problem);
}

bool SystemDataFile::LoadDeltaFactors(SystemData& data, QString* problem) const
{
    return LoadNumbers(sysdata::kDelta, data.DeltaFactors, problem);
}

bool SystemDataFile::LoadHeatTransfer(SystemData& data, QString* problem) const
{
    return LoadNumbers(sysdata::kConvection, data.ConvectionCoefficients, problem)
           && LoadNumbers(sysdata::kEmissivity, data.Emissivities, problem);
}

bool SystemDataFile::LoadOccupancies(SystemData& data, QString* problem) const
{
    return LoadNames(sysdata::kOccupancy, data.OccupancyNames, problem);
}

bool SystemDataFile::LoadInsulations(SystemData& data, QString* problem) const
{
    return LoadNames(sysdata::kInsulation, data.InsulationMaterialNames, problem);
}

bool SystemDataFile::LoadMaterials(SystemData& data, QString* problem) const
{
    return LoadNames(sysdata::kMaterial, data.WallMaterialNames, problem);
}

QStringList SystemDataFile::ReadSection(const QString& section) const
{
    return file_.ReadSection(section);
}

QString SystemDataFile::ReadValue(const QString& section, const QString& key) const
{
    return file_.ReadValue(section, key);
}

bool SystemDataFile::WriteSection(const QString& section, const QStringList& entries, QString* problem) const
{
    return file_.WriteSection(section, entries, problem);
}

} // namespace fyrel::document
