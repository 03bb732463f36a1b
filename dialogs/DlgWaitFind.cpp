/*
 * Shows the path being examined and the percentage done, as text and as a bar. The stop button
 * only calls the callback given by the owner, who has to end the search and destroy the window. A
 * second constructor reuses the layout for work that cannot be stopped.
 */
#include "dialogs/DlgWaitFind.h"

#include "dialogs/Controls.h"
#include "dialogs/Texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace {
constexpr int kPathCharacters = 44;
}

CDlgWaitFind::CDlgWaitFind(std::function<void()> onSearchCancel)
    : CToolWindow("ﾃﾞｨｽｸ内の画像検査中", nullptr),
      m_onSearchCancel(std::move(onSearchCancel)),
      m_pathText(StatusLine()),
      m_percentText(StatusLine()),
      m_bar(PercentBar()),
      m_stopButton(Button("中止", this, [this] { OnCancel(); }))
{
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    m_pathText->setObjectName("path");
    m_percentText->setObjectName("percent");
    FitToDigits(*m_pathText, kPathCharacters);
    setLayout(Column(
        {Row({Column({IconLabel("program"), Stretch{}}), Column({m_pathText, m_percentText}), MakerBadge()}),
         m_bar, Row({Label(texts::kProductLine), Stretch{}, m_stopButton})}));
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    SetPathText(texts::kInitialising);
    SetPercent(0);
    // The owner enables the button once there is something to stop.
    EnableStopButton(false);
}

// Passes a callback that does nothing, since calling an empty std::function would throw.
CDlgWaitFind::CDlgWaitFind() : CDlgWaitFind([] {})
{
    setWindowTitle("JPEG情報を解析中...");
    // Centres the window by its preferred size. On an area of 1920 x 1040 at the origin, a window
    // of 400 x 200 goes to (959, 519) - (199, 99) = (760, 420).
    move(screen()->availableGeometry().center() - QRect({}, sizeHint()).center());
}

void CDlgWaitFind::EnableStopButton(bool enable)
{
    m_stopButton->setEnabled(enable);
}

void CDlgWaitFind::SetPercent(int percent)
{
    m_bar->setValue(percent);
    m_percentText->setText(QString::number(percent) + texts::kPercentDone);
}

void CDlgWaitFind::SetPathText(const QString& text)
{
    m_pathText->setText(text);
}
