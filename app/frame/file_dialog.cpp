#include "app/frame/file_dialog.h"

#include <QFileDialog>

namespace fyrel::frame {
namespace {

class PlatformFileDialog final : public FileDialog {
public:
    QString OpenFileName(const FileDialogRequest& request) override
    {
        QString selected = request.selectedFilter;
        return QFileDialog::getOpenFileName(request.parent, QString(), QString(), request.filter, &selected,
                                            QFileDialog::ReadOnly);
    }

    QString SaveFileName(const FileDialogRequest& request) override
    {
        QFileDialog dialog(request.parent, QString(), QString(), request.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.selectNameFilter(request.selectedFilter);
        dialog.setDefaultSuffix(request.defaultSuffix);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return {};
        }
        return dialog.selectedFiles().constFirst();
    }
};

PlatformFileDialog platformDialog;
FileDialog* installed = nullptr;

FileDialog& Current()
{
    return installed != nullptr ? *installed : platformDialog;
}

} // namespace

QString OpenFileName(const FileDialogRequest& request)
{
    return Current().OpenFileName(request);
}

QString SaveFileName(const FileDialogRequest& request)
{
    return Current().SaveFileName(request);
}

ScopedFileDialog::ScopedFileDialog(FileDialog& dialog) : previous_(installed)
{
    installed = &dialog;
}

ScopedFileDialog::~ScopedFileDialog()
{
    installed = previous_;
}

QString ScriptedFileDialog::Next(bool save, const FileDialogRequest& request)
{
    shown_.append({save, request});
    return answers_.isEmpty() ? QString() : answers_.takeFirst();
}

} // namespace fyrel::frame
