/*
 * Runs the rescue commands through the rig and checks the document and files they leave behind.
 * Expected dialogs and answers are set up before a command is triggered, because it asks for them
 * while it runs.
 */
#include "AppRig.h"
#include "platform/Text.h"

using RescueToolsTest = CAppRig;

TEST_F(RescueToolsTest, ACutPhotoIsRescuedAndOpenedWithNoFileLoaded)
{
    // The JPEG end marker goes with the last 500 bytes, and the rescue appends FF D9 to what
    // remains.
    const Bytes cut(m_jpeg.sound.begin(), m_jpeg.sound.end() - 500);
    const Path damaged = Write("cut.jpg", cut);
    m_dialogs.Expect("破損JPEGﾌｧｲﾙを検査して開く", [&](QDialog& dialog) {
        Type(dialog, "damagedFile", platform::PathText(damaged));
        Click(dialog, "OK");
    });
    m_prompter.ExpectMessage("修復で画像が表示ができるようになりました。");
    m_prompter.ExpectQuestion("結果のﾌｧｲﾙを保存して読み込みを行いますか？", true);
    m_prompter.ExpectSave("名前を付けて保存", PathOf("rescued.jpg"));
    Trigger(ID_INSPECT_AND_OPEN);

    EXPECT_EQ(Doc().m_strFilePath, PathOf("rescued.jpg"));
    EXPECT_TRUE(std::ranges::equal(Doc().Data(), Joined({cut, FromHex("FFD9")})));
    EXPECT_EQ(ContentsOf(damaged), cut);
}

TEST_F(RescueToolsTest, ForcedRenderingTakesTheSelectionOrElseTheWholeFile)
{
    Open("photo.jpg", m_jpeg.sound);
    const auto render = [this](std::size_t expectedBytes) {
        m_dialogs.Expect("残ﾃﾞｰﾀを見るためのｼｿｰﾗｽによる強制JPEG化操作",
                         [&](QDialog&) { EXPECT_EQ(Doc().SelectedBytes().size(), expectedBytes); });
        Trigger(ID_FORCED_RENDERING);
        EXPECT_EQ(Doc().SelectedBytes().size(), expectedBytes);
    };
    render(m_jpeg.sound.size());

    // Both ends belong to the selection, so 100 to 200 makes 101 bytes.
    Doc().m_nSelStart = 100;
    Doc().m_nSelEnd = 200;
    render(101);
    EXPECT_EQ(Doc().m_nSelStart, 100);
}
