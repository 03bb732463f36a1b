/*
 * Shows a bar and a status line for each of two workers beside the preview and a line of detailed
 * progress. A worker is known by its role, 0 or 1, which is the index into both arrays.
 */
#include "dialogs/DlgWaitArx.h"

#include "dialogs/Controls.h"
#include "dialogs/FittedPreview.h"
#include "dialogs/Texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

CDlgWaitArx::CDlgWaitArx(std::function<void()> stop, QWidget* parent)
    : CRunWindow("Arx専用 - 待機ﾀﾞｲｱﾛｸﾞ", "終了", {299, 202}, std::move(stop), parent),
      m_bars{PercentBar(), PercentBar()},
      m_lines{StatusLine(), StatusLine()},
      m_detail(StatusLine(true))
{
    QVBoxLayout* workers = Column({});
    // Labels count from one: role 0 appears as "CPU : 1".
    for (std::size_t role = 0; role < m_bars.size(); ++role) {
        m_lines[role]->setAlignment(Qt::AlignCenter);
        workers->addLayout(Row({Label(QString("CPU : %1").arg(role + 1)), m_lines[role]}));
        workers->addWidget(m_bars[role]);
    }
    QHBoxLayout* progress =
        Row({workers, Column({Label("中間進捗"), StatusLine(true), Label("詳細進捗"), m_detail})});
    progress->setStretchFactor(workers, 1);

    setLayout(Column({Row({Column({Label("修復ｲﾒｰｼﾞ"), Stretch{}}), m_preview, Stretch{},
                           Column({MakerBadge(), Stretch{}})}),
                      progress, Row({ProductBadge(texts::kArxProductLine), Stretch{}, m_stopButton})}));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void CDlgWaitArx::SetPercent(int percent, int role)
{
    // at() throws std::out_of_range for a role other than 0 or 1, rather than writing through a
    // stray pointer.
    ShowPercent(*m_bars.at(role), *m_lines.at(role), percent);
}

void CDlgWaitArx::SetDetailedProgress(const QString& text)
{
    m_detail->setText(text);
}

void CDlgWaitArx::OnCancel()
{
    // The base class handles the request first; hiding only takes the window out of view and does
    // not destroy it.
    CRunWindow::OnCancel();
    hide();
}
