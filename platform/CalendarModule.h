#pragma once

// All that the calendar module and its host know of each other. The host finds the module's file under the
// control's class identifier in the user's profile, asks the module for that class's factory, and drives the
// control that the factory makes by dispatch identifier. GUI thread only.

#include "platform/Types.h"

#include <QObject>
#include <QUuid>
#include <QVariant>

class QWidget;

namespace vistrel {

inline constexpr char kModuleFileName[] = "Vistrel.so";

inline constexpr QUuid kTypeLibraryId{0x911DB2AC, 0xF3F9, 0x49EC, 0x9D, 0x51, 0x78,
                                      0xA2,       0xD9,   0x03,   0x8E, 0x63};
inline constexpr QUuid kDispatchInterfaceId{0x220F67FC, 0xB4D0, 0x4C30, 0xBD, 0xB9, 0x4D,
                                            0x6E,       0x33,   0x58,   0x87, 0xBA};
inline constexpr QUuid kEventInterfaceId{0x61502075, 0x596E, 0x49C3, 0x89, 0xCC, 0x28,
                                         0x7C,       0xE4,   0x34,   0xC0, 0x00};
inline constexpr QUuid kControlClassId{0x6ACE89E7, 0x47B0, 0x46C7, 0x81, 0xCF, 0x32,
                                       0x3A,       0x73,   0xC2,   0xB1, 0xDF};
inline constexpr QUuid kPropertyPageClassId{0x471DB997, 0xD494, 0x4E19, 0xA4, 0x75, 0xED,
                                            0x0B,       0xFB,   0x2A,   0x28, 0x20};

enum class Result : std::uint32_t {
    Ok = 0,
    StillInUse = 1,
    MemberNotFound = 0x80020003,
    TypeMismatch = 0x80020005,
    BadArgumentCount = 0x8002000E,
    ClassNotAvailable = 0x80040111,
    TypeLibraryRegistrationFailed = 0x80040200,
    ClassRegistrationFailed = 0x80040201,
};

/// The members of the control. A date is a local QDateTime, a text a QString.
enum class DispatchId {
    Caltime = 1, ///< The one property: the chosen date.
    NextMonth = 2,
    NowMonth = 3,
    PrevMonth = 4,
    AddList = 5, ///< Takes a date and a text; gives true.
    DelAllList = 6,
    AboutBox = -552,
};

enum class CallKind { Method, PropertyGet, PropertyPut };

struct Reply {
    Result result = Result::Ok;
    QVariant value = {};
};

struct ControlInfo {
    QUuid classId;
    QUuid propertyPageClassId;
    QUuid typeLibraryId;
    QString typeName;
    int miscStatus = 0;
};

/// What qobject_cast finds in the control's widget. The widget also has the signal Down(), which follows
/// every key press.
class IControl {
public:
    virtual ~IControl() = default;

    virtual Reply Invoke(DispatchId member, CallKind kind, const QVariantList& arguments) = 0;
    virtual ControlInfo Info() const = 0;
};

/// Belongs to the module.
class IClassFactory {
public:
    virtual ~IClassFactory() = default;

    /// The widget belongs to `parent`, or without one to the caller.
    virtual QWidget* CreateInstance(QWidget* parent) = 0;
};

/// The section of the user's profile in which a class is registered.
QString ClassSection(const QUuid& classId);
/// The file of the module that serves a class; empty when the class is not registered.
Path RegisteredModule(const QUuid& classId);
void WriteRegisteredModule(const QUuid& classId, const Path& file);

} // namespace vistrel

Q_DECLARE_INTERFACE(vistrel::IControl, "kumomado.Vistrel.IControl/1.0")

// The module's exports. A host resolves them by name and takes only their types from here.
extern "C" {
Q_DECL_EXPORT vistrel::Result DllRegisterServer();
Q_DECL_EXPORT vistrel::Result DllUnregisterServer();
/// Sets `factory`, to null for a class that is not the module's.
Q_DECL_EXPORT vistrel::Result DllGetClassObject(const QUuid& classId, vistrel::IClassFactory*& factory);
/// StillInUse while a widget of the module lives.
Q_DECL_EXPORT vistrel::Result DllCanUnloadNow();
}
