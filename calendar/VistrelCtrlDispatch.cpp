#include "calendar/VistrelCtrl.h"

#include <algorithm>

using vistrel::CallKind;
using vistrel::DispatchId;
using vistrel::Result;

namespace {

using Signature = std::vector<int>;

/// The types of a member's arguments; nothing when the control has no such member of that kind.
std::optional<Signature> SignatureOf(DispatchId member, CallKind kind)
{
    if ((member == DispatchId::Caltime) == (kind == CallKind::Method))
        return std::nullopt;
    switch (member) {
    case DispatchId::Caltime:
        return kind == CallKind::PropertyPut ? Signature{QMetaType::QDateTime} : Signature{};
    case DispatchId::AddList:
        return Signature{QMetaType::QDateTime, QMetaType::QString};
    case DispatchId::NextMonth:
    case DispatchId::NowMonth:
    case DispatchId::PrevMonth:
    case DispatchId::DelAllList:
    case DispatchId::AboutBox:
        return Signature{};
    }
    return std::nullopt;
}

Result CheckCall(DispatchId member, CallKind kind, const QVariantList& arguments)
{
    const std::optional<Signature> signature = SignatureOf(member, kind);
    if (!signature)
        return Result::MemberNotFound;
    if (arguments.size() != std::ssize(*signature))
        return Result::BadArgumentCount;
    return std::ranges::equal(arguments, *signature, {}, &QVariant::typeId) ? Result::Ok
                                                                            : Result::TypeMismatch;
}

} // namespace

vistrel::Reply CVistrelCtrl::Invoke(DispatchId member, CallKind kind, const QVariantList& arguments)
{
    if (const Result checked = CheckCall(member, kind, arguments); checked != Result::Ok)
        return {checked};

    switch (member) {
    case DispatchId::Caltime:
        if (kind == CallKind::PropertyGet)
            return {Result::Ok, m_shown};
        OnCaltimeChanged(arguments[0].toDateTime());
        break;
    case DispatchId::NextMonth:
        NextMonth();
        break;
    case DispatchId::NowMonth:
        NowMonth();
        break;
    case DispatchId::PrevMonth:
        PrevMonth();
        break;
    case DispatchId::AddList:
        return {Result::Ok, AddList(arguments[0].toDateTime(), arguments[1].toString())};
    case DispatchId::DelAllList:
        DelAllList();
        break;
    case DispatchId::AboutBox:
        AboutBox();
        break;
    }
    return {};
}

vistrel::ControlInfo CVistrelCtrl::Info() const
{
    return {vistrel::kControlClassId, vistrel::kPropertyPageClassId, vistrel::kTypeLibraryId, kTypeName,
            kMiscStatus};
}
