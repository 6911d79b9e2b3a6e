// The desktop game as the pictures' reference: the same build of the game in an SDL window (the
// offscreen driver, no display needed), driven by the automation protocol at its fixed step.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';

export class DesktopGame {
  // `binary` is the desktop atlasrace; `seed` and `size` as the page has them; `args`, more options
  // (a scene and a country to start in).
  constructor(binary, { seed, size, args = [] }) {
    this.dir = mkdtempSync(join(tmpdir(), 'atlas-desktop-'));
    this.shots = {};
    this.process = spawn(binary, ['--script', '-', '--data-dir', this.dir, '--seed', String(seed),
      '--size', `${size.width}x${size.height}`, '--quiet', ...args], {
      stdio: ['pipe', 'pipe', 'pipe'],
      env: {
        ...process.env,
        SDL_VIDEODRIVER: 'offscreen',
        SDL_AUDIODRIVER: 'dummy',
        // Mesa's software renderer keeps allocations until exit that cannot be told from ours.
        ASAN_OPTIONS: `${process.env.ASAN_OPTIONS ? process.env.ASAN_OPTIONS + ':' : ''}detect_leaks=0`,
      },
    });
    this.waiting = [];
    // Its log, for when something goes wrong (a machine without a sound card fills it with ALSA's lines).
    this.errors = '';
    this.process.stderr.on('data', (chunk) => (this.errors += chunk));
    createInterface({ input: this.process.stdout }).on('line', (line) => {
      const next = this.waiting.shift();
      if (next) next(JSON.parse(line));
    });
    this.exited = new Promise((resolve) => this.process.on('exit', resolve));
  }

  ask(request) {
    return new Promise((resolve, reject) => {
      if (this.process.exitCode !== null) reject(new Error(`the desktop game has ended:\n${this.errors}`));
      this.waiting.push(resolve);
      this.process.stdin.write(JSON.stringify(request) + '\n');
    });
  }

  async tap(path) {
    const r = await this.ask({ do: 'tap', path });
    if (!r.ok) throw new Error(`cannot tap "${path}" on the desktop: ${r.error}`);
  }

  async type(path, text) {
    const r = await this.ask({ do: 'type', path, text });
    if (!r.ok) throw new Error(`cannot type into "${path}" on the desktop: ${r.error}`);
  }

  async pass(seconds) {
    await this.ask({ do: 'wait', seconds });
  }

  async until(condition, seconds, what) {
    for (let t = 0; t < seconds; t += 0.1) {
      if (await condition()) return true;
      await this.pass(0.1);
    }
    throw new Error(`the desktop game waited ${seconds} s for ${what}`);
  }

  async shot(name) {
    const file = join(this.dir, `${name}.png`);
    const r = await this.ask({ do: 'screenshot', file });
    if (!r.ok) throw new Error(`no desktop picture: ${r.error}`);
    this.shots[name] = readFileSync(file);
  }

  async close() {
    if (this.process.exitCode === null) {
      this.process.stdin.end(JSON.stringify({ do: 'quit' }) + '\n');
      await this.exited;
    }
    rmSync(this.dir, { recursive: true, force: true });
  }
}
