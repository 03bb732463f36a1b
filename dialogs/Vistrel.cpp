#include "dialogs/Vistrel.h"

#include "dialogs/Controls.h"
#include "dialogs/Prompts.h"
#include "platform/Folders.h"

using platform::CSharedLibrary;
using vistrel::CallKind;
using vistrel::DispatchId;

namespace {

Path ModuleBesideProgram()
{
    return platform::ProgramFolder() / vistrel::kModuleFileName;
}

/// Null when the library is not the calendar module.
vistrel::IClassFactory* ControlFactoryOf(const CSharedLibrary& library)
{
    vistrel::IClassFactory* factory = nullptr;
    if (const auto getClassObject = library.Resolve<decltype(DllGetClassObject)>("DllGetClassObject"))
        getClassObject(CVistrel::GetClsid(), factory);
    return factory;
}

CSharedLibrary LoadModule()
{
    if (CSharedLibrary registered(vistrel::RegisteredModule(CVistrel::GetClsid()));
        ControlFactoryOf(registered))
        return registered;

    // The module serves even when the profile cannot take its registration.
    CSharedLibrary beside(ModuleBesideProgram());
    if (const auto registerServer = beside.Resolve<decltype(DllRegisterServer)>("DllRegisterServer"))
        registerServer();
    return beside;
}

} // namespace

bool CVistrel::EnsureAvailable()
{
    if (ControlFactoryOf(LoadModule()))
        return true;
    ReportFileError("ｶﾚﾝﾀﾞｰのﾓｼﾞｭｰﾙを読み込めないため、日付を変更できません。", ModuleBesideProgram(),
                    "ﾌｧｲﾙが見つからないか、壊れています");
    return false;
}

CVistrel::CVistrel() : m_module(LoadModule())
{
    vistrel::IClassFactory* factory = ControlFactoryOf(m_module);
    if (!factory)
        return;
    m_control.reset(factory->CreateInstance(this));
    setLayout(Column({m_control.get()}));
    layout()->setContentsMargins({});
    setFocusProxy(m_control.get());
}

QDateTime CVistrel::GetCaltime() const
{
    return Invoke(DispatchId::Caltime, CallKind::PropertyGet).toDateTime();
}

void CVistrel::SetCaltime(const QDateTime& caltime)
{
    Invoke(DispatchId::Caltime, CallKind::PropertyPut, {caltime});
}

void CVistrel::NextMonth()
{
    Invoke(DispatchId::NextMonth);
}

void CVistrel::NowMonth()
{
    Invoke(DispatchId::NowMonth);
}

void CVistrel::PrevMonth()
{
    Invoke(DispatchId::PrevMonth);
}

bool CVistrel::AddList(const QDateTime& time, const QString& text)
{
    return Invoke(DispatchId::AddList, CallKind::Method, {time, text}).toBool();
}

void CVistrel::DelAllList()
{
    Invoke(DispatchId::DelAllList);
}

void CVistrel::AboutBox()
{
    Invoke(DispatchId::AboutBox);
}

QVariant CVistrel::Invoke(DispatchId member, CallKind kind, const QVariantList& arguments) const
{
    auto* control = qobject_cast<vistrel::IControl*>(m_control.get());
    return control ? control->Invoke(member, kind, arguments).value : QVariant();
}
