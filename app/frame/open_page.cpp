/*
 * Follows the page shown and its parents to tell whether edits still await an OK, to confirm them
 * and to caption the window. The starting point is CurrentPage, so a page under a cover still
 * counts.
 */
#include "app/frame/open_page.h"

#include "app/document/page_flags.h"
#include "app/document/program_title.h"
#include "app/document/project_data.h"
#include "app/document/run_time_error.h"
#include "app/frame/main_window.h"
#include "app/pagekit/page.h"
#include "platform/services/message_box.h"

#include <vector>

namespace fyrel::frame {
namespace {

// The page shown and the pages it returns to, the shown one first.
std::vector<pagekit::Page*> OpenChain(const MainWindow& window)
{
    std::vector<pagekit::Page*> chain;
    // A sub-page with one parent gives {sub-page, parent}; for the flow chart OpenPage yields null
    // and the chain stays empty.
    for (pagekit::Page* page = OpenPage(window); page != nullptr; page = page->Info().parent) {
        chain.push_back(page);
    }
    return chain;
}

} // namespace

pagekit::Page* OpenPage(const MainWindow& window)
{
    return qobject_cast<pagekit::Page*>(window.CurrentPage());
}

bool HasUnconfirmedEdits(const MainWindow& window)
{
    for (pagekit::Page* page : OpenChain(window)) {
        if (page->ChangeFlags().Changed) {
            return true;
        }
    }
    return false;
}

bool ConfirmOpenPage(MainWindow& window)
{
    if (!HasUnconfirmedEdits(window)) {
        return true;
    }
    // The chain is collected before the first Ok, so an Ok that changes the page shown cannot
    // alter which pages are visited. Unchanged pages in it are checked and confirmed too.
    for (pagekit::Page* page : OpenChain(window)) {
        if (!page->Check()) {
            platform::ShowMessage(
                QStringLiteral(
                    "The %1 page holds a value that is missing or not valid, so its changes cannot be "
                    "confirmed. Correct it, or press Cancel on the page to drop the changes, then save again.")
                    .arg(page->Info().title),
                platform::msg::kExclamation, document::kApplicationTitle);
            // Nothing is rolled back: a sub-page confirmed earlier in the loop stays confirmed
            // when its parent's check fails.
            return false;
        }
        page->Ok();
    }
    return true;
}

QString ViewCaption(MainWindow& window)
{
    const pagekit::Page* page = OpenPage(window);
    return pagekit::CaptionWithProject(page != nullptr ? page->Info().title : document::kProgramCaption,
                                       window.Document().ProjectName);
}

} // namespace fyrel::frame
