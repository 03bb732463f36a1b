#pragma once

#include "platform/CalendarModule.h"

#include <QPointer>

/// Makes the widgets of one of the module's classes, and enters that class in the user's profile.
class CClassFactory : public vistrel::IClassFactory {
public:
    using Constructor = QWidget* (*)(QWidget* parent);
    using ProfileValues = std::vector<std::pair<QString, QString>>;

    /// `description` is registered with the class.
    CClassFactory(const QUuid& classId, QString progId, ProfileValues description, Constructor construct);

    QWidget* CreateInstance(QWidget* parent) override;

    QUuid ClassId() const { return m_classId; }
    bool HasInstances() const;
    void Register(const Path& moduleFile) const;
    void Unregister() const;

private:
    QUuid m_classId;
    QString m_progId;
    ProfileValues m_description;
    Constructor m_construct;
    std::vector<QPointer<QObject>> m_instances;
};
