// The committed content: the shapes keep what a player recognises, the size classes refuse
// figures too close to a border, and the generated files still match their sources.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import * as d3 from 'd3-geo';
import { ASSETS_DIR, UI_HEADER } from '../lib/paths.mjs';
import { dataFile } from '../lib/json.mjs';
import { mainLandmass, shapeOf } from '../lib/geo.mjs';
import { POPULATION_CLASSES, classify } from '../lib/buckets.mjs';
import { uiTextFile, uiTextHeader } from '../lib/tables.mjs';
import { compareLanguages, validateQuestionTable } from '../lib/validate.mjs';

test('the main landmass drops far parts and keeps near islands', () => {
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

test('a figure near a class border is refused rather than put in either class', () => {
  assert.equal(classify(POPULATION_CLASSES, 10e6, 'x'), 0);
  assert.equal(classify(POPULATION_CLASSES, 1.4e9, 'x'), 4);
  assert.throws(() => classify(POPULATION_CLASSES, 74e6, 'x'), /within 5% of the class border 75000000/);
});

test('the committed tables follow the content rules and match each other', () => {
  const tables = ['EN', 'TR'].map((lang) => ({ name: `${lang} Data`, lang: lang.toLowerCase(), text: fs.readFileSync(path.join(ASSETS_DIR, 'Data', `${lang} Data.txt`), 'utf8') }));
  for (const t of tables) assert.deepEqual(validateQuestionTable({ ...t, columnCount: 10, assetsDir: ASSETS_DIR }), []);
  assert.deepEqual(compareLanguages(tables[0], tables[1]), []);
});

test('the committed UI texts and their C++ header are those of ui-texts.json', () => {
  const texts = dataFile('ui-texts.json').texts;
  for (const lang of ['en', 'tr']) assert.equal(fs.readFileSync(path.join(ASSETS_DIR, 'Data', `${lang.toUpperCase()} UI Data.txt`), 'utf8'), uiTextFile(texts, lang));
  assert.equal(fs.readFileSync(UI_HEADER, 'utf8'), uiTextHeader(texts));
  assert.deepEqual(texts.slice(11, 17).map((t) => t.key), ['tutorialSpin', 'tutorialReturnFirst', 'tutorialReturnOther', 'tutorialPointStats', 'tutorialPointLives', 'tutorialPointSpin']);
});
