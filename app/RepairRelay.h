#pragma once

#include "dialogs/GuiRelay.h"
#include "engine/RepairListener.h"

#include <array>
#include <atomic>

/// Takes the reports of the repair workers and hands them to a listener on the GUI thread.
class CRepairRelay : public IRepairListener {
public:
    CRepairRelay(IRepairListener& target, CGuiRelay& relay) : m_target(target), m_relay(relay) {}

    void OnShowBest(const Path& candidate) override;
    void OnRepairProgress(RepairStatus status, const QString& text) override;
    void OnDualProgress(DualStatus status, const QString& text) override;
    void OnRepairPercent(int percent) override;
    void OnDualPercent(int percent, int role) override;

private:
    static constexpr int kDelivered = -1;

    void PostLatest(int role, int percent, std::function<void(int)> deliver);

    IRepairListener& m_target;
    CGuiRelay& m_relay;
    std::array<std::atomic<int>, 2> m_latestPercent = {kDelivered, kDelivered};
};
