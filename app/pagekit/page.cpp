#include "app/pagekit/page.h"

#include "app/document/page_flags.h"
#include "app/document/program_title.h"
#include "app/document/project_data.h"
#include "app/document/value_bounds.h"
#include "app/pagekit/page_host.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QResizeEvent>

#include <utility>

namespace fyrel::pagekit {

Page::Page(PageHost& host, PageInfo info, QWidget* parent) : QWidget(parent), host_(host), info_(std::move(info))
{
    setObjectName(info_.frameName);
    lblRefusal_ = new QLabel(this);
    lblRefusal_->setObjectName(QStringLiteral("lblRefusal"));
    lblRefusal_->hide();
}

bool Page::Check() const
{
    return Refusal().isEmpty();
}

QString Page::Refusal() const
{
    document::FieldCheck check;
    CheckInputs(check);
    return check.Refusal();
}

void Page::Open()
{
    host_.SetCaption(CaptionWithProject(info_.title, host_.Document().ProjectName));
    host_.ShowPage(*this);
    defaultButtonsActive_ = true;
    opened_ = true;
    Prepare();
    Recheck();
    Opened();
}

void Page::Ok()
{
    if (!host_.MayConfirm(*this))
        return;
    // The user's OK of a page shown; the reader's OK of a page loaded from a file is answered by
    // the read's own report.
    const bool byUser = std::exchange(opened_, false);
    Commit(host_.Document());
    ShowReturnView();
    if (info_.parent != nullptr) {
        // A sub-page confirms into its boundary or axis; the parent page's own OK carries the
        // change on to the flow chart.
        SaveWindow();
        Confirmed();
        info_.parent->Recheck();
        ChangeFlags().Confirm();
        return;
    }
    if (info_.stepMarkPanel != 0)
        host_.SetStepMark(info_.stepMarkPanel, StepMarkValue());
    if (ChangeFlags().Confirm() && info_.stepMarkPanel != 0)
        host_.SetPanelText(info_.stepMarkPanel, info_.panelText + QStringLiteral(" *"));
    RefreshSteps();
    SaveWindow();
    Confirmed();
    if (byUser)
        host_.JudgeConfirmedPages(this);
}

void Page::Cancel()
{
    opened_ = false;
    ShowReturnView();
    RestoreWindow();
    if (info_.parent != nullptr)
        info_.parent->Recheck();
    // After the restore: handlers that do not honour IgnoreChange may have set it meanwhile.
    ChangeFlags().Changed = false;
    Cancelled();
}

void Page::SaveWindow()
{
    snapshot_.Take(*this);
}

void Page::RestoreWindow()
{
    snapshot_.Restore(*this, host_.IgnoreChange());
}

void Page::MarkChanged()
{
    if (!IgnoreChange())
        ChangeFlags().Changed = true;
}

void Page::MarkChangedAlways()
{
    ChangeFlags().Changed = true;
}

void Page::Recheck()
{
    QString refusal = Refusal();
    if (ok_ != nullptr)
        ok_->setEnabled(refusal.isEmpty());
    // Shown alone, the reason is a sentence; a field named in lower case ("user fire table") reads
    // so only after the page's name in the run's words.
    if (!refusal.isEmpty())
        refusal[0] = refusal[0].toUpper();
    lblRefusal_->setText(refusal);
    lblRefusal_->setVisible(!refusal.isEmpty());
    PlaceRefusal();
}

void Page::PlaceRefusal()
{
    // The page's own layout leaves a line free at its foot for the refusal.
    const int line = lblRefusal_->sizeHint().height();
    if (QLayout* pageLayout = layout(); pageLayout != nullptr && !refusalRoom_) {
        QMargins margins = pageLayout->contentsMargins();
        margins.setBottom(margins.bottom() + line);
        pageLayout->setContentsMargins(margins);
        refusalRoom_ = true;
    }
    const int margin = line / 2;
    lblRefusal_->setGeometry(margin, height() - line, width() - 2 * margin, line);
    lblRefusal_->raise();
}

void Page::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceRefusal();
}

bool Page::IgnoreChange() const
{
    return host_.IgnoreChange();
}

void Page::SetButtons(QPushButton* ok, QPushButton* cancel)
{
    ok_ = ok;
    cancel_ = cancel;
    connect(ok_, &QPushButton::clicked, this, &Page::Ok);
    connect(cancel_, &QPushButton::clicked, this, &Page::Cancel);
}

void Page::RefreshSteps()
{
    host_.EnableSteps();
}

void Page::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool esc = event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
    if (!defaultButtonsActive_ || (!enter && !esc)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (esc) {
        // A small window the page shows over itself (a help or criteria picture) closes first;
        // the page and what was typed on it stay.
        for (QWidget* child : findChildren<QWidget*>()) {
            if (child->isWindow() && child->isVisible()) {
                child->hide();
                return;
            }
        }
        if (cancel_ != nullptr)
            cancel_->click();
        return;
    }
    // Enter on a button presses that button; anywhere else it presses OK (a greyed OK ignores it).
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (focused != nullptr && isAncestorOf(focused))
        focused->click();
    else if (ok_ != nullptr)
        ok_->click();
}

void Page::ShowReturnView()
{
    const QString& name = host_.Document().ProjectName;
    if (info_.parent != nullptr) {
        host_.SetCaption(CaptionWithProject(info_.parentTitle, name));
        host_.ShowPage(*info_.parent);
    } else {
        host_.SetCaption(CaptionWithProject(document::kProgramCaption, name));
        host_.ShowFlowChart();
    }
}

} // namespace fyrel::pagekit
