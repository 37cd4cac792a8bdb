"""An HTTP server on the loopback interface that runs until its standard input closes.

Usage: loopbackserver.py FOLDER plain|secure|silent

It writes its port to FOLDER/port and each request to FOLDER/request0, FOLDER/request1 and so on,
and answers with the content of FOLDER/reply. /missing answers with an error status, and
/redirect?ADDRESS sends the client on. The secure server signs its own certificate; the silent one
lets clients connect and never answers.
"""

import http.server
import itertools
import pathlib
import ssl
import subprocess
import sys
import threading

FOLDER = pathlib.Path(sys.argv[1])
KIND = sys.argv[2]
RECORDED_HEADERS = ["User-Agent", "Content-Type"]
request_numbers = itertools.count()


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.record()
        path, _, query = self.path.partition("?")
        reply = (FOLDER / "reply").read_bytes()
        self.send_response({"/missing": 404, "/redirect": 302}.get(path, 200))
        if path == "/redirect":
            self.send_header("Location", query)
        self.send_header("Content-Length", len(reply))
        self.end_headers()
        self.wfile.write(reply)

    do_POST = do_GET

    def record(self):
        lines = [f"{self.command} {self.path}"]
        lines += [f"{name}: {self.headers[name]}" for name in RECORDED_HEADERS if name in self.headers]
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        (FOLDER / f"request{next(request_numbers)}").write_bytes("\n".join(lines).encode() + b"\n\n" + body)

    def log_message(self, *arguments):
        pass


def self_signed_context():
    key, certificate = FOLDER / "key.pem", FOLDER / "certificate.pem"
    command = "openssl req -x509 -nodes -newkey ec -pkeyopt ec_paramgen_curve:prime256v1"
    names = "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1"
    files = ["-keyout", key, "-out", certificate]
    subprocess.run(command.split() + names.split() + files, check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    return context


def main():
    server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
    if KIND == "secure":
        server.socket = self_signed_context().wrap_socket(server.socket, server_side=True)
    if KIND != "silent":
        threading.Thread(target=server.serve_forever, daemon=True).start()
    (FOLDER / "port").write_text(f"{server.server_port}\n")
    sys.stdin.read()


if __name__ == "__main__":
    main()
