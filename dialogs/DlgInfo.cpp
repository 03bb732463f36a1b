#include "dialogs/DlgInfo.h"

#include "dialogs/Controls.h"

#include <QPlainTextEdit>
#include <QScrollBar>

#include <chrono>
#include <utility>

namespace {
constexpr QSize kInitialSize(380, 310);
constexpr std::chrono::milliseconds kRefreshDelay(50);
} // namespace

CDlgInfo::CDlgInfo(QWidget* parent) : CToolWindow("情報表示ｳｨﾝﾄﾞｩ", parent), m_log(new QPlainTextEdit)
{
    setWindowFlag(Qt::WindowMinMaxButtonsHint);

    m_log->setReadOnly(true);
    m_log->setUndoRedoEnabled(false);
    m_log->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLayout(Column({m_log}));
    layout()->setContentsMargins({});

    m_refreshTimer.setSingleShot(true);
    connect(&m_refreshTimer, &QTimer::timeout, this, &CDlgInfo::RefreshText);

    resize(kInitialSize);
    RestoreRect(settings::kInfoWindowRect);
}

CDlgInfo::~CDlgInfo()
{
    StoreRect(settings::kInfoWindowRect);
}

void CDlgInfo::StartLog(const QString& text)
{
    m_log->clear();
    m_pendingText = text;
    RefreshText();
}

void CDlgInfo::AppendLog(const QString& text)
{
    m_pendingText += text;
    if (!m_refreshTimer.isActive())
        m_refreshTimer.start(kRefreshDelay);
}

void CDlgInfo::RefreshText()
{
    m_refreshTimer.stop();

    // A cursor of its own leaves alone what the user has selected.
    QTextCursor end(m_log->document());
    end.movePosition(QTextCursor::End);
    end.insertText(std::exchange(m_pendingText, {}));
    m_log->verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
}
