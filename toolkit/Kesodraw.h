#pragma once

#include "platform/Files.h"

#include <QDateTime>
#include <QRect>
#include <QStandardPaths>
#include <QStringList>

#include <array>
#include <numbers>
#include <optional>

class QColor;
class QFont;
class QPainter;
class QTextDocument;
class QUrl;

/// The general tool object: small conversions, text drawing and file operations. It keeps no state, so every
/// operation is static and any thread may use those that neither draw nor turn to the user.
class CKesodraw {
public:
    // Numbers and text (KesodrawText.cpp)

    static QString IntToStr(int value);
    /// With one decimal.
    static QString DoubleToStr1(double value);
    /// Reads the leading number, saturating at the limits of an int; 0 when there is none.
    static int StrToInt(const QString& text);
    static double StrToDouble(const QString& text);
    /// Reads the leading hex digits, saturating at the largest int.
    static int HexToInt(const QString& text);
    static QString SwapHexBytes32(const QString& hex);
    static QString SwapHexBytes16(const QString& hex);
    /// One character for each byte of the hex text: the ASCII letter or digit itself, else a dot.
    static QString HexToPrintable(const QString& hex);

    /// The text without its last `count` characters; a shorter text comes back whole.
    static QString StrLeft(const QString& text, int count);
    /// Splits at the first comma. Without one it fails and leaves both outputs as they were.
    static bool SplitAtComma(const QString& line, QString& key, QString& rest);
    /// Upper-case digits only.
    static bool IsHexString(const QString& text);
    /// The text may be in any case; `ending` must be in lower case.
    static bool EndsWith(const QString& text, const QString& ending);
    static bool IsValidFileName(const QString& text);

    // Rectangles, times and integer arrays (KesodrawValues.cpp)

    /// "left top right bottom", four digits each, the right and bottom edges lying outside the rectangle.
    static QString RectToStr(const QRect& rect);
    static QRect StrToRect(const QString& text);
    static bool IsPointOnScreen(QPoint point);

    /// A moment as the local date and time, in whole seconds.
    static QDateTime TimeToOleTime(const QDateTime& moment);
    /// A local date and time as a moment that a file can carry; nothing for an invalid one or one before
    /// 1970.
    static std::optional<QDateTime> OleTimeToTime(const QDateTime& local);

    /// Sorts the elements `first` to `last`, both inclusive.
    static void QuickSort(std::span<int> values, int first, int last);
    /// The index of the first largest element; 0 for none.
    static int GetMaxIndex(std::span<const int> values);
    /// The index of the largest element that comes before the largest of all; 0 for none.
    static int GetPrevMaxIndex(std::span<const int> values);

    // Drawing (KesodrawDrawing.cpp). `point` is the text's top-left corner; the painter is left as it was.

    static void DrawTextLogFont(QPainter& painter, QPoint point, const QString& text, const QFont& font,
                                const QColor& colour);
    /// An invalid `background` is transparent.
    static void DrawTextFont(QPainter& painter, QPoint point, const QString& text, const QFont& font,
                             const QColor& colour, const QColor& background);

    // Files and folders (KesodrawFiles.cpp)

    /// The program folder, ending in a separator.
    static Path GetExeFolder();
    /// The lines of a code page 932 file. A missing file is created empty.
    static QStringList LoadLineList(const Path& path);
    /// The text before each line's first comma; a line without one repeats the key before it.
    static QStringList LoadKeyList(const Path& path);
    /// A failure leaves the old file whole.
    static Outcome WriteBufferToFile(ByteSpan bytes, const Path& path);
    /// A failure leaves the old destination whole.
    static Outcome CopyFileData(const Path& source, const Path& destination);
    /// Creates every missing level. Fails when the path exists already, unless it ends in a separator.
    static bool CreateFolderPath(const Path& path);
    /// Leaves sub-folders, read-only files and files that cannot be deleted.
    static void DeleteFilesInFolder(const Path& folder);
    static bool HasJpegSignature(const Path& path);

    // The desktop (KesodrawDesktop.cpp)

    /// Starts a program with its arguments. No shell is involved.
    static bool RunCommandLine(const QString& program, const QStringList& arguments);
    /// Opens a file or an address with the program that the desktop has for it.
    static bool ShellOpen(const QUrl& target);
    /// With parameters, the target must be a program.
    static bool ShellExecuteOpen(const QUrl& target, const QStringList& parameters);
    /// The chosen folder ends in a separator.
    static std::optional<Path> BrowseForFolder(const QString& title);
    /// The folder that the browser opens with: the one searched last.
    static Path BrowseCallback();

    // ---- Operations that the program itself does not use ----

    // Base64 and hex text (extras/KesodrawEncodings.cpp). The bytes of a text are those of code page 932.

    static constexpr int kNotBase64 = 255;
    static QString EncodeBase64(ByteSpan bytes);
    static Bytes DecodeBase64(const QString& text);
    /// Of the low six bits.
    static QString Base64Char(int value);
    /// kNotBase64 for any other character, '=' included.
    static int Base64Index(QChar character);
    /// Keeps the Base64 digits and '='.
    static QString FilterBase64(const QString& text);
    /// Puts CR LF after every `width` characters.
    static QString BreakLines(const QString& text, int width);
    /// Of the first 255 bytes.
    static QString StrToHexText(const QString& text);
    static QString StrToHexLong(const QString& text);
    static QString HexTextToStr(const QString& hex);
    static Outcome FileToHexFile(const Path& source, const Path& destination);
    /// Refuses a source that holds anything but pairs of hex digits and white space.
    static Outcome HexFileToFile(const Path& source, const Path& destination);

    // Numbers, colours, fonts and strings (extras/KesodrawFormats.cpp)

    /// Tells the user of a number that needs more than four digits, and returns all of them.
    static QString IntToHex4(int value);
    static std::string IntToLocalStr(int value);
    static QString FloatToStr(float value);
    static QString DoubleToStr5(double value);
    static QString DoubleToStr(double value);
    /// "red green blue", three digits each.
    static QString ColorToStr(const QColor& colour);
    static QColor StrToColor(const QString& text);
    /// The height in pixels, the weight, and the flags italic, underline and strike-out.
    static QString LogFontToStr(const QFont& font);
    static QFont StrToLogFont(const QString& text);
    /// -1 when the list lacks the text.
    static int FindInList(const QStringList& list, const QString& text);
    static bool ListContains(const QStringList& list, const QString& text);
    /// Only the first characters of `from` and `to` count.
    static QString ReplaceChar(QString text, const QString& from, const QString& to);
    /// The text without its first `count` characters; a complaint in place of a shorter text.
    static QString StrRight(const QString& text, int count);
    static QString CutByLengthOf(const QString& text, const QString& other);

    // Geometry (extras/KesodrawGeometry.cpp). A positive angle turns anticlockwise on the screen.

    static constexpr double PI = std::numbers::pi;
    static double DegToRad(double degrees);
    static QPoint RotatePoint(QPoint point, QPoint centre, double radians);
    /// The box around a line of `length` characters of `size`, which stands on `base` with its left corner.
    /// The corners run anticlockwise from there.
    static std::array<QPoint, 4> RotatedBoxCorners(QPoint base, int length, int size, int tenthsOfDegree,
                                                   double scale);

    // Single files (extras/KesodrawFileTools.cpp)

    static Outcome SaveLineList(const QStringList& lines, const Path& path);
    /// Returns the file's length, or tells the user what failed.
    static std::optional<std::int64_t> SaveEditLines(const QTextDocument* document, const Path& path);
    /// Returns the file's length; nothing when it cannot be read or does not fit.
    static std::optional<std::size_t> ReadFileToBuffer(const Path& path, std::span<std::uint8_t> buffer);
    /// 0 for a file that cannot be opened.
    static std::int64_t GetFileSize(const Path& path);
    /// True for a file that can be opened for reading.
    static bool FileExists(const Path& path);
    static bool IsPathMissing(const Path& path);
    /// Overwrites the file, then deletes it. Tells the user of a failure.
    static bool ShredFile(const Path& path);
    /// Writes "<number>.txt" beside the logs.
    static Outcome DumpText(int number, const QString& text);
    static Outcome DumpBytes(int number, ByteSpan bytes);

    // Folders (extras/KesodrawFolders.cpp). Lists are in name order.

    /// Finds the name in any case, and gives the path as it is really spelled; an empty one for none.
    static Path FindFileInFolder(const Path& folder, const Path& name);
    /// The bare names of the files at every depth.
    static std::vector<Path> ListFilesRecursive(const Path& folder);
    /// Bare names.
    static std::vector<Path> ListSubfolders(const Path& folder);
    /// Full paths, as in the two that follow.
    static std::vector<Path> ListFiles(const Path& folder, bool withSubfolders);
    static std::vector<Path> ListFilesWithExtension(const Path& folder, const QString& ending,
                                                    bool withSubfolders);
    static std::vector<Path> ListFilesWithoutExtension(const Path& folder, const QString& ending,
                                                       bool withSubfolders);
    /// Where the first removable medium is mounted; an empty path for none.
    static Path FindRemovableDrive();
    /// The folder is not created.
    static Path GetSpecialFolder(QStandardPaths::StandardLocation location);
    /// Lists the root folder into "test1.txt" in the current folder.
    static Outcome DumpRootListing();

    // Windows (extras/KesodrawWindows.cpp)

    /// Hides or shows the program's window of that title; false when there is none.
    static bool ToggleWindowByTitle(const QString& title);

    // File-status records (extras/KesodrawRecords.cpp). Each field ends in the separator. A time is written
    // as the days from 30 December 1899 to the local time; the attribute byte is odd for a read-only file.

    static constexpr char kSeparator[] = "FF";
    static QString IndexTimeRecord(int index, const QDateTime& time);
    /// The modification time alone.
    static QString StatusTimeText(const platform::FileStatus& status);
    /// The access time and the attribute byte.
    static QString StatusAccessRecord(const platform::FileStatus& status);
    /// Takes the first field from a record of several; `rest` comes without the last separator.
    static bool SplitRecordField(const QString& record, QString& field, QString& rest);
    static void RecordToStatus(const QString& created, const QString& modified, const QString& accessed,
                               const QString& attributes, platform::FileStatus& status);
};
