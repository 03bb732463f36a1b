#include "dialogs/DlgFindJpeg.h"

#include "dialogs/Controls.h"

#include <QCheckBox>
#include <QLabel>

namespace {
constexpr int kMaxExtensionLength = 256;
}

CDlgFindJpeg::CDlgFindJpeg(IDocumentHost& host, CFileSearch& search, QWidget* parent)
    : CSearchListWindow({"破損JPEG画像の検索", settings::kBrokenJpegWindowRect, CExtensionChooser::Rows::Two,
                         CSearchResultModel::Hits::Hidden, &CFileSearch::BrokenJpegThread},
                        host, search, parent)
{
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    m_extensions->LimitExtension(kMaxExtensionLength);
    QLabel* notes = Label("※JPEG以外でも動作しますが、破損％の数値は正しくないです\n"
                          "ｺｰﾃﾞｯｸが入って無い場合、正常な画像でも×となります。");
    LayOut(
        Column({Row({CommandButtons(), notes, Stretch{}}), Row({VerdictGroup(), m_extensions, Stretch{}})}));
}

QWidget* CDlgFindJpeg::VerdictGroup()
{
    m_verdictBoxes = {
        {Verdict::Sound, AddChoice("正常表示画像", "正常表示の画像を検索します", settings::kListSound)},
        {Verdict::Unopenable,
         AddChoice("開けない画像", "表示できない画像を検索します", settings::kListUnopenable)},
        {Verdict::Damaged, AddChoice("破損画像", "破損画像を検索します", settings::kListDamaged)},
        {Verdict::Disguised,
         AddChoice("偽装JPEG画像", "JPEGﾃﾞｰﾀのうち、FF00が無いものを偽装JPEGﾌｧｲﾙと判断します",
                   settings::kListDisguised)},
    };
    return Group("検索条件",
                 Row({Column({m_verdictBoxes[Verdict::Sound], m_verdictBoxes[Verdict::Unopenable]}),
                      Column({m_verdictBoxes[Verdict::Damaged], m_verdictBoxes[Verdict::Disguised]})}));
}

void CDlgFindJpeg::TakeChoices()
{
    m_listed.clear();
    for (const auto& [verdict, box] : m_verdictBoxes) {
        if (box->isChecked())
            m_listed.insert(verdict);
    }
}
