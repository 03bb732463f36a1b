#pragma once

#include "engine/FileSearch.h"

#include <QButtonGroup>
#include <QGroupBox>

class QLineEdit;

/// The group in which the user chooses, by their extension, the files that a search takes. It begins with the
/// stored choice, which the three search windows share.
class CExtensionChooser : public QGroupBox {
public:
    enum class Rows { Two, Three };

    explicit CExtensionChooser(Rows rows);

    void LimitExtension(int characters);
    ExtensionFilter Filter() const;
    static void Store(const ExtensionFilter& filter);

private:
    QWidget* AddMode(ExtensionMode mode, const QString& text);

    QButtonGroup m_modes;
    QLineEdit* m_extension;
    QLineEdit* m_excludedExtension;
};
