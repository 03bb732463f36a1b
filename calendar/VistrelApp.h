#pragma once

#include "calendar/ClassFactory.h"

#include <array>

/// The module as a whole: its class factories and its registration in the user's profile.
class CVistrelApp {
public:
    CVistrelApp();

    vistrel::Result Register() const;
    vistrel::Result Unregister() const;

    /// Null for a class that is not the module's.
    vistrel::IClassFactory* FactoryOf(const QUuid& classId);
    bool IsInUse() const;

private:
    std::array<CClassFactory, 2> m_factories;
};
