/*
 * Shows that the count must fit the rest of the file and that a refusal keeps the dialog open:
 * from 100 in a length of 1000, 901 is one too many and 900 fits.
 */
#include "dialogs/DlgArea.h"

#include "support/Windows.h"

using DlgAreaTest = CWindowTest;

TEST_F(DlgAreaTest, TheCountReachesToTheEndOfTheFileAtMost)
{
    CDlgArea dialog(100, 1000, nullptr);
    dialog.show();
    for (const auto& [count, message] :
         {std::pair("901", "範囲を正しく設定して下さい。"), {"-1", "0 から 100000000 まで"}}) {
        Type(dialog, "count", count);
        m_prompter.ExpectMessage(message);
        Click(dialog, "OK");
        EXPECT_TRUE(dialog.isVisible());
    }

    Click(dialog, "ﾌｧｲﾙの最後まで設定");
    Click(dialog, "OK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Count(), 900);
}
