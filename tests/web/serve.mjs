// A small static server for the web build, on the loopback interface unless told another address.
// Text and code go out compressed (brotli or gzip, as the browser accepts); every response carries
// validators (ETag, Last-Modified) so a browser revalidates with a 304 instead of downloading
// again; the code and the download packs have their content hash in their names and are cached
// for good.
//
// For the browser test it also misbehaves on demand: `offline` cuts every connection,
// `fail(pattern, kind, times)` makes the next requests whose path matches answer 500 ('status'),
// drop the connection half-way through the body ('drop') or send the body with some bytes
// changed ('corrupt'), and `switchTo(dir)` serves another build from then on (a deploy).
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
    if (how === 'identity') return entry.body;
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

// Compresses the site's code once up front, so no measured request waits for it.
async function warm(root) {
    for (const folder of [root, join(root, 'code')]) {
        for (const name of await readdir(folder).catch(() => [])) {
            if (!compressible.has(extname(name))) continue;
            const entry = await load(join(folder, name)).catch(() => null);
            if (entry) ['br', 'gzip'].forEach((how) => encoded(entry, how));
        }
    }
}

// The same bytes with a few of them changed, as a faulty cache or proxy would pass them on.
function corrupted(body) {
    const copy = Buffer.from(body);
    for (const at of [copy.length >> 2, copy.length >> 1, (3 * copy.length) >> 2]) copy[at] ^= 0x5a;
    return copy;
}

// Misbehaves as the first matching fault says, if one does; true when the request is answered.
function misbehave(server, path, res, headers, body) {
    const fault = server.faults.find((f) => f.times > 0 && f.pattern.test(path));
    if (!fault) return false;
    fault.times--;
    server.faulted.push({path, kind: fault.kind, at: Date.now()});
    if (fault.kind === 'status') {
        res.writeHead(500).end('failing on purpose');
    } else if (fault.kind === 'drop') {
        res.writeHead(200, headers);
        res.write(body.subarray(0, body.length >> 1), () => res.socket.destroy());
    } else {
        res.writeHead(200, headers);
        res.end(body);
    }
    return true;
}

export async function serve(siteDir, port = 0, host = '127.0.0.1') {
    let root = resolve(siteDir);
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
        const hashed = /^\/(code|packs)\//.test(path);
        const headers = {
            'Content-Type': types[ext] || 'application/octet-stream',
            // Hashed names never change content; everything else is checked on every use.
            'Cache-Control': hashed ? 'public, max-age=31536000, immutable' : 'no-cache',
            'ETag': etag,
            'Last-Modified': entry.modified,
            'Vary': 'Accept-Encoding',
        };
        const match = req.headers['if-none-match'];
        if (match && match.split(/\s*,\s*/).includes(etag)) {
            res.writeHead(304, headers).end();
            return;
        }
        const corrupt =
            server.faults.some((f) => f.times > 0 && f.kind === 'corrupt' && f.pattern.test(path));
        let body = how ? encoded(entry, how) : entry.body;
        if (corrupt) body = encoded({body: corrupted(entry.body), encoded: {}}, how || 'identity');
        if (how) headers['Content-Encoding'] = how;
        headers['Content-Length'] = body.length;
        if (misbehave(server, path, res, headers, body)) return;
        res.writeHead(200, headers);
        res.end(req.method === 'HEAD' ? undefined : body);
    });
    server.faults = [];
    server.faulted = [];  // what was done: {path, kind, at}
    server.fail = (pattern, kind, times = 1) => server.faults.push({pattern, kind, times});
    server.heal = () => {
        server.faults = [];
    };
    server.switchTo = async (dir) => {
        root = resolve(dir);
        await warm(root);
    };
    return new Promise((ok) => server.listen(port, host, () => ok(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const host = process.argv[4] || '127.0.0.1';
    const server = await serve(process.argv[2] || '.', Number(process.argv[3] || 8080), host);
    console.log(`serving on http://${host}:${server.address().port}/`);
}
