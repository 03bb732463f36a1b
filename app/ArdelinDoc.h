#pragma once

#include "app/DocumentViews.h"
#include "dialogs/DocumentHost.h"
#include "engine/FileSearch.h"
#include "engine/RepairEngine.h"
#include "platform/Files.h"
#include "toolkit/ExifReader.h"
#include "toolkit/JpegHeaderList.h"

class CCommands;

/// What the next click in the image view places. After the last boundary point it is the first again.
enum class ClickMode { DamagePoint = 0, Point1 = 10, Point2, Point3, Point4, Point5 };

/// The one document of the program: the opened file's bytes, the objects that work on them, and the state
/// that the views share. Opening another file reuses it. It must outlive the frame, the views and every
/// worker.
class CArdelinDoc : public IDocumentHost {
public:
    /// The size that the view lays out while there is no picture.
    static constexpr QSize kNoPictureSize{10, 10};
    /// The points lie on the grid of the picture's blocks.
    static constexpr int kBlockSize = 8;
    static constexpr char kCandidateGoneMessage[] =
        "修復候補の画像が削除されていますので画像は表示されません。";
    /// The file by which a folder of the work folder is known as one that a copy made for itself.
    static constexpr char kOwnFolderMark[] = ".ardelin-work";

    // Life and notices (ArdelinDoc.cpp)

    CArdelinDoc();
    ~CArdelinDoc() override;

    void Attach(IDocumentFrame& frame, std::vector<IDocumentView*> views);
    void NotifyViews(ViewCommandCode code);
    void NotifyBinaryView(BinaryReset code);
    void SetStatusText(StatusPane pane, const QString& text);

    bool IsLoaded() const { return !Data().empty(); }
    bool IsBusy() const override { return m_bBusy; }
    Path OpenedPath() const override { return m_strFilePath; }
    ByteSpan Data() const override { return m_engine1.Untouched(); }
    const CImageFunc& ImageFunc() const override { return m_engine1.m_imageFunc; }
    Codec DisplayCodec() const override { return m_nCodec; }
    std::array<CRepairEngine*, 2> Engines() { return {&m_engine1, &m_engine2}; }
    /// The file of a candidate of the last run; nothing for an index that the list does not have.
    std::optional<Path> CandidatePath(int index) const;
    /// The candidate's bytes, unless its file is gone, or lies in a folder that this copy no longer holds,
    /// where another copy may have written one of that name.
    std::optional<Bytes> ReadCandidate(const Path& candidate) const;
    /// Makes sure that m_strTempFolder exists and that this copy of the program alone works in it: "temp"
    /// when no other copy holds that, else a folder of its own inside it.
    void ProvideWorkFolder();

    // Files (ArdelinDocFiles.cpp)

    bool OnOpenDocument(const Path& path) override;
    /// Saves the picture that is shown, compressed anew. A failure has been told to the user.
    bool OnSaveDocument(const Path& path);
    static bool IsJpegFile(const Path& path);

    // Commands (ArdelinDocCommands.cpp)

    void BindCommands(CCommands& commands);

    // The selection of the hex view (ArdelinDocSelection.cpp)

    bool HasSelection() const { return m_nSelStart != 0 || m_nSelEnd != 0; }
    /// Without a selection, the first byte.
    ByteSpan SelectedBytes() const;
    void OnSelectAll();

    // The opened file
    Path m_strFilePath;
    platform::FileStatus m_fileStatus;

    // The image view
    IplImageHeader m_pImage; ///< The picture shown, at full size; null while the data does not decode.
    QSize m_sizeImage = kNoPictureSize;
    ClickMode m_nClickMode = ClickMode::DamagePoint;
    bool m_bFitToWindow = false;
    double m_dZoom = 1.0;
    bool m_bShowDamagePoint = true;

    // The hex view. Both ends of the selection are inclusive; both 0 means none.
    IplImageHeader m_pByteMap;
    int m_nHexCursor = 0;
    int m_nSelStart = 0;
    int m_nSelEnd = 0;

    // Runs and their candidates. While m_bBusy is set, nothing may replace the data.
    bool m_bBusy = false;
    int m_nFinishedWorkers = 0;
    int m_nCandidateCount = 0;
    int m_nCandidateIndex = 0;
    bool m_bCandidateShown = false;
    Bytes m_pBestData; ///< Empty until a run on the opened data has found a candidate.
    int m_nSharedBestScore = CRepairEngine::kNoScore;
    std::mutex m_bestMutex;

    Codec m_nCodec = Codec::BuiltIn;
    Path m_strTempFolder;
    platform::CFolderLock m_workFolderLock;
    Outcome m_workFolderMade; ///< A failure when no folder of its own could be made.
    Path m_strTipsPath;
    Path m_strKeepMarkerPath;
    QStringList m_keepMarkers;
    CJpegHeaderList m_headerList;
    CRepairEngine m_engine1{m_pBestData, m_nSharedBestScore, m_bestMutex};
    CRepairEngine m_engine2{m_pBestData, m_nSharedBestScore, m_bestMutex};
    CFileSearch m_fileSearch;
    CExifReader m_exifReader;

private:
    Codec ChooseCodec() const;

    /// Only a candidate that is saved and opened keeps the list that it belongs to.
    enum class Candidates { Keep, Forget };
    bool OpenFile(const Path& path, Candidates candidates);
    void ForgetCandidates();
    void OnFileOpenBroken();
    void OnAppendFile();
    void OnSaveCandidateImage();
    void OnFileSaveAs();
    bool RefuseWhileBusy() const;
    /// Nothing, after a message, when the file cannot be read.
    static std::optional<Bytes> ReadOrReport(const Path& path, std::size_t maxSize = platform::kMaxFileSize);
    void ReplaceData(Bytes data, const Path& pathName);
    void SetPathName(const Path& pathName);

    void OnInspectAndOpen();
    void OnShowOriginal();
    void OnShowBest();
    void OnFitToWindow();
    void OnActualSize();
    void OnToggleDamagePoint();
    void OnNextCandidate();
    void OnPrevCandidate();
    void OnOptimizeJpeg();
    void OnClickMovesDamagePoint();
    void OnSetBoundaryPoints();
    void OnAutoDetectDamagePoint();
    void OnRunDataErrorRepair();
    void OnEstimateDamagePosition();
    void OnRangeAttackRepair();
    void OnDisplayRestoreRangeAttack();
    void OnMultiByteEstimationAttack();
    void OnContinuousExhaustiveAttack();
    void OnBrokenJpegSearch();
    void OnImageDataSearch();
    void OnContinuationJoin();
    void OnForcedRendering();
    void OnDateBatch();
    bool CheckDamagePointEdges() const;

    void OnSetSelectionStart();
    void OnSetSelectionEnd();
    void OnSetSelectionRange();
    void OnClearSelection();
    void OnSaveSelection();
    void Select(int first, int last);

    // Tools (ArdelinDocTools.cpp)
    void OnBinaryCompare();
    void OnChangeFileDate();
    void OnSystemSettings();
    void OnMakerHomePage();

    IDocumentFrame* m_frame = nullptr;
    std::vector<IDocumentView*> m_views;
    Path m_pathName; ///< Differs from m_strFilePath after an append or a re-compressing save.
};
