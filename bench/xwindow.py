# Shared by bench/window_cpu and bench/exit_time: an Xvfb display, the real game in a window on it,
# driven by a script on its standard input, and a close of that window as a window manager sends it.
import ctypes
import ctypes.util
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
GAME = os.environ.get("GAME", os.path.join(HERE, "..", "build", "solitaire"))
LONGEST_START = 60  # seconds of game time before giving up on the home screen


def need_xvfb():
    if shutil.which("Xvfb") is None:
        print("skipped: Xvfb is not installed (apt-get install -y xvfb)", file=sys.stderr)
        sys.exit(0)


class Display:
    """An Xvfb server on a free display number, large enough for a window of `width` x `height`."""

    def __init__(self, width, height):
        read, write = os.pipe()
        screen = f"{width + 200}x{height + 200}x24"
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", screen, "-nolisten", "tcp"],
                                       pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            number = f.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + number

    def close(self):
        self.server.terminate()
        self.server.wait()


class Game:
    """The game in a window of exactly its logical size (so that one screen pixel is one window pixel),
    driven by a script on its standard input, or (script=False) left to its own loop."""

    def __init__(self, display, size, script=True):
        self.data = tempfile.TemporaryDirectory()
        w, h = (int(v) for v in size.split("x"))
        with open(os.path.join(self.data.name, "prefs.json"), "w") as f:
            f.write('{"IS_SHOW_TUTORIAL": "true", "GAME_MODE": 3}')
        with open(os.path.join(self.data.name, "window.json"), "w") as f:
            json.dump({"x": 0, "y": 0, "width": w, "height": h, "fullscreen": False}, f)
        env = dict(os.environ, DISPLAY=display.name, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
        cmd = [GAME, "--quiet", "--offline", "--dev-keys", "--seed", "7", "--deal", "5", "--size", size,
               "--data-dir", self.data.name] + (["--script", "-"] if script else [])
        pipe = subprocess.PIPE if script else subprocess.DEVNULL
        self.process = subprocess.Popen(cmd, stdin=pipe, stdout=pipe, text=True, env=env)
        self.display = display

    def send(self, lines):
        self.process.stdin.write(lines)
        self.process.stdin.flush()

    def state(self, before=""):
        self.send(before + "state\n")
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError("the game ended early")
        return json.loads(line)

    def to_home(self):
        for _ in range(LONGEST_START):
            s = self.state("wait 1\n")
            panel = s.get("panels", {}).get("home", {})
            if s.get("scene") == 1 and panel.get("visible") and panel.get("alpha", 1) >= 1:
                return s
        raise RuntimeError(f"no home screen after {LONGEST_START} s")

    def cpu_seconds(self):
        with open(f"/proc/{self.process.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")  # utime + stime

    def close_window(self, window):
        """Sends WM_DELETE_WINDOW to `window`, as a window manager's close button does."""
        self.window_closer(window)()

    def window_closer(self, window):
        """A call that sends WM_DELETE_WINDOW to `window`, with the connection to the display (which a
        window manager holds already) made beforehand."""
        x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                        ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                        ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 19)]

        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(ClientMessage)]
        d = x11.XOpenDisplay(self.display.name.encode())
        e = ClientMessage(type=33, display=d, window=window, format=32,  # 33: ClientMessage
                          message_type=x11.XInternAtom(d, b"WM_PROTOCOLS", 0))
        e.data[0] = x11.XInternAtom(d, b"WM_DELETE_WINDOW", 0)

        def send():
            x11.XSendEvent(d, window, 0, 0, ctypes.byref(e))
            x11.XFlush(d)
            x11.XCloseDisplay(d)
        return send

    def window_id(self):
        out = subprocess.run(["xwininfo", "-display", self.display.name, "-name", "Solitaire"], capture_output=True,
                             text=True, check=True).stdout
        return int(out.split("Window id:")[1].split()[0], 16)

    def end(self):
        if self.process.poll() is None and self.process.stdin is None:
            self.close_window(self.window_id())
        elif self.process.poll() is None:
            try:
                self.send("quit\n")
            except BrokenPipeError:
                pass
        self.process.wait()
        self.data.cleanup()
