// SPDX-License-Identifier: GPL-3.0-or-later
#include "compactbutton.h"

#include <QStyle>
#include <QStyleOptionButton>

namespace tw {

QSize CompactButton::sizeHint() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const int margins = 2 * style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this) +
                        2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
    return {text.width() + margins, QPushButton::sizeHint().height()};
}

QSize CompactButton::minimumSizeHint() const
{
    return sizeHint();
}

} // namespace tw
