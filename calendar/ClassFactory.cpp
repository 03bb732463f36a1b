#include "calendar/ClassFactory.h"

#include "platform/Profile.h"

#include <QWidget>

#include <algorithm>

namespace {

QString ProgIdSection(const QString& progId)
{
    return "ProgID/" + progId;
}

} // namespace

CClassFactory::CClassFactory(const QUuid& classId, QString progId, ProfileValues description,
                             Constructor construct)
    : m_classId(classId),
      m_progId(std::move(progId)),
      m_description(std::move(description)),
      m_construct(construct)
{
}

QWidget* CClassFactory::CreateInstance(QWidget* parent)
{
    std::erase(m_instances, nullptr);
    QWidget* instance = m_construct(parent);
    m_instances.emplace_back(instance);
    return instance;
}

bool CClassFactory::HasInstances() const
{
    return !std::ranges::all_of(m_instances, &QPointer<QObject>::isNull);
}

void CClassFactory::Register(const Path& moduleFile) const
{
    const QString section = vistrel::ClassSection(m_classId);
    for (const auto& [name, value] : m_description)
        platform::WriteProfileString(section, name, value);
    platform::WriteProfileString(section, "ProgID", m_progId);
    platform::WriteProfileString(ProgIdSection(m_progId), "CLSID", m_classId.toString());
    vistrel::WriteRegisteredModule(m_classId, moduleFile);
}

void CClassFactory::Unregister() const
{
    platform::RemoveProfileSection(vistrel::ClassSection(m_classId));
    platform::RemoveProfileSection(ProgIdSection(m_progId));
}
