// Icons: Twemoji's coloured SVGs as they are, Tabler's line icons recoloured from
// "currentColor" to one of the game's colours (navy unless the list names another) and, where the list
// gives one, drawn with a heavier line; all rasterised at 256 x 256.
import fs from 'node:fs';
import path from 'node:path';
import { ASSETS_DIR, modulePath } from './paths.mjs';
import { ICON_COLOURS } from './palette.mjs';
import { inParallel, optimisePng, svgTextToPng, tempFile } from './raster.mjs';

export const ICON_SIZE = 256;

function iconSvg(list, name) {
  if (name in list.twemoji) return fs.readFileSync(modulePath('@twemoji', 'svg', `${list.twemoji[name]}.svg`), 'utf8');
  const [style, icon, colour = 'navy', lineWidth] = list.tabler[name];
  if (!(colour in ICON_COLOURS)) throw new Error(`icon "${name}" asks for the unknown colour "${colour}"`);
  let svg = fs.readFileSync(modulePath('@tabler', 'icons', 'icons', style, `${icon}.svg`), 'utf8');
  if (lineWidth !== undefined) svg = svg.replace(/stroke-width="[0-9.]+"/, `stroke-width="${lineWidth}"`);
  return svg.replaceAll('currentColor', ICON_COLOURS[colour]);
}

export async function makeIcons(list) {
  const names = [...Object.keys(list.twemoji), ...Object.keys(list.tabler)];
  const dup = names.find((n, i) => names.indexOf(n) !== i);
  if (dup) throw new Error(`icon "${dup}" is named twice in data/icons.json`);
  await inParallel(names, async (name) => {
    const raw = await tempFile('.png');
    await svgTextToPng(iconSvg(list, name), raw, ICON_SIZE, ICON_SIZE);
    await optimisePng(raw, path.join(ASSETS_DIR, 'Icons', `${name}.png`), { opaque: false });
  });
  return names;
}
