#include "dialogs/DlgDanFind.h"

#include "dialogs/Controls.h"
#include "dialogs/Prompts.h"
#include "toolkit/HexCodec.h"
#include "toolkit/Kesodraw.h"

#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>

namespace {
constexpr int kMaxPatternDigits = 200;
}

CDlgDanFind::CDlgDanFind(IDocumentHost& host, CFileSearch& search, QWidget* parent)
    : CSearchListWindow({"断片化ﾌｧｲﾙの中から画像ﾃﾞｰﾀを発見する", settings::kImageDataWindowRect,
                         CExtensionChooser::Rows::Three, CSearchResultModel::Hits::Shown,
                         &CFileSearch::PossibleImageThread},
                        host, search, parent),
      m_userPattern(new QLineEdit(settings::kUserPattern.Read())),
      m_decodeCheck(new QCheckBox(
          "開けるかどうかも同時に検査（ﾃﾞｺｰﾀﾞによっては落ちる可能性があります。また、ｺｰﾃﾞｯｸの無いﾌｧｲﾙも開けない×となります）"))
{
    m_userPattern->setObjectName("userPattern");
    LayOut(Column(
        {Row({CommandButtons(), Stretch{}}), Row({PatternGroup(), m_extensions, Stretch{}}), m_decodeCheck}));
}

CDlgDanFind::~CDlgDanFind()
{
    settings::kUserPattern.Write(m_userPattern->text());
}

QWidget* CDlgDanFind::PatternGroup()
{
    m_patternBoxes = {
        AddChoice("開始ﾏｰｶ(FFD8)", "JPEGの先頭にある開始ﾏｰｶを数えます", settings::kCountStartMarkers),
        AddChoice("終了ﾏｰｶ(FFD9)", "JPEGの末尾にある終了ﾏｰｶを数えます", settings::kCountEndMarkers),
        AddChoice("JPEGﾃﾞｰﾀ(FF00)", "JPEGの画像ﾃﾞｰﾀに多く含まれるFF00を数えます",
                  settings::kCountStuffedBytes),
        AddChoice("Exifﾍｯﾀﾞ(4578696600004949)", "ﾃﾞｼﾞﾀﾙｶﾒﾗの画像にあるExifﾍｯﾀﾞを数えます",
                  settings::kCountExifHeaders),
        AddChoice("任意16進数(00～FF)", "右の欄に16進数で記入したﾃﾞｰﾀを数えます",
                  settings::kCountUserPattern),
    };
    auto* grid = new QGridLayout;
    const std::initializer_list<QWidget*> cells = {m_patternBoxes[kStartMarker], m_patternBoxes[kEndMarker],
                                                   m_patternBoxes[kStuffedByte], m_patternBoxes[kExifHeader],
                                                   m_patternBoxes[kUserPattern], m_userPattern};
    for (QWidget* cell : cells)
        grid->addWidget(cell, grid->count() / 2, grid->count() % 2);
    return Group("検索条件(JPEGのﾃﾞｰﾀを検索しやすいようにしてあります)", grid);
}

std::optional<Bytes> CDlgDanFind::HexToBytes(const QString& hex)
{
    if (hex.size() > kMaxPatternDigits)
        return std::nullopt;
    return HexTextToBytes(hex);
}

QString CDlgDanFind::UserPatternFault() const
{
    const QString hex = m_userPattern->text();
    const bool counted = m_patternBoxes[kUserPattern]->isChecked();
    if (counted && hex.isEmpty())
        return "任意16進数(00～FF)を記載してください";
    if (hex.size() % 2 != 0)
        return "任意16進数(00～FF)は、2の倍数で書き込むことが必要です";
    if (!CKesodraw::IsHexString(hex))
        return "任意16進数(00～FF)は、E0F00112 のように、16進表記、0～9とA～Fで大文字で記入して下さい";
    if (counted && !HexToBytes(hex))
        return QString("任意16進数(00～FF)は、%1文字以内で記入して下さい").arg(kMaxPatternDigits);
    return {};
}

bool CDlgDanFind::CheckChoices()
{
    const QString fault = UserPatternFault();
    if (!fault.isEmpty())
        RefuseField(*m_userPattern, fault);
    return fault.isEmpty();
}

void CDlgDanFind::TakeChoices()
{
    for (int i = 0; i < kPatternCount; ++i)
        m_search.m_patterns[i].enabled = m_patternBoxes[i]->isChecked();
    if (CSearchPattern& own = m_search.m_patterns[kUserPattern]; own.enabled)
        own.bytes = HexToBytes(m_userPattern->text()).value_or(Bytes());
    m_search.m_decodeCheck = m_decodeCheck->isChecked();
}

bool CDlgDanFind::IsListed(const CFileJpeg& record) const
{
    // Only the chosen patterns have been counted.
    return std::any_of(record.hits.begin(), record.hits.end(), [](int hits) { return hits > 0; });
}
