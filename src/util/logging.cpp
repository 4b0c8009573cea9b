// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/logging.h"

namespace tw {

Q_LOGGING_CATEGORY(lcNet, "tarnwake.net", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPortMap, "tarnwake.portmap", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSound, "tarnwake.sound", QtWarningMsg)

} // namespace tw
