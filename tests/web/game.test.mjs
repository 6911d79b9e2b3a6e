// The game in a phone's browser: Debian's Chromium, headless, with touch. Run by scripts/test.sh (node
// --test) after the web build; ATLAS_DESKTOP names the desktop game that draws the reference pictures.
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import test from 'node:test';

import { GamePage, PHONE, WEB_BUILD, startBrowser } from './browser.mjs';
import { comparePictures } from './compare.mjs';
import { DesktopGame } from './desktop.mjs';
import { NAME, flyRace, playFirstRace } from './firstRace.mjs';

const SEED = 7;
// The country of the race started straight away, whose pictures are compared.
const COUNTRY = 4;
const PICTURES = join(WEB_BUILD, 'test-pictures');

// How far the page's pictures may stray from the desktop's, in the parts of them that stand still: the
// start screen's title, language button and Start button (its plane turns and its clouds drift); the
// menu's top and bottom bars (its globe, clouds and tutorial hand move); a question's card and answers
// (the planes behind them fly on in real time); on the podium everything, though the figures' clothes
// are drawn at random after the two runs' random draws have parted.
const LIKENESS = {
  start: { differing: 0.005, regions: [{ x: 0, y: 0, width: 540, height: 210 }, { x: 200, y: 700, width: 240, height: 100 }] },
  menu: { differing: 0.01, regions: [{ x: 0, y: 0, width: 540, height: 150 }, { x: 0, y: 650, width: 540, height: 310 }] },
  question: { differing: 0.02, regions: [{ x: 0, y: 400, width: 540, height: 560 }] },
  podium: { differing: 0.08 },
};

async function placementSaved(game, country) {
  const prefs = (await game.ask({ do: 'prefs' })).prefs;
  return prefs[`Placement${country}`];
}

test('a first race in the browser, from the first screen to the podium, with touch taps', { timeout: 10 * 60e3 },
  async (t) => {
    const env = await startBrowser();
    t.after(() => env.close());
    // The same moments on the desktop, for their pictures, fly alongside: the first screens and a race, and
    // a race started straight in one country (its pictures are compared with the page's same race).
    assert.ok(process.env.ATLAS_DESKTOP, 'ATLAS_DESKTOP names the desktop game (scripts/test.sh sets it)');
    const desktop = new DesktopGame(process.env.ATLAS_DESKTOP, { seed: SEED, size: PHONE });
    t.after(() => desktop.close());
    const direct = new DesktopGame(process.env.ATLAS_DESKTOP,
      { seed: SEED, size: PHONE, args: ['--scene', 'GameScreen', '--country', String(COUNTRY)] });
    t.after(() => direct.close());
    const desktopRuns = Promise.all([playFirstRace(desktop), flyRace(direct)]);
    desktopRuns.catch(() => {});  // its failure is reported where it is awaited, below

    // The pictures are compared at the full resolution, whatever the machine's speed.
    const game = await GamePage.open(env.context, `${env.server.url}?seed=${SEED}&fixedScale`);
    assert.deepEqual(game.problems, [], 'the page loads without an error in the console');
    assert.equal(await game.page.locator('#bar').getAttribute('aria-valuenow'), '100', 'the loading bar is full');
    assert.match(await game.page.locator('#loading').getAttribute('class'), /done/, 'and then goes away');
    // Headless Chromium lets any page play sound, so the page's own start of it is what is checked.
    const soundStarted = () => game.log.some((l) => l.includes('Sound started at the first touch'));
    assert.equal(soundStarted(), false, 'the sound waits for the first touch');

    const race = await playFirstRace(game);
    t.diagnostic(`the race: ${JSON.stringify(race)}`);
    assert.ok(race.questions >= 5, 'a whole race of questions');
    assert.ok(soundStarted(), 'the first touch started the sound');
    assert.deepEqual(await game.audioStates(), ['running'], 'the browser plays it');
    assert.equal((await game.ask({ do: 'prefs' })).prefs.Name, NAME, 'the name typed on the keyboard is saved');
    assert.equal(await placementSaved(game, race.country), race.placement, 'the placement is saved');
    assert.deepEqual(game.problems, [], 'no error in the console during the race');

    await game.reload();
    assert.equal(await placementSaved(game, race.country), race.placement, 'a reload keeps the placement');
    await game.page.close();
    const again = await GamePage.open(env.context, env.server.url);
    assert.equal(await placementSaved(again, race.country), race.placement, 'so does a closed tab');

    // The race of one country, in a fresh browser of its own, for the race's pictures.
    const fresh = await env.browser.newContext({ viewport: PHONE, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
    t.after(() => fresh.close());
    const straight = await GamePage.open(fresh, `${env.server.url}?seed=${SEED}&scene=GameScreen&country=${COUNTRY}&fixedScale`);
    const straightRace = await flyRace(straight);
    assert.deepEqual(straight.problems, []);

    const [, desktopStraight] = await desktopRuns;
    assert.deepEqual(desktopStraight, straightRace, 'the desktop flies the same race');
    const pictures = {
      start: [game, desktop], menu: [game, desktop], question: [straight, direct], podium: [straight, direct],
    };
    mkdirSync(PICTURES, { recursive: true });
    const unlike = [];
    for (const [name, like] of Object.entries(LIKENESS)) {
      const [web, reference] = pictures[name];
      const c = await comparePictures(again.page, web.shots[name], reference.shots[name], like.regions);
      assert.deepEqual([c.width, c.height], [PHONE.width, PHONE.height], `${name}: the page draws at the phone's size`);
      writeFileSync(join(PICTURES, `${name}.png`), c.sideBySide);
      t.diagnostic(`${name}: ${(c.differing * 100).toFixed(2)} % of the pixels differ visibly, ` +
        `mean difference ${c.mean.toFixed(2)} of 255 (web | desktop | difference in ${PICTURES}/${name}.png)`);
      unlike.push(...(c.differing <= like.differing ? [] : [name]));
    }
    assert.deepEqual(unlike, [], 'the page looks like the desktop game');
  });

test('the page keeps a portrait screen through a rotation and a resize', { timeout: 2 * 60e3 }, async (t) => {
  const env = await startBrowser();
  t.after(() => env.close());
  const game = await GamePage.open(env.context, `${env.server.url}?seed=${SEED}`);
  const START = 'Canvas/Start';
  const screen = async () => (await game.ask({ do: 'locate', path: START })).screen;
  await game.until(async () => (await game.ask({ do: 'locate', path: START })).ok, 30, 'the first screen');
  assert.deepEqual(await screen(), [PHONE.width, PHONE.height], 'upright, the game fills the phone');

  const cases = [
    { name: 'turned to landscape', viewport: { width: 960, height: 540 }, screen: [405, 540] },
    { name: 'a narrow, tall window', viewport: { width: 400, height: 900 }, screen: [400, 900] },
    { name: 'upright again', viewport: PHONE, screen: [PHONE.width, PHONE.height] },
  ];
  for (const c of cases) {
    await game.page.setViewportSize(c.viewport);
    await game.until(async () => JSON.stringify(await screen()) === JSON.stringify(c.screen), 5,
      `the game's screen to be ${c.screen.join('x')} (${c.name})`);
    const box = await game.page.locator('#canvas').boundingBox();
    assert.equal(Math.round(box.x + box.width / 2), c.viewport.width / 2, `${c.name}: the game is in the middle`);
  }
  // Turned again, a touch on the button (in the middle column of the screen) reaches it.
  await game.page.setViewportSize(cases[0].viewport);
  await game.until(async () => JSON.stringify(await screen()) === JSON.stringify(cases[0].screen), 5, 'landscape');
  await game.tap(START);
  await game.until(async () => (await game.ask({ do: 'state' })).scene === 'CharSelection', 20,
    'the character selection after a touch on Start in landscape');
  assert.deepEqual(game.problems, []);
});

test("a visit downloads its language's neighbour maps alone, the other language's once the player changes to it",
  { timeout: 2 * 60e3 }, async (t) => {
    const env = await startBrowser();
    t.after(() => env.close());
    const sentSince = (before) => (name) => (env.server.sent.get(`/${name}.pack`) || 0) - (before.get(`/${name}.pack`) || 0);
    const game = await GamePage.open(env.context, `${env.server.url}?seed=${SEED}`);
    let sent = sentSince(new Map());
    assert.ok(sent('NeighbourEN') > 0, 'a first visit brings the English maps');
    assert.equal(sent('NeighbourTR'), 0, 'and not the Turkish ones');

    const touchable = (path) => async () => (await game.ask({ do: 'locate', path })).ok === true;
    await game.until(touchable('Canvas/LangToggle'), 30, 'the language button');
    await game.tap('Canvas/LangToggle');
    await game.until(touchable('Canvas/LangMenu/LangTR'), 5, 'the language menu');
    await game.tap('Canvas/LangMenu/LangTR');
    await game.until(async () => game.log.some((l) => /NeighbourTR: \d+ files arrived/.test(l)), 20, 'the Turkish maps');
    assert.ok(sent('NeighbourTR') > 0);

    // The next visit is in Turkish and brings the Turkish maps alone.
    await game.pass(1);  // the save's copy into the browser's database
    const before = new Map(env.server.sent);
    await game.reload();
    sent = sentSince(before);
    await game.until(async () => (await game.ask({ do: 'find', path: 'Canvas/LangToggle/Code' })).text === 'TR', 10,
      'the start screen in Turkish');
    assert.ok(sent('NeighbourTR') > 0, 'the next visit brings the Turkish maps');
    assert.equal(sent('NeighbourEN'), 0, 'and not the English ones');
    assert.deepEqual(game.problems, []);
  });
