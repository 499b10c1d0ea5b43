#pragma once

#include "app/document/project_data.h"
#include "app/document/project_pages.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Two analyses as a user would have entered them, and the helpers the project file tests share.

namespace fyrel::document::test {

// A number as a user types it where the locale in force is: "12.5" becomes "12,5" under a
// comma locale.
QString Typed(const char* number);

// A rectangular flat-roofed compartment with a design fire, openings in two walls, a horizontal
// group, two smoke extractors and a protected member in bending with axial compression.
ProjectData RectangularDesignFire();
// A compartment of any shape with a user fire table, one zone, and an unprotected member in
// bending under a static system.
ProjectData AnyShapeUserFire();

QString ProjectFixture(const QString& name);
QByteArray ReadBytes(const QString& path);
bool WriteBytes(const QString& path, const QByteArray& bytes);

// Pages that confirm whatever they are asked to and write down each call, in order.
class RecordingPages : public ProjectPages {
public:
    bool checksPass = true;
    QStringList calls;

    void NumberWallTypes(ProjectData&) override { calls << QStringLiteral("NumberWallTypes"); }
    bool CheckCompartment(const ProjectData&) const override { return checksPass; }
    void ConfirmCompartment(ProjectData&) override { calls << QStringLiteral("Compartment"); }
    void ShowUserFireRows(ProjectData&) override { calls << QStringLiteral("ShowUserFireRows"); }
    bool CheckFire(const ProjectData&) const override { return checksPass; }
    void EnableFireCommands(bool ok) override
    {
        calls << (ok ? QStringLiteral("FireCommands on") : QStringLiteral("FireCommands off"));
    }
    void ConfirmFire(ProjectData&) override { calls << QStringLiteral("Fire"); }
    void ConfirmStrategy(ProjectData&) override { calls << QStringLiteral("Strategy"); }
    bool CheckParameters(const ProjectData&) const override { return checksPass; }
    void ConfirmParameters(ProjectData&) override { calls << QStringLiteral("Parameters"); }
    void ConfirmSteel(ProjectData&) override { calls << QStringLiteral("Steel"); }
    void ConfirmHeating(ProjectData&) override { calls << QStringLiteral("Heating"); }
    void ConfirmMomentDiagram(ProjectData&, int axis) override { calls << QStringLiteral("Moment %1").arg(axis); }
    void ConfirmElement(ProjectData&) override { calls << QStringLiteral("Element"); }
    void ReadCompleted(ProjectData&, const QString&) override { calls << QStringLiteral("Completed"); }
    void ReadFailed(ProjectData&) override { calls << QStringLiteral("Failed"); }
};

} // namespace fyrel::document::test
