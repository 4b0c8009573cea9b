// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace tw {

// A push button as wide as its caption and the style's margins need, and no
// wider: Fusion widens every captioned push button to 80 pixels, which the
// short captions of the windows ("Ok", "No!") never needed.
class CompactButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

} // namespace tw
