#!/usr/bin/python3
"""Runs ad-inventory, whose path is the argument, against files and a real SMTP server on the loopback address.

It names the system's Python, which is the one that has Debian's aiosmtpd.
"""

import email
import json
import logging
import pathlib
import socket
import ssl
import subprocess
import sys
import tempfile
import unittest

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult

PROGRAM = sys.argv.pop(1)
PASSWORD = "correct horse"


class Mailbox:
    def __init__(self):
        self.envelopes, self.passwords = [], []

    def authenticate(self, _server, _session, _envelope, _mechanism, login):
        self.passwords.append(login.password.decode())
        return AuthResult(success=self.passwords[-1] == PASSWORD, handled=False)

    async def handle_DATA(self, _server, _session, envelope):
        self.envelopes.append(envelope)
        return "250 OK"


class AdInventory(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.saved = self.folder / "TEST_ANDROID_JSON.json"
        self.mailbox = Mailbox()

    def tool(self, *arguments, password=PASSWORD):
        environment = {"AD_INVENTORY_PASSWORD": password} if password else {}
        result = subprocess.run([PROGRAM, "--verbose", *arguments], cwd=self.folder, env=environment, text=True,
                                stdin=subprocess.DEVNULL, capture_output=True, check=False)
        self.assertNotIn(PASSWORD, result.stdout + result.stderr)
        return result

    def assert_fails(self, result, reason):
        self.assertEqual((result.returncode, result.stdout), (1, ""))
        self.assertIn(reason, result.stderr)

    def serve(self, with_tls):
        """The port of a new server. Its certificate is for 127.0.0.1 only."""
        context = None
        if with_tls:
            subprocess.run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
                           "-addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out cert.pem".split(),
                           cwd=self.folder, check=True, capture_output=True)
            context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
            context.load_cert_chain(self.folder / "cert.pem", self.folder / "key.pem")
        with socket.create_server(("127.0.0.1", 0)) as free:
            port = free.getsockname()[1]
        server = Controller(self.mailbox, hostname="127.0.0.1", port=port, server_hostname="test", tls_context=context,
                            authenticator=self.mailbox.authenticate, auth_require_tls=False, ready_timeout=60)
        server.start()
        self.addCleanup(server.stop)
        return str(port)

    def mail(self, port, changes=None, password=PASSWORD):
        options = {"--host": "127.0.0.1", "--port": port, "--account": "dev@example.com", "--to": "ops@example.com",
                   "--ca-file": "cert.pem", **(changes or {})}
        return self.tool("mail", *(word for pair in options.items() if pair[1] for word in pair), password=password)

    def test_edits_keep_values_whole(self):
        (self.folder / "old.json").write_text('{"mainmenucount": "abc", "gameovercount": "-3", "onMoreGames": "321"}')
        link = 'a,b {c} "d"=é'
        self.tool("set", "--from", "old.json", f"appLink={link}", 'crossPromoVideoAd=["x,y", "z"]')
        self.tool("set", "adSwitch=0")

        text = self.saved.read_text(encoding="utf-8")
        saved = json.loads(text)
        # An empty line after every "{" and "," and before every "}", but none within a value: after the first
        # member, each of the other 35, each element of a list after its first (5 + 1), and before the end.
        self.assertEqual((len(saved), text.count("\n\n")), (36, 43))
        self.assertTrue(text.startswith('{\n\n"appLink":'))
        self.assertIn(',\n\n"crossPromoVideoAd":["x,y",\n\n"z"],\n\n"onBecomeActive":', text)
        self.assertTrue(text.endswith('"onMoreGames":"3"\n\n}'))
        expected = {"appLink": link, "crossPromoVideoAd": ["x,y", "z"], "adsSwitch": "0", "mainmenucount": "0",
                    "gameovercount": "0", "pausemenucount": "1", "onMoreGames": "3"}
        self.assertEqual({key: saved[key] for key in expected}, expected)
        self.assertIn('onMoreGames = "3"\n', self.tool("show").stdout)

    def test_a_bad_edit_changes_nothing(self):
        self.tool("save")
        before = self.saved.read_bytes()
        (self.folder / "broken.json").write_text("[")
        for arguments, reason in [(["set", "appLink=x", "nonsense=1"], "no key"), (["set", "appLink"], "KEY=VALUE"),
                                  (["set", "crossPromoArray=[1]"], "a list"),
                                  (["save", "--from", "broken.json"], "not a JSON object"),
                                  (["save", "--file", "nowhere/x.json"], "cannot be written")]:
            with self.subTest(arguments):
                self.assert_fails(self.tool(*arguments), reason)
                self.assertEqual(self.saved.read_bytes(), before)

    def test_mails_the_file_as_it_is(self):
        self.tool("save")
        port = self.serve(with_tls=True)
        result = self.mail(port)
        self.assertEqual((result.returncode, result.stdout), (0, "success\n"), result.stderr)
        (self.folder / "notes.txt").write_bytes(b"not a configuration\n\xff")
        result = self.mail(port, {"--file": "notes.txt"})
        self.assertEqual((result.returncode, result.stdout), (0, "success\n"), result.stderr)

        envelope, notes = self.mailbox.envelopes
        self.assertEqual(email.message_from_bytes(notes.content).get_payload()[1].get_payload(decode=True),
                         b"not a configuration\n\xff")
        self.assertEqual((envelope.mail_from, envelope.rcpt_tos), ("dev@example.com", ["ops@example.com"]))
        message = email.message_from_bytes(envelope.content)
        body, attachment = message.get_payload()
        self.assertEqual(message["Subject"], "Ads Json [f_jorv_ads]")
        self.assertEqual(body.get_payload(), "Please find the attach json file for my game: Dunmarra")
        self.assertEqual((attachment.get_filename(), attachment.get_payload(decode=True)),
                         (self.saved.name, self.saved.read_bytes()))

    def test_never_sends_unsafely(self):
        self.tool("save")
        self.tool("save", "--file", "a\nb.json")
        port = self.serve(with_tls=True)
        for changes, reason in [({"--port": self.serve(with_tls=False)}, "STARTTLS"),
                                ({"--ca-file": None}, "certificate"), ({"--host": "localhost"}, "certificate"),
                                ({"--subject": "x\r\nBcc: spy@example.com"}, "line break"),
                                ({"--to": "ops@example.com\nDATA"}, "line break"),
                                ({"--file": "a\nb.json"}, "line break"),
                                ({"--file": "missing.json"}, "cannot be read")]:
            with self.subTest(changes):
                self.assert_fails(self.mail(port, changes), reason)
        self.assert_fails(self.mail(port, password=None), "no password")
        self.assertEqual(self.mailbox.passwords, [])

        self.assert_fails(self.mail(port, password="wrong"), "not sent")
        self.assertEqual(self.mailbox.envelopes, [])


if __name__ == "__main__":
    logging.disable()
    unittest.main()
