#pragma once

#include "app/document/project_pages.h"

#include <QStringList>

#include <vector>

// What the project reader asks of the pages, answered by the main window: to confirm a page is to
// load it from the document and press its OK, as a user would; a check loads the page and asks it.
// What only a page module knows (the numbering of the wall build-ups, the user fire rows, the
// sizes of catalogue lists, the moment diagram of one axis) goes to the hooks those modules add.

namespace fyrel::frame {

class MainWindow;

class WindowProjectPages final : public document::ProjectPages {
public:
    explicit WindowProjectPages(MainWindow& window) : window_(window) {}

    void AddHooks(document::ProjectPages& hooks) { hooks_.push_back(&hooks); }

    std::optional<int> ListCount(document::ComboList list, const document::ProjectData& project) const override;
    void NumberWallTypes(document::ProjectData& project) override;
    bool CheckCompartment(const document::ProjectData& project) const override;
    void ConfirmCompartment(document::ProjectData& project) override;
    void ShowUserFireRows(document::ProjectData& project) override;
    bool CheckFire(const document::ProjectData& project) const override;
    void EnableFireCommands(bool ok) override;
    void ConfirmFire(document::ProjectData& project) override;
    void ConfirmStrategy(document::ProjectData& project) override;
    bool CheckParameters(const document::ProjectData& project) const override;
    void ConfirmParameters(document::ProjectData& project) override;
    void ConfirmSteel(document::ProjectData& project) override;
    void ConfirmHeating(document::ProjectData& project) override;
    void ConfirmMomentDiagram(document::ProjectData& project, int axis) override;
    void ConfirmElement(document::ProjectData& project) override;
    void ReadCompleted(document::ProjectData& project, const QString& FName) override;
    void ReadFailed(document::ProjectData& project) override;

private:
    bool Check(int pageNumber, const document::ProjectData& project) const;
    void Confirm(int pageNumber, const document::ProjectData& project);

    MainWindow& window_;
    std::vector<document::ProjectPages*> hooks_;
    // The pages the read could not confirm, each with its check's refusal: named once, after the
    // read. The reader's checks are const questions; what they found is kept on the way.
    mutable QStringList refused_;
};

} // namespace fyrel::frame
