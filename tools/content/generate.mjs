// Regenerates all of Atlas Race's content from the pinned data packages:
//   npm ci && node generate.mjs               everything
//   node generate.mjs --text-only             only the text resources (the pictures must exist)
// It exits non-zero when sources disagree unexpectedly or the output breaks a content rule.
import fs from 'node:fs';
import path from 'node:path';
import { ASSETS_DIR, UI_HEADER } from './lib/paths.mjs';
import { dataFile } from './lib/json.mjs';
import { loadSources } from './lib/sources.mjs';
import { attachNeighbours, buildFacts } from './lib/facts.mjs';
import { FLAG_FOLDER, LANGS, OUTLINE_FOLDER, makeColumns, neighbourFolder } from './lib/columns.mjs';
import { botNamesFile, checkUiTextList, questionTable, uiTextFile, uiTextHeader } from './lib/tables.mjs';
import { checkUnasked, compareLanguages, distinctPairsByColumn, validateLineFile, validateQuestionTable } from './lib/validate.mjs';
import { makeFlagSheet, makeFlags } from './lib/flags.mjs';
import { makeOutlines } from './lib/outlines.mjs';
import { makeNeighbourMaps } from './lib/neighbourMaps.mjs';
import { makeWorldMap } from './lib/worldMap.mjs';
import { makeIcons } from './lib/icons.mjs';
import { copyFonts } from './lib/fonts.mjs';
import { creditsMarkdown } from './lib/credits.mjs';
import { removeTemp } from './lib/raster.mjs';

const MIN_BOT_NAMES = 24;
const log = (line) => console.log(line);

function write(file, text) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, text);
}

// Picture folders that only the generator fills are emptied first, so a picture that is no
// longer made does not linger.
function clearFolder(name) {
  fs.rmSync(path.join(ASSETS_DIR, name), { recursive: true, force: true });
}

async function makePictures(facts, src, icons) {
  for (const folder of [FLAG_FOLDER, OUTLINE_FOLDER, ...LANGS.map(neighbourFolder), 'Icons']) clearFolder(folder);
  log('Flags and flag sheet...');
  await makeFlags(facts);
  await makeFlagSheet(facts);
  log('Shapes...');
  await makeOutlines(facts);
  log('Neighbour maps...');
  await makeNeighbourMaps(facts);
  log('World map...');
  await makeWorldMap(src.byCca3);
  log('Icons...');
  await makeIcons(icons);
  copyFonts();
}

function alsoRightByColumn(facts, columns, lang) {
  return columns.map((c) => facts.map((f) => c.cells(f).alsoRight[lang] ?? []));
}


async function main() {
  const textOnly = process.argv.includes('--text-only');
  const src = loadSources();
  const facts = buildFacts(src, log);
  const columns = makeColumns(src);
  attachNeighbours(facts, src, columns.find((c) => c.key === 'neighbour'));
  const uiTexts = dataFile('ui-texts.json').texts;
  const botNames = dataFile('bot-names.json').names;

  if (!textOnly) await makePictures(facts, src, dataFile('icons.json'));

  const tables = LANGS.map((lang) => ({ lang, name: `${lang.toUpperCase()} Data`, text: questionTable(facts, columns, lang) }));
  for (const t of tables) write(path.join(ASSETS_DIR, 'Data', `${t.name}.txt`), t.text);
  for (const lang of LANGS) write(path.join(ASSETS_DIR, 'Data', `${lang.toUpperCase()} UI Data.txt`), uiTextFile(uiTexts, lang));
  write(path.join(ASSETS_DIR, 'Data', 'Bot Names.txt'), botNamesFile(botNames));
  write(UI_HEADER, uiTextHeader(uiTexts));
  write(path.join(ASSETS_DIR, 'CREDITS.md'), creditsMarkdown());

  const problems = [...checkUiTextList(uiTexts), ...checkUnasked(src.unasked, columns, src.countries.order)];
  for (const t of tables) {
    problems.push(
      ...validateQuestionTable({
        ...t,
        columnCount: columns.length,
        assetsDir: ASSETS_DIR,
        alsoRight: alsoRightByColumn(facts, columns, t.lang),
        distinctPairs: distinctPairsByColumn(columns, src.similarAnswers, t.lang),
      }),
    );
  }
  problems.push(...compareLanguages(tables[0], tables[1]));
  const ui = LANGS.map((lang) => validateLineFile({ name: `${lang.toUpperCase()} UI Data`, text: uiTextFile(uiTexts, lang), minLines: uiTexts.length }));
  problems.push(...ui.flatMap((u) => u.problems));
  if (ui[0].lines.length !== ui[1].lines.length) problems.push(`the UI text files have ${ui[0].lines.length} and ${ui[1].lines.length} lines`);
  const bots = validateLineFile({ name: 'Bot Names', text: botNamesFile(botNames), minLines: MIN_BOT_NAMES, header: true });
  problems.push(...bots.problems);
  if (new Set(bots.lines).size !== bots.lines.length) problems.push('Bot Names: a name is listed twice');

  log(`Columns (queryNames): ${columns.map((c) => c.name).join(', ')}`);
  if (problems.length) {
    log(`${problems.length} problem(s):`);
    for (const p of problems) log(`  ${p}`);
    process.exitCode = 1;
  } else {
    log(`OK: ${facts.length} countries, ${columns.length} columns, ${uiTexts.length} UI texts, ${botNames.length} rival names.`);
  }
}

try {
  await main();
} catch (err) {
  console.error(`generate: ${err.message}`);
  process.exitCode = 1;
} finally {
  removeTemp();
}
