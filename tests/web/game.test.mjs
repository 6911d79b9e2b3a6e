// The game in a phone's browser: Debian's Chromium, headless, with touch. Run by scripts/test.sh (node
// --test) after the web build; ATLAS_DESKTOP names the desktop game that draws the reference pictures.
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import test from 'node:test';

import { GamePage, PHONE, WEB_BUILD, startBrowser } from './browser.mjs';
import { comparePictures } from './compare.mjs';
import { DesktopGame } from './desktop.mjs';
import { playFirstRace } from './firstRace.mjs';

const SEED = 7;
const PICTURES = join(WEB_BUILD, 'test-pictures');

// How far the page's pictures may stray from the desktop's. The menu is still; a question's card and
// answers are still while the planes behind them fly on in real time; on the podium the figures' clothes
// are drawn at random after the two runs' random draws have parted.
const LIKENESS = {
  start: { differing: 0.005 },
  question: { differing: 0.02, region: { x: 0, y: 400, width: 540, height: 560 } },
  podium: { differing: 0.08 },
};

async function placementSaved(game, country) {
  const prefs = (await game.ask({ do: 'prefs' })).prefs;
  return prefs[`Placement${country}`];
}

test('a first race in the browser, from the first screen to the podium, with touch taps', { timeout: 8 * 60e3 },
  async (t) => {
    const env = await startBrowser();
    t.after(() => env.close());
    // The same race on the desktop, for its pictures, flies alongside.
    assert.ok(process.env.ATLAS_DESKTOP, 'ATLAS_DESKTOP names the desktop game (scripts/test.sh sets it)');
    const desktop = new DesktopGame(process.env.ATLAS_DESKTOP, { seed: SEED, size: PHONE });
    t.after(() => desktop.close());
    const desktopRace = playFirstRace(desktop);
    desktopRace.catch(() => {});  // its failure is reported where it is awaited, below

    const game = await GamePage.open(env.context, `${env.server.url}?seed=${SEED}`);
    assert.deepEqual(game.problems, [], 'the page loads without an error in the console');
    assert.equal(await game.page.locator('#bar').getAttribute('aria-valuenow'), '100', 'the loading bar is full');
    assert.match(await game.page.locator('#loading').getAttribute('class'), /done/, 'and then goes away');
    // Headless Chromium lets any page play sound, so the page's own start of it is what is checked.
    const soundStarted = () => game.log.some((l) => l.includes('Sound started at the first touch'));
    assert.equal(soundStarted(), false, 'the sound waits for the first touch');

    const race = await playFirstRace(game);
    t.diagnostic(`the race: ${JSON.stringify(race)}`);
    assert.equal(race.questions, 10, 'ten questions');
    assert.equal(race.placement, 4, 'five right answers of ten are fourth place');
    assert.ok(soundStarted(), 'the first touch started the sound');
    assert.deepEqual(await game.audioStates(), ['running'], 'the browser plays it');
    assert.equal(await placementSaved(game, race.country), race.placement, 'the placement is saved');
    assert.deepEqual(game.problems, [], 'no error in the console during the race');

    await game.reload();
    assert.equal(await placementSaved(game, race.country), race.placement, 'a reload keeps the placement');
    await game.page.close();
    const again = await GamePage.open(env.context, env.server.url);
    assert.equal(await placementSaved(again, race.country), race.placement, 'so does a closed tab');

    assert.deepEqual(await desktopRace, race, 'the desktop flies the same race');
    mkdirSync(PICTURES, { recursive: true });
    for (const [name, like] of Object.entries(LIKENESS)) {
      const c = await comparePictures(again.page, game.shots[name], desktop.shots[name], like.region);
      assert.deepEqual([c.width, c.height], [PHONE.width, PHONE.height], `${name}: the page draws at the phone's size`);
      writeFileSync(join(PICTURES, `${name}.png`), c.sideBySide);
      t.diagnostic(`${name}: ${(c.differing * 100).toFixed(2)} % of the pixels differ visibly, ` +
        `mean difference ${c.mean.toFixed(2)} of 255 (web | desktop | difference in ${PICTURES}/${name}.png)`);
      assert.ok(c.differing <= like.differing, `${name}: the page looks like the desktop game`);
    }
  });

test('the page keeps a portrait screen through a rotation and a resize', { timeout: 2 * 60e3 }, async (t) => {
  const env = await startBrowser();
  t.after(() => env.close());
  const game = await GamePage.open(env.context, `${env.server.url}?seed=${SEED}`);
  const screen = async () => (await game.ask({ do: 'locate', path: 'Canvas/Play' })).screen;
  await game.until(async () => (await game.ask({ do: 'locate', path: 'Canvas/Play' })).ok, 30, 'the first screen');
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
  await game.tap('Canvas/Play');
  await game.until(async () => (await game.ask({ do: 'inspect', component: 'GameManager' })).ok, 20,
    'the race to start after a touch on Play in landscape');
  assert.deepEqual(game.problems, []);
});
