/*
 * Tests the settings sheet by working its controls and comparing the values it returns. The
 * fixture opens it with a fixed preset, and each control test changes one member of an expected
 * copy at a time. The prefix tests cover the check that runs both when the user leaves the basic
 * page and when OK is pressed.
 */
#include "dialogs/SysProSeet.h"

#include "support/Windows.h"

#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

namespace {

class SysProSeetTest : public CWindowTest {
protected:
    SysProSeetTest() { m_sheet.show(); }

    // The declaration order matters: the sheet is built from the preset, and m_tabs refers to a
    // child of the sheet.
    const SheetValues m_preset = {2, "_Ardelin", true, false, true, false, 0, 10, 16, 17, 1, 90};
    CSysProSeet m_sheet{m_preset, nullptr};
    QTabWidget& m_tabs = Child<QTabWidget>(m_sheet);
};

} // namespace

TEST_F(SysProSeetTest, EachControlChangesItsOwnValue)
{
    SheetValues expected = m_preset;
    EXPECT_EQ(m_sheet.Values(), expected);
    // Compares all values after each click, so a control that also changes a second value fails as
    // well.
    const auto click = [&](const QString& text, auto& member, auto value) {
        Click(m_sheet, text);
        member = value;
        EXPECT_EQ(m_sheet.Values(), expected) << text.toStdString();
    };
    click("終了時に修復候補画像を全て削除", expected.deleteAtExit, false);
    click("情報をﾘｱﾙﾀｲﾑにする（ほんの少しだけ遅くなります）", expected.verbose, true);
    click("MMX命令による演算を利用（MMX対応のCPUならば高速になります）", expected.useSimd, false);
    click("拡張子がJPGのﾌｧｲﾙだけ表示を行う。", expected.jpgOnly, true);
    click("中間", expected.cpu, 1);
    click("Susieﾌﾟﾗｸﾞｲﾝ(64bit版では動作しません)", expected.codec, 1);
    click("縦方向に8ﾄﾞｯﾄの破損", expected.blockKind, 0);

    // Home and End move a slider to its ends, so the values below are also limits: at most 32 for
    // jump, at least 20 for the quality.
    const auto slide = [&](const QString& name, Qt::Key key, int& member, int value) {
        QTest::keyClick(&Child<QSlider>(m_sheet, name), key);
        member = value;
        EXPECT_EQ(m_sheet.Values(), expected) << name.toStdString();
    };
    slide("jump", Qt::Key_End, expected.jumpStep, 32);
    slide("attackbegin", Qt::Key_Home, expected.attackBegin, 1);
    slide("attackend", Qt::Key_Home, expected.attackEnd, 0);
    slide("jpgquality", Qt::Key_Home, expected.quality, 20);
}

TEST_F(SysProSeetTest, ABadPrefixHoldsTheUserOnTheBasicPage)
{
    const std::pair<QString, QString> cases[] = {
        {"what?", R"(\/:,;*?"<>|　は禁止です)"},
        {QString(25, 'a'), "24 文字以内で入力してください。"},
    };
    for (const auto& [prefix, message] : cases) {
        Type(m_sheet, "prefix", prefix);
        m_prompter.ExpectMessage(message);
        m_tabs.setCurrentIndex(2);
        // The change to page 2 is undone and the focus returns to the faulty field.
        EXPECT_EQ(m_tabs.currentIndex(), 0);
        EXPECT_EQ(m_sheet.focusWidget(), &Child<QLineEdit>(m_sheet, "prefix"));

        // OK runs the same check, so the message comes again and the sheet stays open.
        m_prompter.ExpectMessage(message);
        Click(m_sheet, "OK");
        EXPECT_TRUE(m_sheet.isVisible());
    }

    // The limit counts characters, not bytes: 24 of these take 72 bytes in UTF-8 and are still
    // accepted.
    const QString longest(24, u'写');
    Type(m_sheet, "prefix", longest);
    Click(m_sheet, "OK");
    EXPECT_EQ(m_sheet.result(), QDialog::Accepted);
    EXPECT_EQ(m_sheet.Values().prefix, longest);
}

TEST_F(SysProSeetTest, AnEmptyPrefixNeedsOneYes)
{
    Type(m_sheet, "prefix", "");
    // Answering no keeps the user on the basic page, as a bad prefix does.
    m_prompter.ExpectQuestion("上書き設定にしてよろしいですか？", false);
    m_tabs.setCurrentIndex(1);
    EXPECT_EQ(m_tabs.currentIndex(), 0);

    // One yes covers everything that follows: no further question is scripted for the second page
    // change or for OK.
    m_prompter.ExpectQuestion("上書き設定にしてよろしいですか？", true);
    m_tabs.setCurrentIndex(1);
    m_tabs.setCurrentIndex(3);
    EXPECT_EQ(m_tabs.currentWidget()->windowTitle(), "修復画像選択");
    Click(m_sheet, "OK");
    EXPECT_EQ(m_sheet.result(), QDialog::Accepted);
    EXPECT_EQ(m_sheet.Values().prefix, "");
}
