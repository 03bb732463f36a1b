#pragma once

#include "platform/CalendarModule.h"
#include "platform/SharedLibrary.h"

#include <QDateTime>
#include <QWidget>

#include <memory>

/// The host's side of the calendar: it holds the module's control and calls it by dispatch identifier.
/// Without a module it stays blank, and its date is invalid.
class CVistrel : public QWidget {
public:
    /// Registers the module beside the program when none is registered or the registered one is gone. False,
    /// after a message, when there is no module.
    static bool EnsureAvailable();
    static QUuid GetClsid() { return vistrel::kControlClassId; }

    CVistrel();

    QDateTime GetCaltime() const;
    void SetCaltime(const QDateTime& caltime);
    void NextMonth();
    void NowMonth();
    void PrevMonth();
    bool AddList(const QDateTime& time, const QString& text);
    void DelAllList();
    void AboutBox();

private:
    QVariant Invoke(vistrel::DispatchId member, vistrel::CallKind kind = vistrel::CallKind::Method,
                    const QVariantList& arguments = {}) const;

    platform::CSharedLibrary m_module;
    std::unique_ptr<QWidget> m_control; ///< Not left to its parent: it has to go before the module does.
};
