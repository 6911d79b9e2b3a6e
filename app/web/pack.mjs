// Packs folders of assets that the page fetches apart from its main data: OUTDIR/NAME.pack for each
// folder (a little-endian 32-bit length, a JSON list of [name, size] in that many bytes, then the files
// one after another) and OUTDIR/packs.json, the names of every pack's files, so that the page can tell
// the game which files are on their way.
//
//   node pack.mjs OUTDIR --pack NAME FILE... [--pack NAME FILE...]
import { readFileSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';

const [outDir, ...rest] = process.argv.slice(2);
const packs = {};
let current = null;
for (const arg of rest) {
  if (arg === '--pack') current = null;
  else if (current === null) packs[(current = arg)] = [];
  else packs[current].push(arg);
}
const manifest = {};
for (const [name, files] of Object.entries(packs)) {
  files.sort();
  const bodies = files.map((file) => readFileSync(file));
  const entries = files.map((file, i) => [basename(file), bodies[i].length]);
  const index = Buffer.from(JSON.stringify(entries));
  const length = Buffer.alloc(4);
  length.writeUInt32LE(index.length);
  writeFileSync(join(outDir, `${name}.pack`), Buffer.concat([length, index, ...bodies]));
  manifest[name] = entries.map(([file]) => file);
}
writeFileSync(join(outDir, 'packs.json'), JSON.stringify(manifest));
