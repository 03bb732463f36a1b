/*
 * Keeps the paths opened last in the profile and shows them in a menu. The entries are made once
 * and stay; only their texts and visibility follow m_paths. After construction each change to the
 * list ends in Store, which writes it out and refreshes the menu.
 */
#include "app/RecentFiles.h"

#include "platform/Files.h"
#include "platform/Profile.h"
#include "platform/Text.h"

#include <QMenu>

namespace {

constexpr int kCapacity = 4;
constexpr char kSection[] = "Recent File List";
constexpr int kWidestEntry = 420;

QString ValueName(int index)
{
    return QString("File%1").arg(index + 1);
}

} // namespace

CRecentFiles::CRecentFiles(QMenu& menu, QAction& placeholder, std::function<void(const Path&)> open)
    : m_placeholder(placeholder), m_open(std::move(open))
{
    for (int i = 0; i < kCapacity; ++i) {
        m_paths.append(platform::GetProfileString(kSection, ValueName(i)));
        auto* entry = new QAction(this);
        entry->setStatusTip(placeholder.statusTip());
        // The entry keeps its index, and value(i) hands Open a copy, which stays valid if m_open
        // changes the list.
        connect(entry, &QAction::triggered, this, [this, i] { Open(m_paths.value(i)); });
        menu.insertAction(&placeholder, entry);
        m_entries.push_back(entry);
    }
    m_paths.removeAll(QString());
    UpdateMenu();
}

void CRecentFiles::Add(const Path& path)
{
    const QString text = platform::StoredPathText(path);
    // Adding C to A B C D thus gives C A B D, without a duplicate.
    m_paths.removeAll(text);
    m_paths.prepend(text);
    m_paths = m_paths.mid(0, kCapacity);
    Store();
}

void CRecentFiles::Open(const QString& path)
{
    const Path file = platform::PathFromStoredText(path);
    m_open(file);
    // Checked after the attempt, so a file that exists keeps its entry even if it failed to open.
    if (!platform::GetFileStatus(file)) {
        m_paths.removeAll(path);
        Store();
    }
}

void CRecentFiles::Store()
{
    // Past the end value(i) is empty, which overwrites what a longer list had stored.
    for (int i = 0; i < kCapacity; ++i)
        platform::WriteProfileString(kSection, ValueName(i), m_paths.value(i));
    UpdateMenu();
}

void CRecentFiles::UpdateMenu()
{
    for (int i = 0; i < kCapacity; ++i) {
        const QString name = platform::PathText(platform::PathFromStoredText(m_paths.value(i)));
        QString shown = QFontMetrics(m_entries[i]->font()).elidedText(name, Qt::ElideMiddle, kWidestEntry);
        m_entries[i]->setText(QString("&%1 ").arg(i + 1) + shown.replace("&", "&&"));
        m_entries[i]->setVisible(i < m_paths.size());
    }
    m_placeholder.setVisible(m_paths.isEmpty());
}
