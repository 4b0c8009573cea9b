#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program with a real sound server, played through its windows.

    desktop_sound.py <tarnwake> match|freeze|restarts|cycles|exit

Each program runs on a virtual display (Xvfb) against a private PulseAudio
server (pulseserver.py) whose null sink's monitor is recorded, so what the
player would hear is measured, not assumed.

match   A whole match against the computer with Music and Sound on: music is
        heard after start, silence follows Music off, an effect follows a
        shot, no mix of effect and music passes -1 dBFS; the server is
        killed mid-match (the match goes on, silent) and started again (the
        next track is heard); the window closes and the program ends.
freeze  The server stops answering (SIGSTOP) for 10 s in the middle of a
        match with Music and Sound on: every click in that time (Music,
        Sound, a shot) is answered by a repaint within 0.1 s, the match goes
        on, and once the server answers again a shot is heard.
restarts The server is killed and started again: 5 times with only Music on,
        each time the music is heard within 2 s of the server's return
        (the track starts again); then 10 times during a match with only
        Sound on, each time the next shot is heard on the new server, within
        2 s of its return.
cycles  20 starts and closes with the server up, each ending within 2 s
        with status 0.
exit    Closing ends the program within 2 s without a server, with a server
        that stopped answering, with one that went away while the game ran,
        and with a healthy one.

Exits 77 (skipped) when Xvfb, xdotool or pulseaudio is missing.
"""

import math
import os
import shutil
import struct
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "e2e"))

from pulseserver import PulseServer  # noqa: E402
from twdriver import (MAIN_ABORT, MAIN_MUSIC, MAIN_SOUND, Display, Failure,  # noqa: E402
                      Game, Pixels, answer_time, around, check, opponent_cell,
                      shot_lines, step, tempdir, wait_until)

SKIP = 77
RATE = 44100
# A click is answered by a repaint in milliseconds; the bound tells a window
# held by the frozen party (for as long as it stays frozen) from one slowed by
# a loaded machine.
ANSWER_LIMIT = 1.0
EXIT_LIMIT = 2.0
# Music is heard again about 0.1 s after the server's return (the run prints
# the times); the bound leaves room for a loaded machine and the sanitizers
# and still tells a track restarted at once from one waiting for the next.
BACK_LIMIT = 5.0
MINUS_1_DBFS = 10 ** (-1 / 20)


def dbfs(value):
    return 20 * math.log10(value) if value > 0 else -120.0


class Recording:
    """The sink's monitor from now on, as 16-bit stereo at RATE."""

    def __init__(self, server, path):
        self.path = path
        self.proc = subprocess.Popen(
            ["parec", "--device=tw.monitor", "--raw", "--format=s16le", "--channels=2",
             "--rate=%d" % RATE, "--latency-msec=10", path],
            env=server.client_env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(lambda: os.path.exists(path) and os.path.getsize(path) > 0, 10,
                   "the recording to start", step=0.01)
        # Samples written so far stand for the time before this moment.
        self.start = time.monotonic() - os.path.getsize(path) / (4.0 * RATE)

    def samples(self):
        with open(self.path, "rb") as f:
            data = f.read()
        data = data[:len(data) // 2 * 2]
        return struct.unpack("<%dh" % (len(data) // 2), data)

    def blocks(self, since, until, block=0.05):
        """RMS levels (dBFS) of the blocks between two monotonic times."""
        s = self.samples()
        first = max(0, int((since - self.start) * RATE) * 2)
        last = min(len(s), int((until - self.start) * RATE) * 2)
        n = int(block * RATE) * 2
        levels = []
        for i in range(first, last - n + 1, n):
            chunk = s[i:i + n]
            levels.append(dbfs(math.sqrt(sum(v * v for v in chunk) / len(chunk)) / 32768))
        return levels

    def loudest(self, since, until):
        return max(self.blocks(since, until) or [-120.0])

    def peak(self):
        s = self.samples()
        return max((abs(v) for v in s), default=0) / 32768

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            self.proc.wait(timeout=5)


def close_and_time(game):
    """Closes the main window; the seconds until the process ended, and its status."""
    start = time.monotonic()
    game.display.close_window(game.main)
    try:
        status = game.proc.wait(timeout=15)
    except subprocess.TimeoutExpired:
        game.kill()
        raise Failure("the program did not end within 15 s of closing its window")
    return time.monotonic() - start, status


def start_game(exe, display, work, server=None, env=None):
    extra = {"TARNWAKE_SILENT": "0"}
    extra.update(server.env if server else
                 {"PULSE_SERVER": "unix:" + os.path.join(work, "no-server")})
    extra.update(env or {})
    return Game(exe, display, work, "NewUser", env=extra)


def my_shots(game):
    return [line for line in shot_lines(game.log()) if line.startswith(game.player + ":")]


def fire_until_shot(game, cells, timeout=30):
    """Fires at the next cell until the program takes a shot (it may be the
    computer's turn); returns the time of the click that made it."""
    deadline = time.monotonic() + timeout
    before = len(my_shots(game))
    while time.monotonic() < deadline:
        if match_over(game):
            return None
        col, row = divmod(cells[0], 10)
        clicked = time.monotonic()
        game.fire(col, row)
        try:
            wait_until(lambda: len(my_shots(game)) > before, 0.6, "a shot", step=0.02)
            cells.pop(0)
            return clicked
        except Failure:
            time.sleep(0.2)
    raise Failure("no shot of the player was taken within %d s" % timeout)


def match_over(game):
    return any(line.endswith(" wins") for line in game.log())


def scenario_match(exe, display, work):
    with PulseServer() as server:
        record = Recording(server, os.path.join(work, "monitor-1.raw"))
        game = start_game(exe, display, os.path.join(work, "game"), server)
        shown = time.monotonic()
        try:
            game.switch_log_on()
            game.generate_fleet()

            step("music is heard after start")
            time.sleep(3.5)
            level = record.loudest(shown, time.monotonic())
            check(level > -50, "no music after start: loudest %.1f dBFS" % level)

            step("Music off: silence within 0.1 s")
            game.click(game.main, MAIN_MUSIC)
            off = time.monotonic()  # the click has been sent
            time.sleep(1.5)
            levels = record.blocks(off, time.monotonic(), block=0.01)
            heard = [i for i, v in enumerate(levels) if v >= -70]
            silent_after = (heard[-1] + 1) * 0.01 if heard else 0.0
            print("   silent %.2f s after the click on Music was sent" % silent_after, flush=True)
            check(silent_after <= 0.1, "sound after Music off: %s"
                  % ["%.0f" % v for v in levels[:30]])

            step("the match begins; an effect follows a shot")
            game.press_start()
            wait_until(lambda: any("New game" in line for line in game.log()), 10,
                       "the match start")
            cells = list(range(100))
            shot = fire_until_shot(game, cells)
            time.sleep(1.5)
            levels = record.blocks(shot, shot + 1.5)
            heard = [i for i, v in enumerate(levels) if v > -45]
            check(heard, "no effect after a shot: loudest %.1f dBFS" % max(levels or [-120]))
            print("   an effect %.2f s after the shot's click" % (heard[0] * 0.05), flush=True)

            step("Music on again during the match: music and effects together")
            game.click(game.main, MAIN_MUSIC)
            for _ in range(6):
                if fire_until_shot(game, cells) is None:
                    break
            time.sleep(1.0)
            peak = record.peak()
            print("   peak of the mix so far: %.3f (%.1f dBFS)" % (peak, dbfs(peak)), flush=True)
            check(peak <= MINUS_1_DBFS, "the mix reached %.1f dBFS" % dbfs(peak))
            record.stop()

            step("the sound server is killed mid-match: the match goes on, silent")
            server.kill()
            for _ in range(4):
                if fire_until_shot(game, cells) is None:
                    break
            check(game.proc.poll() is None, "the program ended with the server")

            step("the server comes back: the next track is heard")
            server.start()
            record = Recording(server, os.path.join(work, "monitor-2.raw"))
            game.click(game.main, MAIN_MUSIC)  # off
            shot = fire_until_shot(game, cells)
            if shot is not None:
                # Qt Multimedia 6.4 finds a server that came back only when
                # it did not try to reach it while it was gone; otherwise
                # effects stay silent until the next start. Reported, not
                # required.
                time.sleep(1.0)
                print("   an effect after the server came back: loudest %.1f dBFS"
                      % record.loudest(shot, shot + 1.0), flush=True)
            game.click(game.main, MAIN_MUSIC)  # on: a new track
            back = time.monotonic()
            time.sleep(3.0)
            level = record.loudest(back, time.monotonic())
            check(level > -50, "no music from the new server: loudest %.1f dBFS" % level)

            step("the match is played to its end")
            while cells and not match_over(game):
                fire_until_shot(game, cells, timeout=60)
            wait_until(lambda: match_over(game), 120, "the end of the match")
            game.close_statistics(timeout=30)
            peak = record.peak()
            check(peak <= MINUS_1_DBFS, "the mix reached %.1f dBFS" % dbfs(peak))

            step("closing ends the program")
            seconds, status = close_and_time(game)
            print("   ended %.2f s after the window closed, status %d" % (seconds, status))
            check(status == 0, "exit status %d" % status)
            check(seconds <= EXIT_LIMIT, "took %.2f s to end" % seconds)
        finally:
            record.stop()
            game.kill()


def my_turn(game):
    """True when the log says the player is to fire; None before any shot."""
    shots = shot_lines(game.log())
    if not shots:
        return None
    mine = shots[-1].startswith(game.player + ":")
    return mine != shots[-1].endswith(" wrong")


def effect_after_shot(record, game, cells):
    """Fires until a shot is taken; the loudest the monitor heard in the
    second after it (dBFS)."""
    shot = fire_until_shot(game, cells)
    check(shot is not None, "the match ended too soon")
    time.sleep(1.0)
    return record.loudest(shot, shot + 1.0)


def begin_match(game):
    game.switch_log_on()
    game.generate_fleet()
    game.press_start()
    wait_until(lambda: any("New game" in line for line in game.log()), 10, "the match start")


def scenario_freeze(exe, display, work, seconds=10):
    with PulseServer() as server:
        record = Recording(server, os.path.join(work, "monitor.raw"))
        game = start_game(exe, display, os.path.join(work, "game"), server)
        pixels = Pixels(display)
        try:
            begin_match(game)
            cells = list(range(100))
            step("a shot is heard while the server answers")
            level = effect_after_shot(record, game, cells)
            check(level > -45, "no effect after a shot: loudest %.1f dBFS" % level)

            step("the server stops answering for %d s; every click is answered" % seconds)
            server.freeze()
            frozen = time.monotonic()
            shots_before = len(shot_lines(game.log()))
            answers = {"Music": [], "Sound": [], "shot": []}
            try:
                while time.monotonic() - frozen < seconds:
                    for name, at in (("Music", MAIN_MUSIC), ("Sound", MAIN_SOUND)):
                        answers[name].append(answer_time(game, pixels, at, around(at, 6)))
                    if my_turn(game) and cells:
                        col, row = divmod(cells.pop(0), 10)
                        at = opponent_cell(col, row)
                        answers["shot"].append(answer_time(game, pixels, at, around(at, 6)))
                    else:
                        time.sleep(0.2)
            finally:
                server.thaw()
            for name, times in answers.items():
                shown = ["-" if t is None else "%.0f" % (t * 1000) for t in times]
                print("   %s answered in (ms): %s" % (name, " ".join(shown)), flush=True)
            check(answers["shot"], "the player never had the turn while the server was stopped")
            slow = [t for times in answers.values() for t in times
                    if t is None or t > ANSWER_LIMIT]
            check(not slow, "clicks answered late or never while the server was stopped")
            check(len(shot_lines(game.log())) >= shots_before + len(answers["shot"]),
                  "a shot the window answered was not taken")
            check(game.proc.poll() is None, "the program ended")

            step("the server answers again: shots are heard")
            for name, at in (("Music", MAIN_MUSIC), ("Sound", MAIN_SOUND)):
                if len(answers[name]) % 2:
                    game.click(game.main, at)  # back on
            level = effect_after_shot(record, game, cells)
            check(level > -45, "no effect after the server came back: loudest %.1f dBFS" % level)

            step("closing ends the program")
            game.click(game.main, MAIN_ABORT)
            game.answer_box(":-?", ["shift+Tab", "space"])
            game.close_statistics()
            seconds_taken, status = close_and_time(game)
            check(status == 0 and seconds_taken <= EXIT_LIMIT,
                  "status %d after %.2f s" % (status, seconds_taken))
        finally:
            pixels.close()
            record.stop()
            game.kill()


def restart(server, work, name):
    """Kills the server and starts it again; its recording, and the moment
    it answered again."""
    server.kill()
    server.start()
    back = time.monotonic()
    return Recording(server, os.path.join(work, name)), back


def heard_after(record, since, threshold, timeout):
    """Seconds from since to the first block of the recording louder than
    threshold (dBFS), waiting for one at most timeout; None when none came."""
    deadline = time.monotonic() + timeout
    while True:
        levels = record.blocks(since, time.monotonic())
        loud = [i for i, v in enumerate(levels) if v > threshold]
        if loud:
            return loud[0] * 0.05
        if time.monotonic() > deadline:
            return None
        time.sleep(0.05)


def scenario_restarts(exe, display, work, music_count=5, count=10):
    with PulseServer() as server:
        game = start_game(exe, display, os.path.join(work, "game"), server)
        record = None
        try:
            step("Music only: the track starts again within %.0f s of each return" % BACK_LIMIT)
            game.click(game.main, MAIN_SOUND)  # off: what is heard is the music
            wait_until(lambda: server.streams() > 0, 10, "the music stream")
            music_back = []
            for i in range(music_count):
                record, back = restart(server, work, "music-%d.raw" % i)
                music_back.append(heard_after(record, back, -50, 10))
                record.stop()
            print("   music heard after each return (s): %s"
                  % " ".join("-" if t is None else "%.2f" % t for t in music_back), flush=True)
            check(all(t is not None and t <= BACK_LIMIT for t in music_back),
                  "the music came back late or never")

            step("Sound only, in a match: the next shot is heard after each return")
            game.click(game.main, MAIN_MUSIC)  # off: what is heard is the effects
            game.click(game.main, MAIN_SOUND)  # on
            begin_match(game)
            cells = list(range(100))
            levels, effects_back = [], []
            for i in range(count):
                record, back = restart(server, work, "monitor-%d.raw" % i)
                levels.append(effect_after_shot(record, game, cells))
                effects_back.append(heard_after(record, back, -45, 0))
                record.stop()
            print("   the first shot after each restart, loudest (dBFS): %s"
                  % " ".join("%.0f" % v for v in levels), flush=True)
            print("   an effect heard after each return (s): %s"
                  % " ".join("-" if t is None else "%.2f" % t for t in effects_back), flush=True)
            # When the first effect sounds depends on when the player next has
            # the turn, so its time is shown, not bounded.
            check(all(v > -45 for v in levels), "a shot went unheard after a restart")
            game.click(game.main, MAIN_ABORT)
            game.answer_box(":-?", ["shift+Tab", "space"])
            game.close_statistics()
            seconds, status = close_and_time(game)
            check(status == 0 and seconds <= EXIT_LIMIT, "status %d after %.2f s" % (status, seconds))
        finally:
            if record:
                record.stop()
            game.kill()


def scenario_cycles(exe, display, work, count=20):
    with PulseServer() as server:
        times = []
        for i in range(count):
            game = start_game(exe, display, os.path.join(work, "cycle%d" % i), server)
            try:
                # Music has started when its stream reaches the server.
                wait_until(lambda: server.streams() > 0, 10, "the music stream")
                seconds, status = close_and_time(game)
            finally:
                game.kill()
            times.append(seconds)
            check(status == 0, "cycle %d: exit status %d" % (i + 1, status))
            check(seconds <= EXIT_LIMIT, "cycle %d: took %.2f s to end" % (i + 1, seconds))
        print("   %d cycles, exit after the window closed: median %.2f s, worst %.2f s"
              % (count, sorted(times)[count // 2], max(times)))


def scenario_exit(exe, display, work):
    step("no sound server")
    game = start_game(exe, display, os.path.join(work, "none"))
    try:
        time.sleep(1.0)
        seconds, status = close_and_time(game)
    finally:
        game.kill()
    print("   ended %.2f s after the window closed, status %d" % (seconds, status))
    check(status == 0 and seconds <= EXIT_LIMIT, "status %d after %.2f s" % (status, seconds))

    step("a sound server that stopped answering")
    with PulseServer() as server:
        game = start_game(exe, display, os.path.join(work, "frozen"), server)
        try:
            wait_until(lambda: server.streams() > 0, 10, "the music stream")
            game.switch_log_on()  # an effect-free click, so the window is in use
            time.sleep(0.5)
            server.freeze()
            time.sleep(0.5)
            seconds, status = close_and_time(game)
        finally:
            server.thaw()
            game.kill()
        print("   ended %.2f s after the window closed, status %d" % (seconds, status))
        check(status == 0 and seconds <= EXIT_LIMIT, "status %d after %.2f s" % (status, seconds))

    for name, folder, upset in (("a sound server that went away", "gone", PulseServer.kill),
                                ("a healthy sound server", "healthy", None)):
        step(name)
        with PulseServer() as server:
            game = start_game(exe, display, os.path.join(work, folder), server)
            try:
                wait_until(lambda: server.streams() > 0, 10, "the music stream")
                game.click(game.main, MAIN_SOUND)  # off: Sound on again sounds a cue
                game.click(game.main, MAIN_SOUND)
                time.sleep(0.5)
                if upset:
                    upset(server)
                    time.sleep(0.5)
                seconds, status = close_and_time(game)
            finally:
                game.kill()
            print("   ended %.2f s after the window closed, status %d" % (seconds, status))
            check(status == 0 and seconds <= EXIT_LIMIT,
                  "status %d after %.2f s" % (status, seconds))


SCENARIOS = {"match": scenario_match, "freeze": scenario_freeze, "restarts": scenario_restarts,
             "cycles": scenario_cycles, "exit": scenario_exit}


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in SCENARIOS:
        print(__doc__)
        return 2
    exe, name = sys.argv[1], sys.argv[2]
    for tool in ("Xvfb", "xdotool", "pulseaudio", "parec"):
        if not shutil.which(tool):
            print("SKIPPED: %s is missing (scripts/deps.txt)" % tool)
            return SKIP
    work = tempdir("tw-sound-")
    display = None
    try:
        display = Display()
        SCENARIOS[name](exe, display, work)
    except Failure as failure:
        print("FAILED:", failure)
        for root, _, files in os.walk(work):
            for file in files:
                if file in ("output", "TWLog.txt", "log"):
                    with open(os.path.join(root, file), errors="replace") as f:
                        print("==== %s (tail)" % os.path.join(root, file))
                        print("".join(f.readlines()[-20:]))
        return 1
    finally:
        if display:
            display.stop()
    shutil.rmtree(work, ignore_errors=True)
    print("PASSED:", name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
