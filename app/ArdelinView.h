#pragma once

#include "app/CandidatePicture.h"
#include "app/DocumentViews.h"
#include "app/RepairRelay.h"
#include "engine/RepairRuns.h"
#include "platform/WorkerThread.h"
#include "toolkit/ImageFunc.h"

#include <QAbstractScrollArea>

#include <memory>

class CArdelinDoc;
class CCommands;
class CDlgDanFind;
class CDlgDayRenzoku;
class CDlgFindJpeg;
class CDlgHello;
class CDlgInfo;
class CDlgSmall;
class CDlgWait;
class CDlgWaitArx;
class CDlgWaitDan;
class CRunWindow;

/// The left pane: shows the opened picture or a candidate, takes the user's points, runs the repairs and owns
/// the tool windows. Destroying it stops every worker and waits for its end.
class CArdelinView : public QAbstractScrollArea, public IDocumentView, private IRepairListener {
public:
    CArdelinView(CArdelinDoc& document, CCommands& commands);
    ~CArdelinView() override;

    /// Once the frame is on the screen: shows the tool windows that open with the program, or, when the frame
    /// starts minimised, as soon as it is restored.
    void OnInitialUpdate();
    void OnViewCommand(ViewCommandCode code) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowToolWindows();

    // What is shown (ArdelinView.cpp)
    void ShowOpenedFile();
    void ShowBest();
    /// False when the candidate is to be decoded whole.
    bool ShowChangedRows(ByteSpan candidate, ByteRange changed);
    void ShowDecoded(ByteSpan candidate);
    enum class Show { PictureAndStatus, StatusOnly };
    void ShowCandidate(int index, Show what);
    void BuildByteMap(ByteSpan data);
    void UpdateByteMap(ByteSpan data, ByteRange changed);

    // Layout and drawing (ArdelinViewDisplay.cpp)
    void Relayout();
    void RenderDisplay();
    /// Only the rows of the picture that have changed, at the same size.
    void RenderRows(RowRange rows);
    void UpdateScrollSizes(QSize total);
    void Redraw();
    void DrawView(QPainter& painter);
    void DrawPointIcons(QPainter& painter) const;
    void DrawPointIcon(QPainter& painter, QPoint point, const QString& icon) const;
    void DrawPointMarker(QPainter& painter, QPoint point, const QString& icon) const;
    QPoint ToDisplay(QPoint picturePoint) const;
    QSize DisplaySize() const;
    QPoint ScrollPosition() const;

    // Mouse, dropped files and clipboard (ArdelinViewInput.cpp)
    void OnLButtonDown(QPoint clientPoint);
    bool HitTestPicture(QPoint displayPoint) const;
    const char* RefusalOfPoint(QPoint displayPoint, QPoint snapped) const;
    void OnDropFiles(const std::vector<Path>& files);
    bool OnUpdateEditCopy() const;
    void OnEditCopy();

    // Repair runs (ArdelinViewRuns.cpp)
    void StartRepairRun(RepairRunKind kind);
    bool AskParameters(RepairRunKind kind);
    void CancelStart();
    void PrepareEngines();
    void StartWorkers(RepairRunKind kind);
    void StopWorkers();
    void EndRun();
    void TellAfterRun(const QString& message);
    void SelectBestCandidate(Show what);
    void ReportCandidate(const QString& path, int score, CRunWindow& progressWindow);
    void OnShowBest(const Path& candidate) override;
    void OnRepairProgress(RepairStatus status, const QString& text) override;
    void OnDualProgress(DualStatus status, const QString& text) override;
    void OnRepairPercent(int percent) override;
    void OnDualPercent(int percent, int role) override;

    // Tool windows (ArdelinViewTools.cpp)
    void BindCommands();
    void OnShowTips();
    void OnToggleInfoWindow();
    bool OnUpdateToggleInfoWindow() const;
    void OnToggleThumbnailWindow();
    bool OnUpdateToggleThumbnailWindow() const;
    void RunBrokenJpegSearch();
    void RunImageDataSearch();
    void RunContinuationJoin();
    void RunDateBatch();
    void InspectAndOpen();
    void OpenForcedRendering();

    CArdelinDoc& m_document;
    CCommands& m_commands;
    IplImageHeader m_pDisplayImage; ///< The document's picture at the zoom.
    /// The next candidate is decoded into this. Fresh memory for a large picture costs more than its decode.
    IplImageHeader m_spareImage;
    CCandidatePicture m_candidatePicture;
    /// Where the picture changed when the last best was shown; nothing when all of it was decoded anew.
    std::optional<RowRange> m_bestRows;
    ByteRange m_byteMapChange; ///< Where the byte map differs from the opened data.

    std::unique_ptr<CDlgInfo> m_pInfoDlg;
    std::unique_ptr<CDlgSmall> m_pThumbDlg;
    // Made at their first use
    std::unique_ptr<CDlgHello> m_pTipsDlg;
    std::unique_ptr<CDlgDayRenzoku> m_pDayRenzokuDlg;
    std::unique_ptr<CDlgWaitDan> m_pWaitDanDlg;
    std::unique_ptr<CDlgDanFind> m_pDanFindDlg;
    std::unique_ptr<CDlgFindJpeg> m_pFindJpegDlg;
    // While a run lasts, one of these exists
    std::unique_ptr<CDlgWait> m_pWaitDlg;
    std::unique_ptr<CDlgWaitArx> m_pWaitArxDlg;

    RepairRunKind m_runKind = RUN_DATA_ERROR_REPAIR;
    std::vector<Path> m_shownCandidates; ///< Of this run, from all its workers, in the order found.
    QString m_runFailure;                ///< The first of this run.
    /// The first engine's list, and its best, as they were before this run.
    std::vector<Path> m_candidatesBefore;
    int m_bestCandidateBefore = -1;
    CGuiRelay m_guiRelay;
    CRepairRelay m_repairRelay{*this, m_guiRelay};
    platform::CWorkerThread m_pWorker1;
    platform::CWorkerThread m_pWorker2;
};
