/*
 * Arranges a preview, a centred status line, two information lines and a progress bar around the
 * stop button of the base window. The setters only put values into these widgets; the run that
 * owns the window has to call them.
 */
#include "dialogs/DlgWait.h"

#include "dialogs/Controls.h"
#include "dialogs/FittedPreview.h"
#include "dialogs/Texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

CDlgWait::CDlgWait(std::function<void()> stop, QWidget* parent)
    : CRunWindow("破損画像の修復中...", "ここで終了", {222, 202}, std::move(stop), parent),
      m_bar(PercentBar()),
      m_status(StatusLine()),
      m_general(StatusLine(true)),
      m_detail(StatusLine(true))
{
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    m_status->setAlignment(Qt::AlignCenter);
    // Measured from a sample report, so that a line of this length fits and the window, which has
    // a fixed size, does not change its width as reports come in.
    const int widestReport = fontMetrics().horizontalAdvance("00000000_000 での偏差は、 -00000000 です");
    m_general->setMinimumWidth(widestReport);
    m_detail->setMinimumWidth(widestReport);
    m_stopButton->setToolTip(texts::kStopWhenSatisfied);
    m_general->setToolTip("大まかな状況です。");
    m_detail->setToolTip("現在の修復場所と検索状況です");
    m_bar->setToolTip("計算を実行中です");

    auto* top = new QGridLayout;
    top->addWidget(m_preview, 0, 1);
    top->addLayout(MakerBadge(), 0, 2, Qt::AlignTop | Qt::AlignRight);
    // Column 0 is empty and stretches as much as the badge's column, which keeps the preview near
    // the middle.
    top->setColumnStretch(0, 1);
    top->setColumnStretch(2, 1);
    setLayout(Column({top, m_status,
                      Row({Column({Label("一般情報"), m_general}), Column({Label("詳細情報"), m_detail})}),
                      m_bar, Row({ProductBadge(texts::kProductLine), Stretch{}, m_stopButton})}));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    SetPercent(0);
    // Stopping is not possible until the owner enables the button.
    EnableStopButton(false);
}

void CDlgWait::SetPercent(int percent)
{
    ShowPercent(*m_bar, *m_status, percent);
}

void CDlgWait::SetStatus(const QString& text)
{
    m_status->setText(text);
}

void CDlgWait::SetGeneralInformation(const QString& text)
{
    m_general->setText(text);
}

void CDlgWait::SetDetailedInformation(const QString& text)
{
    m_detail->setText(text);
}
