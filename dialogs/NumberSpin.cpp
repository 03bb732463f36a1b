#include "dialogs/NumberSpin.h"

#include <QRegularExpressionValidator>

#include <algorithm>

CNumberSpin::CNumberSpin(const QString& editName, int value, int maximum)
    : m_edit(new CNumberEdit(value, 0, maximum)), m_maximum(maximum)
{
    m_edit->setObjectName(editName);
    setLineEdit(m_edit);
    // A spin box that knows no value leaves room for its frame and buttons only.
    setFixedWidth(QAbstractSpinBox::minimumSizeHint().width() + m_edit->minimumWidth());
}

void CNumberSpin::AcceptDigitsOnly()
{
    m_edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9０-９]*"), this));
}

void CNumberSpin::stepBy(int steps)
{
    const qlonglong current = m_edit->text().normalized(QString::NormalizationForm_KC).toInt();
    m_edit->SetValue(static_cast<int>(std::clamp<qlonglong>(current + steps, 0, m_maximum)));
    m_edit->selectAll();
}
