#pragma once

#include "platform/Types.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;

/// The files opened last, kept in the profile and listed in a menu.
class CRecentFiles : private QObject {
public:
    /// The entries stand in `menu` in the place of `placeholder`, which shows only while there are none.
    CRecentFiles(QMenu& menu, QAction& placeholder, std::function<void(const Path&)> open);

    void Add(const Path& path);

private:
    void Open(const QString& path);
    void Store();
    void UpdateMenu();

    QAction& m_placeholder;
    std::function<void(const Path&)> m_open;
    QStringList m_paths; ///< As they are stored, the newest first.
    std::vector<QAction*> m_entries;
};
