#include "app/frame/locale_warning.h"

#include "platform/services/twips.h"
#include "platform/widgets/screen_placement.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace fyrel::frame {
namespace {

using platform::TwipsSize;

QLabel* Label(QWidget* parent, int index, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("lblLocale(%1)").arg(index));
    label->setWordWrap(true);
    return label;
}

} // namespace

LocaleWarning::LocaleWarning(const platform::NumberSeparators& separators, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmLocale"));
    setWindowTitle(QStringLiteral("Fyrel Warning"));
    auto* grid = new QGridLayout(this);
    // At least the window's size in twips; taller where the texts need it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumSize(TwipsSize(6525, 4035));
    grid->setColumnMinimumWidth(1, 260);
    auto* exclamation = new QLabel(this);
    exclamation->setObjectName(QStringLiteral("imgExclamation"));
    exclamation->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    grid->addWidget(exclamation, 0, 0, Qt::AlignTop);
    grid->addWidget(Label(this, 4,
                          QStringLiteral("Your Regional Locale Numeric Settings are Inconsistent. This could "
                                         "lead to unexpected ressults.")),
                    0, 1, 1, 2);

    const QString captions[] = {QStringLiteral("Decimal Separator:"), QStringLiteral("Thousand Separator:"),
                                QStringLiteral("Monetary Decimal Separator:"),
                                QStringLiteral("Monetary Thousand Separator:")};
    const QString values[] = {separators.decimal, separators.thousand, separators.monetaryDecimal,
                              separators.monetaryThousand};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(Label(this, i, captions[i]), i + 1, 1);
        auto* value = new QLineEdit(values[i], this);
        value->setObjectName(QStringLiteral("txtLocale(%1)").arg(i));
        value->setMaximumWidth(60);
        grid->addWidget(value, i + 1, 2);
    }
    grid->addWidget(Label(this, 5, QStringLiteral("In Control Panel Regional Settings Select:")), 5, 1, 1, 2);
    const std::pair<int, QString> advice[] = {
        {6, QStringLiteral("o The decimal separator different from the thousand separator")},
        {8, QStringLiteral("o The monetary decimal separator different from the monetary thousand separator")},
        {7, QStringLiteral("o The monetary decimal separator the same as the number decimal separator")},
        {9, QStringLiteral("o The monetary thousand separator the same as the number thousand separator")},
    };
    int row = 6;
    for (const auto& [index, text] : advice) {
        grid->addWidget(Label(this, index, text), row++, 1, 1, 2);
    }
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(ok, row, 2, Qt::AlignRight);
}

void LocaleWarning::showEvent(QShowEvent* event)
{
    // The window opens in the middle of the screen, at the size its texts gave it: at start-up its
    // owner, the main window, is still hidden, and a dialog would otherwise open over the owner's
    // place at the screen's corner.
    platform::CentreOnScreen(*this);
    QDialog::showEvent(event);
}

} // namespace fyrel::frame
