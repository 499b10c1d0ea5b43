#include "app/frame/open_page.h"

#include "app/document/page_flags.h"
#include "app/document/project_data.h"
#include "app/document/run_time_error.h"
#include "app/frame/main_window.h"
#include "app/pagekit/page.h"
#include "platform/services/message_box.h"

#include <vector>

namespace fyrel::frame {
namespace {

// The page shown and the pages it returns to, the shown one first.
std::vector<Page*> OpenChain(const MainWindow& window)
{
    std::vector<Page*> chain;
    for (Page* page = OpenPage(window); page != nullptr; page = page->Info().parent) {
        chain.push_back(page);
    }
    return chain;
}

} // namespace

Page* OpenPage(const MainWindow& window)
{
    return qobject_cast<Page*>(window.CurrentPage());
}

bool HasUnconfirmedEdits(const MainWindow& window)
{
    for (Page* page : OpenChain(window)) {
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
    for (Page* page : OpenChain(window)) {
        if (!page->Check()) {
            platform::ShowMessage(
                QStringLiteral("The %1 page holds a value that is missing or not valid, so its changes cannot be "
                               "confirmed. Correct it, or press Cancel on the page to drop the changes, then save again.")
                    .arg(page->Info().title),
                platform::msg::kExclamation, document::kApplicationTitle);
            return false;
        }
        page->Ok();
    }
    return true;
}

QString ViewCaption(MainWindow& window)
{
    const Page* page = OpenPage(window);
    return CaptionWithProject(page != nullptr ? page->Info().title : QString::fromLatin1(kMainCaption),
                              window.Document().ProjectName);
}

} // namespace fyrel::frame
