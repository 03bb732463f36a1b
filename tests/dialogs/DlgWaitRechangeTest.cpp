/*
 * Checks the dialog that lays the remaining data of a broken picture over a reference picture, at
 * a place set by the slider. Choose picks the reference, the slider places the data, and
 * SavedCandidate reads back what the dialog would save. JoinedAt builds the same bytes
 * independently for comparison. The opened document must change only after a result has been
 * saved.
 */
#include "dialogs/DlgWaitRechange.h"

#include "dialogs/FittedPreview.h"
#include "platform/Text.h"
#include "support/Pictures.h"
#include "support/Windows.h"
#include "toolkit/Settings.h"

#include <QAbstractButton>
#include <QSlider>

namespace {

constexpr char kQuestion[] = "結果のﾌｧｲﾙを保存して読み込みを行いますか？";

class DlgWaitRechangeTest : public CWindowTest {
protected:
    DlgWaitRechangeTest()
    {
        m_host.OnOpenDocument(Write("fragment.bin", m_remaining));
        m_dialog.show();
    }

    // Without a refusal the reference is expected to be accepted. The chooser is queued before the
    // message because it is shown first.
    void Choose(const Path& reference, const QString& refusal = {})
    {
        m_prompter.ExpectOpen("開けないJPEGﾌｧｲﾙの選択", reference);
        if (!refusal.isEmpty())
            m_prompter.ExpectMessage(refusal);
        Click(m_dialog, "ﾌｧｲﾙ変更");
    }

    // Each call saves to the same name, so what it returns is the latest candidate.
    Bytes SavedCandidate()
    {
        m_prompter.ExpectSave("候補を名前を付けて保存", PathOf("candidate.jpg"));
        Click(m_dialog, "保存");
        return ContentsOf(PathOf("candidate.jpg"));
    }

    // The data replaces as many bytes of the reference instead of being inserted, so the length
    // stays the same. The position plus 300 must not exceed the size of the reference, or subspan
    // would reach outside it.
    Bytes JoinedAt(std::size_t position) const
    {
        const ByteSpan reference = m_reference;
        return Joined(
            {reference.first(position), m_remaining, reference.subspan(position + m_remaining.size())});
    }

    QImage Preview() const { return Child<CFittedPreview>(m_dialog).grab().toImage(); }

    const Bytes m_reference = MakeJpeg(160, 120);
    const Path m_referencePath = Write("reference.jpg", m_reference);
    const Bytes m_remaining = Bytes(300, 0x55);
    CFakeHost m_host;
    // Takes the host and the remaining data, so both are declared above it.
    CDlgWaitRechange m_dialog{m_host, m_remaining, nullptr};
    QSlider& m_slider = Child<QSlider>(m_dialog);
};

} // namespace

TEST_F(DlgWaitRechangeTest, TheSliderMovesOneWindowOfDataOverTheReference)
{
    Choose(m_referencePath);
    // The slider starts in the middle, but until it is moved the candidate is the plain reference.
    EXPECT_EQ(TextOf(m_dialog, "joinPoint"), QString::number(m_reference.size() / 2));
    EXPECT_EQ(SavedCandidate(), m_reference);
    const QImage plain = Preview();

    m_slider.setValue(1000);
    // The second move must undo the first: bytes 1000 to 1099 are those of the reference again,
    // and only 1100 to 1399 are replaced.
    m_slider.setValue(1100);
    EXPECT_EQ(SavedCandidate(), JoinedAt(1100));
    EXPECT_NE(Preview(), plain);

    // Here the data would end exactly at the end of the reference. The label follows the slider,
    // but the candidate stays as it was at 1100.
    const int tooFar = static_cast<int>(m_reference.size() - m_remaining.size());
    m_slider.setValue(tooFar);
    EXPECT_EQ(TextOf(m_dialog, "joinPoint"), QString::number(tooFar));
    EXPECT_EQ(SavedCandidate(), JoinedAt(1100));

    const Bytes shorter = MakeJpeg(32, 16);
    Choose(Write("shorter.jpg", shorter));
    EXPECT_EQ(SavedCandidate(), shorter);
    // The new reference must have replaced the old one completely, or the size would still be the
    // larger one.
    m_slider.setValue(1);
    EXPECT_EQ(SavedCandidate().size(), shorter.size());
}

TEST_F(DlgWaitRechangeTest, ARefusedReferenceChangesNothing)
{
    Choose(m_referencePath);
    m_slider.setValue(1000);
    const QImage preview = Preview();

    // Three ways to fail: no file, 299 bytes against the 300 remaining, and a JPEG cut short.
    // Candidate, preview, slider range, label and stored setting must all stay with the first
    // reference.
    Choose(PathOf("missing.jpg"), "ﾌｧｲﾙ1を開くことができません。");
    Choose(Write("short.jpg", Bytes(299)), "残ﾃﾞｰﾀよりも正常ﾃﾞｰﾀが小さいようです。");
    Choose(Write("cut.jpg", ByteSpan(m_reference).first(900)), "正常なJPEGﾌｧｲﾙを指定して下さい。");

    EXPECT_EQ(SavedCandidate(), JoinedAt(1000));
    EXPECT_EQ(Preview(), preview);
    EXPECT_EQ(m_slider.maximum(), std::ssize(m_reference));
    EXPECT_EQ(TextOf(m_dialog, "reference"), platform::PathText(m_referencePath));
    EXPECT_EQ(settings::kReferenceFile.Read(), platform::PathText(m_referencePath));
}

TEST_F(DlgWaitRechangeTest, ACandidateNeverReplacesTheOpenedFile)
{
    Choose(m_referencePath);
    // The link has another name but leads to the opened file, so comparing names would not be
    // enough to protect it.
    std::filesystem::create_symlink(m_host.path, PathOf("link.jpg"));
    m_prompter.ExpectSave("候補を名前を付けて保存", PathOf("link.jpg"));
    m_prompter.ExpectMessage("開いているﾌｧｲﾙとは別の名前で保存して下さい。");
    Click(m_dialog, "保存");
    EXPECT_EQ(ContentsOf(m_host.path), m_remaining);
}

TEST_F(DlgWaitRechangeTest, OKOpensTheResultOnlyOnceItIsSaved)
{
    Choose(m_referencePath);
    m_slider.setValue(1000);
    // The target already exists, so the failed save can be seen to leave its old content in place.
    const Path result = Write("result.jpg", BytesOf("old"));
    m_prompter.ExpectQuestion(kQuestion, true);
    m_prompter.ExpectSave("名前を付けて保存", result);
    m_prompter.ExpectMessage("ﾌｧｲﾙを保存できません。");
    {
        const CFullDisk full;
        Click(m_dialog, "OK");
    }
    EXPECT_TRUE(m_dialog.isVisible());
    EXPECT_EQ(ContentsOf(result), BytesOf("old"));
    EXPECT_EQ(m_host.data, m_remaining);

    m_prompter.ExpectQuestion(kQuestion, true);
    m_prompter.ExpectSave("名前を付けて保存", result);
    Click(m_dialog, "OK");
    EXPECT_FALSE(m_dialog.isVisible());
    EXPECT_EQ(m_host.data, JoinedAt(1000));
}

TEST_F(DlgWaitRechangeTest, WithoutAReferenceThereIsNothingToSave)
{
    EXPECT_FALSE(ButtonOf(m_dialog, "保存").isEnabled());
    // No question is expected here: without a candidate, OK simply closes.
    Click(m_dialog, "OK");
    EXPECT_FALSE(m_dialog.isVisible());
}
