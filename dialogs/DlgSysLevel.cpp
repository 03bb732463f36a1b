/*
 * Shows the basic settings as check boxes, radio groups and a text field for the file name prefix,
 * all preset from the sheet's values. OnKillActive tests the prefix and reports whether the page
 * may be left. Store copies the controls as they stand without testing them, so the check has to
 * come first.
 */
#include "dialogs/DlgSysLevel.h"

#include "dialogs/Controls.h"
#include "dialogs/Prompts.h"
#include "toolkit/Kesodraw.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr char kWorkFolderTip[] = "本ｿﾌﾄをｲﾝｽﾄｰﾙしたﾌｫﾙﾀﾞの下、tempﾌｫﾙﾀﾞに候補画像が保存されます。";
// Serves only the group title and the refusal message. CKesodraw::IsValidFileName makes the
// decision, so a change to the rule has to be made in both places.
constexpr char kForbiddenCharacters[] = R"(\/:,;*?"<>|)";

QCheckBox* CheckBox(bool checked, const QString& text, const QString& tip)
{
    auto* box = new QCheckBox(text);
    box->setChecked(checked);
    box->setToolTip(tip);
    return box;
}

/// A remark under a check box, indented beneath its text.
QLabel* Remark(const QString& text)
{
    QLabel* label = Label(text);
    // Two line heights, so the indent grows with the font.
    label->setIndent(2 * label->fontMetrics().height());
    return label;
}

} // namespace

CDlgSysLevel::CDlgSysLevel(const SheetValues& values)
    : CSheetPage("基本設定"),
      m_deleteAtExit(CheckBox(values.deleteAtExit, "終了時に修復候補画像を全て削除", kWorkFolderTip)),
      m_verbose(CheckBox(values.verbose, "情報をﾘｱﾙﾀｲﾑにする（ほんの少しだけ遅くなります）",
                         "遅くなるﾚﾍﾞﾙはわずかです。")),
      m_useSimd(CheckBox(values.useSimd, "MMX命令による演算を利用（MMX対応のCPUならば高速になります）",
                         "MMX演算を利用しないと、どれだけ遅くなるか試してみて下さい。")),
      m_jpgOnly(CheckBox(values.jpgOnly, "拡張子がJPGのﾌｧｲﾙだけ表示を行う。",
                         "初心者の方が、JPEGﾌｧｲﾙを判断できないときにどうぞ。")),
      m_cpu(RadioButtons({{"ﾊﾟｿｺﾝの能力を全て使う", "ﾊﾟｿｺﾝの能力をﾌﾙに使います"},
                          {"中間", "通常はこの項目でどうぞ"},
                          {"他のｿﾌﾄに迷惑をかけない", "ﾊﾞｯｸｸﾞﾗｳﾝﾄﾞで修復したいときに。"}},
                         values.cpu)),
      m_prefix(new QLineEdit(values.prefix)),
      m_codec(RadioButtons({{"標準(Intel Jpeg)"}, {"Susieﾌﾟﾗｸﾞｲﾝ(64bit版では動作しません)"}}, values.codec))
{
    m_prefix->setObjectName("prefix");
    m_prefix->setToolTip(kWorkFolderTip);

    QLayout* details =
        Column({m_deleteAtExit, Remark("※ｲﾝｽﾄｰﾙしたﾌｫﾙﾀﾞ下のTempﾌｫﾙﾀﾞを空にします。"), m_verbose, m_useSimd,
                Remark("※Intel互換CPUで、画像が開けない場合はﾁｪｯｸｵﾌにしてみて下さい。"), m_jpgOnly});
    QLayout* fileName = Row({m_prefix, Label("+ 対象ﾊﾞｲﾄ位置 + _ + 変更ﾊﾞｲﾄ値 + .jpg")});
    setLayout(Column({Group("細かい設定", details), Group("「JPEG ARDELIN」のﾊﾟｿｺﾝ占有率", RowOf(*m_cpu)),
                      Group(QString("修復ﾌｧｲﾙ名（　%1　は使えません）").arg(kForbiddenCharacters), fileName),
                      Group("JPEGﾃﾞｺｰﾀﾞ(変更時　要再起動)", RowOf(*m_codec)), Stretch{}}));
}

void CDlgSysLevel::Store(SheetValues& values) const
{
    values.deleteAtExit = m_deleteAtExit->isChecked();
    values.verbose = m_verbose->isChecked();
    values.useSimd = m_useSimd->isChecked();
    values.jpgOnly = m_jpgOnly->isChecked();
    values.cpu = m_cpu->checkedId();
    values.prefix = m_prefix->text();
    values.codec = m_codec->checkedId();
}

// Returns true when the prefix can be used. A prefix that is too long or holds a forbidden
// character is refused at its field, while an empty one is left to the user to decide.
bool CDlgSysLevel::OnKillActive()
{
    const QString prefix = m_prefix->text();
    // An empty prefix means that the result overwrites the same file, so the answer to the
    // question becomes the result of the check. The tests below then deal only with text that is
    // not empty.
    if (prefix.isEmpty())
        return AskYesNo(
            "この項目を空白にすると、処理後、同じﾌｧｲﾙに上書きします。本当に上書き設定にしてよろしいですか？");
    // A prefix of exactly kMaxPrefixLength passes. QString counts UTF-16 units, so a character
    // outside the basic plane counts as two.
    if (prefix.size() > settings::kMaxPrefixLength) {
        RefuseField(*m_prefix, QString("%1 文字以内で入力してください。").arg(settings::kMaxPrefixLength));
        return false;
    }
    if (!CKesodraw::IsValidFileName(prefix)) {
        RefuseField(*m_prefix, QString("%1　は禁止です").arg(kForbiddenCharacters));
        return false;
    }
    return true;
}
