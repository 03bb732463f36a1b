#pragma once

// Every value of the user's profile, named once, with its default. A value is read when it is needed and
// never cached; one that lies outside its range reads as the default.

#include "platform/WorkerThread.h"

#include <QString>

#include <climits>

namespace settings {

inline constexpr char kMainSection[] = "Settings";
inline constexpr char kPlacementSection[] = "Window size";

struct Number {
    const char* name;
    int fallback;
    int minimum;
    int maximum;

    int Read() const;
    void Write(int value) const;
};

/// Stored as 1 or 0.
struct Flag {
    const char* name;
    bool fallback;
    const char* section = kMainSection;

    bool Read() const;
    void Write(bool value) const;
};

struct Text {
    const char* name;
    const char* fallback = "";
    const char* section = kMainSection;

    QString Read() const;
    void Write(const QString& value) const;
};

// The settings sheet
inline constexpr Number kCpu{"cpu", 2, 0, 2};
inline constexpr Text kFileNamePrefix{"filename", "_Ardelin"};
inline constexpr int kMaxPrefixLength = 24;
inline constexpr Flag kDeleteCandidatesAtExit{"del", true};
inline constexpr Flag kVerbose{"real", true};
inline constexpr Flag kUseSimd{"mmx", true};
inline constexpr Flag kOpenJpgOnly{"jpegOK", false};
inline constexpr Number kCodec{"jpegcodec", 0, 0, 1};
inline constexpr Number kJumpStep{"jump", 32, 1, 32};
inline constexpr Number kAttackBegin{"attackbegin", 16, 1, 64};
inline constexpr Number kAttackEnd{"attackend", 16, 0, 64};
inline constexpr Number kBlockKind{"gazou_kind", 0, 0, 1};
inline constexpr Number kJpegQuality{"jpgquality", 90, 20, 100};

// Set by hand only
inline constexpr Number kKeepFirstApp0{"ffe0", 0, INT_MIN, INT_MAX};
inline constexpr Text kHomePage{"homepage"}; ///< Empty for the front page of the help.

// The tip window
inline constexpr Number kTipIndex{"point", 0, INT_MIN, INT_MAX - 1};
inline constexpr Flag kHideTips{"on_point", false};

// Files chosen last
inline constexpr Text kSearchFolder{"Find_Path"};
inline constexpr Text kInspectedFile{"not_open1"};
inline constexpr Text kInspectedSecondHalf{"not_open2"};
inline constexpr Text kReferenceFile{"rechange"};

// The three search windows
inline constexpr Number kExtensionMode{"JPEG_RADKAKU", 1, 0, 2};
inline constexpr Text kExtension{"JPEG_EDTKAKU", "jpg"};
inline constexpr Text kExcludedExtension{"JPEG_EDTNOT", "txt"};
inline constexpr Flag kListSound{"JPEG_TRUE", true};
inline constexpr Flag kListUnopenable{"JPEG_FALSE", true};
inline constexpr Flag kListDamaged{"JPEG_DAMAGE", true};
inline constexpr Flag kListDisguised{"JPEG_NISE", true};
inline constexpr Flag kCountStartMarkers{"JPEG_FFD8", true};
inline constexpr Flag kCountEndMarkers{"JPEG_FFD9", true};
inline constexpr Flag kCountStuffedBytes{"JPEG_FF00", true};
inline constexpr Flag kCountExifHeaders{"JPEG_EXIF", true};
inline constexpr Flag kCountUserPattern{"JPEG_USER", true};
inline constexpr Text kUserPattern{"FF_USER", "FFE1"};
inline constexpr Flag kSkipFragmentsWithoutMarkers{"JPEG_CHKFF00", true};
inline constexpr Flag kSaveEveryJoinCandidate{"JPEG_CHKSAVEALL", true};

// Window rectangles
inline constexpr char kSmallWindowRect[] = "0010 0010 0300 0200";
inline constexpr Text kInfoWindowRect{"DlgInfo", kSmallWindowRect};
inline constexpr Text kThumbnailWindowRect{"DlgSmall", kSmallWindowRect};
inline constexpr Text kBrokenJpegWindowRect{"DlgFindJpeg"};
inline constexpr Text kImageDataWindowRect{"DlgDanFind"};
inline constexpr Text kJoinWindowRect{"DlgWaitDan"};
inline constexpr Text kMainWindowRect{"Rect", "", kPlacementSection};
inline constexpr Flag kMainWindowMinimised{"icon", false, kPlacementSection};
inline constexpr Flag kMainWindowMaximised{"max", false, kPlacementSection};
inline constexpr Text kToolBarState{"State", "", "Tool bars"};

platform::ThreadPriority WorkerPriority();
/// The prefix of the candidate files; the default when the stored one could lead out of the work folder.
QString FileNamePrefix();
/// Stores the choice for this program's next start, and machine-wide where the user has the right to.
void WriteUseSimd(bool useSimd);

} // namespace settings
