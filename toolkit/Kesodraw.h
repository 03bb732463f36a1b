#pragma once

#include "platform/Types.h"

#include <QDateTime>
#include <QRect>
#include <QStringList>

#include <optional>

class QColor;
class QFont;
class QPainter;

/// The general tool object: small conversions, text drawing and file operations. It keeps no state, so every
/// operation is static and any thread may use those that do not draw.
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

    // Files, folders and processes (KesodrawFiles.cpp)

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
    /// Leaves sub-folders, and files that cannot be deleted.
    static void DeleteFilesInFolder(const Path& folder);
    /// Starts a program with its arguments. No shell is involved.
    static bool RunCommandLine(const QString& program, const QStringList& arguments);
};
