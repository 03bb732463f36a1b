/*
 * Builds the group from the stored settings, turns what the user sees into a filter, and writes a
 * filter back. Nothing is stored while the user edits: a choice is kept only when a caller passes
 * a filter to Store. The mode travels as one number, which is the radio button's id, the setting's
 * value and the enum's value alike.
 */
#include "dialogs/ExtensionChooser.h"

#include "dialogs/Controls.h"
#include "toolkit/Settings.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

QLineEdit* ExtensionEdit(const QString& objectName, const settings::Text& stored)
{
    constexpr int kVisibleCharacters = 6;
    auto* edit = new QLineEdit(stored.Read());
    edit->setObjectName(objectName);
    FitToDigits(*edit, kVisibleCharacters);
    return edit;
}

} // namespace

CExtensionChooser::CExtensionChooser(Rows rows)
    : QGroupBox("検索種類"),
      m_extension(ExtensionEdit("extension", settings::kExtension)),
      m_excludedExtension(ExtensionEdit("excludedExtension", settings::kExcludedExtension))
{
    QWidget* only = AddMode(ExtensionMode::Only, "拡張子指定");
    QWidget* all = AddMode(ExtensionMode::All, "全て検索");
    QLayout* allBut =
        Row({AddMode(ExtensionMode::AllBut, "この拡張子だけ検索しない"), m_excludedExtension, Stretch{}});
    if (rows == Rows::Two)
        setLayout(Column({Row({only, m_extension, all, Stretch{}}), allBut}));
    else
        setLayout(Column({Row({only, m_extension, Stretch{}}), all, allBut}));
    // The button is looked up by the id that AddMode gave it, so the three modes must have been
    // added before.
    m_modes.button(settings::kExtensionMode.Read())->setChecked(true);
}

QWidget* CExtensionChooser::AddMode(ExtensionMode mode, const QString& text)
{
    auto* button = new QRadioButton(text);
    // The explicit id lets Filter cast checkedId straight back to the enum.
    m_modes.addButton(button, static_cast<int>(mode));
    return button;
}

void CExtensionChooser::LimitExtension(int characters)
{
    m_extension->setMaxLength(characters);
}

ExtensionFilter CExtensionChooser::Filter() const
{
    return {static_cast<ExtensionMode>(m_modes.checkedId()), m_extension->text(),
            m_excludedExtension->text()};
}

void CExtensionChooser::Store(const ExtensionFilter& filter)
{
    settings::kExtensionMode.Write(static_cast<int>(filter.mode));
    settings::kExtension.Write(filter.extension);
    settings::kExcludedExtension.Write(filter.excludedExtension);
}
