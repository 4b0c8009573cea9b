// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the link to a peer stands, as a fact: network play reports it and
// the network options put it into words (src/ui/connectionstatustext.h).

#include <QObject>
#include <QString>

namespace tw {

struct ConnectionStatus
{
    Q_GADGET

public:
    // Why an attempt to connect to a peer ended without a connection.
    enum class Failure
    {
        None,
        Refused,      // the machine answered: nobody listens on that port
        NoAnswer,     // nothing came back in time: a router or firewall drops it
        HostNotFound, // the name has no address
        NoRoute,      // this machine has no way to that address
        // That machine reached us, but we cannot reach it: only a connection
        // from its side can make the link.
        OnlyFromTheirSide,
        Other, // any other socket error, or a connection that broke
    };
    Q_ENUM(Failure)

    enum class State
    {
        Idle,         // nothing linked and nothing under way
        Listening,    // the listening socket was (re)started
        ListenFailed, // it could not be opened
        BadPort,      // the port field is no TCP port
        NotAnAddress, // the address field cannot be an address (text)
        Connecting,   // an attempt to host, port is under way
        Connected,    // the outgoing connection to host is up
        Opponent,     // the peer named itself (name, areaSize, oneConnection)
        Failed,       // a connection failed (failure; host and port if known)
    };
    Q_ENUM(State)
    // How an opponent's link runs when it is one connection only.
    enum class OneConnection
    {
        No,
        Ours,
        Theirs,
    };

    State state = State::Idle;
    Failure failure = Failure::None;
    QString host;     // Connecting, Connected, Failed: the machine; NotAnAddress: the input
    quint16 port = 0; // Connecting, Failed
    QString name;     // Opponent
    int areaSize = 0;
    OneConnection oneConnection = OneConnection::No;

    bool operator==(const ConnectionStatus &) const = default;

    static ConnectionStatus of(State state, const QString &host = {}, quint16 port = 0)
    {
        ConnectionStatus status;
        status.state = state;
        status.host = host;
        status.port = port;
        return status;
    }
    static ConnectionStatus failed(Failure why, const QString &host = {}, quint16 port = 0)
    {
        ConnectionStatus status = of(State::Failed, host, port);
        status.failure = why;
        return status;
    }
};

using ConnectFailure = ConnectionStatus::Failure;

} // namespace tw
