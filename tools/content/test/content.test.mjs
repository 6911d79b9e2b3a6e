// The committed content: the shapes keep what a player recognises, the size classes refuse
// figures too close to a border, and the generated files still match their sources.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import * as d3 from 'd3-geo';
import { ASSETS_DIR, UI_HEADER } from '../lib/paths.mjs';
import { dataFile } from '../lib/json.mjs';
import { landBase, mainLandmass, meetOnLand, shapeOf } from '../lib/geo.mjs';
import { largeLakes, inLake } from '../lib/lakes.mjs';
import { POPULATION_CLASSES, classify } from '../lib/buckets.mjs';
import { questionTable, uiTextFile, uiTextHeader } from '../lib/tables.mjs';
import { makeColumns } from '../lib/columns.mjs';
import { attachNeighbours, buildFacts, countryName } from '../lib/facts.mjs';
import { loadSources } from '../lib/sources.mjs';
import { caption, neighbourMapSvg } from '../lib/neighbourMaps.mjs';
import { HOME_FILL, SEA_LIGHT } from '../lib/palette.mjs';
import { parseQuestionTable, compareLanguages, distinctPairsByColumn, validateQuestionTable } from '../lib/validate.mjs';

const LIMIT = { timeout: 60_000 };
const src = loadSources();
const columns = makeColumns(src);
const committed = ['EN', 'TR'].map((lang) => ({ name: `${lang} Data`, lang: lang.toLowerCase(), text: fs.readFileSync(path.join(ASSETS_DIR, 'Data', `${lang} Data.txt`), 'utf8') }));

test('the main landmass drops far parts and keeps near islands', LIMIT, () => {
  const cases = [
    ['USA', [-100, 40], true], // Kansas
    ['USA', [-157.8, 21.3], false], // Honolulu
    ['USA', [-150, 64], false], // Alaska
    ['FRA', [9.1, 42.1], true], // Corsica
    ['ESP', [-15.5, 28.1], false], // Gran Canaria
    ['ESP', [2.9, 39.6], true], // Mallorca
    ['MYS', [113, 2.5], true], // Sarawak, on Borneo
    ['IDN', [110, -7.3], true], // Java
    ['ECU', [-90.5, -0.7], false], // Galápagos
  ];
  for (const [cca3, point, kept] of cases) assert.equal(d3.geoContains(mainLandmass(shapeOf(cca3)), point), kept, `${cca3} ${point}`);
});

test('a figure near a class border is refused rather than put in either class', LIMIT, () => {
  assert.equal(classify(POPULATION_CLASSES, 10e6, 'x'), 0);
  assert.equal(classify(POPULATION_CLASSES, 1.4e9, 'x'), 4);
  assert.throws(() => classify(POPULATION_CLASSES, 74e6, 'x'), /within 5% of the class border 75000000/);
});

test('the committed tables follow the content rules and match each other', LIMIT, () => {
  for (const t of committed) {
    const distinctPairs = distinctPairsByColumn(columns, src.similarAnswers, t.lang);
    assert.deepEqual(validateQuestionTable({ ...t, columnCount: columns.length, assetsDir: ASSETS_DIR, distinctPairs }), []);
  }
  assert.deepEqual(compareLanguages(committed[0], committed[1]), []);
});

test('the committed UI texts and their C++ header are those of ui-texts.json', LIMIT, () => {
  const texts = dataFile('ui-texts.json').texts;
  for (const lang of ['en', 'tr']) assert.equal(fs.readFileSync(path.join(ASSETS_DIR, 'Data', `${lang.toUpperCase()} UI Data.txt`), 'utf8'), uiTextFile(texts, lang));
  assert.equal(fs.readFileSync(UI_HEADER, 'utf8'), uiTextHeader(texts));
  assert.deepEqual(texts.slice(11, 17).map((t) => t.key), ['tutorialSpin', 'tutorialReturnFirst', 'tutorialReturnOther', 'tutorialPointStats', 'tutorialPointLives', 'tutorialPointSpin']);
});

test('the committed question tables are what the generator writes from its sources', LIMIT, () => {
  const facts = buildFacts(src, () => {});
  attachNeighbours(facts, src, columns.find((c) => c.key === 'neighbour'));
  for (const t of committed) assert.equal(t.text, questionTable(facts, columns, t.lang), `${t.name}: run node generate.mjs`);
});

test('the committed tables leave exactly the unasked cells empty', LIMIT, () => {
  const [en] = committed.map((t) => parseQuestionTable(t.text));
  const empty = en.flatMap((fields) => columns.filter((c, i) => !fields[4 + 2 * i]).map((c) => `${c.key} ${fields[1]}`));
  const unasked = Object.entries(src.unasked).flatMap(([key, cells]) => Object.keys(cells).map((code) => `${key} ${code}`));
  assert.deepEqual(empty.sort(), unasked.sort());
});

test('the large lakes hold the lakes that borders run through', LIMIT, () => {
  const lakes = {
    Victoria: [33, -1],
    Tanganyika: [29.6, -6.5],
    Malawi: [34.6, -12],
    Titicaca: [-69.4, -15.8],
    'Caspian Sea, north': [50.4, 43.8],
    'Caspian Sea, south': [51.5, 38.8],
    Superior: [-87.5, 47.7],
    'Michigan and Huron': [-82.5, 44.8],
    Erie: [-81.2, 42.2],
    Ontario: [-77.9, 43.6],
  };
  for (const [lake, point] of Object.entries(lakes)) assert.ok(inLake(point), lake);
  for (const [place, point] of Object.entries({ Nairobi: [36.8, -1.3], Chicago: [-87.7, 41.9], Baku: [49.87, 40.4] })) assert.ok(!inLake(point), place);
  assert.ok(largeLakes().every((l) => l.area < 2 * Math.PI), 'a lake wound the wrong way round would cover the world');
});

test('neighbours count where they meet on land, not where they meet only in a lake', LIMIT, () => {
  const cases = [
    ['TZA', 'KEN', true],
    ['TZA', 'COD', false], // only in Lake Tanganyika
    ['USA', 'CAN', true],
    ['FRA', 'DEU', true],
    ['SDN', 'EGY', true], // a straight border with few points on it
    ['FRA', 'ESP', true],
    ['FRA', 'ITA', true],
    ['ESP', 'ITA', false],
  ];
  for (const [a, b, expected] of cases) assert.equal(meetOnLand(shapeOf(a), shapeOf(b)), expected, `${a} ${b}`);
});

test('country names are the ones players know, never CLDR\'s "Congo - Kinshasa" form', LIMIT, () => {
  assert.deepEqual(countryName(src, 'CD'), { en: 'DR Congo', tr: 'Kongo Demokratik Cumhuriyeti' });
  assert.throws(() => countryName({ ...src, countryNames: {} }, 'CD'), /tells a country apart by its capital/);
  for (const code of Object.keys(src.territories.en).filter((k) => /^[A-Z]{2}$/.test(k))) {
    if (src.territories.tr[code]) assert.doesNotThrow(() => countryName(src, code), code);
  }
});

test('the neighbour map of Tanzania shows its lakes as water and asks in the right Turkish', LIMIT, () => {
  const index = (shapes) => shapes.map((shape) => ({ shape, centre: d3.geoCentroid(shape), radius: Math.PI }));
  const tz = { code: 'TZ', cca3: 'TZA', name: { en: 'Tanzania', tr: 'Tanzanya' } };
  const svg = neighbourMapSvg({ home: tz, homeName: 'Tanzanya', neighbourCca3: 'KEN', world: index([shapeOf('UGA')]), lakes: index(largeLakes().map((l) => l.shape)), land: landBase() });
  const lakeFills = svg.split(`fill="${SEA_LIGHT}" stroke="${SEA_LIGHT}"`).length - 1;
  assert.ok(lakeFills >= 3, `Victoria, Tanganyika and Malawi at least, got ${lakeFills}`);
  assert.ok(svg.lastIndexOf(`fill="${SEA_LIGHT}"`) > svg.indexOf(`fill="${HOME_FILL}"`), 'the lakes lie over the country');
  assert.equal(caption('tr', { name: { tr: 'Senegal' } }), 'Senegal’in hangi komşusu işaretli?');
  assert.equal(caption('en', { article: true, name: { en: 'United States' } }), 'Which neighbour of the United States is highlighted?');
});
