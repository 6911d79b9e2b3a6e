// The content rules the generator enforces, on small tables written for each fault.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { cellValue, compareLanguages, givesAway, normalise, parseQuestionTable, splitLines, validateLineFile, validateQuestionTable } from '../lib/validate.mjs';

// Smallest valid PNG (1 x 1, transparent): the checks only look for the file.
const PNG = Buffer.from('89504e470d0a1a0a0000000d4948445200000001000000010806000000' + '1f15c4890000000d49444154789c6360000002000154a24f5d0000000049454e44ae426082', 'hex');

function assetsWith(...pictures) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'content-test-'));
  for (const p of pictures) {
    fs.mkdirSync(path.join(dir, path.dirname(p)), { recursive: true });
    fs.writeFileSync(path.join(dir, p), PNG);
  }
  return dir;
}

const ASSETS = assetsWith('Flags/fr.png', 'Flags/de.png', 'Flags/it.png', 'Flags/es.png');
const header = 'index;iso;key;country;capital query;capital answer;flag query;flag answer';
const record = (i, iso, name, capital) => `${i};${iso};${name};${name};What is the capital of ${name}?;${capital};Which is the flag of ${name}?;id=Flags_${iso.toLowerCase()}`;
const GOOD = [record(1, 'FR', 'France', 'Paris'), record(2, 'DE', 'Germany', 'Berlin'), record(3, 'IT', 'Italy', 'Rome'), record(4, 'ES', 'Spain', 'Madrid')];
const table = (records) => [header, ...records].join('\n');
const check = (text, extra = {}) => validateQuestionTable({ name: 'T', text, lang: 'en', columnCount: 2, assetsDir: ASSETS, ...extra });

test('normalisation turns either line break into one "%", leaving "%%" for an empty CRLF line', () => {
  assert.equal(normalise('a\r\nb\nc'), 'a%b%c');
  assert.deepEqual(splitLines('a\r\n\r\nb'), ['a', '', 'b']);
  assert.deepEqual(parseQuestionTable('head\r\n1;x\r\n2;y'), [['1', 'x'], ['2', 'y']]);
});

test('cells become text, picture or text with picture by their first characters', () => {
  assert.deepEqual(cellValue('id=Flags_fr'), { type: 'Sprite', ref: 'Flags_fr' });
  assert.deepEqual(cellValue('ID=Flags_fr'), { type: 'Text', text: 'ID=Flags_fr' });
  assert.deepEqual(cellValue('*Paris,abcdFlags_fr,more'), { type: 'TextSprite', text: 'Paris', ref: 'Flags_fr' });
});

test('a well-formed table passes', () => {
  assert.deepEqual(check(table(GOOD)), []);
});

test('each broken rule is reported', () => {
  const cases = [
    ['line break after the last record', table(GOOD) + '\n', /ends with a line break/],
    ['indexes out of order', table([GOOD[1], GOOD[0], ...GOOD.slice(2)]), /index "2" should be 1/],
    ['odd number of fields', table([...GOOD.slice(0, 3), GOOD[3] + ';extra']), /odd number of fields/],
    ['empty answer', table([...GOOD.slice(0, 3), '4;ES;Spain;Spain;What is the capital of Spain?;;Which is the flag of Spain?;id=Flags_es']), /empty cell/],
    ['missing picture', table([...GOOD.slice(0, 3), record(4, 'PT', 'Portugal', 'Lisbon')]), /Flags\/pt\.png does not exist/],
    ['picture name with a second "_"', table([...GOOD.slice(0, 3), GOOD[3].replace('Flags_es', 'Flags_es_x')]), /must be folder_name/],
    ['"%" in a cell', table([...GOOD.slice(0, 3), record(4, 'ES', 'Spain', 'Ma%drid')]), /contains "%"/],
    ['answer inside its query', table([...GOOD.slice(0, 3), record(4, 'TN', 'Tunisia', 'Tunis').replace('Flags_tn', 'Flags_es')]), /"Tunis" gives itself away/],
    ['two spellings of one answer', table([...GOOD.slice(0, 3), record(4, 'ES', 'Spain', 'ROME')]), /"Rome" and "ROME" read as the same answer/],
    ['a wrong answer written in a query', table([...GOOD.slice(0, 3), '4;ES;Spain;Spain;Is Rome the capital of Spain?;Madrid;Which is the flag of Spain?;id=Flags_es']), /wrong answer "Rome" appears/],
    ['fewer than four distinct answers', table([...GOOD.slice(0, 3), record(4, 'ES', 'Spain', 'Rome')]), /only 3 distinct answers/],
  ];
  for (const [what, text, expected] of cases) {
    const problems = check(text);
    assert.ok(problems.some((p) => expected.test(p)), `${what}: got ${JSON.stringify(problems)}`);
  }
});

test('a second right answer anywhere in the column is reported', () => {
  const alsoRight = [[[], [], [], ['Rome']], []]; // pretend Rome were also right for Spain
  assert.ok(check(table(GOOD), { alsoRight }).some((p) => /"Rome" is an answer of the column and also right here/.test(p)));
});

test('give-aways are found by substring and by shared word stems, not by short common words', () => {
  const cases = [
    ['What is the capital of Tunisia?', 'Tunis', 'en', true],
    ['Cezayir’in başkenti neresidir?', 'Cezayir', 'tr', true],
    ['Meksika’nın başkenti neresidir?', 'Meksiko', 'tr', true],
    ['Güney Afrika hangi kıtadadır?', 'Afrika', 'tr', true],
    ['What is the currency of Bolivia?', 'Boliviano', 'en', true],
    ['What is the capital of France?', 'Paris', 'en', false],
    ['Which capital city was built on the ruins of the Aztec city of Tenochtitlan?', 'Mexico City', 'en', false],
    ['What is the capital of Brazil?', 'Brasília', 'en', false],
  ];
  for (const [query, answer, lang, expected] of cases) assert.equal(givesAway(query, answer, lang), expected, `${query} -> ${answer}`);
});

test('both languages must list the same countries with the same kinds of cells', () => {
  const en = { name: 'EN', text: table(GOOD) };
  const swapped = { name: 'TR', text: table([GOOD[0], record(2, 'AT', 'Austria', 'Vienna'), ...GOOD.slice(2)]) };
  assert.deepEqual(compareLanguages(en, en), []);
  assert.ok(compareLanguages(en, swapped).some((p) => /record 2: DE in EN, AT in TR/.test(p)));
  const textFlag = { name: 'TR', text: table([...GOOD.slice(0, 3), GOOD[3].replace('id=Flags_es', 'a flag')]) };
  assert.ok(compareLanguages(en, textFlag).some((p) => /a text in one language and a picture in the other/.test(p)));
});

test('line files need every line filled and no final line break; a header line is not counted', () => {
  assert.deepEqual(validateLineFile({ name: 'UI', text: 'a\nb', minLines: 2 }).problems, []);
  assert.match(validateLineFile({ name: 'UI', text: 'a\n\nb', minLines: 2 }).problems.join(), /line 1 is empty/);
  assert.match(validateLineFile({ name: 'Bots', text: 'Names\nAda\n', minLines: 1, header: true }).problems.join(), /ends with a line break/);
  assert.match(validateLineFile({ name: 'Bots', text: 'Names\nAda', minLines: 2, header: true }).problems.join(), /1 lines, at least 2/);
});
