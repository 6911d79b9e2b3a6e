// Writes FILE.br (Brotli, best) and FILE.gz (gzip, best) beside each file given, the way a web server
// keeps its pages precompressed; serve.mjs sends them to browsers that accept them.
//
//   node compress.mjs FILE...
import { readFileSync, writeFileSync } from 'node:fs';
import { brotliCompressSync, gzipSync, constants as zlib } from 'node:zlib';

for (const file of process.argv.slice(2)) {
  const body = readFileSync(file);
  const br = brotliCompressSync(body, {
    params: {
      [zlib.BROTLI_PARAM_QUALITY]: zlib.BROTLI_MAX_QUALITY,
      [zlib.BROTLI_PARAM_LGWIN]: zlib.BROTLI_MAX_WINDOW_BITS,
      [zlib.BROTLI_PARAM_SIZE_HINT]: body.length,
    },
  });
  writeFileSync(file + '.br', br);
  writeFileSync(file + '.gz', gzipSync(body, { level: 9 }));
}
