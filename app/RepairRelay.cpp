#include "app/RepairRelay.h"

void CRepairRelay::OnShowBest(const Path& candidate)
{
    m_relay.Send([&] { m_target.OnShowBest(candidate); });
}

void CRepairRelay::OnRepairProgress(RepairStatus status, const QString& text)
{
    m_relay.Send([&] { m_target.OnRepairProgress(status, text); });
}

void CRepairRelay::OnDualProgress(DualStatus status, const QString& text)
{
    m_relay.Send([&] { m_target.OnDualProgress(status, text); });
}

void CRepairRelay::OnRepairPercent(int percent)
{
    PostLatest(0, percent, [this](int latest) { m_target.OnRepairPercent(latest); });
}

void CRepairRelay::OnDualPercent(int percent, int role)
{
    PostLatest(role, percent, [this, role](int latest) { m_target.OnDualPercent(latest, role); });
}

void CRepairRelay::PostLatest(int role, int percent, std::function<void(int)> deliver)
{
    // A worker can count faster than a bar is painted, so at most one report of each is on its way.
    std::atomic<int>& latest = m_latestPercent.at(role);
    if (latest.exchange(percent) == kDelivered)
        m_relay.Post([&latest, deliver = std::move(deliver)] { deliver(latest.exchange(kDelivered)); });
}
