#pragma once

#include "engine/CandidateDecoder.h"
#include "engine/RepairListener.h"

#include <QPoint>

#include <array>
#include <atomic>
#include <climits>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_set>

/// What a run takes from the user's settings.
struct RunSettings {
    int jumpStep = 32;    ///< Between the byte values that a probe tries.
    int attackBegin = 16; ///< A change that shows at most this far before the damage point is a hit.
    int attackEnd = -16;  ///< A change that shows beyond this offset counts towards the end of the run.
    int jumpFactor = 2;   ///< Bytes of a backward jump for each pixel of offset.
    int blockHeight = 8;  ///< The rows that the damage spans: 8 or 16.
    bool verbose = true;
    QString fileNamePrefix;

    static RunSettings FromProfile();
};

/// What a run takes from its dialog.
struct RunParameters {
    int startByte = 0;  ///< Of the data-error repair.
    int rangeStart = 0; ///< Of the range attacks; also the start position of the two-thread attacks.
    int rangeEnd = 0;   ///< Inclusive.
    int scoreStep = 10; ///< The range attack scores every so many columns.
    bool saveEvery = false;
    int byteCount = 0; ///< The bytes that a two-thread attack replaces together.
    int valueStep = 0;
    int searchSpace = 0; ///< The multi-byte estimation looks so many block sizes far.
    bool useReference = false;
};

/// One repair search context: the bytes under repair, the points that the user marked, the measures that
/// judge a candidate and the steps that all runs share. The runs themselves are in RepairRuns.h.
///
/// From the start of a run until its end report, the worker owns everything here but the stop flag.
class CRepairEngine {
public:
    static constexpr int kNoScore = INT_MAX;
    static constexpr int kNoPosition = -1;
    /// The searches keep clear of the bytes before this one, where the headers are.
    static constexpr int kFirstSearchPosition = 1000;

    /// The two engines of a two-thread attack get the same three objects; the mutex guards the other two.
    CRepairEngine(Bytes& bestData, int& sharedBestScore, std::mutex& mutex);

    // Data (RepairEngine.cpp)

    /// The bytes of the opened file. No run changes them, so two engines can share one copy.
    void SetData(std::shared_ptr<const Bytes> untouched);
    ByteSpan Untouched() const { return m_untouched ? ByteSpan(*m_untouched) : ByteSpan(); }
    int DataLength() const { return static_cast<int>(Untouched().size()); }

    /// Between runs the working copy is free to hold a candidate that is to be shown.
    void SetWorkingCopy(Bytes bytes) { m_working = std::move(bytes); }
    ByteSpan WorkingCopy() const { return m_working; }

    void ResetPoints();
    /// Empties the list; the files stay.
    void ClearCandidates();
    void FreeDecodeBuffers();
    void FreeDataBuffers();
    void FreeReferenceData();

    void ClearTriedPositions();
    void MarkTriedPosition(int position);
    bool IsTriedPosition(int position) const;
    int FirstUntriedPosition() const;
    /// The untried position nearest to `position + step`, or kNoPosition.
    int NextUntriedPosition(int position, int step) const;

    // The steps of a run (RepairEngineProtocol.cpp)

    /// Runs the search of a single-engine run, which returns false when it was stopped, and sends the end
    /// report.
    bool RunAlone(RepairStatus endStatus, const std::function<bool()>& search);
    /// The same for one worker of a two-thread attack.
    bool RunAsWorker(const std::function<bool()>& search);
    bool IsStopped() const { return m_stop.load(std::memory_order_relaxed); }
    /// Prepares a run that measures, sends its banner and empties the candidate list. When the opened bytes
    /// cannot be measured, reports why instead, leaves the list as it was and returns false.
    bool BeginRun(RepairStatus bannerStatus, const QString& banner);

    /// Makes the working copy, for a run that only asks whether a candidate decodes.
    void PrepareWorkingCopy();
    /// Changes the working copy, after the previous change has been put back. The bytes must lie in the data.
    void Change(int position, ByteSpan bytes);
    void Change(int position, int value);
    bool CandidateDecodes();
    /// Makes the working copy the subject of the measures; false when it does not decode at the picture's
    /// size.
    bool LoadCandidate();

    /// Writes the working copy as "<prefix><name>.jpg" and lists it. A failure is reported.
    bool KeepCandidate(const QString& name);
    /// Keeps the working copy, has it shown and reports it.
    void KeepBest(const QString& name);
    /// The same in a two-thread attack, when the score beats that of both workers.
    void OfferSharedBest(const QString& name);
    /// The name of a candidate that differs in one byte.
    static QString CandidateName(int position, int value);

    void Report(RepairStatus status, const QString& text = {}) const;
    void Report(RepairStatus status, int position) const;
    void ReportPercent(int percent);
    /// False when the percent has not changed, and was not sent.
    bool ReportDualPercent(int percent);

    // Measures (RepairEngineMeasures.cpp). Of two scores, the smaller is the better.

    /// Makes the working copy, decodes the reference and sets the measures' geometry. False when the
    /// untouched bytes do not decode or the damage point cannot be measured.
    bool PrepareRun();
    /// The measures read two rows above a point and two from it down.
    static bool IsMeasurable(QPoint point, QSize pictureSize);
    QSize PictureSize() const { return m_pictureSize; }

    struct PointWindow {
        int left = 0;
        int right = 0;
    };
    /// The columns to either side of a point that its edge measure covers.
    static PointWindow SetPointWindows(QPoint point, int pictureWidth);
    static int EdgeMeasure(PixelView picture, PointWindow window, QPoint point);
    /// How hard the pixels jump along the edge of the damage; far from its start, in every `step`th column.
    int BoundaryDamageScore(PixelView picture, int step) const;
    /// The same of the loaded candidate.
    int BoundaryDamageScore(int step);
    /// The loaded candidate's edge measures at the damage point and at the boundary points that are set.
    int RegionScore();

    /// How many pixels before the damage point the loaded candidate first differs; nothing when it does not.
    std::optional<int> FirstDiffOffset();
    static QPoint PixelOfByte(std::size_t index, QSize pictureSize);
    static int RasterOffset(QPoint damagePoint, QPoint pixel, QSize pictureSize);

    // Steering (RepairEngineSteering.cpp)

    /// The trimmed mean offset of the values 0, `step`, 2 x `step` ... at a position.
    std::optional<int> MeasurePosition(int position, int step);
    /// The probe around `position` whose changes show nearest before the damage point.
    int ProbeJumpPosition(int position);
    static std::array<std::int64_t, 16> MakeProbePositions(int position);
    static std::optional<int> TrimmedMeanOffset(std::vector<int> values);
    static int IndexOfSmallestAbs(std::span<const int> values);

    struct Curve {
        double a = 0;
        double b = 0;
    };
    static std::array<int, 32> SampleDamagePositions(int dataLength);
    /// Where a curve through the samples crosses zero; when that is not in the data, the sample nearest to
    /// zero.
    static int EstimateDamagePosition(std::span<const int> positions, std::span<const int> means,
                                      int dataLength);
    /// The least-squares curve y = a x^2 + b x.
    static Curve FitQuadratic(std::span<const double> x, std::span<const double> y);
    static std::array<double, 2> SolveQuadratic(double a, double b, double c);

    // Set before a run
    IRepairListener* m_listener = nullptr;
    std::atomic<bool> m_stop = false;
    RunSettings m_settings;
    RunParameters m_parameters;
    int m_role = 0; ///< In a two-thread attack: 0 for the first worker, 1 for the second.
    QPoint m_damagePoint;
    std::array<QPoint, 4> m_boundaryPoints; ///< (0, 0) is not set.
    std::shared_ptr<const Bytes> m_referenceFile;
    Path m_candidateFolder;
    Outcome m_candidateFolderMade; ///< A failure when it could not be made, which every keep then reports.
    Path m_openedPath;
    Codec m_codec = Codec::BuiltIn;
    CCandidateDecoder::Effort m_effort = CCandidateDecoder::Effort::Least;
    CImageFunc m_imageFunc;
    int m_exifSegmentLength = 0; ///< For the attack dialogs; the engine does not use it.

    // Left by a run
    std::vector<Path> m_candidates; ///< Oldest first.
    int m_bestCandidate = -1;       ///< Its index in m_candidates.
    int m_score = 0;                ///< Of the candidate scored last.
    int m_resultPosition = 0;
    bool m_unprepared = false; ///< The run could not begin, and left the candidates of the run before.

private:
    bool Search(const std::function<bool()>& search);
    bool KeepAndShow(const QString& name);

    Bytes& m_bestData;
    int& m_sharedBestScore;
    std::mutex& m_mutex;

    std::shared_ptr<const Bytes> m_untouched;
    Bytes m_working;
    ByteRange m_changed;
    std::optional<CCandidateDecoder> m_decoder;
    std::unordered_set<int> m_triedPositions;
    int m_percent = -1;

    QSize m_pictureSize;
    int m_topEdgeWidth = 0;
    int m_leftEdgeHeight = 0;
    int m_lowerEdgeWidth = 0;
};
