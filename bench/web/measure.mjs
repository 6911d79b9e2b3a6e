// The browser build's figures, in Debian's Chromium, headless, at a phone's 540 x 960:
//   - the transfer size of the page: every byte the page's server sends for one visit, compressed as sent;
//   - page load to the first drawn frame (navigation start to the game's first frame), over several loads;
//   - the race's frame rate, with the distribution of frame times and of the game's own time per frame.
//
//   node bench/web/measure.mjs [--loads N] [--seconds S]      after ./scripts/web.sh --build-only
import { GamePage, PHONE, WEB_BUILD, startBrowser } from '../../tests/web/browser.mjs';

const option = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 ? Number(process.argv[i + 1]) : fallback;
};
const LOADS = option('--loads', 5);
const SECONDS = option('--seconds', 60);
const LIMIT_BYTES = 8_000_000;

const percentile = (sorted, p) => sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
const ms = (v) => `${v.toFixed(1)} ms`;

// Every display frame the browser gives the page: when it came and how long the game's work took.
function watchFrames() {
  const frames = [];
  window.__frames = frames;
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) =>
    request((stamp) => {
      const start = performance.now();
      callback(stamp);
      frames.push([stamp, performance.now() - start]);
    });
}

// The race, flown by touch taps: right answers as soon as a question is live, in real time. `query`
// adds page options.
async function measureRace(env, how, query = '') {
  const context = await env.browser.newContext({ viewport: PHONE, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
  await context.addInitScript(watchFrames);
  const race = await GamePage.open(context, `${env.server.url}?seed=7&scene=GameScreen&country=4${query}`);
  await race.page.evaluate(() => (window.__frames.length = 0));
  const end = Date.now() + SECONDS * 1000;
  while (Date.now() < end) {
    const gm = await race.ask({ do: 'inspect', component: 'GameManager' });
    if (gm.ok && !gm.fields.timer.paused) {
      const right = gm.fields.comps.currentQuestion.questionValues.correctAnswer;
      await race.tap(`Canvas/Question/AnswerArea/AnswerSpace/Answer${right}`).catch(() => {});
    }
    await race.pass(0.25);
  }
  const frames = await race.page.evaluate(() => window.__frames.slice());
  const intervals = frames.slice(1).map((f, i) => f[0] - frames[i][0]).sort((a, b) => a - b);
  const work = frames.map((f) => f[1]).sort((a, b) => a - b);
  const seconds = (frames[frames.length - 1][0] - frames[0][0]) / 1000;
  const fps = (frames.length - 1) / seconds;
  const scale = await race.page.evaluate(() => window.atlas.renderScale());
  console.log(`The race at 540 x 960 ${how}, ${seconds.toFixed(0)} s flown by touch: ${fps.toFixed(1)} fps ` +
    `(${frames.length} frames; the 3D picture at ${scale.toFixed(2)} of the screen at the end); ` +
    `target at least 50 fps: ${fps >= 50 ? 'met' : 'NOT met'}`);
  console.log(`  frame interval: median ${ms(percentile(intervals, 50))}, 90 % ${ms(percentile(intervals, 90))}, ` +
    `99 % ${ms(percentile(intervals, 99))}, longest ${ms(intervals[intervals.length - 1])}`);
  console.log(`  game's work per frame: median ${ms(percentile(work, 50))}, 90 % ${ms(percentile(work, 90))}, ` +
    `99 % ${ms(percentile(work, 99))}, longest ${ms(work[work.length - 1])}`);
  const buckets = [17.5, 20, 25, 33.4, 50, Infinity];
  let from = 0;
  const histogram = buckets.map((top) => {
    const n = intervals.filter((v) => v >= from && v < top).length;
    const label = from === 0 ? `under ${top} ms` : top === Infinity ? `${from} ms and more` : `${from}-${top} ms`;
    from = top;
    return `${label}: ${((n / intervals.length) * 100).toFixed(1)} %`;
  });
  console.log(`  frame intervals by length: ${histogram.join(', ')}`);
  if (race.problems.length) console.log(`  console errors: ${race.problems.join(' | ')}`);
  await context.close();
}

const env = await startBrowser();
try {
  // Transfer size: one visit in a fresh context, nothing cached.
  const before = new Map(env.server.sent);
  const first = await GamePage.open(env.context, `${env.server.url}?seed=7`);
  let total = 0;
  const files = [];
  for (const [path, bytes] of env.server.sent) {
    const sent = bytes - (before.get(path) || 0);
    if (sent > 0) files.push([path, sent]);
    total += sent;
  }
  await first.page.close();
  console.log(`Transfer size of the page, compressed as served (${WEB_BUILD}):`);
  for (const [path, bytes] of files) console.log(`  ${path.padEnd(20)} ${bytes.toLocaleString('en')} bytes`);
  console.log(`  total                ${total.toLocaleString('en')} bytes = ${(total / 1e6).toFixed(2)} MB ` +
    `(${(total / 2 ** 20).toFixed(2)} MiB); target at most 8 MB: ${total <= LIMIT_BYTES ? 'met' : 'NOT met'}`);

  // Page load to the first frame, each in a fresh context (nothing cached, no save).
  const loads = [];
  for (let i = 0; i < LOADS; ++i) {
    const context = await env.browser.newContext({ viewport: PHONE, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
    const game = await GamePage.open(context, `${env.server.url}?seed=7`);
    loads.push(game.firstFrame());
    await context.close();
  }
  loads.sort((a, b) => a - b);
  console.log(`Page load to the first drawn frame, ${LOADS} loads: median ${loads[loads.length >> 1]} ms, ` +
    `fastest ${loads[0]} ms, slowest ${loads[loads.length - 1]} ms; target at most 1500 ms`);

  // The race as a player gets it (the 3D picture's share follows the drawing time) and at the full
  // resolution throughout.
  await measureRace(env, 'as played');
  await measureRace(env, 'at the full resolution', '&fixedScale');
} finally {
  await env.close();
}
