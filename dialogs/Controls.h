#pragma once

// The small pieces that the dialogs are laid out from.

#include <QBoxLayout>

#include <functional>
#include <variant>

class QDialog;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSlider;

/// Takes up the free space of a Row or Column.
struct Stretch {};
using LayoutItem = std::variant<QWidget*, QLayout*, Stretch>;

QHBoxLayout* Row(std::initializer_list<LayoutItem> items);
QVBoxLayout* Column(std::initializer_list<LayoutItem> items);
QGroupBox* Group(const QString& title, QLayout* contents);

/// Plain text; "\r" and "\n" both break the line.
QLabel* Label(const QString& text);
/// A label that wraps, for running text, at least `characters` full-width characters wide.
QLabel* Paragraph(const QString& text, int characters);
QLabel* IconLabel(const QString& iconName, QSize size = {32, 32});
/// The maker's icon above the maker's name.
QLayout* MakerBadge();
/// The program's icon beside a product line.
QLayout* ProductBadge(const QString& productLine);

/// A push button that Enter does not press. `context` bounds the life of the connection.
QPushButton* Button(const QString& text, const QObject* context, std::function<void()> onClick);
/// OK and Cancel, connected to the dialog's accept and reject.
QDialogButtonBox* OkCancelButtons(QDialog& dialog);

/// Makes an edit just wide enough for so many digits.
void FitToDigits(QLineEdit& edit, int digits);
/// A read-only edit that shows a byte count.
QLineEdit* NumberDisplay(std::int64_t value);
/// A read-only edit that shows the slider's position.
QLineEdit* MirrorOf(QSlider& slider);
/// A horizontal slider; a `tickInterval` of 0 draws no ticks.
QSlider* Slider(int minimum, int maximum, int value, int tickInterval = 0);
/// A read-only edit for a changing line of text, which never changes the layout.
QLineEdit* StatusLine(bool framed = false);
/// From 0 to 100, without a text of its own.
QProgressBar* PercentBar();

/// Shows a mouse cursor, by default the wait cursor, for the life of this object.
class CCursorScope {
public:
    explicit CCursorScope(Qt::CursorShape shape = Qt::WaitCursor);
    ~CCursorScope();
    CCursorScope(const CCursorScope&) = delete;
    CCursorScope& operator=(const CCursorScope&) = delete;
};
