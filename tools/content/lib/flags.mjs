// Flags from flag-icons' 4:3 SVGs: one picture per country for the flag answers, and the 9 x 9
// sheet the landing scene shows a cell of (country id k at column k mod 9, row k / 9, row 0 at
// the top).
import path from 'node:path';
import { ASSETS_DIR, modulePath } from './paths.mjs';
import { FLAG_FOLDER } from './columns.mjs';
import { inParallel, montage, optimisePng, svgToPng, tempFile } from './raster.mjs';

export const FLAG_SIZE = [320, 240];
export const SHEET_CELL = [200, 150];
export const SHEET_COLUMNS = 9;

function flagSvg(code) {
  return modulePath('flag-icons', 'flags', '4x3', `${code.toLowerCase()}.svg`);
}

export async function makeFlags(facts) {
  await inParallel(facts, async (f) => {
    const raw = await tempFile('.png');
    await svgToPng(flagSvg(f.code), raw, ...FLAG_SIZE);
    await optimisePng(raw, path.join(ASSETS_DIR, FLAG_FOLDER, `${f.code.toLowerCase()}.png`), { opaque: true });
  });
}

export async function makeFlagSheet(facts) {
  if (facts.length > SHEET_COLUMNS * SHEET_COLUMNS) throw new Error(`the flag sheet holds ${SHEET_COLUMNS ** 2} flags, not ${facts.length}`);
  const cells = new Array(facts.length);
  await inParallel(facts, async (f) => {
    cells[f.id] = await tempFile('.png');
    await svgToPng(flagSvg(f.code), cells[f.id], ...SHEET_CELL);
  });
  const sheet = await tempFile('.png');
  const [w, h] = SHEET_CELL;
  await montage([...cells, '-tile', `${SHEET_COLUMNS}x${SHEET_COLUMNS}`, '-geometry', `${w}x${h}+0+0`, '-background', 'none', sheet]);
  await optimisePng(sheet, path.join(ASSETS_DIR, 'Textures', 'FlagSheet.png'), { opaque: false });
}
