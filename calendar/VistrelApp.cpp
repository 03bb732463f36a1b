#include "calendar/VistrelApp.h"

#include "calendar/VistrelCtrl.h"
#include "calendar/VistrelPropPage.h"
#include "platform/Profile.h"
#include "platform/SharedLibrary.h"

#include <algorithm>

using vistrel::Result;

namespace {

template <typename Widget>
QWidget* Construct(QWidget* parent)
{
    return new Widget(parent);
}

CClassFactory ControlFactory()
{
    return {vistrel::kControlClassId,
            "VISTREL.VistrelCtrl.1",
            {{"Name", CVistrelCtrl::kTypeName},
             {"ToolboxBitmap", CVistrelCtrl::kIcon},
             {"ThreadingModel", "Apartment"},
             {"MiscStatus", QString::number(CVistrelCtrl::kMiscStatus)},
             {"TypeLib", vistrel::kTypeLibraryId.toString()},
             {"Version", CVistrelCtrl::kVersion}},
            Construct<CVistrelCtrl>};
}

CClassFactory PropertyPageFactory()
{
    return {vistrel::kPropertyPageClassId,
            "VISTREL.VistrelPropPage.1",
            {{"Name", "Vistrel Property Page"}},
            Construct<CVistrelPropPage>};
}

QString TypeLibrarySection()
{
    return "TypeLib/" + vistrel::kTypeLibraryId.toString(QUuid::WithoutBraces) + '/' + CVistrelCtrl::kVersion;
}

void RegisterTypeLibrary()
{
    const CClassFactory::ProfileValues values = {
        {"Name", "VISTRELLib"},
        {"Description", "Vistrel ActiveX Control module"},
        {"Vistrel", vistrel::kControlClassId.toString()},
        {"_DVistrel", vistrel::kDispatchInterfaceId.toString()},
        {"_DVistrelEvents", vistrel::kEventInterfaceId.toString()},
    };
    for (const auto& [name, value] : values)
        platform::WriteProfileString(TypeLibrarySection(), name, value);
}

} // namespace

CVistrelApp::CVistrelApp() : m_factories{ControlFactory(), PropertyPageFactory()} {}

Result CVistrelApp::Register() const
{
    RegisterTypeLibrary();
    if (!platform::FlushProfile())
        return Result::TypeLibraryRegistrationFailed;

    // Every constant of the module lies in the module's file.
    const Path moduleFile = platform::CSharedLibrary::FileAt(CVistrelCtrl::kTypeName);
    if (moduleFile.empty())
        return Result::ClassRegistrationFailed;
    for (const CClassFactory& factory : m_factories)
        factory.Register(moduleFile);
    return platform::FlushProfile() ? Result::Ok : Result::ClassRegistrationFailed;
}

Result CVistrelApp::Unregister() const
{
    platform::RemoveProfileSection(TypeLibrarySection());
    if (!platform::FlushProfile())
        return Result::TypeLibraryRegistrationFailed;

    for (const CClassFactory& factory : m_factories)
        factory.Unregister();
    return platform::FlushProfile() ? Result::Ok : Result::ClassRegistrationFailed;
}

vistrel::IClassFactory* CVistrelApp::FactoryOf(const QUuid& classId)
{
    const auto found = std::ranges::find(m_factories, classId, &CClassFactory::ClassId);
    return found == m_factories.end() ? nullptr : &*found;
}

bool CVistrelApp::IsInUse() const
{
    return std::ranges::any_of(m_factories, &CClassFactory::HasInstances);
}
