#include "app/frame/window_project_pages.h"

#include "app/document/program_title.h"
#include "app/frame/calc/flow_steps.h"
#include "app/frame/calc/unconfirmed_pages.h"
#include "app/frame/main_window.h"
#include "app/pagekit/page.h"
#include "platform/services/message_box.h"

#include <utility>

namespace fyrel::frame {

bool WindowProjectPages::Check(int pageNumber, const document::ProjectData& project) const
{
    pagekit::Page* page = window_.PageAt(pageNumber);
    if (page == nullptr) {
        return false;
    }
    page->Load(project);
    if (page->Check()) {
        return true;
    }
    refused_ << UnconfirmedPageLine(page->Info().title, page->Refusal());
    return false;
}

void WindowProjectPages::Confirm(int pageNumber, const document::ProjectData& project)
{
    pagekit::Page* page = window_.PageAt(pageNumber);
    if (page == nullptr) {
        return;
    }
    page->Load(project);
    page->Ok();
}

std::optional<int> WindowProjectPages::ListCount(document::ComboList list, const document::ProjectData& project) const
{
    for (const document::ProjectPages* hooks : hooks_) {
        if (const std::optional<int> count = hooks->ListCount(list, project)) {
            return count;
        }
    }
    return ProjectPages::ListCount(list, project);
}

void WindowProjectPages::NumberWallTypes(document::ProjectData& project)
{
    for (document::ProjectPages* hooks : hooks_) {
        hooks->NumberWallTypes(project);
    }
}

bool WindowProjectPages::CheckCompartment(const document::ProjectData& project) const
{
    return Check(page::kCompartment, project);
}

void WindowProjectPages::ConfirmCompartment(document::ProjectData& project)
{
    Confirm(page::kCompartment, project);
}

void WindowProjectPages::ShowUserFireRows(document::ProjectData& project)
{
    for (document::ProjectPages* hooks : hooks_) {
        hooks->ShowUserFireRows(project);
    }
}

bool WindowProjectPages::CheckFire(const document::ProjectData& project) const
{
    return Check(page::kFire, project);
}

void WindowProjectPages::EnableFireCommands(bool ok)
{
    window_.EnableFireDataItems(ok);
    for (document::ProjectPages* hooks : hooks_) {
        hooks->EnableFireCommands(ok);
    }
}

void WindowProjectPages::ConfirmFire(document::ProjectData& project)
{
    Confirm(page::kFire, project);
}

void WindowProjectPages::ConfirmStrategy(document::ProjectData& project)
{
    Confirm(page::kStrategy, project);
}

bool WindowProjectPages::CheckParameters(const document::ProjectData& project) const
{
    return Check(page::kParameters, project);
}

void WindowProjectPages::ConfirmParameters(document::ProjectData& project)
{
    Confirm(page::kParameters, project);
}

void WindowProjectPages::ConfirmSteel(document::ProjectData& project)
{
    Confirm(page::kSteel, project);
}

void WindowProjectPages::ConfirmHeating(document::ProjectData& project)
{
    Confirm(page::kHeating, project);
}

void WindowProjectPages::ConfirmMomentDiagram(document::ProjectData& project, int axis)
{
    // Only the diagram page knows how to show one axis: its module confirms it.
    for (document::ProjectPages* hooks : hooks_) {
        hooks->ConfirmMomentDiagram(project, axis);
    }
}

void WindowProjectPages::ConfirmElement(document::ProjectData& project)
{
    Confirm(page::kElement, project);
}

void WindowProjectPages::ReadCompleted(document::ProjectData& project, const QString& FName)
{
    for (document::ProjectPages* hooks : hooks_) {
        hooks->ReadCompleted(project, FName);
    }
    // Pages the file did not confirm show what it holds all the same.
    window_.LoadPages();
    window_.Steps().InitMenus(FName);
    window_.SaveWindows();
    window_.ClearIsDirty();
    window_.RefreshMainWindow();
    if (const QString refused = NotConfirmedAfterReadText(std::exchange(refused_, {})); !refused.isEmpty()) {
        platform::ShowMessage(refused, platform::msg::kExclamation, document::kProgramCaption);
    }
}

void WindowProjectPages::ReadFailed(document::ProjectData& project)
{
    refused_.clear();
    for (document::ProjectPages* hooks : hooks_) {
        hooks->ReadFailed(project);
    }
    // The document is the new analysis again: so is everything the pages' OKs marked meanwhile.
    window_.ResetView();
    window_.RefreshMainWindow();
}

} // namespace fyrel::frame
