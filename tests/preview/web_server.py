#!/usr/bin/env python3
"""A stand-in for the web in the preview's tests: serves one folder on
127.0.0.1 like a content delivery network (every answer says any origin may
read it), and takes WebSocket connections on /ws.

    web_server.py FOLDER

Prints the port it listens on as its first line. Then one line per event:
"GET /path" for each request, "WS <text>" for each WebSocket message,
flushed at once so that the test can read them as they come.
"""
import base64
import hashlib
import http.server
import os
import socketserver
import struct
import sys

WS_GUID = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11"


def say(line):
    sys.stdout.write(line + "\n")
    sys.stdout.flush()


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format, *args):
        pass

    def end_headers(self):
        # "private" in the path: a server that lets no other origin read.
        if "private" not in self.path:
            self.send_header("Access-Control-Allow-Origin", "*")
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def do_GET(self):
        say("GET " + self.path)
        if self.path.startswith("/ws") and self.headers.get("Upgrade", "").lower() == "websocket":
            self.websocket()
            return
        super().do_GET()

    def websocket(self):
        key = self.headers.get("Sec-WebSocket-Key", "")
        accept = base64.b64encode(hashlib.sha1((key + WS_GUID).encode()).digest()).decode()
        self.send_response_only(101, "Switching Protocols")
        self.send_header("Upgrade", "websocket")
        self.send_header("Connection", "Upgrade")
        self.send_header("Sec-WebSocket-Accept", accept)
        http.server.BaseHTTPRequestHandler.end_headers(self)
        self.wfile.flush()
        say("WS open")
        while True:
            head = self.rfile.read(2)
            if len(head) < 2:
                break
            opcode = head[0] & 0x0F
            length = head[1] & 0x7F
            if length == 126:
                length = struct.unpack(">H", self.rfile.read(2))[0]
            elif length == 127:
                length = struct.unpack(">Q", self.rfile.read(8))[0]
            mask = self.rfile.read(4) if head[1] & 0x80 else b"\0\0\0\0"
            data = bytes(b ^ mask[i % 4] for i, b in enumerate(self.rfile.read(length)))
            if opcode == 8:
                break
            if opcode in (1, 2):
                text = data.decode("utf-8", "replace").replace("\n", "\\n")
                say("WS " + text)
        self.close_connection = True


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    os.chdir(sys.argv[1])
    with Server(("127.0.0.1", 0), Handler) as server:
        say(str(server.server_address[1]))
        server.serve_forever()


if __name__ == "__main__":
    main()
