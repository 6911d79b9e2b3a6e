// Checks the generated text resources the way the game reads them: the same normalisation, the
// same record and cell rules, and on top the quiz rules that make every question fair. Returns
// a list of problems; an empty list means the content is good.
import fs from 'node:fs';
import path from 'node:path';
import { fold, words } from './fold.mjs';

export const MIN_DISTINCT_ANSWERS = 4;
export const FIRST_FIELDS = 4;
export const MIN_QUESTIONS = 5; // the race refuses a country with fewer

/** Line feeds, then carriage returns, become "%"; then "%%" becomes "%" in one pass. */
export function normalise(text) {
  return text.replaceAll('\n', '%').replaceAll('\r', '%').replaceAll('%%', '%');
}

export function splitLines(text) {
  return normalise(text).split('%');
}

/** Records of a question table (header dropped), each a list of fields. */
export function parseQuestionTable(text) {
  const normal = normalise(text);
  return normal.slice(normal.indexOf('%') + 1).split('%').map((record) => record.split(';'));
}

/** What the game builds from one non-empty cell. */
export function cellValue(cell) {
  if (cell.startsWith('*')) {
    const pieces = cell.split(',');
    return { type: 'TextSprite', text: pieces[0].slice(1), ref: pieces.length > 1 ? pieces[1].slice(4) : undefined };
  }
  if (cell.startsWith('id=')) return { type: 'Sprite', ref: cell.slice(3) };
  return { type: 'Text', text: cell };
}

function checkRawText(name, text, problems) {
  if (text.startsWith('\uFEFF')) problems.push(`${name}: starts with a byte order mark`);
  if (text.includes('%')) problems.push(`${name}: contains "%", which the game reads as a line break`);
  if (/[\r\n]$/.test(text)) problems.push(`${name}: ends with a line break, which the game reads as one more (empty) line`);
}

function checkPicture(where, ref, assetsDir, problems) {
  if (ref === undefined) return problems.push(`${where}: "*" cell without "," and picture reference`);
  const pieces = ref.split('_');
  if (pieces.length !== 2 || !pieces[0] || !pieces[1]) return problems.push(`${where}: picture reference "${ref}" must be folder_name, with no other "_"`);
  const file = path.join(assetsDir, pieces[0], `${pieces[1]}.png`);
  if (!fs.existsSync(file)) problems.push(`${where}: picture ${path.relative(assetsDir, file)} does not exist`);
}

const STEM = 5; // letters two words must share at their start to count as the same word
const SHORT_WORD = 3; // shorter words ("of", "de") never count as shared

// The answer shows in its own query: as a substring, or as a word that starts like a word of the
// query ("Tunis" in "Tunisia", "Meksiko" beside "Meksika", "Afrika" in "Güney Afrika"). Short words
// ("city", "lira") are too common to count.
export function givesAway(query, answer, lang) {
  if (fold(query, lang).includes(fold(answer, lang))) return true;
  const long = (list) => list.filter((w) => w.length >= STEM);
  const queryWords = long(words(query, lang));
  return long(words(answer, lang)).some((a) => queryWords.some((q) => commonPrefix(a, q) >= STEM));
}

// The answer shows in the country's name, which the banner shows above every question: as above, or
// as one of the name's words, however short ("Kore" of "Güney Kore" in "Kuzey Kore").
export function sharesName(country, answer, lang) {
  const nameWords = words(country, lang).filter((w) => w.length >= SHORT_WORD);
  return givesAway(country, answer, lang) || words(answer, lang).some((a) => nameWords.includes(a));
}

function commonPrefix(a, b) {
  let n = 0;
  while (n < a.length && n < b.length && a[n] === b[n]) n++;
  return n;
}

// Edit distance with insertions, deletions, substitutions and swaps of two neighbouring letters.
export function editDistance(a, b) {
  const d = Array.from({ length: a.length + 1 }, (_, i) => [i, ...Array(b.length).fill(0)]);
  for (let j = 0; j <= b.length; j++) d[0][j] = j;
  for (let i = 1; i <= a.length; i++) {
    for (let j = 1; j <= b.length; j++) {
      d[i][j] = Math.min(d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] === b[j - 1] ? 0 : 1));
      if (i > 1 && j > 1 && a[i - 1] === b[j - 2] && a[i - 2] === b[j - 1]) d[i][j] = Math.min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.length][b.length];
}

// The consonants of a word in order, doubled ones once: spellings of one name keep them
// ("Kron", "Krona", "Koruna"; "Rial", "Riyal").
function skeleton(word) {
  return word.replace(/[aeiouy]/g, '').replace(/(.)\1+/g, '$1');
}

const LONG_WORD = 7; // two letters apart is still near for words this long ("Slovenia", "Slovakia")

function nearWords(a, b) {
  const distance = editDistance(a, b);
  const shorter = Math.min(a.length, b.length);
  if (distance <= 1 && shorter >= SHORT_WORD) return true;
  if (distance <= 2 && shorter >= LONG_WORD) return true;
  const k = skeleton(a);
  return k.length >= 2 && k === skeleton(b) && a[0] === b[0];
}

/**
 * Two answers of a column that a player could take for spellings of one another: answers alike but for
 * one word, whose two forms are one letter apart ("Iraq", "Iran"), two letters apart in long words
 * ("Slovenia", "Slovakia"), or have the same first letter and the same consonants in the same order
 * ("Krona", "Koruna"). Numbers and codes ("+33", ".fr") are never near.
 */
export function nearlyIdentical(a, b, lang) {
  if (/\p{N}/u.test(a + b)) return false;
  const [x, y] = [words(a, lang), words(b, lang)];
  if (x.length !== y.length) return false;
  const differing = x.map((w, i) => [w, y[i]]).filter(([v, w]) => v !== w);
  return differing.length === 1 && nearWords(...differing[0]);
}

// A wrong answer written out in the query would mislead. Answers of one or two letters
// (".in", "+7") are left out: as words they are only Turkish case endings and numbers.
function containsWords(query, answer, lang) {
  const q = ` ${words(query, lang).join(' ')} `;
  const a = words(answer, lang).join(' ');
  return a.length >= 3 && q.includes(` ${a} `);
}

function pairKey(a, b) {
  return [a, b].sort().join(' | ');
}

/** The reviewed pairs of data/similar-answers.json for `lang`, by column, in the form validateQuestionTable takes. */
export function distinctPairsByColumn(columns, similarAnswers, lang) {
  return columns.map((c) => (similarAnswers[c.key] ?? []).filter((p) => p.lang === lang).map((p) => p.pair));
}

/** Problems of data/unasked.json: a column key or a country that does not exist. */
export function checkUnasked(unasked, columns, codes) {
  return Object.entries(unasked).flatMap(([key, cells]) => {
    if (!columns.some((c) => c.key === key)) return [`unasked.json: there is no column "${key}"`];
    return Object.keys(cells).filter((code) => !codes.includes(code)).map((code) => `unasked.json: ${key} of ${code}, which is not in the country list`);
  });
}

/**
 * Checks one question table. `alsoRight[c][r]` lists other values that would also be right for
 * record r in column c; `distinctPairs[c]` lists pairs of column c's answers that look alike but were
 * looked at and name two different things (["Bern", "Berlin"]).
 */
export function validateQuestionTable({ name, text, lang, columnCount, assetsDir, alsoRight = [], distinctPairs = [], minQuestions = MIN_QUESTIONS }) {
  const problems = [];
  checkRawText(name, text, problems);
  const records = parseQuestionTable(text);
  const answersByColumn = Array.from({ length: columnCount }, () => new Map()); // answer -> record numbers
  records.forEach((fields, r) => {
    const where = `${name} record ${r + 1}`;
    if (!/^\d+$/.test(fields[0]) || Number(fields[0]) !== r + 1) problems.push(`${where}: index "${fields[0]}" should be ${r + 1}`);
    if (fields.length % 2 !== 0) problems.push(`${where}: odd number of fields (${fields.length})`);
    if (fields.length !== FIRST_FIELDS + 2 * columnCount) problems.push(`${where}: ${fields.length} fields, expected ${FIRST_FIELDS + 2 * columnCount}`);
    const country = fields[3];
    if (!country) problems.push(`${where}: no country name`);
    let questions = 0;
    for (let c = 0; c < columnCount; c++) {
      const [query, answer] = [fields[FIRST_FIELDS + 2 * c], fields[FIRST_FIELDS + 2 * c + 1]];
      const at = `${where} column ${c}`;
      if (!query && !answer) continue; // no question in this column
      if (!query || !answer) {
        problems.push(`${at}: one cell of the pair is empty; leave both empty for no question`);
        continue;
      }
      questions++;
      for (const cell of [query, answer]) {
        const value = cellValue(cell);
        if (value.type !== 'Text') checkPicture(at, value.ref, assetsDir, problems);
        if (value.type === 'TextSprite' && value.text.includes(',')) problems.push(`${at}: "," in the text of a "*" cell`);
      }
      if (!answersByColumn[c].has(answer)) answersByColumn[c].set(answer, []);
      answersByColumn[c].get(answer).push(r);
      const [q, a] = [cellValue(query), cellValue(answer)];
      if (a.type === 'TextSprite') problems.push(`${at}: an answer is a text or a picture, never a text with a picture`);
      if (a.type !== 'Text') continue;
      if (q.type === 'Text' && givesAway(query, answer, lang)) problems.push(`${at}: the answer "${answer}" gives itself away in "${query}"`);
      else if (country && sharesName(country, answer, lang)) problems.push(`${at}: the answer "${answer}" gives itself away beside the country's name "${country}"`);
    }
    if (questions < minQuestions) problems.push(`${where}: ${questions} questions; the race needs at least ${minQuestions}`);
  });

  for (let c = 0; c < columnCount; c++) {
    const answers = [...answersByColumn[c].keys()];
    if (answers.length < MIN_DISTINCT_ANSWERS) problems.push(`${name} column ${c}: only ${answers.length} distinct answers, the race offers ${MIN_DISTINCT_ANSWERS}`);
    const kinds = new Set(answers.map((a) => cellValue(a).type));
    if (kinds.size > 1) problems.push(`${name} column ${c}: mixes text and picture answers`);
    const texts = answers.filter((a) => cellValue(a).type === 'Text');
    const byFold = new Map();
    for (const t of texts) {
      const same = byFold.get(fold(t, lang));
      if (same) problems.push(`${name} column ${c}: "${same}" and "${t}" read as the same answer`);
      byFold.set(fold(t, lang), t);
    }
    const reviewed = new Set((distinctPairs[c] ?? []).map(([a, b]) => pairKey(a, b)));
    const near = new Set();
    texts.forEach((a, i) => {
      for (const b of texts.slice(i + 1)) {
        if (fold(a, lang) === fold(b, lang) || !nearlyIdentical(a, b, lang)) continue;
        near.add(pairKey(a, b));
        if (!reviewed.has(pairKey(a, b))) problems.push(`${name} column ${c}: "${a}" and "${b}" are offered against each other but look like two spellings of one answer`);
      }
    });
    for (const pair of reviewed) if (!near.has(pair)) problems.push(`${name} column ${c}: the reviewed pair "${pair}" is no longer in the column (or no longer alike)`);
    records.forEach((fields, r) => {
      const query = fields[FIRST_FIELDS + 2 * c] ?? '';
      const right = fields[FIRST_FIELDS + 2 * c + 1];
      if (!query) return;
      for (const other of alsoRight[c]?.[r] ?? []) {
        if (answersByColumn[c].has(other)) problems.push(`${name} record ${r + 1} column ${c}: "${other}" is an answer of the column and also right here`);
      }
      if (cellValue(query).type !== 'Text') return;
      for (const other of texts) {
        if (other !== right && containsWords(query, other, lang)) problems.push(`${name} record ${r + 1} column ${c}: the wrong answer "${other}" appears in the query`);
      }
    });
  }
  return problems;
}

/** Both languages must describe the same countries under the same indexes, column by column alike, with the same columns left without a question. */
export function compareLanguages(tableA, tableB) {
  const [a, b] = [parseQuestionTable(tableA.text), parseQuestionTable(tableB.text)];
  const problems = [];
  if (a.length !== b.length) problems.push(`${tableA.name} has ${a.length} records, ${tableB.name} ${b.length}`);
  for (let r = 0; r < Math.min(a.length, b.length); r++) {
    if (a[r][0] !== b[r][0] || a[r][1] !== b[r][1]) problems.push(`record ${r + 1}: ${a[r][1]} in ${tableA.name}, ${b[r][1]} in ${tableB.name}`);
    if (a[r].length !== b[r].length) problems.push(`record ${r + 1}: ${a[r].length} fields in ${tableA.name}, ${b[r].length} in ${tableB.name}`);
    for (let f = FIRST_FIELDS; f < Math.min(a[r].length, b[r].length); f++) {
      if (!a[r][f] !== !b[r][f]) problems.push(`record ${r + 1} field ${f}: empty in one language only; a country is asked the same questions in both`);
      else if (cellValue(a[r][f]).type !== cellValue(b[r][f]).type) problems.push(`record ${r + 1} field ${f}: a text in one language and a picture in the other`);
    }
  }
  return problems;
}

// An empty line would not even stay empty: the game's normalisation merges two line feeds into
// one break, so the line vanishes and every later id or name moves up by one.
export function validateLineFile({ name, text, minLines, header = false }) {
  const problems = [];
  checkRawText(name, text, problems);
  text.split(/\r\n|\n|\r/).forEach((line, i) => {
    if (!line) problems.push(`${name}: line ${i} is empty`);
  });
  const lines = splitLines(text).slice(header ? 1 : 0);
  if (lines.length < minLines) problems.push(`${name}: ${lines.length} lines, at least ${minLines} needed`);
  return { problems, lines };
}
