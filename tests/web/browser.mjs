// The page in Debian's Chromium, headless, as a phone: a 540 x 960 portrait screen with touch. The page
// is served from the web build on 127.0.0.1 by the page's own server, started and stopped here.
import { join, resolve } from 'node:path';
import { chromium } from 'playwright-core';

export const ROOT = resolve(new URL('../..', import.meta.url).pathname);
export const WEB_BUILD = resolve(process.env.ATLAS_WEB_BUILD || join(ROOT, 'build-web'));
export const PHONE = { width: 540, height: 960 };

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Records every AudioContext the page makes, so that a test can see whether sound has started.
function watchAudio() {
  const made = [];
  window.__audioContexts = made;
  for (const name of ['AudioContext', 'webkitAudioContext']) {
    const Original = window[name];
    if (!Original) continue;
    window[name] = class extends Original {
      constructor(...args) {
        super(...args);
        made.push(this);
      }
    };
  }
}

// The page's server and a browser with a phone's tab. `services` is the page's services file; `args`,
// more switches for the browser.
export async function startBrowser({ services = null, args = [] } = {}) {
  const { serve } = await import(join(WEB_BUILD, 'serve.mjs'));
  const server = await serve({ root: WEB_BUILD, services });
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    // As on a phone: sound may only start inside a touch.
    args: ['--autoplay-policy=user-gesture-required', ...args],
  });
  const context = await browser.newContext({
    viewport: PHONE,
    deviceScaleFactor: 1,
    isMobile: true,
    hasTouch: true,
  });
  await context.addInitScript(watchAudio);
  return {
    server,
    browser,
    context,
    async close() {
      await browser.close();
      await server.close();
    },
  };
}

// One tab of the game. `problems` collects console errors and page errors as they come.
export class GamePage {
  constructor(page) {
    this.page = page;
    this.problems = [];
    this.log = [];
    this.shots = {};
    page.on('console', (m) => {
      this.log.push(m.text());
      if (m.type() === 'error') this.problems.push(m.text());
    });
    page.on('pageerror', (e) => this.problems.push(String(e)));
  }

  static async open(context, url) {
    const game = new GamePage(await context.newPage());
    await game.load(url);
    return game;
  }

  // Loads the page and waits for the first frame; the milliseconds from navigation to the first frame.
  async load(url) {
    await this.page.goto(url);
    await this.page.waitForFunction(() => window.atlas && window.atlas.isReady(), null, { timeout: 30000 });
    return this.firstFrame();
  }

  async reload() {
    await this.page.reload();
    await this.page.waitForFunction(() => window.atlas && window.atlas.isReady(), null, { timeout: 30000 });
  }

  firstFrame() {
    const line = this.log.findLast((l) => l.includes('ready: canvas'));
    const m = line && /first frame (\d+) ms/.exec(line);
    return m ? Number(m[1]) : NaN;
  }

  ask(request) {
    return this.page.evaluate((r) => window.atlas.command(r), request);
  }

  audioStates() {
    return this.page.evaluate(() => (window.__audioContexts || []).map((c) => c.state));
  }

  // A touch on the object's touch point: the game's own hit-testing decides what it reaches.
  async tap(path) {
    const at = await this.ask({ do: 'locate', path });
    if (!at.ok) throw new Error(`cannot tap "${path}": ${at.error}`);
    const box = await this.page.locator('#canvas').boundingBox();
    const [w, h] = at.screen;
    await this.page.touchscreen.tap(box.x + (at.x * box.width) / w, box.y + ((h - at.y) * box.height) / h);
  }

  // Types on the phone's keyboard into a text field: a touch gives the field the focus, the page's text
  // box takes the keyboard, and the letters reach the game from there.
  async type(path, text) {
    await this.tap(path);
    await this.until(() => this.page.evaluate(() => document.activeElement?.id === 'text'), 3,
      `the page's text box to take the keyboard for "${path}"`);
    await this.page.keyboard.type(text, { delay: 30 });
    await this.until(async () => (await this.ask({ do: 'find', path })).text === text, 3,
      `"${path}" to read "${text}"`);
  }

  pass(seconds) {
    return sleep(seconds * 1000);
  }

  // Polls `condition` every 0.1 s of real time, for at most `seconds`.
  async until(condition, seconds, what) {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
      if (await condition()) return true;
      await sleep(100);
    }
    throw new Error(`waited ${seconds} s for ${what}`);
  }

  // The canvas as the player sees it, kept as PNG bytes under `name`.
  async shot(name) {
    this.shots[name] = await this.page.locator('#canvas').screenshot();
  }
}
