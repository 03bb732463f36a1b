#pragma once

#include "engine/RepairEngine.h"
#include "engine/RepairRuns.h"
#include "support/Pictures.h"
#include "support/Sandbox.h"

#include <map>
#include <thread>

/// Two engines on a damaged picture, and a record of what their runs report.
class CRepairRig : public CSandboxTest, private IRepairListener {
protected:
    CRepairRig() { Load(m_jpeg.damaged, m_jpeg.point); }

    void Load(const Bytes& data, QPoint damagePoint)
    {
        for (CRepairEngine* engine : {&m_engine, &m_second}) {
            engine->SetData(std::make_shared<const Bytes>(data));
            engine->m_damagePoint = damagePoint;
            engine->m_settings = RunSettings::FromProfile();
            engine->m_candidateFolder = PathOf();
            engine->m_listener = this;
        }
        m_second.m_role = 1;
    }

    void Run(RepairRunKind kind, const RunParameters& parameters)
    {
        m_reports.clear();
        m_shown.clear();
        m_percents = {};
        m_endedWorkers = 0;
        m_sharedBestScore = CRepairEngine::kNoScore;
        for (CRepairEngine* engine : {&m_engine, &m_second}) {
            engine->m_parameters = parameters;
            engine->m_stop = m_stopAtStart;
            engine->ClearTriedPositions();
        }
        std::jthread second;
        if (IsTwoThreadRun(kind))
            second = std::jthread(ProcedureOf(kind), std::ref(m_second));
        ProcedureOf(kind)(m_engine);
    }

    int Count(RepairStatus status) { return static_cast<int>(m_reports[status].size()); }
    bool BestIsSound() const { return Decoded(m_bestData) == Decoded(m_jpeg.sound); }

    const DamagedJpeg m_jpeg;
    Bytes m_bestData;
    int m_sharedBestScore = 0;
    std::mutex m_mutex;
    CRepairEngine m_engine{m_bestData, m_sharedBestScore, m_mutex};
    CRepairEngine m_second{m_bestData, m_sharedBestScore, m_mutex};

    std::map<RepairStatus, std::vector<QString>> m_reports;
    std::vector<Path> m_shown;
    std::array<std::vector<int>, 2> m_percents;
    int m_endedWorkers = 0;
    bool m_stopAtStart = false;
    bool m_stopAtBanner = false;

private:
    void OnShowBest(const Path& candidate) override
    {
        EXPECT_EQ(ContentsOf(candidate), m_bestData);
        m_shown.push_back(candidate);
    }
    void OnRepairProgress(RepairStatus status, const QString& text) override
    {
        const std::scoped_lock lock(m_reportMutex);
        m_reports[status].push_back(text);
        if (m_stopAtBanner)
            m_engine.m_stop = m_second.m_stop = true;
    }
    void OnDualProgress(DualStatus status, const QString&) override
    {
        if (status == DualStatus::WorkerEnded)
            ++m_endedWorkers;
    }
    void OnRepairPercent(int percent) override { OnDualPercent(percent, 0); }
    void OnDualPercent(int percent, int role) override { m_percents.at(role).push_back(percent); }

    std::mutex m_reportMutex;
};
