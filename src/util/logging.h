// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game's log categories. Their debug and info lines are off unless the
// environment switches them on, e.g. QT_LOGGING_RULES="tarnwake.*=true"; the
// lines then go to standard error. Warnings are always written.
//   tarnwake.net      connection attempts and their ends, packets in and out
//   tarnwake.portmap  the search for the home router, its answers, retries
//   tarnwake.sound    the sound server: connected, lost, reconnected

#include <QLoggingCategory>

namespace tw {

Q_DECLARE_LOGGING_CATEGORY(lcNet)
Q_DECLARE_LOGGING_CATEGORY(lcPortMap)
Q_DECLARE_LOGGING_CATEGORY(lcSound)

} // namespace tw
