// Our campaign server program (atlasrace-campaign-server from the desktop build) for a page's test: on
// 127.0.0.1 with a certificate made for the test, answering the one page origin it is given; started
// and stopped by the test. The browser trusts that one certificate through its public key's hash and
// nothing else.
import { execFileSync, spawn } from 'node:child_process';
import { createHash, X509Certificate } from 'node:crypto';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';

// A self-signed certificate for 127.0.0.1 and its key, in a folder of its own (made by openssl).
export class TestCertificate {
  constructor() {
    this.dir = mkdtempSync(join(tmpdir(), 'atlas-campaign-'));
    this.cert = join(this.dir, 'cert.pem');
    this.key = join(this.dir, 'key.pem');
    execFileSync('openssl', ['req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:prime256v1', '-nodes',
      '-days', '2', '-subj', '/CN=127.0.0.1', '-addext', 'subjectAltName=IP:127.0.0.1', '-keyout', this.key,
      '-out', this.cert], { stdio: 'ignore' });
  }

  // The browser's switch that trusts this certificate alone: Base64 of the SHA-256 of its public key.
  browserArgs() {
    const spki = new X509Certificate(readFileSync(this.cert)).publicKey.export({ type: 'spki', format: 'der' });
    return [`--ignore-certificate-errors-spki-list=${createHash('sha256').update(spki).digest('base64')}`];
  }

  remove() {
    rmSync(this.dir, { recursive: true, force: true });
  }
}

export class CampaignServer {
  // `binary` is the server program; `origin` the page's origin; `codes` usable once each. Resolves once
  // the server has printed its address.
  static async start(binary, { cert, apiKey, campaignId, codes, origin }) {
    const s = new CampaignServer();
    const codeFile = join(cert.dir, 'codes.txt');
    writeFileSync(codeFile, codes.join('\n') + '\n');
    s.log = '';
    // The key travels in the environment, never on the command line.
    s.process = spawn(binary, ['--cert', cert.cert, '--key', cert.key, '--codes', codeFile, '--campaign', campaignId,
      '--db', join(cert.dir, 'codes.db'), '--allow-origin', origin],
    { stdio: ['ignore', 'pipe', 'pipe'], env: { ...process.env, ATLASRACE_CAMPAIGN_KEY: apiKey } });
    s.process.stderr.on('data', (chunk) => (s.log += chunk));
    s.exited = new Promise((resolve) => s.process.on('exit', resolve));
    s.address = await new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`the campaign server did not start:\n${s.log}`)), 20000);
      createInterface({ input: s.process.stdout }).once('line', (line) => {
        clearTimeout(timer);
        resolve(line.trim());
      });
      s.process.once('exit', (code) => reject(new Error(`the campaign server ended (${code}):\n${s.log}`)));
    });
    return s;
  }

  async stop() {
    if (this.process.exitCode === null && this.process.signalCode === null) {
      this.process.kill('SIGTERM');
      await this.exited;
    }
  }
}
