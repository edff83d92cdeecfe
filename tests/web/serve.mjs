// A small static server for the web build, on the loopback interface unless told another address.
// Text and code go out compressed (brotli or gzip, as the browser accepts); every response carries
// validators (ETag, Last-Modified) so a browser revalidates with a 304 instead of downloading
// again; download packs have their content hash in their names and are cached for good.
// Usage: node serve.mjs SITE_DIR [PORT [HOST]]   (PORT 0 picks a free one; the URL is printed)
import {createHash} from 'node:crypto';
import {readdir, readFile, stat} from 'node:fs/promises';
import {createServer} from 'node:http';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {brotliCompressSync, constants, gzipSync} from 'node:zlib';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript',
    '.css': 'text/css',
    '.wasm': 'application/wasm',
    '.pack': 'application/octet-stream',
    '.png': 'image/png',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.mp3': 'audio/mpeg',
};
// Pictures and sounds are compressed already; packs hold little else.
const compressible = new Set(['.html', '.js', '.css', '.wasm', '.json', '.webmanifest']);

// One entry per file, kept while its size and time stay the same.
const memo = new Map();

async function load(file) {
    const info = await stat(file);
    const key = `${info.size}:${info.mtimeMs}`;
    const known = memo.get(file);
    if (known && known.key === key) return known;
    const body = await readFile(file);
    const entry = {
        key,
        body,
        etag: `"${createHash('sha256').update(body).digest('base64url').slice(0, 22)}"`,
        modified: info.mtime.toUTCString(),
        encoded: {},
    };
    memo.set(file, entry);
    return entry;
}

function encoding(req, ext) {
    if (!compressible.has(ext)) return null;
    const accepted = String(req.headers['accept-encoding'] || '');
    if (/\bbr\b/.test(accepted)) return 'br';
    if (/\bgzip\b/.test(accepted)) return 'gzip';
    return null;
}

function encoded(entry, how) {
    if (!entry.encoded[how]) {
        entry.encoded[how] = how === 'br' ? brotliCompressSync(entry.body, {
            params: {
                [constants.BROTLI_PARAM_QUALITY]: 11,
                [constants.BROTLI_PARAM_SIZE_HINT]: entry.body.length
            }
        }) :
                                            gzipSync(entry.body, {level: 9});
    }
    return entry.encoded[how];
}

// Compresses the site's top-level code once up front, so no measured request waits for it.
async function warm(root) {
    for (const name of await readdir(root)) {
        if (!compressible.has(extname(name))) continue;
        const entry = await load(join(root, name)).catch(() => null);
        if (entry) ['br', 'gzip'].forEach((how) => encoded(entry, how));
    }
}

export async function serve(siteDir, port = 0, host = '127.0.0.1') {
    const root = resolve(siteDir);
    await warm(root);
    const server = createServer(async (req, res) => {
        // Tests cut the network by setting `offline`: every request then fails as on a dead link.
        if (server.offline) {
            req.socket.destroy();
            return;
        }
        let path;
        try {
            path = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
        } catch {
            res.writeHead(400).end('bad address');
            return;
        }
        const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
        if (file !== root && !file.startsWith(root + sep)) {
            res.writeHead(403).end();
            return;
        }
        let entry;
        try {
            entry = await load(file);
        } catch {
            res.writeHead(404).end('not found');
            return;
        }
        const ext = extname(file);
        const how = encoding(req, ext);
        const etag = how ? entry.etag.replace(/"$/, `-${how}"`) : entry.etag;
        const headers = {
            'Content-Type': types[ext] || 'application/octet-stream',
            // Hashed names never change content; everything else is checked on every use.
            'Cache-Control': ext === '.pack' ? 'public, max-age=31536000, immutable' : 'no-cache',
            'ETag': etag,
            'Last-Modified': entry.modified,
            'Vary': 'Accept-Encoding',
        };
        const match = req.headers['if-none-match'];
        if (match && match.split(/\s*,\s*/).includes(etag)) {
            res.writeHead(304, headers).end();
            return;
        }
        const body = how ? encoded(entry, how) : entry.body;
        if (how) headers['Content-Encoding'] = how;
        headers['Content-Length'] = body.length;
        res.writeHead(200, headers);
        res.end(req.method === 'HEAD' ? undefined : body);
    });
    return new Promise((ok) => server.listen(port, host, () => ok(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const host = process.argv[4] || '127.0.0.1';
    const server = await serve(process.argv[2] || '.', Number(process.argv[3] || 8080), host);
    console.log(`serving on http://${host}:${server.address().port}/`);
}
