"""A stand-in for both listing sites, which a plug-in is given as its proxy.

It answers for any host with invented pages and never passes a request on. It listens on loopback,
and prints its address once it is ready.
"""

import argparse
import http.server
from urllib.parse import urlsplit

import nikkan_pages
import yahoo_pages


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        url = urlsplit(self.path)
        path = url._replace(scheme="", netloc="").geturl()
        if self.server.log:
            print(f"{url.scheme}://{url.hostname}{path}", file=self.server.log, flush=True)

        for site in (nikkan_pages, yahoo_pages):
            if page := site.page(path):
                # These codecs know the wave dash by its JIS code point, not by Windows' one.
                self.send_page(page.replace("\uff5e", "\u301c").encode(site.ENCODING))
                return
        self.send_error(404)

    def send_page(self, body):
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--log", type=argparse.FileType("w"), help="gets each requested URL")
    arguments = parser.parse_args()
    with http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler) as server:
        server.log = arguments.log
        print(f"127.0.0.1:{server.server_port}", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
