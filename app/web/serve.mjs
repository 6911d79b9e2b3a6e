// Serves the page from its folder on 127.0.0.1 only, compressed the way a web server would send it
// (Brotli, or gzip for browsers without it: the build's precompressed FILE.br and FILE.gz when they are
// up to date, else compressed here once), and counts the bytes sent so that the page's transfer size
// can be measured. The page's services file (the campaign server's address and credentials, as the
// desktop's services.toml) is given to the server, never kept in the page's folder; without one the page
// is told there is none, and has no campaign codes.
//
//   node serve.mjs [PORT] [--services FILE]
//        serves the folder this file is in; PORT 0 (the default) picks a free one
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, sep, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, gzipSync, constants as zlib } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.json': 'application/json',
};

const SUFFIX = { br: '.br', gzip: '.gz' };

// The precompressed copy of `file`, if there is one at least as new as the file.
async function precompressed(file, encoding) {
  try {
    const [original, copy] = await Promise.all([stat(file), stat(file + SUFFIX[encoding])]);
    return copy.mtimeMs >= original.mtimeMs ? await readFile(file + SUFFIX[encoding]) : null;
  } catch {
    return null;
  }
}

function compress(body, encoding) {
  if (encoding === 'br')
    return brotliCompressSync(body, {
      params: { [zlib.BROTLI_PARAM_QUALITY]: 9, [zlib.BROTLI_PARAM_SIZE_HINT]: body.length },
    });
  return gzipSync(body, { level: 9 });
}

// Starts serving `root`; resolves to { port, url, sent, close }. `sent` counts the bytes of every body
// sent, by path. `services` is the services file answered at /services.toml.
export async function serve({ root = dirname(fileURLToPath(import.meta.url)), port = 0, services = null } = {}) {
  const cache = new Map();
  const sent = new Map();
  const server = createServer(async (request, response) => {
    try {
      const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
      if (path === '/services.toml') {
        const body = services ? await readFile(services) : null;
        response.writeHead(body ? 200 : 204, { 'Content-Type': 'text/plain; charset=utf-8', 'Cache-Control': 'no-store' });
        response.end(body || undefined);
        if (body) sent.set(path, (sent.get(path) || 0) + body.length);
        return;
      }
      const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
      if (file !== root && !file.startsWith(root.endsWith(sep) ? root : root + sep)) {
        response.writeHead(403).end();
        return;
      }
      const accepts = String(request.headers['accept-encoding'] || '');
      const encoding = /\bbr\b/.test(accepts) ? 'br' : /\bgzip\b/.test(accepts) ? 'gzip' : 'identity';
      const key = `${file}|${encoding}|${(await stat(file)).mtimeMs}`;
      let body = cache.get(key);
      if (!body) {
        const raw = await readFile(file);
        body = encoding === 'identity' ? raw : (await precompressed(file, encoding)) || compress(raw, encoding);
        cache.set(key, body);
      }
      const headers = {
        'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
        'Content-Length': body.length,
        'Cache-Control': 'no-cache',
        Vary: 'Accept-Encoding',
      };
      if (encoding !== 'identity') headers['Content-Encoding'] = encoding;
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : body);
      if (request.method !== 'HEAD') sent.set(path, (sent.get(path) || 0) + body.length);
    } catch (error) {
      response.writeHead(error.code === 'ENOENT' ? 404 : 500).end();
    }
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', resolve);
  });
  const actual = server.address().port;
  return {
    port: actual,
    url: `http://127.0.0.1:${actual}/`,
    sent,
    close: () =>
      new Promise((resolve) => {
        server.close(resolve);
        server.closeAllConnections();
      }),
  };
}

if (process.argv[1] && fileURLToPath(import.meta.url) === normalize(process.argv[1])) {
  const args = process.argv.slice(2);
  const at = args.indexOf('--services');
  const services = at >= 0 ? args.splice(at, 2)[1] : null;
  if (at >= 0 && !services) throw new Error('--services needs a file');
  const port = Number(args[0] || 0);
  const { url } = await serve({ port, services });
  console.log(`Atlas Race is served at ${url}`);
}
