// Checks the generated text resources the way the game reads them: the same normalisation, the
// same record and cell rules, and on top the quiz rules that make every question fair. Returns
// a list of problems; an empty list means the content is good.
import fs from 'node:fs';
import path from 'node:path';
import { fold, words } from './fold.mjs';

export const MIN_DISTINCT_ANSWERS = 4;
export const FIRST_FIELDS = 4;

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

// The answer shows in its own query: as a substring, or as a word that starts like a word of
// the query ("Tunis" in "Tunisia", "Meksiko" beside "Meksika", "Afrika" in "Güney Afrika").
// Short words ("city", "lira") are too common to count.
export function givesAway(query, answer, lang) {
  if (fold(query, lang).includes(fold(answer, lang))) return true;
  const long = (list) => list.filter((w) => w.length >= STEM);
  const queryWords = long(words(query, lang));
  return long(words(answer, lang)).some((a) => queryWords.some((q) => commonPrefix(a, q) >= STEM));
}

function commonPrefix(a, b) {
  let n = 0;
  while (n < a.length && n < b.length && a[n] === b[n]) n++;
  return n;
}

// A wrong answer written out in the query would mislead. Answers of one or two letters
// (".in", "+7") are left out: as words they are only Turkish case endings and numbers.
function containsWords(query, answer, lang) {
  const q = ` ${words(query, lang).join(' ')} `;
  const a = words(answer, lang).join(' ');
  return a.length >= 3 && q.includes(` ${a} `);
}

/**
 * Checks one question table. `alsoRight[c][r]` lists other values that would also be right for
 * record r in column c.
 */
export function validateQuestionTable({ name, text, lang, columnCount, assetsDir, alsoRight = [] }) {
  const problems = [];
  checkRawText(name, text, problems);
  const records = parseQuestionTable(text);
  const answersByColumn = Array.from({ length: columnCount }, () => new Map()); // answer -> record numbers
  records.forEach((fields, r) => {
    const where = `${name} record ${r + 1}`;
    if (!/^\d+$/.test(fields[0]) || Number(fields[0]) !== r + 1) problems.push(`${where}: index "${fields[0]}" should be ${r + 1}`);
    if (fields.length % 2 !== 0) problems.push(`${where}: odd number of fields (${fields.length})`);
    if (fields.length !== FIRST_FIELDS + 2 * columnCount) problems.push(`${where}: ${fields.length} fields, expected ${FIRST_FIELDS + 2 * columnCount}`);
    if (!fields[3]) problems.push(`${where}: no country name`);
    for (let c = 0; c < columnCount; c++) {
      const [query, answer] = [fields[FIRST_FIELDS + 2 * c], fields[FIRST_FIELDS + 2 * c + 1]];
      const at = `${where} column ${c}`;
      if (!query || !answer) {
        problems.push(`${at}: empty cell`);
        continue;
      }
      for (const cell of [query, answer]) {
        const value = cellValue(cell);
        if (value.type !== 'Text') checkPicture(at, value.ref, assetsDir, problems);
        if (value.type === 'TextSprite' && value.text.includes(',')) problems.push(`${at}: "," in the text of a "*" cell`);
      }
      if (!answersByColumn[c].has(answer)) answersByColumn[c].set(answer, []);
      answersByColumn[c].get(answer).push(r);
      const [q, a] = [cellValue(query), cellValue(answer)];
      if (q.type === 'Text' && a.type === 'Text' && givesAway(query, answer, lang)) problems.push(`${at}: the answer "${answer}" gives itself away in "${query}"`);
    }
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
    records.forEach((fields, r) => {
      const query = fields[FIRST_FIELDS + 2 * c] ?? '';
      const right = fields[FIRST_FIELDS + 2 * c + 1];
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

/** Both languages must describe the same countries under the same indexes, column by column alike. */
export function compareLanguages(tableA, tableB) {
  const [a, b] = [parseQuestionTable(tableA.text), parseQuestionTable(tableB.text)];
  const problems = [];
  if (a.length !== b.length) problems.push(`${tableA.name} has ${a.length} records, ${tableB.name} ${b.length}`);
  for (let r = 0; r < Math.min(a.length, b.length); r++) {
    if (a[r][0] !== b[r][0] || a[r][1] !== b[r][1]) problems.push(`record ${r + 1}: ${a[r][1]} in ${tableA.name}, ${b[r][1]} in ${tableB.name}`);
    if (a[r].length !== b[r].length) problems.push(`record ${r + 1}: ${a[r].length} fields in ${tableA.name}, ${b[r].length} in ${tableB.name}`);
    for (let f = FIRST_FIELDS; f < Math.min(a[r].length, b[r].length); f++) {
      if (cellValue(a[r][f]).type !== cellValue(b[r][f]).type) problems.push(`record ${r + 1} field ${f}: a text in one language and a picture in the other`);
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
