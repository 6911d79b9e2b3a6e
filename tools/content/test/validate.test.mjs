// The content rules the generator enforces, on small tables written for each fault.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { cellValue, compareLanguages, givesAway, nearlyIdentical, sharesName, normalise, parseQuestionTable, splitLines, validateLineFile, validateQuestionTable } from '../lib/validate.mjs';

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

const ASSETS = assetsWith('Flags/fr.png', 'Flags/de.png', 'Flags/it.png', 'Flags/es.png', 'Flags/pt.png');
const header = 'index;iso;key;country;capital query;capital answer;flag query;flag answer';
const record = (i, iso, name, capital) => `${i};${iso};${name};${name};What is the capital of ${name}?;${capital};Which is the flag of ${name}?;id=Flags_${iso.toLowerCase()}`;
const GOOD = [record(1, 'FR', 'France', 'Paris'), record(2, 'DE', 'Germany', 'Berlin'), record(3, 'IT', 'Italy', 'Rome'), record(4, 'ES', 'Spain', 'Madrid')];
const table = (records) => [header, ...records].join('\n');
const check = (text, extra = {}) => validateQuestionTable({ name: 'T', text, lang: 'en', columnCount: 2, assetsDir: ASSETS, minQuestions: 1, ...extra });
const LIMIT = { timeout: 10_000 };

test('normalisation turns either line break into one "%", leaving "%%" for an empty CRLF line', LIMIT, () => {
  assert.equal(normalise('a\r\nb\nc'), 'a%b%c');
  assert.deepEqual(splitLines('a\r\n\r\nb'), ['a', '', 'b']);
  assert.deepEqual(parseQuestionTable('head\r\n1;x\r\n2;y'), [['1', 'x'], ['2', 'y']]);
});

test('cells become text, picture or text with picture by their first characters', LIMIT, () => {
  assert.deepEqual(cellValue('id=Flags_fr'), { type: 'Sprite', ref: 'Flags_fr' });
  assert.deepEqual(cellValue('ID=Flags_fr'), { type: 'Text', text: 'ID=Flags_fr' });
  assert.deepEqual(cellValue('*Paris,abcdFlags_fr,more'), { type: 'TextSprite', text: 'Paris', ref: 'Flags_fr' });
});

test('a well-formed table passes', LIMIT, () => {
  assert.deepEqual(check(table(GOOD)), []);
});

test('each broken rule is reported', LIMIT, () => {
  const cases = [
    ['line break after the last record', table(GOOD) + '\n', /ends with a line break/],
    ['indexes out of order', table([GOOD[1], GOOD[0], ...GOOD.slice(2)]), /index "2" should be 1/],
    ['odd number of fields', table([...GOOD.slice(0, 3), GOOD[3] + ';extra']), /odd number of fields/],
    ['empty answer', table([...GOOD.slice(0, 3), '4;ES;Spain;Spain;What is the capital of Spain?;;Which is the flag of Spain?;id=Flags_es']), /one cell of the pair is empty/],
    ['missing picture', table([...GOOD.slice(0, 3), record(4, 'NL', 'Netherlands', 'Amsterdam')]), /Flags\/nl\.png does not exist/],
    ['picture name with a second "_"', table([...GOOD.slice(0, 3), GOOD[3].replace('Flags_es', 'Flags_es_x')]), /must be folder_name/],
    ['"%" in a cell', table([...GOOD.slice(0, 3), record(4, 'ES', 'Spain', 'Ma%drid')]), /contains "%"/],
    ['answer inside its query', table([...GOOD.slice(0, 3), record(4, 'TN', 'Tunisia', 'Tunis').replace('Flags_tn', 'Flags_es')]), /"Tunis" gives itself away/],
    ['two spellings of one answer', table([...GOOD.slice(0, 3), record(4, 'ES', 'Spain', 'ROME')]), /"Rome" and "ROME" read as the same answer/],
    ['a wrong answer written in a query', table([...GOOD.slice(0, 3), '4;ES;Spain;Spain;Is Rome the capital of Spain?;Madrid;Which is the flag of Spain?;id=Flags_es']), /wrong answer "Rome" appears/],
    ['fewer than four distinct answers', table([...GOOD.slice(0, 3), record(4, 'ES', 'Spain', 'Rome')]), /only 3 distinct answers/],
    ['answer sharing a word with the country', table([...GOOD.slice(0, 3), '4;KR;South Korea;South Korea;Which country is its neighbour?;North Korea;Which is the flag of South Korea?;id=Flags_es']), /"North Korea" gives itself away beside the country's name "South Korea"/],
    ['answer sharing a stem with the country', table([...GOOD.slice(0, 3), '4;AF;Afghanistan;Afghanistan;What is the currency?;Afghani;Which is the flag?;id=Flags_es']), /"Afghani" gives itself away beside/],
    ['a text with a picture as an answer', table([...GOOD.slice(0, 3), GOOD[3].replace('id=Flags_es', '*Spain,xxxxFlags_es')]), /never a text with a picture/],
    ['two spellings of one answer', table([...GOOD.slice(0, 3), record(4, 'ES', 'Spain', 'Berlim')]), /"Berlin" and "Berlim" are offered against each other/],
  ];
  for (const [what, text, expected] of cases) {
    const problems = check(text);
    assert.ok(problems.some((p) => expected.test(p)), `${what}: got ${JSON.stringify(problems)}`);
  }
});

test('a column left without a question counts no question, and the race needs enough of them', LIMIT, () => {
  const unasked = table([...GOOD.slice(0, 3), '4;ES;Spain;Spain;;;Which is the flag of Spain?;id=Flags_es', record(5, 'PT', 'Portugal', 'Lisbon')]);
  assert.deepEqual(check(unasked), []);
  assert.ok(check(unasked, { minQuestions: 2 }).some((p) => /record 4: 1 questions; the race needs at least 2/.test(p)));
  assert.ok(!check(unasked, { minQuestions: 2 }).some((p) => /record [123]:/.test(p)));
});

test('answers that look alike pass only as a reviewed pair, and a reviewed pair must still be there', LIMIT, () => {
  const alike = table([...GOOD.slice(0, 3), record(4, 'ES', 'Spain', 'Berlim')]);
  assert.deepEqual(check(alike, { distinctPairs: [[['Berlim', 'Berlin']], []] }), []);
  assert.ok(check(table(GOOD), { distinctPairs: [[['Berlim', 'Berlin']], []] }).some((p) => /reviewed pair "Berlim \| Berlin" is no longer in the column/.test(p)));
});

test('spellings of one name are near; other names, numbers and codes are not', LIMIT, () => {
  const cases = [
    ['Krona', 'Krone', 'en', true],
    ['Kron', 'Koruna', 'tr', true],
    ['Rial', 'Riyal', 'en', true],
    ['Króna', 'Krone', 'en', true],
    ['Iraq', 'Iran', 'en', true],
    ['Slovenia', 'Slovakia', 'en', true],
    ['Lira', 'Lari', 'en', true],
    ['North America', 'South America', 'en', false],
    ['Kuzey Amerika', 'Güney Amerika', 'tr', false],
    ['Yen', 'Won', 'en', false],
    ['Lira', 'Birr', 'en', false],
    ['Bern', 'Berlin', 'en', false],
    ['Dhaka', 'Dakar', 'en', false],
    ['Cairo', 'Accra', 'en', false],
    ['+33', '+34', 'en', false],
    ['.fr', '.fi', 'en', false],
    ['15 to 75 million', '75 to 200 million', 'en', false],
  ];
  for (const [a, b, lang, expected] of cases) assert.equal(nearlyIdentical(a, b, lang), expected, `${a} / ${b}`);
});

test('a second right answer anywhere in the column is reported', LIMIT, () => {
  const alsoRight = [[[], [], [], ['Rome']], []]; // pretend Rome were also right for Spain
  assert.ok(check(table(GOOD), { alsoRight }).some((p) => /"Rome" is an answer of the column and also right here/.test(p)));
});

test('give-aways are found by substring, shared words and shared word stems, not by short common words', LIMIT, () => {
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

test('an answer sharing a word or a stem with the country\'s name is found in either language', LIMIT, () => {
  const cases = [
    ['Güney Kore', 'Kuzey Kore', 'tr', true],
    ['South Korea', 'North Korea', 'en', true],
    ['Amerika Birleşik Devletleri', 'Kuzey Amerika', 'tr', true],
    ['Mexico', 'Mexico City', 'en', true],
    ['Afganistan', 'Afgani', 'tr', true],
    ['Sudan', 'South Sudan', 'en', true],
    ['Tunisia', 'Tunis', 'en', true],
    ['Tunus', 'Tunus', 'tr', true],
    ['United States', 'North America', 'en', false],
    ['Slovenia', 'Slovakia', 'en', false],
    ['Avusturya', 'Viyana', 'tr', false],
    ['Güney Afrika', 'Zimbabve', 'tr', false],
  ];
  for (const [country, answer, lang, expected] of cases) assert.equal(sharesName(country, answer, lang), expected, `${country} -> ${answer}`);
});

test('both languages must list the same countries with the same kinds of cells', LIMIT, () => {
  const en = { name: 'EN', text: table(GOOD) };
  const swapped = { name: 'TR', text: table([GOOD[0], record(2, 'AT', 'Austria', 'Vienna'), ...GOOD.slice(2)]) };
  assert.deepEqual(compareLanguages(en, en), []);
  assert.ok(compareLanguages(en, swapped).some((p) => /record 2: DE in EN, AT in TR/.test(p)));
  const textFlag = { name: 'TR', text: table([...GOOD.slice(0, 3), GOOD[3].replace('id=Flags_es', 'a flag')]) };
  assert.ok(compareLanguages(en, textFlag).some((p) => /a text in one language and a picture in the other/.test(p)));
  const unasked = { name: 'TR', text: table([...GOOD.slice(0, 3), '4;ES;Spain;Spain;;;Which is the flag of Spain?;id=Flags_es']) };
  assert.ok(compareLanguages(en, unasked).some((p) => /record 4 field 4: empty in one language only/.test(p)));
});

test('line files need every line filled and no final line break; a header line is not counted', LIMIT, () => {
  assert.deepEqual(validateLineFile({ name: 'UI', text: 'a\nb', minLines: 2 }).problems, []);
  assert.match(validateLineFile({ name: 'UI', text: 'a\n\nb', minLines: 2 }).problems.join(), /line 1 is empty/);
  assert.match(validateLineFile({ name: 'Bots', text: 'Names\nAda\n', minLines: 1, header: true }).problems.join(), /ends with a line break/);
  assert.match(validateLineFile({ name: 'Bots', text: 'Names\nAda', minLines: 2, header: true }).problems.join(), /1 lines, at least 2/);
});
