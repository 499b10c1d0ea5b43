#pragma once
// A main window stand-in for the steel steps: it records what the steps ask of the window in order,
// names an untitled project as its Save dialog would, and opens the result window it is given to
// read back what the user would see there.

#include <QFile>
#include <QLabel>
#include <QMap>
#include <QStringList>

#include <optional>
#include <vector>

#include "app/steel/pages/result_window.h"
#include "app/steel/pages/steel_step_view.h"
#include "step_test_support.h"

namespace fyrel::steel::test {

class RecordingView final : public steel::SteelStepView {
public:
    explicit RecordingView(document::ProjectData& project) : project_(project) {}

    // The name the Save dialog gives an untitled project; empty: the dialog is cancelled.
    QString saveAsName;
    bool dirty = false;
    bool steelInputDirty = false;

    // Everything but the progress bar, in order.
    QStringList events;
    std::vector<int> progress;
    std::optional<bool> ready;
    std::optional<steel::SteelCheckResults> stored;
    // The labels of the result window last shown, by object name.
    QMap<QString, QString> window;

    bool SaveFileAs() override
    {
        events << QStringLiteral("SaveFileAs");
        if (saveAsName.isEmpty())
            return false;
        project_.ProjectName = saveAsName;
        return true;
    }
    bool CheckIsDirty() const override { return dirty; }
    void ClearIsDirty() override
    {
        events << QStringLiteral("ClearIsDirty");
        dirty = false;
    }
    bool SteelInputDirty() const override { return steelInputDirty; }
    void ProcessPendingEvents() override { events << QStringLiteral("ProcessPendingEvents"); }
    QString ProgramFolder() const override { return ProgramDataFolder(); }
    void SetBusyPointer(bool busy) override { events << (busy ? QStringLiteral("busy") : QStringLiteral("idle")); }
    void SetStatusText(const QString& text) override { events << QStringLiteral("status ") + text; }
    void SetProgress(int percent) override { progress.push_back(percent); }
    // The window offers the charts of the files that lie beside the project at this moment.
    void ShowResultItems() override
    {
        const QString base = project_.ProjectFolder + project_.ProjectName;
        events << QStringLiteral("charts gas %1 steel %2")
                      .arg(int(QFile::exists(base + QStringLiteral(".nat"))))
                      .arg(int(QFile::exists(base + QStringLiteral(".stt"))));
    }
    void SetSteelResultsReady(bool r) override
    {
        events << QStringLiteral("ready %1").arg(int(r));
        ready = r;
    }
    void StoreSteelResults(const steel::SteelCheckResults& results) override
    {
        events << QStringLiteral("stored");
        stored = results;
    }
    void EnableSteps() override { events << QStringLiteral("EnableSteps"); }
    void ShowResult(const steel::ResultWindowTexts& texts) override
    {
        events << QStringLiteral("result window");
        const steel::ResultWindow shown(texts);
        window.clear();
        for (const QLabel* label : shown.findChildren<QLabel*>())
            window[label->objectName()] = label->text();
    }

private:
    document::ProjectData& project_;
};

} // namespace fyrel::steel::test
