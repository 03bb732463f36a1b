// The entry points of the calendar module.

#include "calendar/VistrelApp.h"

using vistrel::Result;

namespace {

CVistrelApp& TheApp()
{
    static CVistrelApp app;
    return app;
}

} // namespace

Result DllRegisterServer()
{
    return TheApp().Register();
}

Result DllUnregisterServer()
{
    return TheApp().Unregister();
}

Result DllGetClassObject(const QUuid& classId, vistrel::IClassFactory*& factory)
{
    factory = TheApp().FactoryOf(classId);
    return factory ? Result::Ok : Result::ClassNotAvailable;
}

Result DllCanUnloadNow()
{
    return TheApp().IsInUse() ? Result::StillInUse : Result::Ok;
}
