#!/usr/bin/env python3
"""Serves the browser build (a folder) on every address of this machine, with the MIME types the
browser needs (application/wasm lets it compile the game while it downloads) and gzip for a
client that asks for it. Only the files directly in the folder are served (never a folder
below it: the build's own files, the certificate's key).

Every answer carries validators (an ETag from the file's content, and Last-Modified), and the
browser is told to check them on each visit (no-cache): a return visit asks, gets 304 Not
Modified for each file that has not changed, and downloads nothing again; a rebuilt game is
fetched anew, never mixed with an old one.

With a certificate and its key (made by scripts/web.sh), the page is served over HTTPS as well,
on a port of its own: a phone's browser gives the motion sensor only to a secure page.
Usage: web_serve.py FOLDER PORT [HTTPS_PORT CERT.pem KEY.pem]"""
import email.utils
import functools
import gzip
import hashlib
import http.server
import io
import os
import socket
import ssl
import sys
import threading

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
    ".pem": "application/x-pem-file",
}
COMPRESSED = (".wasm", ".js", ".data", ".html", ".webmanifest")


class Versions:
    """Each file's content hash and gzip form, made once per version of the file (its size and
    modification time), shared by every request."""

    def __init__(self):
        self._lock = threading.Lock()
        self._known = {}

    def get(self, path, stat):
        key = (path, stat.st_size, stat.st_mtime_ns)
        with self._lock:
            if key in self._known:
                return self._known[key]
        with open(path, "rb") as file:
            body = file.read()
        tag = hashlib.sha256(body).hexdigest()[:32]
        packed = gzip.compress(body, 6, mtime=0) if path.endswith(COMPRESSED) else None
        version = (tag, packed)
        with self._lock:
            self._known[key] = version
        return version


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def __init__(self, *args, versions, **kwargs):
        self.versions = versions
        super().__init__(*args, **kwargs)

    def send_head(self):
        name = self.path.split("?", 1)[0].split("#", 1)[0]
        if name in ("", "/"):
            name = "/index.html"
        name = name[1:]
        # Only the folder's own files: no folders, no way up, no hidden files.
        if "/" in name or "\\" in name or name.startswith(".") or "%" in name:
            self.send_error(404, "File not found")
            return None
        path = os.path.join(self.directory, name)
        try:
            stat = os.stat(path)
            if not os.path.isfile(path):
                raise OSError
            tag, packed = self.versions.get(path, stat)
        except OSError:
            self.send_error(404, "File not found")
            return None
        gzipped = packed is not None and "gzip" in self.headers.get("Accept-Encoding", "")
        etag = f'"{tag}{"-gz" if gzipped else ""}"'
        modified = email.utils.formatdate(stat.st_mtime, usegmt=True)
        if self.unchanged(etag, stat.st_mtime):
            self.send_response(304)
            self.send_validators(etag, modified, packed is not None)
            self.end_headers()
            return None
        if gzipped:
            body = packed
        else:
            with open(path, "rb") as file:
                body = file.read()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        if gzipped:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_validators(etag, modified, packed is not None)
        self.end_headers()
        return io.BytesIO(body)

    def unchanged(self, etag, mtime):
        asked = self.headers.get("If-None-Match")
        if asked is not None:
            return etag in [part.strip() for part in asked.split(",")] or asked.strip() == "*"
        since = self.headers.get("If-Modified-Since")
        if since is None:
            return False
        try:
            return int(mtime) <= email.utils.parsedate_to_datetime(since).timestamp()
        except (TypeError, ValueError, OverflowError):
            return False

    def send_validators(self, etag, modified, varies):
        self.send_header("ETag", etag)
        self.send_header("Last-Modified", modified)
        self.send_header("Cache-Control", "no-cache")
        if varies:
            self.send_header("Vary", "Accept-Encoding")

    def log_message(self, format, *args):
        pass


def addresses():
    names = {"localhost"}
    try:
        names.update(a[4][0] for a in socket.getaddrinfo(socket.gethostname(), None, socket.AF_INET))
    except OSError:
        pass
    return sorted(names)


def main():
    if len(sys.argv) not in (3, 6):
        sys.exit("usage: web_serve.py FOLDER PORT [HTTPS_PORT CERT.pem KEY.pem]")
    folder, port = sys.argv[1], int(sys.argv[2])
    handler = functools.partial(Handler, directory=folder, versions=Versions())
    servers = [http.server.ThreadingHTTPServer(("", port), handler)]
    for name in addresses():
        print(f"web: serving {folder} on http://{name}:{port}/", flush=True)
    if len(sys.argv) == 6:
        secure_port, cert, key = int(sys.argv[3]), sys.argv[4], sys.argv[5]
        secure = http.server.ThreadingHTTPServer(("", secure_port), handler)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        # The handshake happens in the connection's own thread, so a slow client holds up no other.
        secure.socket = context.wrap_socket(secure.socket, server_side=True,
                                            do_handshake_on_connect=False)
        servers.append(secure)
        for name in addresses():
            print(f"web: serving {folder} on https://{name}:{secure_port}/", flush=True)
    for server in servers[1:]:
        threading.Thread(target=server.serve_forever, daemon=True).start()
    servers[0].serve_forever()


if __name__ == "__main__":
    main()
