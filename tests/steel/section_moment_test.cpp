// Design moment and kappa2 of the static systems; equivalent uniform moment factor beta_M.

#include "app/steel/calc/design_moment.h"
#include "app/steel/calc/moment_factor.h"

#include <gtest/gtest.h>

#include <vector>

using namespace fyrel::steel;

TEST(DesignMoment, BySystemAndSectionClass)
{
    struct Case {
        const char* why;
        // Numbered from 1 to 8; any other number means that no system is chosen.
        int system;
        float load, span;
        int sectionClass;
        // For a mid-span load on a continuous beam below Class 1, the support moment governs if
        // 0.85 times it exceeds the span moment, and it then brings kappa2 = 0.85. With P = 16 and
        // L = 4 the end span has 3PL/16 = 12 and 5PL/32 = 10, and 10.2 > 10. The comparison is
        // signed, so a load of -16 gives -10.2 against -10 and picks the span.
        float moment, kappa2;
    };
    const std::vector<Case> cases{
        {"simple beam, mid-span load", 1, 10, 5, 2, 12.5F, 1},
        {"simple beam, distributed load", 2, 10, 5, 2, 31.25F, 1},
        {"cantilever, end load", 3, 10, 5, 3, 50, 1},
        {"cantilever, distributed load", 4, 10, 5, 1, 125, 1},
        {"end span, Class 2: 0.85 x 12 > 10 keeps the support moment", 5, 16, 4, 2, 12, 0.85F},
        {"end span, Class 1: redistributed to PL/4", 5, 16, 4, 1, 16, 0.85F},
        {"end span distributed, Class 3: pL2/8 at the support", 6, 10, 4, 3, 20, 0.85F},
        {"intermediate span, Class 3: equal moments give the span one", 7, 16, 4, 3, 8, 1},
        {"intermediate span distributed, Class 2: pL2/12", 8, 12, 4, 2, 16, 1},
        {"intermediate span distributed, Class 1: pL2/8", 8, 12, 4, 1, 24, 0.85F},
        {"no load", 5, 0, 4, 2, 0, 1},
        {"negative load, end span: the span moment", 5, -16, 4, 2, -10, 1},
        {"negative load, intermediate span: the support moment", 7, -16, 4, 2, -8, 0.85F},
        {"no span", 1, 10, 0, 2, 0, 1},
        {"no span, Class 1 continuous beam", 6, 10, 0, 1, 0, 0.85F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const DesignMoment m = ComputeDesignMoment(c.system, c.load, c.span, c.sectionClass);
        EXPECT_TRUE(m.systemChosen);
        EXPECT_FLOAT_EQ(m.moment, c.moment);
        EXPECT_FLOAT_EQ(m.kappa2, c.kappa2);
        // The flag follows the class alone and is set for Class 1 even on a simple beam, which has
        // nothing to redistribute.
        EXPECT_EQ(m.plasticRedistribution, c.sectionClass == 1);
    }
    for (const int system : {0, 9, -1}) {
        EXPECT_FALSE(ComputeDesignMoment(system, 10, 5, 1).systemChosen) << system;
        EXPECT_EQ(ComputeDesignMoment(system, 10, 5, 1).moment, 0) << system;
    }
}

TEST(EquivalentMomentFactor, ByDiagramKind)
{
    struct Case {
        const char* why;
        // The fields are the type of lateral load (0 distributed, 1 concentrated), the diagram
        // kind (0 end moments, 1 lateral load, 2 both), the two end moments and the lateral
        // moment.
        MomentDiagram diagram;
        std::optional<float> beta;
    };
    // End moments give 1.8 - 0.7 psi, where psi is the end moment of smaller magnitude over the
    // larger, with its sign. An empty result means that psi cannot be formed because both end
    // moments are 0; an unknown kind returns the number 0 instead, so callers must tell the two
    // apart.
    const std::vector<Case> cases{
        {"equal end moments: psi = 1", {0, 0, 50, 50, 0}, 1.1F},
        {"opposite end moments: psi = -1", {0, 0, -50, 50, 0}, 2.5F},
        {"the smaller over the larger: psi = 0", {0, 0, 100, 0, 0}, 1.8F},
        {"no end moments", {0, 0, 0, 0, 0}, std::nullopt},
        {"distributed lateral load", {0, 1, 0, 0, 0}, 1.3F},
        {"concentrated lateral load", {1, 1, 0, 0, 0}, 1.4F},
        // Mmid = -10, dM = 20: 1.1 + (20/20)(1.3 - 1.1).
        {"lateral load and equal end moments", {0, 2, 10, 10, 20}, 1.3F},
        // psi = -0.5 gives 2.15; Mmid = 0, dM = 60: 2.15 + (10/60)(1.4 - 2.15).
        {"lateral load and unequal end moments", {1, 2, 40, -20, 10}, 2.025F},
        {"lateral load without end moments", {0, 2, 0, 0, 20}, std::nullopt},
        {"an unknown diagram kind", {0, 5, 10, 10, 10}, 0.0F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::optional<float> beta = EquivalentMomentFactor(c.diagram);
        // Fatal on a mismatch, so that the expected optional is known to hold a value when it is
        // dereferenced below.
        ASSERT_EQ(beta.has_value(), c.beta.has_value());
        if (beta) {
            EXPECT_FLOAT_EQ(*beta, *c.beta);
        }
    }
}
