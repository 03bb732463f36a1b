#include "dialogs/DlgHello.h"

#include "dialogs/Controls.h"
#include "dialogs/Texts.h"
#include "toolkit/Kesodraw.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr QSize kStepsPictureSize(278, 50);
constexpr int kTipMargin = 10;
constexpr double kTipFontScale = 1.25;

/// The strip at the window's left edge, with the maker's name written downwards.
QLayout* SideDecoration()
{
    QLabel* name = Label(QString(texts::kMaker).split("", Qt::SkipEmptyParts).join('\n'));
    name->setAlignment(Qt::AlignCenter);
    return Column({IconLabel("tip"), Stretch{}, IconLabel("maker"), name});
}

} // namespace

CDlgHello::CDlgHello(const Path& tipsPath, QWidget* parent)
    : CToolWindow("ﾜﾝﾎﾟｲﾝﾄ", parent),
      m_tips(CKesodraw::LoadLineList(tipsPath)),
      m_tipIndex(settings::kTipIndex.Read()),
      m_tipText(new QPlainTextEdit)
{
    QFont tipFont = font();
    tipFont.setPointSizeF(fontInfo().pointSizeF() * kTipFontScale);
    m_tipText->setFont(tipFont);
    m_tipText->setReadOnly(true);
    m_tipText->document()->setDocumentMargin(kTipMargin);

    auto* doNotShow = new QCheckBox("次回からこのﾒｯｾｰｼﾞを表示しない");
    doNotShow->setChecked(settings::kHideTips.Read());
    connect(doNotShow, &QCheckBox::toggled, this, [](bool checked) { settings::kHideTips.Write(checked); });

    QPushButton* next = Button("次を表示", this, [this] { OnNextTip(); });
    QPushButton* close = Button(texts::kClose, this, [this] { OnOK(); });
    close->setDefault(true);

    setLayout(Column({Row({SideDecoration(), Column({IconLabel("tip-steps", kStepsPictureSize), m_tipText})}),
                      Row({doNotShow, Stretch{}, next, close})}));
    close->setFocus();
    ShowTip();
}

void CDlgHello::OnNextTip()
{
    ++m_tipIndex;
    if (m_tipIndex < 0 || m_tipIndex >= m_tips.size())
        m_tipIndex = 0;
    settings::kTipIndex.Write(m_tipIndex);
    ShowTip();
}

void CDlgHello::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
}

void CDlgHello::ShowTip()
{
    m_tipText->setPlainText(m_tips.value(m_tipIndex));
}
