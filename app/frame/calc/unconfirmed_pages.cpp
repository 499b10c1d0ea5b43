#include "app/frame/calc/unconfirmed_pages.h"

namespace fyrel::frame {

namespace {

QString Message(const QString& opening, const QStringList& lines)
{
    if (lines.isEmpty())
        return {};
    return opening + QStringLiteral("\n\n") + lines.join(QStringLiteral("\n"))
           + QStringLiteral("\n\nChange what is named on that page and confirm it with OK; until then the steps that "
                            "need it wait.");
}

} // namespace

QString UnconfirmedPageLine(const QString& pageTitle, const QString& refusal)
{
    return pageTitle + QStringLiteral(" page, ") + refusal;
}

QString NoLongerConfirmedText(const QStringList& lines)
{
    return Message(QStringLiteral("This change makes confirmed values of another page fail their checks; that page is "
                                  "no longer confirmed:"),
                   lines);
}

QString NotConfirmedAfterReadText(const QStringList& lines)
{
    return Message(QStringLiteral("The project is open, but these pages are not confirmed: their values fail their "
                                  "checks:"),
                   lines);
}

} // namespace fyrel::frame
