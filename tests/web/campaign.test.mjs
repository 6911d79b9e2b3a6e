// Campaign codes in the page: redeemed over the browser's own HTTPS at our campaign server program,
// which answers the page's origin only; the browser trusts the test's certificate and no other. Run by
// scripts/test.sh; ATLAS_CAMPAIGN_SERVER names the server program of the desktop build.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { writeFileSync } from 'node:fs';
import test from 'node:test';

import { GamePage, startBrowser } from './browser.mjs';
import { CampaignServer, TestCertificate } from './campaignServer.mjs';
import { closingAds } from './firstRace.mjs';

const API_KEY = 'Br0ws3rK3yBr0ws3rK3yBr0ws3rK3yBr0ws3rK3yBr0ws3rK3yBr0ws3rK3yBr0w';
const CAMPAIGN = 'spring';
const FIELD = 'Popups/CodeInput/Card/CodeField';
const PLACEHOLDER = `${FIELD}/Placeholder`;
// The panel lets a new code go this long after the last one (seven seconds, with room).
const COOLDOWN = 7.5;
// The menu asks for its entry ad at once; the simulated network answers after 1.5 s.
const AD_LATENCY = 2.5;

test('campaign codes redeemed in the page at our campaign server over HTTPS', { timeout: 3 * 60e3 }, async (t) => {
  assert.ok(process.env.ATLAS_CAMPAIGN_SERVER, 'ATLAS_CAMPAIGN_SERVER names the campaign server (scripts/test.sh sets it)');
  const cert = new TestCertificate();
  t.after(() => cert.remove());
  // The page's services file, as a deployment serves it beside the page; filled once the server is up.
  const services = join(cert.dir, 'services.toml');
  writeFileSync(services, '');
  const env = await startBrowser({ services, args: cert.browserArgs() });
  t.after(() => env.close());
  const server = await CampaignServer.start(process.env.ATLAS_CAMPAIGN_SERVER, {
    cert, apiKey: API_KEY, campaignId: CAMPAIGN, codes: ['WEB-0001', 'WEB-0002'], origin: new URL(env.server.url).origin,
  });
  t.after(() => server.stop());
  writeFileSync(services, [
    '[campaign]', `url = "${server.address}"`, `key = "${API_KEY}"`, `campaignId = "${CAMPAIGN}"`,
    'projectApiKey = "local"', 'projectAppId = "atlasrace"', '',
  ].join('\n'));

  const game = await GamePage.open(env.context, `${env.server.url}?seed=7&scene=MainMenu`);
  const jokers = async () => {
    const prefs = (await game.ask({ do: 'prefs' })).prefs;
    return [prefs.twice, prefs.half, prefs.time];
  };
  const says = async (text) =>
    game.until(async () => (await game.ask({ do: 'find', path: PLACEHOLDER })).text === text, 15, `the panel to say "${text}"`);
  const submit = async (code) => {
    await game.type(FIELD, code);
    await game.tap('Popups/CodeInput/Card/CodeSubmit');
  };
  // A new player's menu is held by the tutorial until the first spin; from the next visit on it is free
  // (the ads it shows closed as a player does).
  await game.until(async () => (await game.ask({ do: 'locate', path: 'Canvas/SpinGreen' })).ok, 30, 'the menu');
  await game.tap('Canvas/SpinGreen');
  await game.until(async () => (await game.ask({ do: 'prefs' })).prefs.SpinTutorial === 1, 10, 'the first spin');
  await game.pass(1);  // the save's copy into the browser's database
  await game.reload();
  await game.pass(AD_LATENCY);
  const menuFree = async () => (await game.ask({ do: 'inspect', component: 'MainMenuManager' })).fields?.free === true;
  await closingAds(game, { closed: 0 })(menuFree, 30, 'the menu to be free');
  assert.deepEqual(await jokers(), [2, 2, 2]);

  await game.tap('Canvas/Buttons/CodeButton');
  await game.until(async () => (await game.ask({ do: 'locate', path: FIELD })).ok, 10, 'the code panel');
  await submit('WEB-0001');
  await says('Code used successfully!');
  assert.deepEqual(await jokers(), [22, 22, 22], 'twenty of each joker, once');
  assert.match(server.log, /\/insert-sale preflight -> 204/, "the browser asked the server about the page's origin");
  assert.match(server.log, /\/insert-sale -> 200/);

  await game.pass(COOLDOWN);
  await submit('WEB-9999');
  await says('Code is invalid!');

  // The server gone: the page says so, and nothing is credited.
  await server.stop();
  await game.pass(COOLDOWN);
  await submit('WEB-0002');
  await says('The code server cannot be reached. Check your connection.');
  assert.deepEqual(await jokers(), [22, 22, 22]);

  // The only console error is the browser's own line about the refused connection.
  assert.deepEqual(game.problems.filter((p) => !/ERR_CONNECTION_REFUSED/.test(p)), []);
  assert.ok(!game.log.some((l) => l.includes(API_KEY) || l.includes('WEB-0')), 'neither the key nor a code is logged');
});
