// Where the generator reads from and writes to. Everything is resolved from this file, so the
// generator runs the same from any working directory.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const TOOL_DIR = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
export const REPO_DIR = path.resolve(TOOL_DIR, '..', '..');
export const DATA_DIR = path.join(TOOL_DIR, 'data');
export const MODULES_DIR = path.join(TOOL_DIR, 'node_modules');
export const ASSETS_DIR = path.join(REPO_DIR, 'assets');
export const UI_HEADER = path.join(REPO_DIR, 'game', 'content', 'UiText.h');

// Debian tools, always by full path: a PATH lookup could pick up anything.
export const RSVG_CONVERT = '/usr/bin/rsvg-convert';
export const CONVERT = '/usr/bin/convert';
export const MONTAGE = '/usr/bin/montage';
export const COMPARE = '/usr/bin/compare';
export const NOTO_DIR = '/usr/share/fonts/truetype/noto';
export const NOTO_BOLD = path.join(NOTO_DIR, 'NotoSans-Bold.ttf');

export function modulePath(...parts) {
  return path.join(MODULES_DIR, ...parts);
}
