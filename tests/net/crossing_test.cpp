// SPDX-License-Identifier: GPL-3.0-or-later
// Who fires first when both players press Start within a round trip, so that
// the two invitations cross and each side takes the other's for its answer.
// On the wire an invitation looks like an answer, and no timing tells them
// apart on a slow link: whatever the peer is and whichever invitation leaves
// first, exactly one side must fire first. Matches whose invitations do not
// cross go as they always did: the invited side draws the start digit and the
// inviting side obeys it.
//
// The peers: a plain peer, which follows the protocol to the letter (invites
// with "1", and while it waits for its answer fires first exactly when the
// answer's start field is "0"); a second copy of this program; and two
// scripted copies that have not heard the other side's connection invite in
// time, one each way.
#include "netplay_fixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>

using namespace tw;
using namespace tw::test;

namespace {

enum class PeerKind
{
    Plain,
    Copy,
    // Announces itself (so Ann invites it with "1T") but invites with "0",
    // as a copy does that has not heard Ann's connection invite yet.
    CopyThatHasNotHeardAnn,
    // Does not announce itself (so Ann invites it with "0") but invites with
    // "1T", as a copy does whose connection invite Ann has not heard.
    CopyAnnHasNotHeard,
};

enum class Timing
{
    CrossingAnnsLeavesFirst,  // both in flight; Ann's written first
    CrossingPeersLeavesFirst, // both in flight; the peer's written first
    AnnInvitesPeerAnswers,    // no crossing: the peer answers Ann's invitation
    PeerInvitesAnnAnswers,    // no crossing: Ann answers the peer's invitation
};

const char *nameOf(PeerKind kind)
{
    static const char *const names[] = {"Plain", "Copy", "CopyThatHasNotHeardAnn",
                                        "CopyAnnHasNotHeard"};
    return names[static_cast<int>(kind)];
}

const char *nameOf(Timing timing)
{
    static const char *const names[] = {"CrossingAnnsFirst", "CrossingPeersFirst", "AnnInvites",
                                        "PeerInvites"};
    return names[static_cast<int>(timing)];
}

// For gtest's messages.
void PrintTo(PeerKind kind, std::ostream *os)
{
    *os << nameOf(kind);
}
void PrintTo(Timing timing, std::ostream *os)
{
    *os << nameOf(timing);
}

bool crossing(Timing timing)
{
    return timing == Timing::CrossingAnnsLeavesFirst || timing == Timing::CrossingPeersLeavesFirst;
}

constexpr int kRounds = 4;

class CrossingTest : public ::testing::TestWithParam<std::tuple<PeerKind, Timing>>
{
protected:
    PeerKind kind = std::get<0>(GetParam());
    Timing timing = std::get<1>(GetParam());
    int port = freePort();
    Side a{QStringLiteral("Ann"), QStringLiteral("127.0.0.1"), port, 41};
    // One of the two, after the kind.
    std::unique_ptr<Side> b;
    std::unique_ptr<RawPeer> eve;
    Random eveRandom{43};

    void SetUp() override
    {
        if (kind == PeerKind::Copy) {
            b = std::make_unique<Side>(QStringLiteral("Bob"), QStringLiteral("127.0.0.2"), port,
                                       42);
            ASSERT_TRUE(link(a, *b));
        } else {
            eve = std::make_unique<RawPeer>(QStringLiteral("127.0.0.2"), port);
            ASSERT_TRUE(linkEve());
        }
        EXPECT_EQ(a.play.connection().peerIsThisProgram(),
                  kind == PeerKind::Copy || kind == PeerKind::CopyThatHasNotHeardAnn);
    }

    // Eve links as a plain peer does, or as a copy does: with the return
    // port, to which Ann connects back.
    bool linkEve()
    {
        a.play.startServer();
        if (!eve->connectTo(a.address, port))
            return false;
        eve->sendPacket(
            kind == PeerKind::CopyThatHasNotHeardAnn
                ? makeConnectionInvite(QStringLiteral("Eve"), 10, static_cast<quint16>(port))
                : makeConnectionInvite(QStringLiteral("Eve"), 10));
        return waitFor([&] { return a.play.peerConnected() && eve->count('C') == 1; });
    }

    QByteArray eveInvitation()
    {
        QByteArray body =
            makeAreaData(QStringLiteral("Eve"), 10, QString::fromLatin1(randomFleet(eveRandom)),
                         true, kind == PeerKind::CopyThatHasNotHeardAnn ? '0' : '1');
        if (kind == PeerKind::CopyAnnHasNotHeard)
            body += 'T';
        return body;
    }

    // The start field Ann must put in her invitation to Eve.
    QByteArray annsInvitationStart() const
    {
        return kind == PeerKind::CopyThatHasNotHeardAnn ? "1T" : "0";
    }

    void nextRound()
    {
        a.match.finish();
        a.placeFleet();
        if (b) {
            b->match.finish();
            b->placeFleet();
        }
    }

    // One round against the real copy: whether each side fires first.
    std::pair<bool, bool> roundWithCopy()
    {
        const qsizetype askedA = a.windows.asked.size(), askedB = b->windows.asked.size();
        switch (timing) {
        case Timing::CrossingAnnsLeavesFirst:
            a.windows.whileWaiting = [&] { EXPECT_TRUE(pressStart(*b)); };
            EXPECT_TRUE(pressStart(a));
            break;
        case Timing::CrossingPeersLeavesFirst:
            b->windows.whileWaiting = [&] { EXPECT_TRUE(pressStart(a)); };
            EXPECT_TRUE(pressStart(*b));
            break;
        case Timing::AnnInvitesPeerAnswers:
            b->windows.answers = {true};
            EXPECT_TRUE(pressStart(a));
            break;
        case Timing::PeerInvitesAnnAnswers:
            a.windows.answers = {true};
            EXPECT_TRUE(pressStart(*b));
            break;
        }
        EXPECT_TRUE(waitFor(
            [&] { return matchOf(a.game).gameInProgress && matchOf(b->game).gameInProgress; }));
        // Only the invited side of a match that did not cross is asked.
        EXPECT_EQ(a.windows.asked.size() - askedA, timing == Timing::PeerInvitesAnnAnswers ? 1 : 0);
        EXPECT_EQ(b->windows.asked.size() - askedB,
                  timing == Timing::AnnInvitesPeerAnswers ? 1 : 0);
        return {matchOf(a.game).playerTurn, matchOf(b->game).playerTurn};
    }

    // One round against the scripted Eve, who is the round-th to receive
    // Ann's area data packet: whether each side fires first.
    std::pair<bool, bool> roundWithEve(int round)
    {
        const qsizetype asked = a.windows.asked.size();
        const auto annsPacket = [&] {
            return waitFor([&] { return eve->count('P') == round; }) ? *eve->last('P')
                                                                     : PacketFields();
        };
        bool eveFirst = false;
        switch (timing) {
        case Timing::CrossingAnnsLeavesFirst:
            a.windows.whileWaiting = [&] { eve->sendPacket(eveInvitation()); };
            EXPECT_TRUE(pressStart(a));
            break;
        case Timing::CrossingPeersLeavesFirst:
            // Ann's Start runs before her program reads what arrived.
            eve->sendPacket(eveInvitation());
            EXPECT_TRUE(pressStart(a));
            break;
        case Timing::AnnInvitesPeerAnswers: {
            const char d = eveRandom.randInt(2) == 1 ? '1' : '0';
            eveFirst = d == '1';
            a.windows.whileWaiting = [&, d] {
                annsPacket();
                eve->sendPacket(makeAreaData(QStringLiteral("Eve"), 10,
                                             QString::fromLatin1(randomFleet(eveRandom)), true, d));
            };
            EXPECT_TRUE(pressStart(a));
            break;
        }
        case Timing::PeerInvitesAnnAnswers:
            a.windows.answers = {true};
            eve->sendPacket(eveInvitation());
            EXPECT_TRUE(waitFor([&] { return matchOf(a.game).gameInProgress; }));
            break;
        }
        const PacketFields received = annsPacket();
        EXPECT_EQ(received.payload(4), "Y");
        const QByteArray start = received.payload(5);
        if (timing == Timing::PeerInvitesAnnAnswers) {
            // Ann's drawn start digit; Eve, the inviting side, obeys it.
            EXPECT_TRUE(start == "0" || start == "1") << start.constData();
            eveFirst = start == "0";
        } else {
            EXPECT_EQ(start, annsInvitationStart());
        }
        // Eve waited for her answer and took Ann's invitation for it: she
        // fires first exactly when its start field is "0". (A copy that sent
        // "0" comes to the same: it fires first on "0", not on "1T".)
        if (crossing(timing))
            eveFirst = start == "0";
        EXPECT_EQ(a.windows.asked.size() - asked, timing == Timing::PeerInvitesAnnAnswers ? 1 : 0);
        EXPECT_TRUE(matchOf(a.game).gameInProgress);
        return {matchOf(a.game).playerTurn, eveFirst};
    }
};

TEST_P(CrossingTest, ExactlyOneSideFiresFirst)
{
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(round);
        const auto [annFirst, peerFirst] = b ? roundWithCopy() : roundWithEve(round);
        EXPECT_NE(annFirst, peerFirst);
        nextRound();
    }
}

std::string caseName(const ::testing::TestParamInfo<CrossingTest::ParamType> &info)
{
    return std::string(nameOf(std::get<0>(info.param))) + '_' + nameOf(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(PeersAndTimings, CrossingTest,
                         ::testing::Combine(::testing::Values(PeerKind::Plain, PeerKind::Copy,
                                                              PeerKind::CopyThatHasNotHeardAnn,
                                                              PeerKind::CopyAnnHasNotHeard),
                                            ::testing::Values(Timing::CrossingAnnsLeavesFirst,
                                                              Timing::CrossingPeersLeavesFirst,
                                                              Timing::AnnInvitesPeerAnswers,
                                                              Timing::PeerInvitesAnnAnswers)),
                         caseName);

} // namespace
