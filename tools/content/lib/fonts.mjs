// The game's type: Debian's Noto Sans (it has every Turkish letter), copied with its licence.
// @fontsource/fredoka would make a nice display face, but it ships only WOFF and WOFF2 files,
// split by script, with the Turkish letters in a different file from the basic Latin ones, so
// no single font file of it can set Turkish text: it is left out.
import fs from 'node:fs';
import path from 'node:path';
import { ASSETS_DIR, NOTO_DIR, modulePath } from './paths.mjs';

export const FONT_FILES = ['NotoSans-Regular.ttf', 'NotoSans-Bold.ttf'];
const NOTO_COPYRIGHT = 'Copyright 2010, 2012-2020 Google Inc.; 2015-2020 Google LLC. (Noto Sans, as shipped in Debian\'s fonts-noto-core package.)\n\nThis Font Software is licensed under the SIL Open Font License, Version 1.1.\n';

// The licence text itself is the standard OFL 1.1; the copy inside the Fredoka package is taken
// from its heading on, so the text is exactly the published one.
function oflText() {
  const text = fs.readFileSync(modulePath('@fontsource', 'fredoka', 'LICENSE'), 'utf8');
  const start = text.indexOf('-----------------------------------------------------------\nSIL OPEN FONT LICENSE');
  if (start < 0) throw new Error('OFL text not found in @fontsource/fredoka/LICENSE');
  return text.slice(start);
}

export function copyFonts() {
  const dir = path.join(ASSETS_DIR, 'fonts');
  fs.mkdirSync(dir, { recursive: true });
  for (const file of FONT_FILES) fs.copyFileSync(path.join(NOTO_DIR, file), path.join(dir, file));
  fs.writeFileSync(path.join(dir, 'OFL.txt'), `${NOTO_COPYRIGHT}\n${oflText()}`);
}
