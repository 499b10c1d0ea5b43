#include "app/steel/calc/element_lists.h"

namespace fyrel::steel {

const QStringList& StaticSystems()
{
    static const QStringList list{
        QStringLiteral("Single Mid-Span Load - Simple Beam"),
        QStringLiteral("Uniform Distributed Load - Simple Beam"),
        QStringLiteral("Single End Load - Cantilever"),
        QStringLiteral("Uniform Distributed Load - Cantilever"),
        QStringLiteral("Single Mid-Span Load - Continuous Beam (End Span)"),
        QStringLiteral("Uniform Distributed Load - Continuous Beam (End Span)"),
        QStringLiteral("Single Mid-Span Load - Continuous Beam (Intermediate Span)"),
        QStringLiteral("Uniform Distributed Load - Continuous Beam (Intermediate Span)"),
    };
    return list;
}

const QStringList& MomentDiagrams()
{
    static const QStringList list{QStringLiteral("End Moments"),
                                  QStringLiteral("Moments due to In-plane Lateral Loads"),
                                  QStringLiteral("Moments due to In-plane Lateral Loads plus End Moments")};
    return list;
}

const QStringList& MomentLoads()
{
    static const QStringList list{QStringLiteral("Distributed Load"), QStringLiteral("Concentrated Load")};
    return list;
}

} // namespace fyrel::steel
