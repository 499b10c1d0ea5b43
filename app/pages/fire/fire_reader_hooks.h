#pragma once

#include "app/document/project_pages.h"

// What the project reader asks of the fire page beyond its check and its OK, which the window
// runs on every page alike: the user fire rows derived and shown from the document, and the page's
// OK and Save buttons following the check's verdict.

namespace fyrel::pages {

class FirePage;

class FireReaderHooks final : public document::ProjectPages {
public:
    explicit FireReaderHooks(FirePage& page) : page_(page) {}

    void ShowUserFireRows(document::ProjectData& project) override;
    void EnableFireCommands(bool ok) override;

private:
    FirePage& page_;
};

} // namespace fyrel::pages
