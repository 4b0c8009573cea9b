// SPDX-License-Identifier: GPL-3.0-or-later
// Where the connection stands, as network play reports it, for attempts that
// fail in each way a real network fails them: refused, silently dropped, a
// name without an address, a port that is none. Each failure says why,
// stands across the idle ticks, and gives way to a new attempt or a peer
// that links.
#include "netplay_test.h"

#include <QElapsedTimer>
#include <QProcess>
#include <arpa/inet.h>
#include <iostream>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace tw;
using namespace tw::test;

namespace {

using State = ConnectionStatus::State;
using Failure = ConnectionStatus::Failure;

// A listening socket whose accept queue is full: it accepts nothing, and the
// system drops every further connection attempt without an answer, as a
// router that silently drops the attempt does.
class SilentListener
{
public:
    SilentListener(const char *address, int port)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(static_cast<uint16_t>(port));
        ::inet_pton(AF_INET, address, &at.sin_addr);
        const int one = 1;
        ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        m_ok = ::bind(m_listener, reinterpret_cast<sockaddr *>(&at), sizeof at) == 0 &&
               ::listen(m_listener, 0) == 0;
        // A backlog of 0 holds one connection; more make sure it is full.
        // Not waited for: those beyond it are the ones never answered.
        for (int i = 0; i < 3 && m_ok; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            m_fillers.push_back(fd);
            ::connect(fd, reinterpret_cast<sockaddr *>(&at), sizeof at);
        }
        settle(50);
    }
    ~SilentListener()
    {
        for (int fd : m_fillers)
            ::close(fd);
        ::close(m_listener);
    }
    SilentListener(const SilentListener &) = delete;
    SilentListener &operator=(const SilentListener &) = delete;
    bool ok() const { return m_ok; }

private:
    int m_listener = -1;
    std::vector<int> m_fillers;
    bool m_ok = false;
};

class ConnectionStatusTest : public NetPlayTest
{
protected:
    const ConnectionStatus &lastFact() const { return a.windows.facts.back(); }

    // Presses "Ок!" on a with the address or host given, then waits for the
    // attempt's end; the attempt is said while it runs.
    bool attempt(const QString &address, const QString &host = {}, int timeoutMs = 5000)
    {
        a.windows.address = address;
        a.windows.host = host;
        a.play.connectToPeer();
        if (a.windows.facts.empty() || lastFact().state != State::Connecting)
            return false;
        return waitFor([&] { return lastFact().state != State::Connecting; }, timeoutMs);
    }

    // n idle ticks: the fact last said is still the one shown.
    void tick(int n = 3)
    {
        for (int i = 0; i < n; ++i) {
            a.play.showConnectionState();
            settle(20);
        }
    }
};

// A machine that answers "nobody here", one that never answers, and a name
// that has no address: each failure names its reason and the machine, stays
// across the idle ticks, and gives way to the next attempt.
TEST_F(ConnectionStatusTest, EachFailureSaysWhyAndStandsUntilTheNextAttempt)
{
    const int silentPort = freePort();
    SilentListener silent("127.0.0.4", silentPort);
    ASSERT_TRUE(silent.ok());
    a.play.link().setConnectLimit(std::chrono::milliseconds(1500));
    a.play.startServer();
    // A label longer than 63 characters is no DNS name: refused by the
    // look-up itself, so no query leaves the machine.
    const QString noSuchHost = QString(64, u'x') + QStringLiteral(".invalid");
    struct Case
    {
        QString address, host;
        ConnectionStatus expected;
    };
    const quint16 p = static_cast<quint16>(port);
    const Case cases[] = {
        {QStringLiteral("127.0.0.3"),
         {},
         ConnectionStatus::failed(Failure::Refused, QStringLiteral("127.0.0.3"), p)},
        {QStringLiteral("127.0.0.4:%1").arg(silentPort),
         {},
         ConnectionStatus::failed(Failure::NoAnswer, QStringLiteral("127.0.0.4"),
                                  static_cast<quint16>(silentPort))},
        {{}, noSuchHost, ConnectionStatus::failed(Failure::HostNotFound, noSuchHost, p)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.address + c.host).toStdString());
        ASSERT_TRUE(attempt(c.address, c.host));
        EXPECT_EQ(lastFact(), c.expected);
        EXPECT_TRUE(a.windows.connectEnabled);
        EXPECT_FALSE(a.play.link().isClientAttempting());
        const QString shown = a.windows.statuses.last();
        EXPECT_TRUE(shown.startsWith(QStringLiteral("connection error! "))) << shown.toStdString();
        const int red = a.windows.lampRed;
        tick();
        EXPECT_EQ(a.windows.statuses.last(), shown);
        EXPECT_EQ(a.windows.lampRed, red + 3);
        EXPECT_EQ(a.play.link().listeningPort(), port);
    }
    // "No!" is the player acting: the idle text comes back.
    a.play.disconnectFromPeer();
    tick(1);
    EXPECT_EQ(lastFact().state, State::Idle);
    EXPECT_EQ(a.windows.statuses.last(), QStringLiteral("no connection"));
}

// While an attempt runs the status says where to, whatever the ticks; a
// silently dropped attempt ends by the link's own limit, long before the
// system would give up (minutes).
TEST_F(ConnectionStatusTest, ADroppedAttemptIsSaidUntilItFailsForNoAnswer)
{
    const int silentPort = freePort();
    SilentListener silent("127.0.0.4", silentPort);
    ASSERT_TRUE(silent.ok());
    a.play.startServer();
    a.windows.address = QStringLiteral("127.0.0.4:%1").arg(silentPort);
    QElapsedTimer clock;
    clock.start();
    a.play.connectToPeer();
    EXPECT_EQ(a.windows.statuses.last(),
              QStringLiteral("connecting to 127.0.0.4:%1...").arg(silentPort));
    EXPECT_FALSE(a.windows.connectEnabled);
    tick(5);
    EXPECT_EQ(lastFact().state, State::Connecting);
    ASSERT_TRUE(waitFor([&] { return lastFact().state == State::Failed; }, 60'000));
    const auto took = std::chrono::milliseconds(clock.elapsed());
    // Given up by the limit, not before it; a coarse timer may fire 5% early.
    EXPECT_GE(took, PeerLink::kDefaultConnectLimit * 9 / 10);
    std::cout << "dropped attempt given up after " << took.count() << " ms\n";
    EXPECT_EQ(lastFact().failure, Failure::NoAnswer);
    EXPECT_EQ(a.windows.statuses.last(),
              QStringLiteral("connection error! no answer from 127.0.0.4:%1").arg(silentPort));
}

// A port that is none is refused before any attempt, and stands; a new
// attempt with a good port replaces it.
TEST_F(ConnectionStatusTest, ABadPortStandsUntilTheNextAttempt)
{
    a.play.startServer();
    a.windows.address = QStringLiteral("127.0.0.3");
    a.windows.port = QStringLiteral("70000");
    a.play.connectToPeer();
    EXPECT_EQ(lastFact().state, State::BadPort);
    tick();
    EXPECT_EQ(lastFact().state, State::BadPort);
    a.windows.port = QString::number(port);
    ASSERT_TRUE(attempt(QStringLiteral("127.0.0.3")));
    EXPECT_EQ(lastFact().failure, Failure::Refused);
}

// A failure stands until a peer links: then the peer's name is said, and the
// ticks of a linked program leave it.
TEST_F(ConnectionStatusTest, APeerThatLinksEndsAStandingFailure)
{
    a.play.startServer();
    ASSERT_TRUE(attempt(QStringLiteral("127.0.0.3")));
    ASSERT_EQ(lastFact().failure, Failure::Refused);
    b.play.startServer();
    b.windows.address = a.address;
    b.play.connectToPeer();
    ASSERT_TRUE(waitFor([&] { return a.play.peerConnected() && b.play.peerConnected(); }));
    ASSERT_TRUE(waitFor([&] { return a.windows.sawStatus(opponentStatus(Bob)); }));
    tick();
    EXPECT_EQ(lastFact().state, State::Opponent);
    EXPECT_EQ(lastFact().name, Bob);
    // The link ends: nothing stands any more, so the idle text comes.
    b.play.disconnectFromPeer();
    ASSERT_TRUE(waitFor([&] { return !a.play.peerConnected(); }));
    tick(1);
    EXPECT_EQ(lastFact().state, State::Idle);
}

// A machine that connected to us but cannot be reached: waiting or trying
// again will not help, only its side can make the link.
TEST_F(ConnectionStatusTest, AMachineThatReachedUsButCannotBeReachedMustConnect)
{
    RawPeer eve(QStringLiteral("127.0.0.3"), freePort()); // listens elsewhere
    a.play.startServer();
    ASSERT_TRUE(eve.connectTo(a.address, port));
    ASSERT_TRUE(waitFor([&] { return a.play.link().incomingCount() == 1; }));
    ASSERT_TRUE(attempt(QStringLiteral("127.0.0.3")));
    EXPECT_EQ(lastFact(),
              ConnectionStatus::failed(Failure::OnlyFromTheirSide, QStringLiteral("127.0.0.3"),
                                       static_cast<quint16>(port)));
}

// The log: with the categories switched on in the environment an attempt
// writes tarnwake.net lines; without, it writes nothing. Each run is a copy
// of this program running the attempt below.
TEST(NetLog, AnAttemptIsLoggedOnlyWhenSwitchedOn)
{
    const auto run = [](const QString &rules) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        env.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
        if (!rules.isEmpty())
            env.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=NetLog.DISABLED_Child"),
                     QStringLiteral("--gtest_also_run_disabled_tests")});
        child.waitForFinished(30'000);
        EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
        return QString::fromUtf8(child.readAllStandardError());
    };
    const QString on = run(QStringLiteral("tarnwake.*=true"));
    EXPECT_TRUE(on.contains(QStringLiteral("tarnwake.net: connecting to"))) << on.toStdString();
    EXPECT_TRUE(on.contains(QStringLiteral("tarnwake.net: connection to"))) << on.toStdString();
    const QString off = run({});
    EXPECT_FALSE(off.contains(QStringLiteral("tarnwake."))) << off.toStdString();
}

// The child of the test above, run by it alone: one refused attempt.
TEST(NetLog, DISABLED_Child)
{
    const int port = freePort();
    Side a{Ann, QStringLiteral("127.0.0.1"), port, 1};
    a.play.startServer();
    a.windows.address = QStringLiteral("127.0.0.3");
    a.play.connectToPeer();
    ASSERT_TRUE(waitFor([&] { return a.windows.facts.back().state == State::Failed; }));
}

} // namespace
