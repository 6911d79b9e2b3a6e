// Turning SVG into optimised PNG with Debian's librsvg and ImageMagick. All tools run by full
// path with argument arrays (no shell), so a file name can never change what a command does.
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { COMPARE, CONVERT, MONTAGE, RSVG_CONVERT } from './paths.mjs';

const run = promisify(execFile);
const BIG_OUTPUT = { maxBuffer: 64 * 1024 * 1024 };

// ImageMagick writes the current time into PNGs unless told not to; leaving it out keeps
// regenerated pictures byte-identical, so unchanged content makes no diff.
const STABLE_PNG = ['-strip', '-define', 'png:exclude-chunks=date,time', '-define', 'png:compression-level=9'];

// A palette version is kept only if it looks the same as the full-colour one.
const PALETTE_MIN_PSNR = 40;

export async function svgToPng(svgFile, pngFile, width, height) {
  await run(RSVG_CONVERT, ['--width', String(width), '--height', String(height), '--output', pngFile, svgFile], BIG_OUTPUT);
}

export async function svgTextToPng(svg, pngFile, width, height) {
  const tmp = await tempFile('.svg');
  fs.writeFileSync(tmp, svg);
  try {
    await svgToPng(tmp, pngFile, width, height);
  } finally {
    fs.rmSync(tmp, { force: true });
  }
}

export async function convert(args) {
  await run(CONVERT, args, BIG_OUTPUT);
}

/** The width and height of a picture file, in pixels. */
export async function pictureSize(file) {
  const { stdout } = await run(CONVERT, [file, '-format', '%w %h', 'info:'], BIG_OUTPUT);
  const [width, height] = stdout.trim().split(/\s+/).map(Number);
  return { width, height };
}

export async function montage(args) {
  await run(MONTAGE, args, BIG_OUTPUT);
}

let tempDir;
let tempCount = 0;
export async function tempFile(suffix) {
  tempDir ??= fs.mkdtempSync(path.join(os.tmpdir(), 'atlas-content-'));
  tempCount += 1;
  return path.join(tempDir, `t${tempCount}${suffix}`);
}

export function removeTemp() {
  if (tempDir) fs.rmSync(tempDir, { recursive: true, force: true });
}

async function psnr(a, b) {
  // compare prints the metric on stderr and exits 1 when the pictures differ at all.
  try {
    const { stderr } = await run(COMPARE, ['-metric', 'PSNR', a, b, 'null:'], BIG_OUTPUT);
    return parseMetric(stderr);
  } catch (err) {
    if (err.code === 1) return parseMetric(err.stderr);
    throw err;
  }
}

function parseMetric(text) {
  const value = String(text).trim().split(/\s+/)[0];
  return value === 'inf' ? Infinity : Number(value);
}

/**
 * Writes src as an optimised RGBA PNG at dest. Opaque pictures become palette PNGs when that
 * looks the same; pictures with soft transparent edges stay full RGBA, since a palette PNG from
 * ImageMagick only has on/off transparency.
 */
export async function optimisePng(src, dest, { opaque }) {
  fs.mkdirSync(path.dirname(dest), { recursive: true });
  const full = await tempFile('.png');
  await convert([src, ...STABLE_PNG, `PNG32:${full}`]);
  if (opaque) {
    const palette = await tempFile('.png');
    await convert([src, '-alpha', 'off', '-dither', 'None', '-colors', '256', ...STABLE_PNG, `PNG8:${palette}`]);
    if ((await psnr(full, palette)) >= PALETTE_MIN_PSNR && fs.statSync(palette).size < fs.statSync(full).size) {
      fs.renameSync(palette, dest);
      return;
    }
  }
  fs.renameSync(full, dest);
}

/** Runs the jobs with at most `limit` at a time (the tools are single-threaded). */
export async function inParallel(items, job, limit = Math.max(1, os.cpus().length)) {
  const queue = [...items];
  const workers = Array.from({ length: Math.min(limit, queue.length) }, async () => {
    while (queue.length) await job(queue.shift());
  });
  await Promise.all(workers);
}
