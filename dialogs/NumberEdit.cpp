#include "dialogs/NumberEdit.h"

#include "dialogs/Controls.h"
#include "dialogs/Prompts.h"

CNumberEdit::CNumberEdit(int value, int minimum, int maximum) : m_minimum(minimum), m_maximum(maximum)
{
    SetValue(value);
    FitToDigits(*this, static_cast<int>(QString::number(maximum).size()));
}

void CNumberEdit::SetValue(int value)
{
    setText(QString::number(value));
}

std::optional<int> CNumberEdit::Take()
{
    // A Japanese input method types full-width digits.
    bool isNumber = false;
    const qlonglong value = text().normalized(QString::NormalizationForm_KC).toLongLong(&isNumber);
    if (isNumber && value >= m_minimum && value <= m_maximum)
        return static_cast<int>(value);
    RefuseField(*this,
                isNumber ? QString("%1 から %2 までの整数を入力してください。").arg(m_minimum).arg(m_maximum)
                         : QString("整数を入力してください。"));
    return std::nullopt;
}
