#pragma once

#include "app/document/project_pages.h"

// What the project reader asks of the compartment pages beyond loading and confirming the
// compartment page (which the window does for every page): the numbering of the build-ups in the
// walls table once the layers have been read. The window adds these hooks to its reader pages.

namespace fyrel::pages {

class CompartmentPage;

class CompartmentReaderHooks final : public document::ProjectPages {
public:
    explicit CompartmentReaderHooks(CompartmentPage& page) : page_(page) {}

    void NumberWallTypes(document::ProjectData& project) override;

private:
    CompartmentPage& page_;
};

} // namespace fyrel::pages
