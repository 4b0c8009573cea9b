// SPDX-License-Identifier: GPL-3.0-or-later
#include "connectionstatustext.h"

#include "util/catalogue.h"

namespace tw {

namespace {

// host:port as the player would type it; an IPv6 address in brackets.
QString endpoint(const ConnectionStatus &status)
{
    if (status.port == 0)
        return status.host;
    const QString host = status.host.contains(u':') ? u'[' + status.host + u']' : status.host;
    return host + u':' + QString::number(status.port);
}

QString failureText(const ConnectionStatus &status, const Catalogue &t)
{
    using Failure = ConnectionStatus::Failure;
    const QString error = t.translate("ConnectionStatus", "connection error!");
    QString why;
    switch (status.failure) {
    case Failure::Refused:
        //: %1 host:port; the machine answered that nothing listens there.
        why = t.translate("ConnectionStatus", "%1 refused").arg(endpoint(status));
        break;
    case Failure::NoAnswer:
        //: %1 host:port; nothing came back, a router or firewall dropped it.
        why = t.translate("ConnectionStatus", "no answer from %1").arg(endpoint(status));
        break;
    case Failure::HostNotFound:
        //: %1 the host name that has no address.
        why = t.translate("ConnectionStatus", "no such host: %1").arg(status.host);
        break;
    case Failure::NoRoute:
        //: %1 host:port; this computer's network has no way there.
        why = t.translate("ConnectionStatus", "no route to %1").arg(endpoint(status));
        break;
    case Failure::OnlyFromTheirSide:
        //: %1 host:port; that machine reached us, we cannot reach it.
        why = t.translate("ConnectionStatus", "%1 must connect to you").arg(endpoint(status));
        break;
    case Failure::None:
    case Failure::Other:
        break;
    }
    return why.isEmpty() ? error : error + u' ' + why;
}

QString opponentText(const ConnectionStatus &status, const Catalogue &t)
{
    QString text;
    switch (status.oneConnection) {
    case ConnectionStatus::OneConnection::Ours:
        //: %1 the opponent's name, %2 the area size; this side's connection carries both ways.
        text = t.translate("ConnectionStatus",
                           "Your opponent: %1 (area size: %2) - one connection, ours");
        break;
    case ConnectionStatus::OneConnection::Theirs:
        //: %1 the opponent's name, %2 the area size; the peer's connection carries both ways.
        text = t.translate("ConnectionStatus",
                           "Your opponent: %1 (area size: %2) - one connection, theirs");
        break;
    case ConnectionStatus::OneConnection::No:
        //: %1 the opponent's name, %2 the area size.
        text = t.translate("ConnectionStatus", "Your opponent: %1 (area size: %2)");
        break;
    }
    return text.arg(status.name, QString::number(status.areaSize));
}

} // namespace

QString connectionStatusText(const ConnectionStatus &status, const Catalogue &t)
{
    using State = ConnectionStatus::State;
    switch (status.state) {
    case State::Idle:
        break;
    case State::Listening:
        return t.translate("ConnectionStatus", "server init: Ok");
    case State::ListenFailed:
        return t.translate("ConnectionStatus", "server error!");
    case State::BadPort:
        return t.translate("ConnectionStatus", "The port must be from 1 to 65535");
    case State::NotAnAddress:
        return t.translate("ConnectionStatus", "Not an address: %1").arg(status.host);
    case State::Connecting:
        //: %1 host:port; shown until the connection is up or has failed.
        return t.translate("ConnectionStatus", "connecting to %1...").arg(endpoint(status));
    case State::Connected:
        return t.translate("ConnectionStatus", "connection established: %1").arg(status.host);
    case State::Opponent:
        return opponentText(status, t);
    case State::Failed:
        return failureText(status, t);
    }
    return t.translate("ConnectionStatus", "no connection");
}

} // namespace tw
