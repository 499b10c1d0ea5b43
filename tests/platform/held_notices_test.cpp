#include <gtest/gtest.h>

#include "platform/services/message_box.h"

// Notices held while work may still fail: shown in their order once it has run, dropped when it
// failed; a question is asked at once.

namespace fyrel::platform::test {
namespace {

QStringList Prompts(const ScriptedMessageBox& box)
{
    QStringList prompts;
    for (const ScriptedMessageBox::Shown& shown : box.ShownBoxes()) {
        prompts << shown.prompt;
    }
    return prompts;
}

TEST(HeldNotices, NoticesWaitForTheEndAndQuestionsDoNot)
{
    ScriptedMessageBox box({msg::kResultNo});
    ScopedMessageBox installed(box);
    {
        HeldNotices held;
        EXPECT_EQ(ShowMessage(QStringLiteral("older release"), msg::kInformation, QStringLiteral("t")), msg::kResultOk);
        EXPECT_EQ(ShowMessage(QStringLiteral("keep it?"), msg::kQuestion + msg::kYesNo, QStringLiteral("t")),
                  msg::kResultNo);
        EXPECT_EQ(ShowMessage(QStringLiteral("no steel"), msg::kExclamation, QStringLiteral("t")), msg::kResultOk);
        EXPECT_EQ(Prompts(box), QStringList{QStringLiteral("keep it?")});
        held.Release();
        // Released: a later box is shown at once.
        ShowMessage(QStringLiteral("after"), msg::kInformation, QStringLiteral("t"));
    }
    EXPECT_EQ(Prompts(box), (QStringList{QStringLiteral("keep it?"), QStringLiteral("older release"),
                                         QStringLiteral("no steel"), QStringLiteral("after")}));
    EXPECT_EQ(box.ShownBoxes()[1].style, msg::kInformation);
}

TEST(HeldNotices, WithoutReleaseTheNoticesAreDropped)
{
    ScriptedMessageBox box;
    ScopedMessageBox installed(box);
    {
        HeldNotices held;
        ShowMessage(QStringLiteral("older release"), msg::kInformation, QStringLiteral("t"));
    }
    ShowMessage(QStringLiteral("Error Open File13: Type mismatch"), msg::kCritical, QStringLiteral("t"));
    EXPECT_EQ(Prompts(box), QStringList{QStringLiteral("Error Open File13: Type mismatch")});
}

} // namespace
} // namespace fyrel::platform::test
