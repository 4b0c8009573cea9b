// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "net/connectionstatus.h"

#include <QString>

namespace tw {

class Catalogue;

// The status line of the network options for where the link stands, in the
// catalogue's language. A failure is "connection error!" followed by why.
QString connectionStatusText(const ConnectionStatus &status, const Catalogue &texts);

} // namespace tw
