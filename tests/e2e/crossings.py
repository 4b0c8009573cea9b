#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Crossing invitations over a slow link: both players press Start within a
round trip, and exactly one side fires first, every time.

Three network namespaces: alpha (10.77.0.1) and beta (10.77.1.2), joined only
through a relay machine (10.77.0.2 towards alpha, 10.77.1.1 towards beta).
The relay forwards TCP port 8170 each way and holds every chunk 60 ms, so a
round trip takes at least 120 ms. It also holds each area data packet until
the other direction has carried its own: so the two invitations of a round
are always both in flight at once, a crossing however the clicks fall.

Against a plain peer (a script in beta that follows the protocol to the
letter: it invites with "1" and, while it waits for its answer, fires first
exactly when the answer's start field is "0"), and against a second real
Tarnwake in beta, ten rounds each: the real programs are driven by real
input events, and whose turn it is comes from their turn lamps (blue: the
player's turn), read from the X server.

    crossings.py <tarnwake>
    crossings.py relay <ready-file>      the relay (internal, in its namespace)
    crossings.py plain <name>            the plain peer (internal, in beta)

Needs root (for ip netns), Xvfb and xdotool. Exits 77 (skipped) where
network namespaces cannot be made. Traffic stays on this machine: the
addresses above, on veth pairs between namespaces made and removed here.
"""

import os
import queue
import selectors
import shutil
import socket
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from machines import Namespaces
from twdriver import (Display, Failure, Game, MAIN_ABORT, OPPONENT_LAMP, PLAYER_LAMP, Pixels,
                      check, step, tempdir, wait_until)

SKIP = 77
PORT = 8170
DELAY = 0.060
ROUNDS = 10
ALPHA, RELAY_A, RELAY_B, BETA = "10.77.0.1", "10.77.0.2", "10.77.1.1", "10.77.1.2"


# The relay.

class Gate:
    """The k-th area data packet of one direction waits until the other
    direction has seen its k-th one too."""

    def __init__(self):
        self.seen = {"ab": 0, "ba": 0}
        self.cond = threading.Condition()

    def pass_packet(self, direction):
        other = "ba" if direction == "ab" else "ab"
        with self.cond:
            self.seen[direction] += 1
            mine = self.seen[direction]
            self.cond.notify_all()
            # A crossing that never comes is no reason to hang: the test
            # then fails on what the programs show.
            self.cond.wait_for(lambda: self.seen[other] >= mine, timeout=20)


def pump(source, target, direction, gate):
    """Copies source to target, each whole packet DELAY after it arrived (an
    area data packet after its gate opened), in order; then passes on the
    end of the stream."""
    out = queue.Queue()

    def writer():
        while True:
            due, data = out.get()
            pause = due - time.monotonic()
            if pause > 0:
                time.sleep(pause)
            if data is None:
                break
            try:
                target.sendall(data)
            except OSError:
                break
        try:
            target.shutdown(socket.SHUT_WR)
        except OSError:
            pass

    thread = threading.Thread(target=writer, daemon=True)
    thread.start()
    held = b""
    while True:
        try:
            chunk = source.recv(65536)
        except OSError:
            chunk = b""
        if not chunk:
            break
        held += chunk
        # Whole packets go on; a packet cut by the read waits for its rest.
        while True:
            end = held.find(b"TWKENDP|")
            if end < 0:
                break
            packet, held = held[:end + 8], held[end + 8:]
            if b"TWKBEGP3|P|" in packet:
                gate.pass_packet(direction)
            out.put((time.monotonic() + DELAY, packet))
        if len(held) > 4096:  # no packet of the game is this long
            out.put((time.monotonic() + DELAY, held))
            held = b""
    if held:
        out.put((time.monotonic() + DELAY, held))
    out.put((time.monotonic() + DELAY, None))
    thread.join()


def serve_relay(ready_path):
    gate = Gate()
    # Alpha's connections go on to beta from the relay's beta side, and the
    # other way round; each program sees the relay as its peer.
    routes = [(RELAY_A, BETA, RELAY_B, "ab"), (RELAY_B, ALPHA, RELAY_A, "ba")]
    listeners = {}
    for listen_at, target, source_address, direction in routes:
        server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        server.bind((listen_at, PORT))
        server.listen(16)
        listeners[server] = (target, source_address, direction)
    with open(ready_path, "w") as f:
        f.write("ready\n")
    selector = selectors.DefaultSelector()
    for server in listeners:
        selector.register(server, selectors.EVENT_READ)

    def connection(client, target, source_address, direction):
        upstream = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        try:
            upstream.bind((source_address, 0))
            upstream.connect((target, PORT))
        except OSError:
            client.close()
            upstream.close()
            return
        for s in (client, upstream):
            s.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        back = "ba" if direction == "ab" else "ab"
        t = threading.Thread(target=pump, args=(upstream, client, back, gate), daemon=True)
        t.start()
        pump(client, upstream, direction, gate)
        t.join()
        client.close()
        upstream.close()

    while True:
        for key, _ in selector.select():
            client, _ = key.fileobj.accept()
            threading.Thread(target=connection, args=(client,) + listeners[key.fileobj],
                             daemon=True).start()


# The plain peer.

def legal_fleet(shift):
    """The 225 letters of a complete fleet for a 10 by 10 area: straight
    ships in every other column, shifted down by shift rows (0 or 1)."""
    ships = {0: [(0, 4), (5, 3)], 2: [(0, 3), (4, 2), (7, 2)], 4: [(0, 2), (3, 1), (5, 1),
                                                                    (7, 1)], 6: [(0, 1)]}
    cells = bytearray(b"C" * 225)  # water
    for column, runs in ships.items():
        for top, length in runs:
            for row in range(top + shift, top + shift + length):
                cells[column * 15 + row] = ord("B")  # a ship cell
    return bytes(cells)


def serve_plain(name):
    """A plain peer that follows the protocol to the letter, driven by lines
    on stdin ("invite": its player presses Start; "abort": its player
    leaves the match) and telling on stdout what it does and sees."""
    name = name.encode()
    say_lock = threading.Lock()

    def say(text):
        with say_lock:
            sys.stdout.write(text + "\n")
            sys.stdout.flush()

    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind((BETA, PORT))
    server.listen(8)
    state = {"out": None, "awaiting": False, "in_match": False, "round": 0}
    lock = threading.Lock()

    def send(*fields):
        body = b"TWKBEGP3|" + b"|".join(fields) + b"|TWKENDP|"
        if state["out"]:
            state["out"].sendall(body)

    def packet(fields, remote):
        kind = fields[1][:1]
        with lock:
            if kind == b"C" and not state["in_match"]:
                if state["out"] is None:
                    out = socket.create_connection((remote, PORT))
                    out.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
                    state["out"] = out
                    send(b"C", name, b"10")
                else:
                    send(b"U", name, b"10")
                say("linked")
            elif kind == b"P" and not state["in_match"]:
                answer, start = fields[5], fields[6]
                if answer == b"Y" and state["awaiting"]:
                    # The answer to its own invitation.
                    state["awaiting"] = False
                    state["in_match"] = True
                    say("match %s %s" % (start.decode(), "first" if start == b"0" else "second"))
                elif answer == b"Y":
                    # An invitation: this player is never ready, and says so.
                    send(b"P", name, b"10", legal_fleet(0), b"N", start[:1])
                    say("asked")
                else:
                    state["awaiting"] = False
                    say("refused")
            elif kind == b"A" and state["in_match"]:
                say("told")

    def read(conn, remote):
        held = b""
        while True:
            data = conn.recv(65536)
            if not data:
                return
            held += data
            while b"TWKENDP|" in held:
                end = held.index(b"TWKENDP|")
                text, held = held[:end], held[end + 8:]
                fields = text.split(b"|")
                if fields[0] == b"TWKBEGP3" and len(fields) > 1:
                    packet(fields, remote)

    def accept():
        while True:
            conn, (remote, _) = server.accept()
            threading.Thread(target=read, args=(conn, remote), daemon=True).start()

    threading.Thread(target=accept, daemon=True).start()
    say("ready")
    for line in sys.stdin:
        if line.strip() == "invite":
            with lock:
                state["round"] += 1
                state["awaiting"] = True
                send(b"P", name, b"10", legal_fleet(state["round"] % 2), b"Y", b"1")
            say("invited")
        elif line.strip() == "abort":
            with lock:
                state["in_match"] = False
                send(b"A", name, b"10")
            say("aborted")


class PlainPeer:
    """The plain peer, run in beta, and what it says."""

    def __init__(self, nets):
        self.proc = subprocess.Popen(
            nets.exec_prefix("b") + [sys.executable, os.path.abspath(__file__), "plain", "Eve"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()
        self.expect("ready", 10)

    def _read(self):
        for line in self.proc.stdout:
            self.lines.put(line.strip())

    def expect(self, prefix, timeout=10):
        deadline = time.monotonic() + timeout
        while True:
            try:
                line = self.lines.get(timeout=max(0.01, deadline - time.monotonic()))
            except queue.Empty:
                raise Failure("the plain peer did not say '%s'" % prefix)
            if line.startswith(prefix):
                return line
            if line in ("asked", "refused"):
                raise Failure("the plain peer: " + line)

    def command(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def stop(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait(timeout=10)


# The test.

def lamp_lit(pixels, game, rect, colour):
    """True when every pixel of the rectangle is colour (r, g, b)."""
    data = pixels.grab(game.main, rect)
    if not data:
        return False
    blue, green, red = colour[2], colour[1], colour[0]
    return all(data[i] == blue and data[i + 1] == green and data[i + 2] == red
               for i in range(0, len(data), 4))


def fires_first(pixels, game):
    """Whose turn the game's lamps show once its match has begun: True for
    the player's own."""
    def shown():
        if lamp_lit(pixels, game, PLAYER_LAMP, (0, 0, 255)):
            return "own"
        if lamp_lit(pixels, game, OPPONENT_LAMP, (255, 0, 0)):
            return "peer"
        return None
    return wait_until(shown, 10, "a turn lamp of " + game.player) == "own"


def new_fleet(game):
    game.generate_fleet()
    time.sleep(0.3)


def abort(game):
    game.click(game.main, MAIN_ABORT)
    game.answer_box(":-?", ["shift+Tab", "space"])
    game.close_statistics()


def matches(game):
    return sum("New game" in line for line in game.log())


def link(ann, peer, peer_name):
    """Ann presses Ok! towards the relay, which leads to beta. Once the
    peer's connection invite names it, both sides are linked: the peer sent
    it over its own connection, made after it had accepted Ann's."""
    since = len(ann.statuses())
    ann.connect(RELAY_A)
    ann.wait_entry("status", "Your opponent: %s (area size: 10)" % peer_name, since=since)
    if peer:
        peer.wait_entry("status", "Your opponent: Ann (area size: 10)")


def against_plain(ann, pixels, nets):
    step("a plain peer and Ann cross %d times" % ROUNDS)
    plain = PlainPeer(nets)
    try:
        link(ann, None, "Eve")
        for round in range(1, ROUNDS + 1):
            began = time.monotonic()
            new_fleet(ann)
            plain.command("invite")
            plain.expect("invited")
            ann.press_start()
            seen = plain.expect("match")
            wait_until(lambda: matches(ann) == round, 10, "ann's match %d" % round)
            plain_first = seen.endswith("first")
            ann_first = fires_first(pixels, ann)
            print("   round %d: Eve read %s; %s fires first (%.1f s)" %
                  (round, seen.split()[1], "Ann" if ann_first else "Eve",
                   time.monotonic() - began), flush=True)
            check(ann_first != plain_first, "round %d: Ann first %s, Eve first %s" %
                  (round, ann_first, plain_first))
            check(not ann.entries("ask"), "Ann was asked: no crossing")
            # Eve leaves first: once Ann's match is over, nothing of it may
            # come in.
            plain.command("abort")
            plain.expect("aborted")
            ann.answer_box(":-(", ["Return"])
            abort(ann)
    finally:
        plain.stop()


def against_copy(ann, pixels, exe, nets, work, display):
    step("two copies of Tarnwake cross %d times" % ROUNDS)
    bob = Game(exe, display, os.path.join(work, "beta"), "Bob", nets.exec_prefix("b"))
    games = [ann, bob]
    pixels = [pixels, Pixels(display)]
    try:
        bob.set_name("Bob")
        bob.switch_log_on()
        link(ann, bob, "Bob")
        firsts = {"Ann": 0, "Bob": 0}
        played = matches(ann)
        for round in range(1, ROUNDS + 1):
            began = time.monotonic()
            for g in games:
                g.generate_fleet()
            time.sleep(0.3)
            ann.press_start()
            bob.press_start()
            for g, before in ((ann, played), (bob, 0)):
                wait_until(lambda g=g, before=before: matches(g) == before + round, 10,
                           "%s's match %d" % (g.player, round))
            ann_first, bob_first = (fires_first(p, g) for p, g in zip(pixels, games))
            print("   round %d: %s fires first (%.1f s)" %
                  (round, "Ann" if ann_first else "Bob", time.monotonic() - began), flush=True)
            check(ann_first != bob_first, "round %d: Ann first %s, Bob first %s" %
                  (round, ann_first, bob_first))
            check(not ann.entries("ask") and not bob.entries("ask"),
                  "a side was asked: no crossing")
            firsts["Ann" if ann_first else "Bob"] += 1
            # Ann leaves first; Bob, told, leaves too. Bob's notice reaches
            # Ann when her match is over, and is ignored.
            abort(ann)
            bob.answer_box(":-(", ["Return"])
            abort(bob)
        print("   first shots: %r" % firsts, flush=True)
    finally:
        pixels[1].close()
        bob.kill()


def start_relay(nets, work):
    ready = os.path.join(work, "relay-ready")
    if os.path.exists(ready):
        os.remove(ready)
    log = open(os.path.join(work, "relay.log"), "a")
    proc = subprocess.Popen(
        nets.exec_prefix("r") + [sys.executable, os.path.abspath(__file__), "relay", ready],
        stdout=log, stderr=subprocess.STDOUT)
    try:
        wait_until(lambda: os.path.exists(ready) or proc.poll() is not None, 10, "the relay")
    except Failure:
        proc.kill()
        raise
    if proc.poll() is not None:
        raise Failure("the relay ended at its start (relay.log)")
    return proc


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "relay":
        serve_relay(sys.argv[2])
        return 0
    if len(sys.argv) == 3 and sys.argv[1] == "plain":
        serve_plain(sys.argv[2])
        return 0
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    exe = sys.argv[1]
    unmet = Namespaces.unmet_for_desktops()
    if unmet is not None:
        return unmet
    work = tempdir("tw-crossings-")
    # Pair 0: alpha 10.77.0.1, relay 10.77.0.2; pair 1: relay 10.77.1.1,
    # beta 10.77.1.2. No routes between alpha and beta: only the relay joins
    # them.
    nets = Namespaces(["a", "r", "b"], [("a", "r"), ("r", "b")],
                      {"alpha": ALPHA, "relay": [RELAY_A, RELAY_B], "beta": BETA})
    displays = []
    ann = pixels = None
    began = time.monotonic()
    try:
        displays = [Display()]
        displays.append(Display())
        ann = Game(exe, displays[0], os.path.join(work, "alpha"), "Ann", nets.exec_prefix("a"))
        pixels = Pixels(displays[0])
        ann.set_name("Ann")
        ann.switch_log_on()
        # A relay of its own for each peer, so that each starts with its gate
        # even. The plain peer's end drops Ann's link to it.
        scenarios = (lambda: against_plain(ann, pixels, nets),
                     lambda: against_copy(ann, pixels, exe, nets, work, displays[1]))
        for scenario in scenarios:
            relay = start_relay(nets, work)
            try:
                scenario()
            finally:
                relay.kill()
                relay.wait(timeout=10)
    except Failure as failure:
        print("FAILED:", failure)
        for name in ("alpha", "beta"):
            for file in ("journal", "output", "data/TWLog.txt"):
                path = os.path.join(work, name, file)
                if os.path.exists(path):
                    print("==== %s/%s (tail)" % (name, file))
                    with open(path, errors="replace") as f:
                        print("".join(f.readlines()[-20:]))
        return 1
    finally:
        if pixels:
            pixels.close()
        if ann:
            ann.kill()
        for d in displays:
            d.stop()
        nets.remove()
    shutil.rmtree(work, ignore_errors=True)
    print("PASSED: %d crossings with a plain peer and %d between two copies over a 120 ms "
          "round trip, exactly one side firing first in each (%.0f s)" %
          (ROUNDS, ROUNDS, time.monotonic() - began))
    return 0


if __name__ == "__main__":
    sys.exit(main())
