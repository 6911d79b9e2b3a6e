// Reading JSON from the data folder and from installed packages.
import fs from 'node:fs';
import path from 'node:path';
import { DATA_DIR, modulePath } from './paths.mjs';

export function readJson(file) {
  return JSON.parse(fs.readFileSync(file, 'utf8'));
}

export function dataFile(name) {
  return readJson(path.join(DATA_DIR, name));
}

export function packageFile(pkg, ...parts) {
  return readJson(modulePath(pkg, ...parts));
}

export function packageVersion(pkg) {
  return packageFile(pkg, 'package.json').version;
}
